// One think as the drivers see it: the move, the game-end code, the expected
// reply, the iteration reached and the time-budget line, with gPos left as found.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/board/PosicionPrueba.h"
#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

constexpr int UCI = CConsola::PROTOCOLO_UCI;
constexpr int WB = CConsola::PROTOCOLO_WB;
// Among the rows below, only this state gives a game-end code: the same mated, stalemated or
// fifty-move position under ponder or analysis expects 0.
constexpr int PENSANDO = CBusqueda::ESTADO_PENSANDO;
constexpr int PONDER = CBusqueda::ESTADO_PONDER;
constexpr int ANALISIS = CBusqueda::ESTADO_ANALISIS;

// This is MATE_EN_1 after a1a8, so the two constants test the same mate from both sides of the
// move.
constexpr const char* MATADO = "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1";
constexpr const char* AHOGADO = "k7/2Q5/8/8/8/8/8/7K b - - 0 1";
// The stalemate above plus a black pawn on a3, which makes a3a2 the single legal move.
constexpr const char* UNA_JUGADA = "k7/2Q5/8/8/8/p7/8/7K b - - 0 1";
constexpr const char* MATE_EN_1 = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";
constexpr const char* REYES = "k7/8/8/8/8/8/8/K7 w - - 0 1";
constexpr const char* INICIAL = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// The FEN reader takes at most 100; the king move makes it 101.
constexpr const char* REGLA_100 = "4k3/8/8/8/8/8/4P3/4K3 w - - 100 80";

struct Fila {
    const char* caso;
    const char* fen;
    int estado, profundidad, protocolo;
    int codigoPrevio;  // a code left by an earlier search
    const char* mov;   // coordinates, "" for NO_MOV, "*" any legal move
    int resultado;
    int ponderVacio;    // 1 movPonder NO_MOV, -1 not looked at
    // A search ended by its depth leaves one more than the last depth: 3 gives 4, 0 gives 2
    // because one iteration still runs, and 50 gives 41 because of the cap of 40. Rows expecting 1
    // have a nonzero code, old or new, and still return a legal move.
    int profIteracion;  // -1 not looked at
};

TEST(BusquedaPensar, FilasComoLasLeenLosDrivers) {
    // The rows with an old code 4 or 5 pin down that a think does not clear resultado on entry:
    // the code survives and the iteration stays at 1. In the mate in one there is no reply to
    // expect, so movPonder must be empty.
    const Fila filas[] = {
        {"mated", MATADO, PENSANDO, 3, UCI, 0, "", CBusqueda::RESULTADO_GANAN_BLANCAS, 1, -1},
        {"mated, pondering", MATADO, PONDER, 3, UCI, 0, "", 0, -1, -1},
        {"mated, analysing", MATADO, ANALISIS, 3, UCI, 0, "", 0, -1, -1},
        {"stalemate", AHOGADO, PENSANDO, 3, WB, 0, "", CBusqueda::RESULTADO_AHOGADO, -1, -1},
        {"stalemate, pondering", AHOGADO, PONDER, 3, UCI, 0, "", 0, -1, -1},
        {"one legal move", UNA_JUGADA, PENSANDO, CBusqueda::PROF_RELOJ, UCI, 0, "a3a2", 0, 1, -1},
        {"depth 3", INICIAL, PENSANDO, 3, UCI, 0, "*", 0, -1, 4},
        {"depth 0 runs one iteration", INICIAL, PENSANDO, 0, UCI, 0, "*", 0, -1, 2},
        {"depth 50 stops after 40", REYES, ANALISIS, 50, UCI, 0, "*", 0, -1, 41},
        {"bare kings: a move and the code", REYES, PENSANDO, 5, UCI, 0, "*",
         CBusqueda::RESULTADO_MATERIAL, -1, 1},
        {"an old code", INICIAL, PENSANDO, 3, UCI, 4, "*", 4, -1, 1},
        {"an old code, WinBoard", INICIAL, PENSANDO, 3, WB, 5, "*", 5, -1, 1},
        {"fifty moves run out", REGLA_100, PENSANDO, 3, UCI, 0, "*", CBusqueda::RESULTADO_50_MOVS,
         -1, 1},
        {"fifty moves, analysing", REGLA_100, ANALISIS, 3, UCI, 0, "*", 0, -1, 4},
        {"mate in one", MATE_EN_1, PENSANDO, 3, UCI, 0, "a1a8", CBusqueda::RESULTADO_GANAN_BLANCAS,
         1, -1},
        {"mate in one, analysing", MATE_EN_1, ANALISIS, 3, UCI, 0, "a1a8", 0, -1, -1},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.caso);
        // Built anew for each row: it empties the main hash, stops the clock at 0 and clears
        // movPonder, and its destructor resets resultado, so no row sees what the one before left.
        FuentesGuionadas fuentes;
        gPos.LeerFen(f.fen);
        // This compares pointers, not text. It works because the row holds the constant itself; a
        // copy of the string written into the table would skip the extra move.
        if (f.fen == REGLA_100) {
            const CMove rey = Mov("e1d1");
            gPos.Hacer(&rey, 0);
            ASSERT_EQ(gPos.regla50, 101);
        }
        // Set by hand because neither the guard's constructor nor the Pensar helper touches
        // resultado.
        busqueda.resultado = f.codigoPrevio;
        // Copied after the extra king move, so the final comparison is with the position the
        // search was really given.
        const auto antes = std::make_unique<CPosicion>(gPos);
        testing::internal::CaptureStdout();
        const CMove m = Pensar(f.estado, f.profundidad, f.protocolo);
        const std::string salida = testing::internal::GetCapturedStdout();

        if (std::string(f.mov) == "*") {
            EXPECT_TRUE(gPos.MovValidoLento(m)) << gPos.Mov2Coord(m);
        } else if (f.mov[0] == '\0') {
            EXPECT_EQ(m, NO_MOV) << gPos.Mov2Coord(m);
        } else {
            // Moves are turned into text while gPos still stands before the move.
            EXPECT_EQ(gPos.Mov2Coord(m), f.mov);
        }
        EXPECT_EQ(busqueda.resultado, f.resultado);
        if (f.ponderVacio == 1) {
            EXPECT_EQ(busqueda.movPonder, NO_MOV);
        }
        // The reply belongs to the other side, so it can be tested only with m made; m is then
        // undone, or the comparison at the end of the row would fail.
        if (busqueda.movPonder != NO_MOV) {
            // The expected reply is legal after the move.
            gPos.Hacer(&m, 0);
            EXPECT_TRUE(gPos.MovValidoLento(busqueda.movPonder));
            gPos.Deshacer();
        }
        if (f.profIteracion >= 0) {
            EXPECT_EQ(busqueda.profIteracion, f.profIteracion);
        }
        // No row prints the budget line, not even the one with PROF_RELOJ, which has a single
        // legal move.
        EXPECT_EQ(salida.find("## (Think)"), std::string::npos) << salida;
        ExpectMismaPosicion(gPos, *antes);
    }
}

