// The remainder of a 32-bit key by a divisor fixed at run time, through two
// multiplications instead of a division (Lemire, Kaser and Kurz's direct
// remainder): exact for every 32-bit key and every non-zero divisor.
#pragma once

#include <cstdint>

// The multiplier for `divisor`; 0 for a divisor of 0 or 1.
constexpr uint64_t MultiplicadorResto(uint32_t divisor) {
    return divisor == 0 ? 0 : UINT64_C(0xFFFFFFFFFFFFFFFF) / divisor + 1;
}

// x % divisor, given divisor's multiplier. With a stale multiplier the result is
// wrong but still below the divisor, so it never indexes past a table.
inline uint32_t RestoRapido(uint32_t x, uint64_t multiplicador, uint32_t divisor) {
    const uint64_t fraccion = multiplicador * x;
    return static_cast<uint32_t>((static_cast<unsigned __int128>(fraccion) * divisor) >> 64);
}
