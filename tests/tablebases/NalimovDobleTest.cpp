// The adapter against a recording double of the probing layer: what it hands
// the layer for a position, and how it turns the layer's values into scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/Consola.h"
#include "tablebases/Nalimov.h"
#include "tablebases/NalimovSondeo.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/tablebases/TablasGaviota.h"

namespace {

// What the double was last given, and what it answers.
struct CGrabacion {
    int cuentas[10];
    int llamadasDesc, llamadasProbe;
    int ladoReg, ladoIdx, ladoProbe, idProbe;
    int primera[16], segunda[16], alPaso, invertir;
    INDEX indice;
    int hombres = 5, id = 1, registrada = 1, valor = 0;
} g;

constexpr INDEX INDICE_DOBLE = 0xABCDEF;

INDEX IndiceDoble(int* primera, int* segunda, int alPaso, int invertir) {
    std::memcpy(g.primera, primera, sizeof g.primera);
    std::memcpy(g.segunda, segunda, sizeof g.segunda);
    g.alPaso = alPaso;
    g.invertir = invertir;
    return INDICE_DOBLE;
}

const COperacionesSondeo DOBLE = {
    [](char*) { return g.hombres; },
    [](void*, std::size_t bytes) { return bytes >= 32 ? 1 : 0; },
    [](int* c) {
        std::memcpy(g.cuentas, c, sizeof g.cuentas);
        g.llamadasDesc++;
        return g.id;
    },
    [](int, int lado) {
        g.ladoReg = lado;
        return g.registrada;
    },
    [](int, int lado) -> PfnCalcIndex {
        g.ladoIdx = lado;
        return IndiceDoble;
    },
    [](int id, int lado, INDEX i) {
        g.idProbe = id, g.ladoProbe = lado, g.indice = i;
        g.llamadasProbe++;
        return g.valor;
    },
    [] {},
};

class NalimovDoble : public ::testing::Test {
  protected:
    void SetUp() override {
        g = CGrabacion{};
        std::memset(g.cuentas, -1, sizeof g.cuentas);
        g.alPaso = g.invertir = -1;
        tablas.Iniciar("doble", 1024);
        ASSERT_EQ(tablas.hombres, 5);
    }
    SondeoPuesto puesto{DOBLE};
    CTablasFinales tablas;
    std::unique_ptr<CPosicion> pos = NuevaPosicion();
};

// Squares in the layer's numbering (a1 = 0).
constexpr int T(const char* n) {
    return (n[0] - 'a') + 8 * (n[1] - '1');
}

TEST_F(NalimovDoble, ListasCuentasLadoYAlPaso) {
    struct Fila {
        const char* colocacion;
        int turno, alPaso, id;
        std::vector<int> cuentas;
        std::vector<std::pair<int, int>> primera, segunda;  // (slot, square)
        int invertir, lado, ep;
    };
    const Fila filas[] = {
        // KRK, White to move, the rook side White.
        {"4k3/8/8/8/8/8/8/R3K3",
         1,
         SIN_AL_PASO,
         1,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
         {{9, T("a1")}, {15, T("e1")}},
         {{15, T("e8")}},
         0,
         0,
         127},
        // Black holds the rook: only the colour-reversed table exists, so the
        // lists swap and the side flips.
        {"r3k3/8/8/8/8/8/8/4K3",
         0,
         SIN_AL_PASO,
         -1,
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         {{9, T("a8")}, {15, T("e8")}},
         {{15, T("e1")}},
         1,
         0,
         127},
        {"r3k3/8/8/8/8/8/8/4K3",
         1,
         SIN_AL_PASO,
         -1,
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
         {{9, T("a8")}},
         {{15, T("e1")}},
         1,
         1,
         127},
        // Each kind from its slot, lowest engine square (the a8 side) first.
        {"R7/7k/8/8/8/8/PP6/1NB1K3",
         0,
         SIN_AL_PASO,
         1,
         {2, 1, 1, 1, 0, 0, 0, 0, 0, 0},
         {{0, T("a2")}, {1, T("b2")}, {3, T("b1")}, {6, T("c1")}, {9, T("a8")}, {15, T("e1")}},
         {{15, T("h7")}},
         0,
         1,
         127},
        {"R7/7k/8/8/8/8/8/R3K3",
         1,
         SIN_AL_PASO,
         1,
         {0, 0, 0, 2, 0, 0, 0, 0, 0, 0},
         {{9, T("a8")}, {10, T("a1")}},
         {{15, T("h7")}},
         0,
         0,
         127},
        {"4k3/8/8/8/8/8/8/q1q1K2q",
         1,
         SIN_AL_PASO,
         -1,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 3},
         {{12, T("a1")}, {13, T("c1")}, {14, T("h1")}},
         {},
         1,
         1,
         127},
        // En passant: kept when a pawn of the side to move takes there.
        {"4k3/8/8/3pP3/8/8/8/4K3",
         1,
         Sq("d6"),
         1,
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         {{0, T("e5")}},
         {{0, T("d5")}},
         0,
         0,
         T("d6")},
        {"4k3/8/8/8/3Pp3/8/8/4K3",
         0,
         Sq("d3"),
         1,
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         {{0, T("d4")}},
         {{0, T("e4")}},
         0,
         1,
         T("d3")},
        // No pawn of the mover reaches the square (the other side's pawn would).
        {"4k3/8/8/3p4/8/8/8/4K3",
         1,
         Sq("d6"),
         -1,
         {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         {{0, T("d5")}},
         {},
         1,
         1,
         127},
        {"4k3/8/8/3pP3/8/8/8/4K3",
         0,
         Sq("d6"),
         1,
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0},
         {},
         {},
         0,
         1,
         127},
    };
    tablas.hombres = 32;  // room for the seven men of one row
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.colocacion + std::string(f.turno ? " w" : " b"));
        Montar(*pos, f.colocacion, f.turno, 0, f.alPaso);
        g.id = f.id;
        g.valor = 0;
        int puntaje = 99;
        EXPECT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
        EXPECT_EQ(std::vector<int>(g.cuentas, g.cuentas + 10), f.cuentas);
        for (auto [slot, casilla] : f.primera)
            EXPECT_EQ(g.primera[slot], casilla) << "first " << slot;
        for (auto [slot, casilla] : f.segunda)
            EXPECT_EQ(g.segunda[slot], casilla) << "second " << slot;
        EXPECT_EQ(g.invertir, f.invertir);
        EXPECT_EQ(g.ladoReg, f.lado);
        EXPECT_EQ(g.ladoIdx, f.lado);
        EXPECT_EQ(g.ladoProbe, f.lado);
        EXPECT_EQ(g.idProbe, f.id < 0 ? -f.id : f.id);
        EXPECT_EQ(g.indice, INDICE_DOBLE);
        EXPECT_EQ(g.alPaso, f.ep);
    }
}