// The progress lines read the root's counts and the move being searched: a
// think answered without a search must not leave the last think's behind.
TEST(BusquedaPensar, SinBuscarElProgresoEsDeSuRaiz) {
    const struct {
        const char* fen;
        int estado, movs;
    } filas[] = {
        {MATADO, ANALISIS, 0},  {AHOGADO, ANALISIS, 0},    {UNA_JUGADA, ANALISIS, 1},
        {AHOGADO, PENSANDO, 0}, {UNA_JUGADA, PENSANDO, 1},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.fen);
        FuentesGuionadas fuentes;
        gPos.LeerFen(f.fen);
        busqueda.movsTotales = 20;
        busqueda.movsPendientes = 12;
        std::snprintf(busqueda.textoMovActual, sizeof busqueda.textoMovActual, "d4");
        testing::internal::CaptureStdout();
        Pensar(f.estado, CBusqueda::PROF_RELOJ, WB);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(busqueda.movsTotales, f.movs);
        EXPECT_EQ(busqueda.movsPendientes, f.movs);
        EXPECT_STREQ(busqueda.textoMovActual, "");
    }
}

TEST(BusquedaPensar, PorElRelojDiceSuPresupuesto) {
    FuentesGuionadas fuentes;
    // The scripted clock would stand at 0 for the whole think and the budget would never run out,
    // so this test takes the real one.
    busqueda.fuentes.reloj = CTiempo::Tiempo;
    gPos.LeerFen(INICIAL);
    // Five centiseconds, the figure expected in the budget line. The guard's destructor resets
    // controlTiempo, so it does not reach later tests.
    controlTiempo.SetCTFijo(5);
    const auto antes = std::make_unique<CPosicion>(gPos);
    testing::internal::CaptureStdout();
    // The fields are set here and not through the Pensar helper, which would take the start time
    // from the scripted clock and make the think look long overdue.
    consola->protocoloActual = UCI;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    busqueda.numMovsRaiz = 0;
    busqueda.estado = PENSANDO;
    busqueda.tiempoInicio = CTiempo::Tiempo();
    const CMove m = busqueda.Pensar(gPos);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(gPos.MovValidoLento(m));
    EXPECT_NE(salida.find("## (Think) Left time: 0 Thinking time: 5\n"), std::string::npos)
        << salida;
    // Stopping below PROF_RELOJ shows that time, and not the depth limit, ended the search.
    EXPECT_LT(busqueda.profIteracion, CBusqueda::PROF_RELOJ);
    ExpectMismaPosicion(gPos, *antes);
}

