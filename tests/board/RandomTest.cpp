// The key generator: its outputs are part of the opening book's format.
#include <gtest/gtest.h>

#include "board/Random.h"

TEST(Random, FirstOutputsAfterSeedNine) {
    InitRandom(9);
    EXPECT_EQ(Rand64(), 0x32AC631BCE739DEEULL);
    EXPECT_EQ(Rand64(), 0xF765EF7BF739D406ULL);
    // The same seed gives the same sequence again.
    InitRandom(9);
    EXPECT_EQ(Rand64(), 0x32AC631BCE739DEEULL);
}
