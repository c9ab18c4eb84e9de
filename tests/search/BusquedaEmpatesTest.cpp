// Draws inside the search tree score 0: repetitions (the third occurrence near
// the root, one earlier occurrence deeper), a perpetual check, the fifty-move
// rule, and no false repetition through a null move's undo record.
#include <gtest/gtest.h>

#include <string>

#include "search/BusquedaNulo.h"
#include "tablebases/Nalimov.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

// White is a queen up; the knights can shuffle back and forth.
constexpr const char* CABALLOS = "n3k3/8/8/8/8/8/8/1N1QK3 w - - 0 1";
constexpr const char* VAIVEN[] = {"b1c3", "a8b6", "c3b1", "b6a8", "b1c3", "a8b6", "c3b1", "b6a8"};

void Jugar(const char* texto) {
    const CMove m = Mov(texto);
    ASSERT_NE(m, NO_MOV) << texto;
    gPos.Hacer(&m, 0);
}

// The score of the interior node at `ply` for gPos, as the search sees it.
int PuntajeNodo(int ply, int depth) {
    busqueda.profIteracion = 3;
    busqueda.abortar = false;
    busqueda.siguiendoPV = false;
    estadisticas.Borrar();
    gPos.jaqueEnPly[ply] = gPos.EnJaque();
    return busqueda.Buscar(-CBusqueda::INFINITO, CBusqueda::INFINITO, depth, ply, 1, 0);
}

TEST(BusquedaEmpates, RepeticionesEnElArbol) {
    const struct {
        int jugadas, ply;
        bool tablas;
    } filas[] = {
        {0, 3, false},  // first occurrence
        {4, 2, false},  // second occurrence, near the root: not yet
        {4, 3, true},   // second occurrence, deeper: a draw
        {8, 2, true},   // third occurrence
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message() << f.jugadas << " moves, ply " << f.ply);
        FuentesGuionadas fuentes;
        gPos.LeerFen(CABALLOS);
        for (int i = 0; i < f.jugadas; i++) Jugar(VAIVEN[i]);
        const int v = PuntajeNodo(f.ply, 40);
        if (f.tablas) {
            EXPECT_EQ(v, 0);
        } else {
            EXPECT_GT(v, 500);
        }
    }
}

// The side a queen down finds the move that repeats the game's position for
// the third time.
TEST(BusquedaEmpates, ElQuePierdeRepite) {
    FuentesGuionadas fuentes;
    gPos.LeerFen(CABALLOS);
    for (int i = 0; i < 7; i++) Jugar(VAIVEN[i]);
    testing::internal::CaptureStdout();
    const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, 4);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(gPos.Mov2Coord(m), "b6a8");
    EXPECT_EQ(busqueda.puntaje, 0);
    EXPECT_EQ(busqueda.resultado, 0);
}

// A queen and a rook down, White checks for ever on e8 and h5: stockfish's
// "score cp 0" with that line at depth 22.
TEST(BusquedaEmpates, JaqueContinuoDelQuePierde) {
    FuentesGuionadas fuentes;
    gPos.LeerFen("6k1/6p1/8/8/8/8/4QPPK/qrr5 w - - 0 1");
    testing::internal::CaptureStdout();
    const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, 7);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(gPos.Mov2Coord(m), "e2e8");
    EXPECT_EQ(busqueda.puntaje, 0);
}

// With the fifty-move counter at 100 every quiet move draws, but a mate still
// counts. A node reached with the counter at exactly 100 is no draw yet, one at
// 101 is: the mate in two is found from 98, its mating move made at 100, and not
// from 99. The draw holds although the winning side would answer the quiet move
// at once with a cut-off: the lost rook ending (stockfish: 0 at 100, -958 at
// 90) has only losing captures and pawn moves beside its quiet moves.
TEST(BusquedaEmpates, CincuentaJugadas) {
    constexpr int GANADO = 1, PERDIDO = -1;  // far from 0, no exact score
    constexpr const char* TORRES = "1R6/7p/pp1p1P2/PPP3pP/1RP3k1/4P3/r3P1K1/4B3 b - - ";
    const struct {
        std::string fen;
        int profundidad;
        const char* mov;  // nullptr: any move, "": one that spends the fifty moves
        int puntaje;
    } filas[] = {
        {"7k/8/5K2/8/8/8/8/6Q1 w - - 100 90", 5, "g1g7", CBusqueda::MATE - 2},
        {"7r/8/8/8/8/1k6/8/K7 b - - 100 90", 8, "h8h1", CBusqueda::MATE - 2},
        {"7k/8/8/5K2/8/8/8/6Q1 w - - 100 90", 5, nullptr, 0},
        {"7k/8/8/5K2/8/8/8/6Q1 w - - 90 90", 5, nullptr, GANADO},  // not yet
        {"7k/8/8/5K2/8/8/8/6Q1 w - - 98 90", 5, "f5f6", CBusqueda::MATE - 4},
        {"7k/8/8/5K2/8/8/8/6Q1 w - - 99 90", 5, nullptr, 0},
        {std::string(TORRES) + "100 51", 8, "", 0},
        {std::string(TORRES) + "90 51", 8, nullptr, PERDIDO},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.fen);
        FuentesGuionadas fuentes;
        gPos.LeerFen(f.fen.c_str());
        testing::internal::CaptureStdout();
        const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, f.profundidad);
        testing::internal::GetCapturedStdout();
        if (f.mov != nullptr && *f.mov != '\0') {
            EXPECT_EQ(gPos.Mov2Coord(m), f.mov);
        } else if (f.mov != nullptr) {
            ASSERT_TRUE(gPos.MovValidoLento(m));
            gPos.Hacer(&m, 0);
            EXPECT_EQ(gPos.regla50, 101) << gPos.Mov2Coord(m);
            gPos.Deshacer();
        }
        if (f.puntaje == GANADO) {
            EXPECT_GT(busqueda.puntaje, 500);
        } else if (f.puntaje == PERDIDO) {
            EXPECT_LT(busqueda.puntaje, -500);
        } else {
            EXPECT_EQ(busqueda.puntaje, f.puntaje);
        }
        EXPECT_TRUE(gPos.MovValidoLento(m));
    }
}