// Under WinBoard the search ponders on the position after the expected reply and
// leaves that reply made; a reply that leaves the engine without a move is not
// pondered at all.
TEST(BusquedaPensar, PonderEnWinBoard) {
    FuentesGuionadas fuentes;
    gPos.LeerFen(INICIAL);
    const int historia = gPos.numHistoria;
    // The order matters: the guard's constructor clears movPonder, and Mov needs the position
    // loaded to find the move.
    busqueda.movPonder = Mov("e2e4");
    testing::internal::CaptureStdout();
    const CMove m = Pensar(PONDER, 3, WB);
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_NE(salida.find("Hint: e4\n"), std::string::npos) << salida;
    // The reply stays on the board: one more entry in the history and a white pawn on e4. The move
    // returned is therefore checked as Black's.
    EXPECT_EQ(gPos.numHistoria, historia + 1);
    EXPECT_EQ(gPos.tablero[Sq("e4")], PEON_B);
    EXPECT_TRUE(gPos.MovValidoLento(m));
    EXPECT_EQ(busqueda.resultado, 0);

    gPos.LeerFen(MATE_EN_1);
    const auto antes = std::make_unique<CPosicion>(gPos);
    // a1a8 mates, so nothing would be left to ponder: the think prints nothing, returns NO_MOV,
    // drops the expected reply and leaves gPos as it was.
    busqueda.movPonder = Mov("a1a8");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Pensar(PONDER, 3, WB), NO_MOV);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(busqueda.movPonder, NO_MOV);
    EXPECT_EQ(busqueda.resultado, 0);
    ExpectMismaPosicion(gPos, *antes);
}

// A book move is taken only when it is a move of the position.
TEST(BusquedaPensar, ElLibroContestaAntes) {
    FuentesGuionadas fuentes;
    // The guard does not keep this setting, so it is saved here and put back on the last line.
    const bool usar = CConfig::usarLibro;
    CConfig::usarLibro = true;
    gPos.LeerFen(INICIAL);
    // A position loaded from a FEN does not ask the book by itself; the zero counter lets it.
    gPos.contadorLibro = 0;
    movLibro = Mov("d2d4");
    testing::internal::CaptureStdout();
    EXPECT_EQ(gPos.Mov2Coord(Pensar(PENSANDO, 3, WB)), "d2d4");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "0 1 0 0 d4 (Book move)\n");
    EXPECT_TRUE(busqueda.movDeLibro);
    EXPECT_EQ(busqueda.puntaje, 0);

    // CrearMov builds the move without asking the position. Mov would give NO_MOV for e2e5 and the
    // rejection would not be tested. The flag was left true by the think before, so the check
    // below also shows that it is cleared.
    movLibro = CrearMov(Sq("e2"), Sq("e5"), PEON_B);  // no move of the position
    testing::internal::CaptureStdout();
    const CMove m = Pensar(PENSANDO, 2, WB);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(gPos.Mov2Coord(m), "e2e5");
    EXPECT_TRUE(gPos.MovValidoLento(m));
    EXPECT_FALSE(busqueda.movDeLibro);

    // The book's move is legal again, so the counter alone explains why it is not played.
    gPos.contadorLibro = 60;  // out of book: not asked
    movLibro = Mov("d2d4");
    testing::internal::CaptureStdout();
    Pensar(PENSANDO, 1, UCI);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(busqueda.movDeLibro);
    CConfig::usarLibro = usar;
}

// The expected reply comes from the table, whose move test does not look at
// the king: a stored reply that would leave the king in check is dropped.
TEST(BusquedaPensar, LaRespuestaIlegalDeLaTablaNoSeEspera) {
    FuentesGuionadas fuentes;
    // Nxd4 wins the queen; after it the knight on e7 is pinned by the rook.
    gPos.LeerFen("4k3/pp2n3/8/8/3q4/5N2/PP6/4R1K1 w - - 0 1");
    const CMove captura = Mov("f3d4");
    gPos.Hacer(&captura, 0);
    CMove lista[MAX_MOVS_LISTA];
    CMove clavada = NO_MOV;  // pseudo-legal, not legal
    for (int i = 0, n = gPos.GenerarMovimientos(lista); i < n; i++)
        if (gPos.Mov2Coord(lista[i]) == "e7c6") clavada = lista[i];
    const uint64_t clave = gPos.clave;
    ASSERT_TRUE(gPos.MovValido(clavada));
    ASSERT_FALSE(gPos.MovValidoLento(clavada));
    gPos.Deshacer();
    // Stored deepest and with the age the search is about to take, so that
    // the search keeps it.
    const uint8_t edad = tablaHash.edad;
    tablaHash.edad = edad >= CTablaHash::EDAD_MAXIMA ? 1 : static_cast<uint8_t>(edad + 1);
    tablaHash.Guardar(clave, 0, -900, EXACTO, clavada, 0, CTablaHash::PROF_MAXIMA);
    tablaHash.edad = edad;

    testing::internal::CaptureStdout();
    const CMove m = Pensar(PENSANDO, 5);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(gPos.Mov2Coord(m), "f3d4");
    gPos.Hacer(&m, 0);
    ASSERT_EQ(tablaHash.ObtenerMov(gPos), clavada);  // the table still offers it
    EXPECT_NE(busqueda.movPonder, clavada);
    if (busqueda.movPonder != NO_MOV) {
        EXPECT_TRUE(gPos.MovValidoLento(busqueda.movPonder));
    }
    gPos.Deshacer();
}

}  // namespace
