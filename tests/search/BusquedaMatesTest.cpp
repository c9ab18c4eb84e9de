// Mates in one to three and mated in one and two, from stockfish's analysis.
#include "tests/search/BusquedaMates.h"

namespace {

using prueba_mates::Mate;

// clang-format off
const Mate MATES[] = {
    {"rnb1kb1r/1p1pp3/p1p2ppp/B6Q/2PPP3/N6P/PP3PPN/R3KB1R w KQkq - 0 11", 1, "h5g6"},
    {"rnbq1rk1/ppp2ppp/5n2/4p3/7P/PP2bP2/1RP3P1/3B1KNR b - - 0 12", 1, "d8d1"},
    {"1rb1k2r/pp1p1p2/n2b1B1p/2p1P3/8/5N2/PPP1PPPP/RN1QKB1R w KQk - 1 9", 2, "d1d6"},
    {"rnb1kb1r/1p1pp1p1/p1p2p1p/B7/2PPP3/N6P/PP3PPN/R2QKB1R w KQkq - 0 10", 2, "d1h5"},
    {"r2k1b1r/2pn1ppp/pP3n2/4p3/1P2p3/N1qb3P/3B1PPR/R3KBN1 b Q - 1 17", 3, "c3a1"},
    {"6r1/kp2B3/n1Rp4/pQ1P2np/3P4/4P3/PP3PP1/4KB1R w K - 3 21", 3, "c6a6"},
    {"1rb1k2r/pp1p1p2/n2Q1B1p/2p1P3/8/5N2/PPP1PPPP/RN2KB1R b KQk - 0 9", -1, "c5c4 h6h5 b7b6 b7b5 a6b4 a6c7 b8a8 h8h7 h8f8 h8g8"},
    {"6n1/5Qb1/Np1p1k1p/p2Bp3/2NPP3/P7/1PP2PPP/R3K2R b KQ - 0 19", -2, "f6g5"},
    {"5knr/pp1b1pbp/2n5/2P4P/8/5p1B/P1PPrP1q/R1Q1K3 w Q - 0 16", -2, "e1d1"},
};
// clang-format on

TEST(BusquedaMates, DistanciasConocidas) {
    // Distances count full moves, positive when the side to move mates and negative when it is
    // mated. The third row is a mate in 2 by d1d6; the seventh row is the position after that
    // move, given as -1. A list holds several moves where more than one keeps the distance.
    prueba_mates::ComprobarMates(MATES);
}

}  // namespace
