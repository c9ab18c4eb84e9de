// Search benchmark and signature: the fixed positions searched to a fixed
// iteration, each node count, the total and the speed. "Nodes searched: N" is
// the signature; it changes only with a change meant to alter the search.
//
//   bench_search [iteration]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/BusquedaFirma.h"
#include "frontend/Consola.h"
#include "frontend/Zelvar.h"

int main(int argc, char** argv) {
    IniciarMotor();
    consola = new CConsola();
    const int iteracion = argc > 1 ? std::atoi(argv[1]) : firma::ITERACION_BENCH;

    uint64_t total = 0;
    double segundos = 0;
    for (int i = 0; i < firma::NUM_POSICIONES; i++) {
        const auto inicio = std::chrono::steady_clock::now();
        const firma::CResultado r = firma::Buscar(firma::POSICIONES[i], iteracion);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        segundos += s;
        total += r.nodos;
        std::printf("%2d %-6s %12llu nodes %7.2f s %9.0f nps  %s\n", i + 1,
                    gPos.Mov2Coord(r.mov).c_str(), static_cast<unsigned long long>(r.nodos), s,
                    r.nodos / (s > 0 ? s : 1e-9), firma::POSICIONES[i]);
    }
    std::printf("Iteration %d, %.2f s, %.0f nps\n", iteracion, segundos, total / segundos);
    std::printf("Nodes searched: %llu\n", static_cast<unsigned long long>(total));
    return 0;
}
