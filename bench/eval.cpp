// Evaluations per second over a fixed set of positions from seeded random
// games: full evaluations with the pawn hash warm (the evaluation hash missing
// every time), full evaluations with the pawn structure recomputed every time,
// and evaluation-hash hits. Each rate is the median of five runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/Config.h"
#include "board/Posicion.h"
#include "eval/EHash.h"
#include "eval/Estadisticas.h"
#include "eval/Evaluacion.h"
#include "eval/PHash.h"
#include "protocol/Zelvar.h"
#include "tests/board/JuegosComun.h"

namespace {

using Posiciones = std::vector<std::unique_ptr<CPosicion>>;

// Every third position of 36 standard games, up to 120 plies each.
Posiciones Reunir() {
    Posiciones todas;
    auto pos = std::make_unique<CPosicion>();
    for (uint32_t semilla = 1; semilla <= 36; semilla++) {
        int ply = 0;
        JugarPartidaAleatoria(*pos, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                              semilla, 120, [&](CPosicion& p) {
                                  if (ply++ % 3 == 0)
                                      todas.push_back(std::make_unique<CPosicion>(p));
                              });
    }
    return todas;
}

// Tables of two entries: every key in slot 0.
template <class Tabla, class Entrada>
void Diminuta(Tabla& t) {
    t.entradas.reset(new Entrada[2]);
    t.numEntradas = 2;
    t.Limpiar();
}

enum class Modo { Completa, PeonesRecalculados, AciertoEHash };

// Evaluations per second of one run over the positions, repeated `vueltas` times.
double Medir(const Posiciones& ps, Modo modo, int vueltas, long& suma) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int v = 0; v < vueltas; v++) {
        for (const auto& p : ps) {
            // Spoil slot 0 so that the probe misses; a key of 1 is never drawn.
            if (modo != Modo::AciertoEHash) tablaEHash.entradas[0].clave = 1;
            if (modo == Modo::PeonesRecalculados) tablaPHash.entradas[0].clave = 1;
            suma += CEval::Eval(*p, -32767, 32767);
        }
    }
    const std::chrono::duration<double> s = std::chrono::steady_clock::now() - inicio;
    return static_cast<double>(ps.size()) * vueltas / s.count();
}

void Informar(const char* nombre, const Posiciones& ps, Modo modo, int vueltas, long& suma) {
    std::vector<double> tasas;
    for (int run = 0; run < 5; run++) tasas.push_back(Medir(ps, modo, vueltas, suma));
    std::printf("%-42s", nombre);
    for (double t : tasas) std::printf(" %6.2f", t / 1e6);
    std::sort(tasas.begin(), tasas.end());
    std::printf("   median %6.2f M/s\n", tasas[2] / 1e6);
}

}  // namespace

int main() {
    IniciarMotor();
    const Posiciones ps = Reunir();
    std::printf("%zu positions; five runs, millions of evaluations per second\n", ps.size());
    long suma = 0;

    // The pawn hash at its configured size, warmed by one pass; the evaluation
    // hash in one slot, spoilt before each call.
    tablaPHash.Alojar();
    Diminuta<CTablaEHash, CEntradaEHash>(tablaEHash);
    Medir(ps, Modo::Completa, 1, suma);
    estadisticas.Borrar();
    Informar("full, pawn hash warm", ps, Modo::Completa, 200, suma);
    std::printf("  pawn-hash hits %.1f%%\n", 100.0 * estadisticas.aciertosPHash /
                                                 std::max<uint64_t>(1, estadisticas.sondeosPHash));

    Diminuta<CTablaPHash, CEntradaPHash>(tablaPHash);
    Informar("full, pawn structure recomputed", ps, Modo::PeonesRecalculados, 200, suma);

    // The evaluation hash at its configured size, every position stored once.
    tablaPHash.Alojar();
    tablaEHash.Alojar();
    Medir(ps, Modo::AciertoEHash, 1, suma);
    estadisticas.Borrar();
    Informar("evaluation-hash hits", ps, Modo::AciertoEHash, 2000, suma);
    std::printf(
        "  evaluation-hash hits %.1f%%\n",
        100.0 * estadisticas.aciertosEHash / std::max<uint64_t>(1, estadisticas.sondeosEHash));
    std::printf("(checksum %ld)\n", suma);
    return 0;
}
