// The 64-bit key generator: a lagged generator over 27 words. Its seed, its
// arithmetic and the order of the draws are part of the opening book's format,
// so every run gives the same keys.
#pragma once

#include <cstdint>

void InitRandom(uint64_t semilla);
uint64_t Rand64();
