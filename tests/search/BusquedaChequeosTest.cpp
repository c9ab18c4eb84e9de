// The checks between nodes (input poll and clock), the resignation test, the
// pick and the ordering, and the extension scaling.
#include <gtest/gtest.h>

#include <string>

#include "eval/Evaluacion.h"
#include "tests/base/LogCapturado.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

// One row gives the search and clock state before a single ChequeoFinTiempo call and what must
// hold after it. Times are in the unit of the scripted clock, and transcurrido is the time since
// the search began.
struct FilaChequeo {
    const char* caso;
    int profIteracion, tiempoAsignado, profundidadMax, estado;
    uint32_t transcurrido, tiempoRestante;
    bool falloBajo, extensionPermitida, abortadoAntes;
    const char* linea;  // waiting input, or nullptr
    bool resultado;
    // The budget after the call. It differs from tiempoAsignado only in the row that extends: 500
    // becomes 1000.
    int asignadoDespues;
    bool lineaLeida;
    // The node count that the next poll waits for. A normal poll moves it from 0 to 20000, and one
    // while pondering only to 5000. It stays 0 when the abort flag was already set or the line
    // just read sets it, whereas a stop by the clock comes after it has moved.
    uint64_t proximoDespues;
};

// Nodes have passed the next poll in every row; a line "stop" sets the abort
// flag as the drivers' handlers do.
TEST(BusquedaChequeos, FinDeTiempoYEntrada) {
    constexpr int R = CBusqueda::PROF_RELOJ;
    constexpr int P = CBusqueda::ESTADO_PENSANDO;
    // The clock rows change one condition at a time around the same base: iteration 3, budget 500,
    // PROF_RELOJ as the depth. The limit is inclusive: 499 goes on and 500 stops. Failing low at
    // 500 doubles the budget with 9000 left on the clock, but not with 5000.
    const FilaChequeo filas[] = {
        {"iteration 2 never stops by the clock", 2, 500, R, P, 900, 9000, false, true, false,
         nullptr, false, 500, false, 20000},
        {"no budget", 3, 0, R, P, 900, 9000, false, true, false, nullptr, false, 0, false, 20000},
        {"a fixed depth", 3, 500, 39, P, 900, 9000, false, true, false, nullptr, false, 500, false,
         20000},
        {"pondering", 3, 500, R, CBusqueda::ESTADO_PONDER, 900, 9000, false, true, false, nullptr,
         false, 500, false, 5000},
        {"budget not spent", 3, 500, R, P, 499, 9000, false, true, false, nullptr, false, 500,
         false, 20000},
        {"budget spent", 3, 500, R, P, 500, 9000, false, true, false, nullptr, true, 500, false,
         20000},
        {"failing low: extended once", 3, 500, R, P, 500, 9000, true, true, false, nullptr, false,
         1000, false, 20000},
        {"failing low, extension used", 3, 500, R, P, 500, 9000, true, false, false, nullptr, true,
         500, false, 20000},
        {"failing low, clock too short", 3, 500, R, P, 500, 5000, true, true, false, nullptr, true,
         500, false, 20000},
        {"stop waiting", 1, 0, 5, P, 0, 9000, false, true, false, "stop", true, 0, true, 0},
        {"another line waiting", 1, 0, 5, P, 0, 9000, false, true, false, "isready", false, 0, true,
         20000},
        {"already stopped: the line stays", 3, 500, R, P, 0, 9000, false, true, true, "position",
         true, 500, false, 0},
    };
    for (const FilaChequeo& f : filas) {
        SCOPED_TRACE(f.caso);
        FuentesGuionadas fuentes;
        // The clock, the search and the statistics are globals shared by all rows, so each field a
        // row depends on is set again here.
        controlTiempo.Limpiar();
        controlTiempo.tiempoAsignado = f.tiempoAsignado;
        controlTiempo.tiempoRestante = f.tiempoRestante;
        busqueda.profIteracion = f.profIteracion;
        busqueda.profundidadMax = f.profundidadMax;
        busqueda.estado = f.estado;
        busqueda.falloBajo = f.falloBajo;
        busqueda.extensionPermitida = f.extensionPermitida;
        busqueda.abortar = f.abortadoAntes;
        // The start is not 0, so the check has to subtract it: with transcurrido 500 the clock
        // reads 1500 and the elapsed time is 500.
        busqueda.tiempoInicio = 1000;
        reloj = 1000 + f.transcurrido;
        estadisticas.Borrar();
        // Borrar leaves the next poll at 0, so one node is enough to be past it.
        estadisticas.nodos = 1;
        if (f.linea != nullptr) lineas.push_back(f.linea);
        manejador = [](const std::string& l) {
            if (l == "stop") busqueda.abortar = true;
        };

        EXPECT_EQ(busqueda.ChequeoFinTiempo(), f.resultado);
        // The return value and the abort flag must agree: a stop by the clock has to set the flag
        // too, and an extension must leave it clear.
        EXPECT_EQ(busqueda.abortar, f.resultado);
        EXPECT_EQ(controlTiempo.tiempoAsignado, static_cast<uint32_t>(f.asignadoDespues));
        EXPECT_EQ(sondeos, f.lineaLeida ? 1 : 0);
        // A line may remain in the queue only if the row supplied one and the check did not read
        // it, as when the search was already stopped.
        EXPECT_EQ(lineas.size(), f.linea != nullptr && !f.lineaLeida ? 1u : 0u);
        EXPECT_EQ(estadisticas.proximoChequeo, f.proximoDespues);
        busqueda.abortar = false;
    }
}

