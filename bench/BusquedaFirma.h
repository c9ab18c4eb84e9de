// The search's signature: fixed positions, each searched from a new game with
// cleared tables to a fixed iteration, without book, tablebases, clock or input.
// Its node count changes only with a change meant to alter the search; the
// benchmark prints it for all positions, a test checks the first three.
#pragma once

#include <cstdint>

#include "base/Config.h"
#include "board/Posicion.h"
#include "eval/EHash.h"
#include "eval/Estadisticas.h"
#include "eval/PHash.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"

namespace firma {

// The six standard perft positions, then middlegames of seeded games (four
// random moves, then thirty moves of a strong engine).
inline constexpr const char* POSICIONES[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2k1r2r/Bp4pp/3bnnb1/2pp4/7N/P2P3P/1PP1NPP1/2KR1B1R w - - 0 18",
    "r3k3/pp2q1p1/n1p1p1pr/8/2PP3p/4P2P/PPQ1N3/R4RK1 w q - 2 18",
    "2r4r/pppb1k2/2np1pn1/3N3p/2P1P3/1P3N2/P2K1P1P/2R2B1R w - - 5 18",
    "2rqk3/pp1n1pp1/4p3/3p4/3P4/2Q3P1/PPPN1P2/R3K3 w Q - 1 18",
    "r3kb1r/1b1pnpp1/pRn4p/3pP2P/8/P1N2N2/2P1pPP1/2B1R1K1 w kq - 0 18",
    "2kr1b1r/3n2pp/1pq1pp2/4P3/p1pPpB1P/P1P3Q1/1P2NPP1/1R3RK1 w - - 0 18",
};
inline constexpr int NUM_POSICIONES = sizeof POSICIONES / sizeof POSICIONES[0];

// The benchmark's iteration, and the test's share of it.
inline constexpr int ITERACION_BENCH = 9;
inline constexpr int ITERACION_PRUEBA = 5;
inline constexpr int POSICIONES_PRUEBA = 3;
// Nodes of the first POSICIONES_PRUEBA positions at ITERACION_PRUEBA. Change it
// only with a change meant to alter the search, and say so in its commit.
inline constexpr uint64_t NODOS_PRUEBA = 147707;

// "Nodes searched" of the benchmark at ITERACION_BENCH, for comparison.
inline constexpr uint64_t NODOS_BENCH = 36446479;

// Table sizes of the signature, in megabytes.
inline constexpr uint32_t MEGAS_HASH = 16, MEGAS_PHASH = 2, MEGAS_EHASH = 4;

struct CResultado {
    CMove mov;
    uint64_t nodos;
};

// One position from a new game with fresh tables; the settings and the search's
// sources are left as they were.
inline CResultado Buscar(const char* fen, int iteracion) {
    const uint32_t hash = CConfig::maxHash, phash = CConfig::maxPHash, ehash = CConfig::maxEHash;
    const bool libro = CConfig::usarLibro;
    CConfig::maxHash = MEGAS_HASH;
    CConfig::maxPHash = MEGAS_PHASH;
    CConfig::maxEHash = MEGAS_EHASH;
    // Allocating clears.
    tablaHash.Alojar();
    tablaPHash.Alojar();
    tablaEHash.Alojar();
    CConfig::usarLibro = false;

    const CFuentesBusqueda fuentes = busqueda.fuentes;
    const bool mostrar = busqueda.mostrarPensamiento;
    busqueda.fuentes.sondearEntrada = [] { return false; };
    busqueda.fuentes.consultarLibro = [](CLibro&, CPosicion&) { return NO_MOV; };
    busqueda.fuentes.leerTablas = [](CPosicion&, int, int&) { return false; };
    busqueda.mostrarPensamiento = false;

    gPos.LeerFen(fen);
    busqueda.profundidadMax = iteracion;
    busqueda.nodosMax = 0;
    busqueda.estado = CBusqueda::ESTADO_INACTIVO;
    busqueda.numMovsRaiz = 0;
    busqueda.tiempoInicio = CTiempo::Tiempo();
    const CMove m = busqueda.Pensar(gPos);
    const CResultado r{m, estadisticas.nodos};

    busqueda.fuentes = fuentes;
    busqueda.mostrarPensamiento = mostrar;
    CConfig::maxHash = hash;
    CConfig::maxPHash = phash;
    CConfig::maxEHash = ehash;
    CConfig::usarLibro = libro;
    return r;
}

}  // namespace firma
