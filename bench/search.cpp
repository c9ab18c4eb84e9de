// Search benchmark and signature: the fixed positions searched to a fixed
// iteration, each node count, the total and the speed. "Nodes searched: N" is
// the signature; it changes only with a change meant to alter the search.
// Beside ours, stockfish's speed on the same positions (depth 18, one thread)
// and the ratio of the two, when stockfish is installed.
//
//   bench_search [iteration] [--no-stockfish]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/Consola.h"
#include "bench/BusquedaFirma.h"
#include "bench/Stockfish.h"
#include "protocol/Zelvar.h"

namespace {

constexpr int PROFUNDIDAD_STOCKFISH = 18;

}  // namespace

int main(int argc, char** argv) {
    IniciarMotor();
    consola = new CConsola();
    int iteracion = firma::ITERACION_BENCH;
    bool conStockfish = true;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--no-stockfish") == 0)
            conStockfish = false;
        else
            iteracion = std::atoi(argv[i]);
    }

    uint64_t total = 0;
    double segundos = 0;
    unsigned long long nodosSf = 0, msSf = 0;
    CStockfish* stockfish = conStockfish ? new CStockfish() : nullptr;
    for (int i = 0; i < firma::NUM_POSICIONES; i++) {
        const auto inicio = std::chrono::steady_clock::now();
        const firma::CResultado r = firma::Buscar(firma::POSICIONES[i], iteracion);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        segundos += s;
        total += r.nodos;
        std::printf("%2d %-6s %11llu nodes %6.2f s %9.0f nps", i + 1, gPos.Mov2Coord(r.mov).c_str(),
                    static_cast<unsigned long long>(r.nodos), s, r.nodos / (s > 0 ? s : 1e-9));
        if (stockfish != nullptr && stockfish->Activo()) {
            const CStockfish::CMedida m =
                stockfish->Medir(firma::POSICIONES[i], PROFUNDIDAD_STOCKFISH);
            nodosSf += m.nodos;
            msSf += m.ms;
            std::printf("   stockfish %9llu nps", m.nps);
        }
        std::printf("  %s\n", firma::POSICIONES[i]);
    }
    const double nps = total / segundos;
    std::printf("Iteration %d, %.2f s, %.0f nps\n", iteracion, segundos, nps);
    if (msSf != 0) {
        const double npsSf = nodosSf * 1000.0 / msSf;
        std::printf("Stockfish depth %d: %.0f nps; ours / stockfish %.2f\n", PROFUNDIDAD_STOCKFISH,
                    npsSf, nps / npsSf);
    }
    delete stockfish;
    if (iteracion == firma::ITERACION_BENCH && total != firma::NODOS_BENCH)
        std::printf("The signature changed: kept %llu\n",
                    static_cast<unsigned long long>(firma::NODOS_BENCH));
    std::printf("Nodes searched: %llu\n", static_cast<unsigned long long>(total));
    return 0;
}