// The poll happens when the node count is greater than proximoChequeo, not when it is equal. The
// first poll sets the mark to 20000, so node 20000 passes without one and node 20001 polls.
TEST(BusquedaChequeos, SoloSondeaCadaTantosNodos) {
    FuentesGuionadas fuentes;
    busqueda.abortar = false;
    busqueda.estado = CBusqueda::ESTADO_PENSANDO;
    estadisticas.Borrar();
    estadisticas.nodos = 1;
    EXPECT_FALSE(busqueda.ChequeoFinTiempo());  // the first node polls
    estadisticas.nodos = 20000;
    EXPECT_FALSE(busqueda.ChequeoFinTiempo());
    EXPECT_EQ(consultas, 1);
    estadisticas.nodos = 20001;
    EXPECT_FALSE(busqueda.ChequeoFinTiempo());
    EXPECT_EQ(consultas, 2);
    // Counters beyond 32 bits keep the rhythm.
    estadisticas.nodos = estadisticas.proximoChequeo = (uint64_t{1} << 32) + 5;
    // Equal to the mark, so no poll; one node more and it polls. The new mark is the old one plus
    // 20000, not the node count plus 20000, which would be one higher.
    EXPECT_FALSE(busqueda.ChequeoFinTiempo());
    estadisticas.nodos++;
    EXPECT_FALSE(busqueda.ChequeoFinTiempo());
    EXPECT_EQ(consultas, 3);
    EXPECT_EQ(estadisticas.proximoChequeo, (uint64_t{1} << 32) + 5 + 20000);
}

