// The deeper mates: in four, and mated in three, from stockfish's analysis.
#include "tests/search/BusquedaMates.h"

namespace {

using prueba_mates::Mate;

// clang-format off
const Mate MATES[] = {
    {"1r3b1r/p1k1p1pp/Rp1p1p2/1QpP4/1P2P1n1/5N2/1PPK1PPP/2B3NR w - - 2 14", 4, "a6a7 b5c6"},
    {"1r3b1r/R1k1p1pp/1p1p1p2/1QpP4/1P2P1n1/5N2/1PPK1PPP/2B3NR b - - 0 14", -3, "b8b7"},
    {"4rknr/pp1b1pbp/2n5/2P4P/8/2N2p1B/P1PP1P1q/R1Q1K3 w Q - 2 15", -3, "c3e2 c3e4"},
};
// clang-format on

TEST(BusquedaMates, DistanciasLargas) {
    prueba_mates::ComprobarMates(MATES);
}

}  // namespace
