// Perft at small depths against published counts, and the exact report texts of
// perft and divide.
#include <gtest/gtest.h>

#include "tests/board/PerftComun.h"

namespace {

// Published counts (chessprogramming wiki "Perft Results"; Chess960 positions from
// its Chess960 perft list), at depths that run in well under a second.
const CasoPerft kCasos[] = {
    {"inicial", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, 4, 197281},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 0, 3,
     97862},
    {"pos3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 0, 5, 674624},
    {"pos4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 0, 3, 9467},
    {"pos4espejo", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 0, 3, 9467},
    {"pos5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 0, 3, 62379},
    {"pos6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 0, 3,
     89890},
    // Traps of Sedlak's set (TalkChess): en passant that would expose the king, en
    // passant giving check, castling giving check, promotions, a discovered check.
    // Their published counts are at depths for the slow tests; these small depths
    // are stockfish's "go perft".
    {"alpaso-ilegal", "3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 0, 4, 10138},
    {"alpaso-jaque", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 0, 4, 13931},
    {"enroque-jaque", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", 0, 4, 6399},
    {"enroque-largo-jaque", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", 0, 4, 7418},
    {"promocion", "8/P1k5/K7/8/8/8/8/8 w - - 0 1", 0, 4, 1329},
    {"subpromocion", "8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1", 0, 4, 31961},
    // En passant in check, stockfish's counts too: the checking pawn taken; set-ups
    // whose slider check stood before the double step (no game reaches them), with
    // the capture blocking it, and not taken where both pawns leave the king's rank
    // or the taken pawn shields the king on a diagonal.
    {"alpaso-del-que-da-jaque", "7k/8/8/2PpP3/2P1K3/8/8/8 w - d6 0 1", 0, 4, 2097},
    {"alpaso-tapa-jaque", "8/8/8/1k6/3Pp3/8/8/4KQ2 b - d3 0 1", 0, 4, 16325},
    {"alpaso-tapa-jaque-blancas", "5b1k/1N6/8/3pP3/1KP5/8/8/5R2 w - d6 0 1", 0, 4, 23301},
    {"alpaso-tapa-descubre-fila", "8/8/8/8/2kPp2R/8/8/4KQ2 b - d3 0 1", 0, 4, 26907},
    {"alpaso-tapa-descubre-diagonal", "8/6B1/8/8/3Pp3/2k4R/8/4K3 b - d3 0 1", 0, 4, 14152},
    // A triple check, which only a set-up gives: the king may not step back along
    // the third checker's line either (stockfish's count).
    {"triple-jaque", "1Q6/2K5/6q1/1Q4k1/6pP/8/3Q4/8 b - - 0 1", 0, 4, 84377},
    // Chess960 start positions.
    {"960-1", "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", 1, 3, 12189},
    {"960-2", "2nnrbkr/p1qppppp/8/1ppb4/6PP/3PP3/PPP2P2/BQNNRBKR w HEhe - 1 9", 1, 3, 18002},
};

TEST(Perft, CuentasPublicadasAPocaProfundidad) {
    for (const CasoPerft& c : kCasos)
        EXPECT_EQ(ContarPerft(c.fen, c.profundidad, c.variante), c.nodos) << c.nombre;
}

// The report up to the time, which varies.
std::string Informe(bool divide, const char* fen, int profundidad) {
    gPos.LeerFen(fen);
    testing::internal::CaptureStdout();
    if (divide)
        busqueda.CalcularDivide(gPos, profundidad);
    else
        busqueda.CalcularPerft(gPos, profundidad);
    std::string texto = testing::internal::GetCapturedStdout();
    const size_t tiempo = texto.rfind(" - Time: ");
    if (tiempo != std::string::npos) texto.erase(tiempo);
    return texto;
}

constexpr const char* INICIAL = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(Perft, InformeDePerft) {
    EXPECT_EQ(Informe(false, INICIAL, 3),
              "\nResults for perft 3\n"
              "Depth Nodes          Total nodes\n"
              "   1  20             20\n"
              "   2  400            420\n"
              "   3  8902           9322\n"
              "telluser Nodes: 8902");
    // A mated side: the header, no row, a count of 0.
    EXPECT_EQ(Informe(false, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 1),
              "\nResults for perft 1\nDepth Nodes          Total nodes\ntelluser Nodes: 0");
    // The position is left as it was found.
    EXPECT_EQ(gPos.GenerarFen(), "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
}

TEST(Perft, InformeDeDivide) {
    std::string raices;
    for (const char* m :
         {"b1a3", "b1c3", "g1f3", "g1h3", "a2a3", "b2b3", "c2c3", "d2d3", "e2e3", "f2f3",
          "g2g3", "h2h3", "a2a4", "b2b4", "c2c4", "d2d4", "e2e4", "f2f4", "g2g4", "h2h4"})
        raices += std::string(" ") + m + " ->        20  ";
    EXPECT_EQ(Informe(true, INICIAL, 2), raices +
                                             "\nResults for divide 2\n"
                                             "Depth Nodes          Total nodes\n"
                                             "   1  20             20\n"
                                             "   2  400            420\n"
                                             "telluser Nodes: 400");
    // Divide 1 still goes one level down; the closing count is depth 1's.
    const std::string uno = Informe(true, INICIAL, 1);
    EXPECT_NE(uno.find("   2  400            420\ntelluser Nodes: 20"), std::string::npos) << uno;
    EXPECT_NE(uno.find(" e2e4 ->         1  "), std::string::npos) << uno;
}

TEST(Perft, ProfundidadFueraDeRangoSeRechaza) {
    for (int profundidad : {0, -1, 16, 1000000}) {
        for (uint64_t& c : busqueda.perftCuenta) c = 7;
        gPos.LeerFen(INICIAL);
        testing::internal::CaptureStdout();
        busqueda.CalcularPerft(gPos, profundidad);
        busqueda.CalcularDivide(gPos, profundidad);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "telluser Perft depth must be between 1 and 15\n"
                  "telluser Perft depth must be between 1 and 15\n")
            << profundidad;
        for (uint64_t c : busqueda.perftCuenta) EXPECT_EQ(c, 7u);
    }
}

}  // namespace