// Two polls of one search that is failing low. At 600 the budget of 500 is spent and grows to
// 1000; at 1000 the new budget is spent too, and the search must stop instead of extending again.
TEST(BusquedaChequeos, LineasDelLogAlExtender) {
    FuentesGuionadas fuentes;
    LogCapturado log;
    controlTiempo.Limpiar();
    controlTiempo.tiempoAsignado = 500;
    controlTiempo.tiempoRestante = 9000;
    busqueda.profIteracion = 3;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    busqueda.estado = CBusqueda::ESTADO_PENSANDO;
    busqueda.falloBajo = busqueda.extensionPermitida = true;
    busqueda.abortar = false;
    busqueda.tiempoInicio = 0;
    reloj = 600;
    estadisticas.Borrar();
    estadisticas.nodos = 1;
    EXPECT_FALSE(busqueda.ChequeoFinTiempo());
    reloj = 1000;
    // Past the mark of 20000 left by the first poll; otherwise the second call would return before
    // looking at the clock.
    estadisticas.nodos = 30000;
    EXPECT_TRUE(busqueda.ChequeoFinTiempo());
    // The four lines must appear together and in this order. The time available is what remains
    // after the time used: 9000 - 600 = 8400.
    EXPECT_NE(log.Texto().find("## Intento extender el tiempo de b\xfa"
                               "squeda\n"
                               "## Tiempo usado: 600\n"
                               "## Tiempo disponible: 8400\n"
                               "## Nuevo tiempo de b\xfa"
                               "squeda: 1000\n"),
              std::string::npos)
        << log.Texto();
    busqueda.abortar = false;
}

// Resigning needs every condition at once, and the rows stand on both sides of each limit:
// opponent's clock at least 20000, score at most -850 but above -32268, iteration at least 6, and
// the side to move not in check.
TEST(BusquedaChequeos, ConvieneAbandonar) {
    const struct {
        const char* fen;
        int puntaje, profIteracion;
        uint32_t oponente;
        bool abandona;
    } filas[] = {
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -900, 6, 19999, false},
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -900, 6, 20000, true},
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -850, 6, 20000, true},
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -849, 6, 20000, false},
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -900, 5, 20000, false},
        {"4k3/8/8/8/8/8/8/3KQ3 b - - 0 1", -900, 6, 20000, false},  // in check
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -32267, 6, 20000, true},
        {"4k3/8/8/8/8/8/8/3QK3 b - - 0 1", -32268, 6, 20000, false},  // mated by force
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message()
                     << f.puntaje << " " << f.profIteracion << " " << f.oponente);
        gPos.LeerFen(f.fen);
        busqueda.puntaje = f.puntaje;
        busqueda.profIteracion = f.profIteracion;
        controlTiempo.tiempoOponente = f.oponente;
        EXPECT_EQ(busqueda.ConvieneAbandonar(), f.abandona);
    }
    // The opponent's time was written into the shared clock, so it is put back for the tests that
    // follow.
    controlTiempo.Resetear();
}

// SiguienteMov returns the best move not yet picked and leaves its index in i, which starts at -1
// because nothing has been picked. The three scores of 9 come out in list order, at indices 1, 2
// and 4, then 5 and -7. Once the list is used up, or when it is empty, the answer is NO_MOV.
TEST(BusquedaOrden, ElegirLaMejorYEmpatesEnOrdenDeLista) {
    CMove movs[5] = {11, 22, 33, 44, 55};
    int puntos[5] = {5, 9, 9, -7, 9};
    int i = -1;
    const CMove esperados[] = {22, 33, 55, 11, 44};
    const int indices[] = {1, 2, 4, 0, 3};
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(busqueda.SiguienteMov(i, movs, puntos, 5), esperados[k]);
        EXPECT_EQ(i, indices[k]);
    }
    EXPECT_EQ(busqueda.SiguienteMov(i, movs, puntos, 5), NO_MOV);
    EXPECT_EQ(busqueda.SiguienteMov(i, movs, puntos, 0), NO_MOV);
}