// A quiet move at the horizon reaches the quiescence search with the counter
// spent: a draw there too, unless the side to move is mated.
TEST(BusquedaEmpates, CincuentaJugadasEnQuiescencia) {
    constexpr int PERDIDO = -1;
    const struct {
        const char* fen;
        const char* mov;  // made before the search, nullptr: none
        int puntaje;
    } filas[] = {
        {"7k/8/8/5K2/8/8/8/5Q2 w - - 100 90", "f1g1", 0},
        {"7k/8/8/5K2/8/8/8/6Q1 b - - 100 90", nullptr, PERDIDO},  // not yet: the static score
        {"7k/8/8/5K2/8/8/8/6Q1 w - - 100 90", "g1h1", 0},         // in check, with a reply
        {"7k/8/5K2/8/8/8/8/6Q1 w - - 100 90", "g1g7", 3 - CBusqueda::MATE},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.fen);
        FuentesGuionadas fuentes;
        gPos.LeerFen(f.fen);
        if (f.mov != nullptr) Jugar(f.mov);
        busqueda.abortar = false;
        estadisticas.Borrar();
        const int v = busqueda.Qsearch(-CBusqueda::INFINITO, CBusqueda::INFINITO, 3, true);
        if (f.puntaje == PERDIDO) {
            EXPECT_LT(v, -500);
        } else {
            EXPECT_EQ(v, f.puntaje);
        }
    }
}

// 1.Nf3 and a pass leaves White's next record holding the key of the position
// after Nf3 with the pass's change. 1.Nf3 Nf6, a pass and Ng8 reach that very key
// again; the pass's own record must hold its own position, or the scan counts a
// repetition that never happened.
TEST(BusquedaEmpates, ElMovimientoNuloNoDejaRegistrosViejos) {
    FuentesGuionadas fuentes;
    gPos.LeerFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const auto inicial = std::make_unique<CPosicion>(gPos);
    Jugar("g1f3");
    HacerMovNulo(gPos);
    Jugar("b1c3");
    gPos.Deshacer();
    DeshacerMovNulo(gPos);
    gPos.Deshacer();
    ExpectMismaPosicion(gPos, *inicial);

    Jugar("g1f3");
    Jugar("g8f6");
    const uint64_t antesDelNulo = gPos.clave;
    HacerMovNulo(gPos);
    const CEntradaHistoria& registro = gPos.historiaJugadas[gPos.numHistoria - 1];
    EXPECT_EQ(registro.mov, NO_MOV);
    EXPECT_EQ(registro.clave, antesDelNulo);
    Jugar("f6g8");
    int arbol = 0, partida = 0;
    gPos.ConteoRepeticiones(5, &arbol, &partida);
    EXPECT_EQ(arbol, 1);
    EXPECT_EQ(partida, 0);
    gPos.Deshacer();
    DeshacerMovNulo(gPos);
    EXPECT_EQ(gPos.clave, antesDelNulo);
    ExpectIntegra(gPos, "after the null move");
}

}  // namespace

namespace {

// The tables' hook with scripted answers: asked near the root when the men fit
// the tables; a value is returned as found, a tablebase draw leans to the side
// with more material.
TEST(BusquedaEmpates, ValoresDeLasTablas) {
    const struct {
        const char* fen;
        int hombres, ply;
        bool encuentra;
        int valor;
        bool consultadas;
        int esperado;  // when consulted
    } filas[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 3, 2, true, 0, true, 1},
        {"4k3/8/8/8/8/8/8/R3K3 b - - 0 1", 3, 2, true, 0, true, -1},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 3, 2, true, 1234, true, 1234},
        {"4k3/4p3/8/8/8/8/4P3/4K3 w - - 0 1", 4, 2, true, 0, true, 0},
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 0, 2, true, 1234, false, 0},  // no tables
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 3, 4, true, 1234, false, 0},  // beyond the iteration
    };
    const int hombres = tablasFinales.hombres;
    for (const auto& f : filas) {
        SCOPED_TRACE(testing::Message() << f.fen << " men " << f.hombres << " ply " << f.ply);
        FuentesGuionadas fuentes;
        gPos.LeerFen(f.fen);
        tablasFinales.hombres = f.hombres;
        tablasEncuentran = f.encuentra;
        puntajeTablas = f.valor;
        const int v = PuntajeNodo(f.ply, 16);
        EXPECT_EQ(consultasTablas > 0, f.consultadas);
        if (f.consultadas) {
            EXPECT_EQ(v, f.esperado);
        }
    }
    tablasFinales.hombres = hombres;
}

}  // namespace
