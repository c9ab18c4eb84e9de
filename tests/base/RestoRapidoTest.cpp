// The multiplication remainder against the division it replaces, for the table
// sizes' divisors (a power of two less one) and a few others, on keys at the
// divisor's edges and on pseudo-random keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/RestoRapido.h"

namespace {

std::vector<uint32_t> Divisores() {
    std::vector<uint32_t> d;
    for (int k = 1; k <= 32; ++k) d.push_back(static_cast<uint32_t>((uint64_t{1} << k) - 1));
    for (uint32_t otro : {2u, 3u, 10u, 1000003u, 0x80000000u, 0xFFFFFFFEu}) d.push_back(otro);
    return d;
}

TEST(RestoRapido, IgualAlModuloDeLaDivision) {
    uint64_t estado = 0x9E3779B97F4A7C15ull;
    for (uint32_t d : Divisores()) {
        const uint64_t m = MultiplicadorResto(d);
        std::vector<uint32_t> claves = {0u,          1u,          d - 1,      d,
                                        d + 1,       2 * d,       2 * d + 1,  0xFFFFFFFFu,
                                        0xFFFFFFFEu, 0x80000000u, 0x7FFFFFFFu};
        for (int i = 0; i < 20000; ++i) {
            estado ^= estado << 13;
            estado ^= estado >> 7;
            estado ^= estado << 17;
            claves.push_back(static_cast<uint32_t>(estado >> 16));
        }
        for (uint32_t x : claves)
            ASSERT_EQ(RestoRapido(x, m, d), x % d) << "key " << x << " divisor " << d;
    }
}

TEST(RestoRapido, UnMultiplicadorViejoNoSaleDeLaTabla) {
    const uint64_t viejo = MultiplicadorResto(65535);
    for (uint32_t x : {0u, 12345u, 0xFFFFFFFFu, 0xDEADBEEFu})
        EXPECT_LT(RestoRapido(x, viejo, 1023), 1023u);
}

}  // namespace