// Hash and variation moves first, then winning captures, killers, history,
// and losing captures last; at the root the node counts of the last iteration
// replace history and killers.
TEST(BusquedaOrden, Precedencia) {
    FuentesGuionadas fuentes;
    // White: Qa1 takes a defended pawn on a5 (losing), Nc3 a free one on d5.
    gPos.LeerFen("4k3/8/1p6/p2p4/8/2N5/8/Q3K3 w - - 0 1");
    CMove movs[MAX_MOVS_LISTA];
    const int n = gPos.GenerarMovimientos(movs, false);
    int puntos[MAX_MOVS_LISTA], cambio[MAX_MOVS_LISTA];
    // Finds a move's place in the generated list, so the checks don't depend on the generator's
    // order. A missing move fails the test and yields 0, which keeps the array accesses in range.
    auto indice = [&](const char* t) {
        const CMove m = Mov(t);
        for (int i = 0; i < n; i++)
            if (movs[i] == m) return i;
        ADD_FAILURE() << t;
        return 0;
    };
    // The history table belongs to the global position, so old counters are wiped and the 40
    // planted for the queen on a3 is the only one.
    for (auto& fila : gPos.tablaHistoria)
        for (int& h : fila) h = 0;
    gPos.killers1[3] = Mov("e1e2");
    gPos.killers2[3] = Mov("c3e4");
    gPos.tablaHistoria[DAMA_B][Sq("a3")] = 40;
    gPos.pv.movs[1][3] = Mov("a1b2");
    busqueda.siguiendoPV = false;
    busqueda.profIteracion = 3;
    busqueda.OrdenarMov(movs, puntos, cambio, n, Mov("c3b5"), 3);
    EXPECT_FALSE(busqueda.siguiendoPV);
    EXPECT_EQ(puntos[indice("c3b5")], CBusqueda::MEJOR_ORDENADO);
    // The free pawn gains 100, which is added to the winning capture base.
    EXPECT_EQ(cambio[indice("c3d5")], 100);
    EXPECT_EQ(puntos[indice("c3d5")], CBusqueda::ORDENADO_CAPTURA_GANADORA + 100);
    EXPECT_EQ(puntos[indice("e1e2")], CBusqueda::KILLER1);
    EXPECT_EQ(puntos[indice("c3e4")], CBusqueda::KILLER2);
    EXPECT_EQ(puntos[indice("a1a3")], 40);
    EXPECT_EQ(puntos[indice("a1b2")], 0);  // off the variation, its move gets nothing
    // The queen takes a pawn and is retaken from b6, so the exchange is negative. That value alone
    // is the score, which puts the move below quiet moves with 0.
    EXPECT_LT(cambio[indice("a1a5")], 0);
    EXPECT_EQ(puntos[indice("a1a5")], cambio[indice("a1a5")]);

    // On the variation: its move again sets the flag; the hash move that is also
    // the variation's gets both bonuses.
    busqueda.siguiendoPV = true;
    busqueda.OrdenarMov(movs, puntos, cambio, n, Mov("a1b2"), 3);
    EXPECT_TRUE(busqueda.siguiendoPV);
    EXPECT_EQ(puntos[indice("a1b2")], 2 * CBusqueda::MEJOR_ORDENADO);
    EXPECT_EQ(puntos[indice("e1e2")], CBusqueda::KILLER1);

    // The root from iteration 2 on: node counts / 100 for all but the hash move.
    for (int i = 0; i < n; i++) busqueda.nodosRaiz[i] = 100 * i;
    busqueda.siguiendoPV = true;
    gPos.pv.movs[1][1] = Mov("a1b2");
    busqueda.OrdenarMov(movs, puntos, cambio, n, Mov("a1b2"), 1);
    EXPECT_EQ(puntos[indice("a1b2")], 2 * CBusqueda::MEJOR_ORDENADO);
    EXPECT_EQ(puntos[indice("e1e2")], indice("e1e2"));
    EXPECT_EQ(puntos[indice("a1a3")], indice("a1a3"));
    // Counts that do not fit an ordering score stay below the hash bonus.
    busqueda.nodosRaiz[indice("a1a3")] = uint64_t{1} << 40;
    busqueda.siguiendoPV = true;
    busqueda.OrdenarMov(movs, puntos, cambio, n, NO_MOV, 1);
    EXPECT_EQ(puntos[indice("a1a3")], CBusqueda::MAX_HISTORIA);
    for (auto& c : busqueda.nodosRaiz) c = 0;
}

