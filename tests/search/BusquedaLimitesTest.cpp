// Limits of a think: the iteration limit, the node limit, and stopping by input
// at once or after a while, also while pondering.
#include <gtest/gtest.h>

#include <string>

#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

constexpr const char* MEDIO_JUEGO =
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";

TEST(BusquedaLimites, IteracionLimite) {
    for (int d : {1, 2, 4, 6}) {
        FuentesGuionadas fuentes;
        gPos.LeerFen(MEDIO_JUEGO);
        testing::internal::CaptureStdout();
        const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, d);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(gPos.MovValidoLento(m)) << d;
        EXPECT_EQ(busqueda.profIteracion, d + 1);
        EXPECT_EQ(busqueda.nodosIteracion[d], estadisticas.nodos) << d;
    }
}

// "go nodes N": the clock off, the depth by the clock, and the count ends
// between N and N + 5000; iteration 1 always completes.
TEST(BusquedaLimites, LimiteDeNodos) {
    for (uint64_t n : {uint64_t{1}, uint64_t{20000}, uint64_t{150000}}) {
        FuentesGuionadas fuentes;
        gPos.LeerFen(MEDIO_JUEGO);
        controlTiempo.Limpiar();
        busqueda.nodosMax = n;
        testing::internal::CaptureStdout();
        const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, CBusqueda::PROF_RELOJ);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(gPos.MovValidoLento(m)) << n;
        if (n > 1) {
            EXPECT_GE(estadisticas.nodos, n);
            EXPECT_LE(estadisticas.nodos, n + 5000);
        }
        EXPECT_GT(busqueda.profIteracion, 1);
    }
}

// The drivers' "stop": the abort flag, and under UCI the idle state.
void Parar(const std::string& linea) {
    if (linea == "stop") {
        busqueda.abortar = true;
        busqueda.estado = CBusqueda::ESTADO_INACTIVO;
    }
}

TEST(BusquedaLimites, StopEsperandoAlEmpezar) {
    FuentesGuionadas fuentes;
    gPos.LeerFen(MEDIO_JUEGO);
    lineas = {"stop", "position startpos moves e2e4", "go depth 2"};
    manejador = Parar;
    const CMove m = Pensar(CBusqueda::ESTADO_ANALISIS, CBusqueda::PROF_RELOJ);
    EXPECT_TRUE(gPos.MovValidoLento(m));
    EXPECT_EQ(estadisticas.nodos, 1u);
    // The lines behind "stop" are left for the driver's loop.
    EXPECT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas.front(), "position startpos moves e2e4");
}

// A "stop" read at a later poll ends the search at once: after it no node
// searches on and no input is read.
TEST(BusquedaLimites, StopMasTarde) {
    const struct {
        int estado, consultasAntes;
        uint64_t cada;
    } filas[] = {
        {CBusqueda::ESTADO_ANALISIS, 3, CBusqueda::INC_NODOS_CONTROL},
        {CBusqueda::ESTADO_PONDER, 5, CBusqueda::INC_NODOS_CONTROL_PONDER},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.estado);
        FuentesGuionadas fuentes;
        gPos.LeerFen(MEDIO_JUEGO);
        lineas = {"stop", "isready"};
        esperarConsultas = f.consultasAntes;
        static uint64_t nodosAlParar;
        manejador = [](const std::string& l) {
            nodosAlParar = estadisticas.nodos;
            Parar(l);
        };
        const CMove m = Pensar(f.estado, CBusqueda::PROF_RELOJ, CConsola::PROTOCOLO_UCI);
        EXPECT_TRUE(gPos.MovValidoLento(m));
        EXPECT_EQ(nodosAlParar, 1 + f.consultasAntes * f.cada);
        // Unwinding: the quiescence loops already running enter their last
        // children, which return at once.
        EXPECT_LE(estadisticas.nodos - nodosAlParar, 64u);
        EXPECT_EQ(consultas, f.consultasAntes + 1);
        EXPECT_EQ(lineas.size(), 1u);
    }
}

}  // namespace
