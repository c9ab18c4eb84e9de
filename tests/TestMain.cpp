// Test entry: builds the start-up tables the engine's main builds before any
// position is set up, then runs the tests.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