TEST_F(NalimovDoble, ValoresAPuntajes) {
    // KRK, White to move.
    Montar(*pos, "4k3/8/8/8/8/8/8/R3K3", 1);
    const struct {
        int valor, ply;
        bool hay;
        int puntaje;
    } filas[] = {
        {32767, 1, false, 12345},  {32767, 4, false, 12345},  // no value: score untouched
        {0, 1, true, 0},           {0, 4, true, 0},
        {32757, 4, true, 32744},                               // mate in 10 at ply 4
        {32757, 1, true, 32747},   {32766, 1, true, 32765},    // mate in 1
        {-32766, 1, true, -32766}, {-32766, 4, true, -32763},  // mated now
        {-32760, 1, true, -32754}, {-32760, 4, true, -32751},  // mated in 6
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(std::to_string(f.valor) + " at ply " + std::to_string(f.ply));
        g.valor = f.valor;
        const uint32_t consultas = tablas.consultas, aciertos = tablas.aciertos;
        int puntaje = 12345;
        EXPECT_EQ(tablas.LeerTablas(*pos, f.ply, puntaje), f.hay);
        EXPECT_EQ(puntaje, f.puntaje);
        EXPECT_EQ(tablas.consultas, consultas + 1);
        EXPECT_EQ(tablas.aciertos, aciertos + (f.hay ? 1 : 0));
    }
}

TEST_F(NalimovDoble, SinTablaNiArchivoNoHayValor) {
    Montar(*pos, "4k3/8/8/8/8/8/8/R3K3", 1);
    int puntaje = 7;
    g.id = 0;
    EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(g.llamadasProbe, 0);
    g.id = 1;
    g.registrada = 0;
    EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(g.llamadasProbe, 0);
    EXPECT_EQ(puntaje, 7);
    EXPECT_EQ(tablas.aciertos, 0u);
    EXPECT_EQ(tablas.consultas, 2u);
}

// More men than the tables, or more of a kind than its three slots, is
// answered before any slot is written: no call reaches the layer.
TEST_F(NalimovDoble, HombresContadosAntesDeEscribir) {
    const struct {
        const char* colocacion;
        int hombres;
    } filas[] = {
        {"4k3/8/8/8/8/8/PPPP4/4K3", 5},      // 6 men against 5-men tables
        {"4k3/8/8/8/8/8/8/QQQQK3", 32},      // four queens: the fourth would be the king's slot
        {"6k1/8/8/8/8/8/8/QQQQQK2", 32},     // five queens run past the list
        {"k7/8/8/8/8/8/1RRRRRRR/1RK5", 32},  // eight rooks
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 32},  // eight pawns a side
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.colocacion);
        g.hombres = f.hombres;
        tablas.hombres = f.hombres;
        g.llamadasDesc = 0;
        Montar(*pos, f.colocacion, 1);
        int puntaje = 3;
        EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));
        EXPECT_EQ(puntaje, 3);
        EXPECT_EQ(g.llamadasDesc, 0);
    }
}

TEST_F(NalimovDoble, ReporteSinLineaParaLoQueNoTieneValor) {
    tablas.hombres = 32;
    Montar(*pos, "6k1/8/8/8/8/8/8/QQQQQK2", 1);
    testing::internal::CaptureStdout();
    tablas.Reporte(*pos);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "five queens: no move probed";

    Montar(*pos, "4k3/8/8/8/8/8/8/R3K3", 1);
    g.valor = 32757;
    testing::internal::CaptureStdout();
    tablas.Reporte(*pos);
    const std::string texto = testing::internal::GetCapturedStdout();
    EXPECT_NE(texto.find("a1a8 -> 32747\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("e1d1 -> 32747\n"), std::string::npos) << texto;
    g.valor = 32767;
    testing::internal::CaptureStdout();
    tablas.Reporte(*pos);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
