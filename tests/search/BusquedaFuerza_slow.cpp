// Strength: positions of seeded games in which stockfish's best move at depth 18
// beats its second (multipv 2) by 200 centipawns or more. Iteration 6 finds the
// best move in nearly all of them.
#include <gtest/gtest.h>

#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

// Searches thirty fixed positions to iteration 6 and counts how often the chosen move is the
// listed one. Every row takes the same path: new scripted sources, the position loaded into gPos,
// a think with its output captured, and the answer compared as coordinate text. A wrong move does
// not fail the test by itself; it adds a line to a report that is shown only when the total is too
// low.
struct Problema {
    const char* fen;
    const char* mejor;
};

// clang-format off
const Problema PROBLEMAS[] = {
    {"4kb2/1p1r1p2/p5p1/3p1RPr/P2Bpn1p/1P2P2P/3P2P1/5RK1 w - - 0 25", "f5f4"},
    {"7r/k3b1p1/pqP1b3/B3pn1p/B1P1N2P/8/5PP1/4R1K1 w - - 0 27", "a5b6"},
    {"7r/k3b1p1/pBP1b3/4pn1p/B1P1N2P/8/5PP1/4R1K1 b - - 0 27", "a7b6"},
    {"6k1/pp1r2B1/5p2/2pPpp1Q/3n3p/3P3P/PP6/R6K b - - 0 31", "d7g7"},
    {"r3r1k1/pp2qppp/5n2/8/1nP2N2/5PN1/PP3KPP/R1BQ3R b - - 1 17", "e7c5"},
    {"r3r1k1/pp3ppp/5n2/2q5/1nP2N2/5PN1/PP3KPP/R1BQ3R w - - 2 18", "f2f1"},
    {"3rr1k1/pp3ppp/5n2/2q5/1nP2N2/5PN1/PP4PP/R1BQ1K1R w - - 4 19", "d1b3"},
    {"4r3/1p3p1p/2n4k/p1P1n3/7Q/7N/PP4PP/R5KR b - - 2 32", "h6g7"},
    {"1r5r/4k3/pBb4p/3Bpp2/2P5/2K4P/P4PP1/1R6 b - - 7 31", "c6d5"},
    {"1R5r/8/p4k1p/2Bbpp2/2P5/2K4P/P4PP1/8 b - - 0 33", "h8b8"},
    {"6k1/5pp1/p5p1/1b2P1P1/2prB3/R7/5PP1/2Q3K1 w - - 2 33", "c1f4"},
    {"r2qk2r/ppp2ppp/8/P3Pb2/2Bb4/4BN2/1P3KPP/n2Q3R w kq - 0 16", "f3d4"},
    {"3r3r/pk3ppp/2N5/2p1Pb2/8/3qB1P1/1P3K1P/n2QR3 w - - 0 23", "c6d8"},
    {"r1bq1rk1/1pp1b1pN/p2p2n1/P2Pp3/2P5/2N1B1P1/1P2BPn1/R2QK2R w KQ - 1 16", "e1d2"},
    {"r5k1/1ppqbnpN/p2p4/P2P1b1Q/2P1p3/2N1P1P1/1P1K4/6RR b - - 2 23", "f5g4"},
    {"Q7/1pp2kp1/p2p1bq1/P2P4/2n1p1b1/2N1P1P1/1PK5/5R1R w - - 0 30", "h1h8"},
    {"3r1r1k/7p/5q2/2pRppn1/p1P3p1/P1P3P1/3Q1PBP/3R2K1 w - - 0 32", "d5d8"},
    {"r5k1/1b5p/1P3n1q/p4p2/P1P2P2/1P1rPBP1/7P/2RQR1K1 w - - 0 34", "d1d3"},
    {"r5k1/1b5p/1P3n1q/p4p2/P1P2P2/1P1QPBP1/7P/2R1R1K1 b - - 0 34", "b7f3"},
    {"q7/p1p2pk1/4b1p1/R1B1p1Pp/1P2Pn1P/2P2P2/2KR4/5B2 w - - 5 30", "c5e7"},
    {"r2qkb1r/ppp3pp/2npbp2/3Np3/3nP2P/P3B3/1PP2PP1/R2QKBNR w KQkq - 2 10", "c2c3"},
    {"6k1/ppN1bp1p/8/2p2b2/4n1p1/2N3B1/PPnrBKPP/R6R w - - 0 20", "c3e4"},
    {"3r3r/1pk5/p2p1p2/2pB4/4P3/2P1Q3/P4RPq/R4K2 b - - 1 27", "h2h1"},
    {"2kr4/pp2B2p/8/4ppr1/P7/3P1q2/1PP2P1P/1R4K1 w - - 0 30", "e7g5"},
    {"2k5/pp5p/8/3qpp2/P4r2/3P4/1PP2P1P/4RK2 b - - 1 33", "d5f3"},
    {"r4r1k/p1p2qb1/1p1p1nbp/P2Pp1p1/3BN3/2N2PPB/1PPQ3P/R4RK1 b - - 0 19", "e5d4"},
    {"3r3k/6pp/b2qp3/p1p5/3p4/1PpQ1B1P/P7/2NKR1NR b - - 0 30", "a6d3"},
    {"3r1rk1/4bppp/p1b5/2p1pq1n/2P5/1PNp1PQ1/PB1P2PP/2K1RB1R w - - 8 23", "g3e5"},
    {"3r1rk1/4bppp/p1b5/2p1q2n/2P5/1PNp1P2/PB1P2PP/2K1RB1R w - - 0 24", "e1e5"},
    {"r4rk1/p2p3p/4p1p1/2p1Ppq1/4N3/4P3/P1P1Q1PP/R2R2K1 b - - 0 21", "f5e4"},
};
// clang-format on

TEST(BusquedaFuerza, IteracionSeisResuelve) {
    int resueltos = 0;
    std::string fallados;
    for (const Problema& p : PROBLEMAS) {
        FuentesGuionadas fuentes;
        gPos.LeerFen(p.fen);
        // The think prints to stdout. The capture keeps that out of the test log and must be
        // closed before the next row opens another.
        testing::internal::CaptureStdout();
        const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, 6);
        testing::internal::GetCapturedStdout();
        // The answer is turned into text on gPos, which holds the root position again once the
        // think is over.
        if (gPos.Mov2Coord(m) == p.mejor)
            resueltos++;
        else
            fallados +=
                std::string(p.fen) + " played " + gPos.Mov2Coord(m) + ", best " + p.mejor + "\n";
    }
    // Three of the thirty may be missed, so a harmless change in the search can lose a position
    // without failing here. The message lists each miss with the move played and the expected one.
    EXPECT_GE(resueltos, 27) << fallados;
}

}  // namespace