// The rows fit one rule: the whole extension up to ply 2d, none from 4d on, and e * (4d - ply) /
// 2d between them, rounded down. With d = 4 and e = 16, ply 9 gives 16 * 7 / 8 = 14; with e = 12,
// ply 11 gives 12 * 5 / 8 = 7.5, so 7.
TEST(BusquedaExtensiones, EscaladoPorPly) {
    const struct {
        int ply, d, e, escalada;
    } filas[] = {
        {8, 4, 16, 16}, {9, 4, 16, 14}, {10, 4, 16, 12}, {12, 4, 16, 8},
        {16, 4, 16, 0}, {17, 4, 16, 0}, {2, 1, 16, 16},  {3, 1, 16, 8},
        {4, 1, 16, 0},  {5, 1, 16, 0},  {11, 4, 12, 7},
    };
    for (const auto& f : filas)
        EXPECT_EQ(CBusqueda::EscalarExtension(f.e, f.ply, f.d), f.escalada)
            << f.ply << " " << f.d << " " << f.e;
}

// In a quiet position the quiescence search gives the static score, also below
// alpha; a capture that loses material is not searched.
TEST(BusquedaQuiescencia, QuietaYCapturasPerdedoras) {
    FuentesGuionadas fuentes;
    for (const char* fen :
         {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "4k3/8/4p3/3p4/8/8/8/3QK3 w - - 0 1"}) {
        SCOPED_TRACE(fen);
        gPos.LeerFen(fen);
        estadisticas.Borrar();
        busqueda.abortar = false;
        const int estatico = CEval::Eval(gPos, -CBusqueda::INFINITO, CBusqueda::INFINITO);
        // The whole window lies above the static score, and the result must still be that score
        // and not alpha.
        EXPECT_EQ(busqueda.Qsearch(estatico + 50, estatico + 100, 2, false), estatico);
        EXPECT_EQ(busqueda.Qsearch(-CBusqueda::INFINITO, CBusqueda::INFINITO, 2, false), estatico);
        // One node for each of the two calls: no capture was followed, not even the queen's on the
        // defended d5 pawn.
        EXPECT_EQ(estadisticas.nodos, 2u);
    }
    // Borrar runs for each position, so this counts only the second one, where the losing capture
    // exists.
    EXPECT_GE(estadisticas.cortesSEE, 1u);
}

}  // namespace

namespace {

// History counters stop at their cap: a long analysis cannot push an ordering
// score past the hash bonus or into the pick's mark.
TEST(BusquedaOrden, HistoriaSatura) {
    FuentesGuionadas fuentes;
    gPos.LeerFen("r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10");
    // One below the cap, so the first bonus any counter receives already reaches the limit and a
    // missing clamp would show at once.
    for (auto& fila : gPos.tablaHistoria)
        for (int& h : fila) h = CBusqueda::MAX_HISTORIA - 1;
    busqueda.profIteracion = 4;
    busqueda.abortar = false;
    busqueda.siguiendoPV = false;
    estadisticas.Borrar();
    // The search is entered directly at ply 2, with no parent node to record whether the side to
    // move is in check; here it is not.
    gPos.jaqueEnPly[2] = false;
    busqueda.Buscar(-CBusqueda::INFINITO, CBusqueda::INFINITO, 16 * 4, 2, 1, 0);
    int cortados = 0;
    for (const auto& fila : gPos.tablaHistoria)
        for (int h : fila) {
            EXPECT_LE(h, CBusqueda::MAX_HISTORIA);
            cortados += h == CBusqueda::MAX_HISTORIA;
        }
    // Proves that the search did raise some counters; without it the limit check above would pass
    // on an untouched table.
    EXPECT_GT(cortados, 0);
}

}  // namespace
