// Perft of a position to a depth (default: the initial position to depth 6),
// making and taking back every move down to the leaves, as the engine's "perft"
// command does. Prints the leaf count and the time.
//   bench_perft [depth [FEN]]
#include "search/Perft.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "base/Config.h"
#include "board/Posicion.h"
#include "protocol/Zelvar.h"
#include "search/Busqueda.h"

int main(int argc, char** argv) {
    IniciarMotor();
    const int profundidad = argc > 1 ? std::atoi(argv[1]) : 6;
    const char* fen =
        argc > 2 ? argv[2] : "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    if (profundidad < 1 || profundidad > CBusqueda::MAX_PERFT) {
        std::fprintf(stderr, "depth must be 1..%d\n", CBusqueda::MAX_PERFT);
        return 2;
    }
    gPos.LeerFen(fen);

    const auto t0 = std::chrono::steady_clock::now();
    const uint64_t hojas = ContarPerft(gPos, profundidad);
    const auto t1 = std::chrono::steady_clock::now();
    const double segundos = std::chrono::duration<double>(t1 - t0).count();
    std::printf("perft %d: %" PRIu64 " leaves in %.3f s (%.1f M leaves/s)\n", profundidad, hojas,
                segundos, segundos > 0 ? hojas / segundos / 1e6 : 0.0);
    return 0;
}
