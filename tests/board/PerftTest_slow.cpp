// Perft at full depth against published counts (chessprogramming wiki "Perft
// Results", its Chess960 list, and Martin Sedlak's trap positions on TalkChess).
#include <gtest/gtest.h>

#include "tests/board/PerftComun.h"

namespace {

// Each count is of leaves at exactly the given depth, so a line that ends earlier in mate or
// stalemate adds nothing. pos4 and pos4espejo are one position with the colours swapped and must
// give the same 15833292; if just one of them fails, look at code that treats White and Black
// differently. The Chess960 rows need variante 1, and their letters name rook files: HFhf in 960-1
// means the rooks on h and f for both sides.
const CasoPerft kCasos[] = {
    {"inicial", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, 6, 119060324},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 0, 5,
     193690690},
    {"pos3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 0, 6, 11030083},
    {"pos4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 0, 5, 15833292},
    {"pos4espejo", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 0, 5,
     15833292},
    {"pos5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 0, 5, 89941194},
    {"pos6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 0, 5,
     164075551},
    // Sedlak's traps.
    {"alpaso-ilegal-1", "3k4/3p4/8/K1P4r/8/8/8/8 b - - 0 1", 0, 6, 1134888},
    {"alpaso-ilegal-2", "8/8/4k3/8/2p5/8/B2P2K1/8 w - - 0 1", 0, 6, 1015133},
    {"alpaso-da-jaque", "8/8/1k6/2b5/2pP4/8/5K2/8 b - d3 0 1", 0, 6, 1440467},
    {"enroque-corto-da-jaque", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", 0, 6, 661072},
    {"enroque-largo-da-jaque", "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", 0, 6, 803711},
    {"derechos-de-enroque", "r3k2r/1b4bq/8/8/8/8/7B/R3K2R w KQkq - 0 1", 0, 4, 1274206},
    {"enroque-impedido", "r3k2r/8/3Q4/8/8/5q2/8/R3K2R b KQkq - 0 1", 0, 4, 1720476},
    {"promocion-saliendo-de-jaque", "2K2r2/4P3/8/8/8/8/8/3k4 w - - 0 1", 0, 6, 3821001},
    {"jaque-descubierto", "8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1", 0, 5, 1004658},
    {"promocion-da-jaque", "4k3/1P6/8/8/8/8/K7/8 w - - 0 1", 0, 6, 217342},
    {"subpromocion-da-jaque", "8/P1k5/K7/8/8/8/8/8 w - - 0 1", 0, 6, 92683},
    {"autoahogado", "K1k5/8/P7/8/8/8/8/8 w - - 0 1", 0, 6, 2217},
    {"ahogado-y-mate", "8/k1P5/8/1K6/8/8/8/8 w - - 0 1", 0, 7, 567584},
    {"doble-jaque", "8/8/2k5/5q2/5n2/8/5K2/8 b - - 0 1", 0, 4, 23527},
    // Chess960 (Shredder-FEN castling letters).
    {"960-1", "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", 1, 5, 8146062},
    {"960-2", "2nnrbkr/p1qppppp/8/1ppb4/6PP/3PP3/PPP2P2/BQNNRBKR w HEhe - 1 9", 1, 5, 16253601},
    {"960-3", "b1q1rrkb/pppppppp/3nn3/8/P7/1PPP4/4PPPP/BQNNRKRB w GE - 1 9", 1, 5, 6417013},
    {"960-4", "qbbnnrkr/2pp2pp/p7/1p2pp2/8/P3PP2/1PPP1KPP/QBBNNR1R w hf - 0 9", 1, 5, 9183776},
    {"960-5", "1nbbnrkr/p1p1ppp1/3p4/1p3P1p/3Pq2P/8/PPP1P1P1/QNBBNRKR w HFhf - 0 9", 1, 5,
     34030312},
};

// The rows run from 2217 leaves to 193690690. The separate suite name lets a test filter leave
// them out; the quick suite counts the start position to depth 4 (197281) instead of 6.
TEST(PerftLento, CuentasPublicadas) {
    // ContarPerft sets the variant, loads the FEN into gPos and restores the variant on return, so
    // no row depends on the one before. A wrong count is reported by name and the remaining rows
    // still run.
    for (const CasoPerft& c : kCasos)
        EXPECT_EQ(ContarPerft(c.fen, c.profundidad, c.variante), c.nodos) << c.nombre;
}

}  // namespace
