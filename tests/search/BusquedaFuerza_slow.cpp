// Strength: positions of seeded games in which stockfish's best move at depth 18
// beats its second (multipv 2) by 200 centipawns or more. Iteration 6 finds the
// best move in nearly all of them.
#include <gtest/gtest.h>

#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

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
};
// clang-format on

TEST(BusquedaFuerza, IteracionSeisResuelve) {
    int resueltos = 0;
    std::string fallados;
    for (const Problema& p : PROBLEMAS) {
        FuentesGuionadas fuentes;
        gPos.LeerFen(p.fen);
        testing::internal::CaptureStdout();
        const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, 6);
        testing::internal::GetCapturedStdout();
        if (gPos.Mov2Coord(m) == p.mejor)
            resueltos++;
        else
            fallados += std::string(p.fen) + " played " + gPos.Mov2Coord(m) + ", best " + p.mejor + "\n";
    }
    EXPECT_GE(resueltos, 27) << fallados;
}

}  // namespace
