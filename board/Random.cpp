#include "board/Random.h"

// Constant-initialised, so drawing the keys of a global position during static
// construction does not depend on the order of the translation units.
static uint64_t buffer[27] = {};
static int idx1 = 0, idx2 = 10, idx3 = 21;

static uint64_t RotarIzq(uint64_t x, int n) {
    return (x << n) | (x >> (64 - n));
}
static uint64_t RotarDer(uint64_t x, int n) {
    return (x >> n) | (x << (64 - n));
}

void InitRandom(uint64_t semilla) {
    for (uint64_t& palabra : buffer) {
        palabra = semilla;
        semilla = RotarIzq(semilla, 5) + 97;
    }
    idx1 = 0;
    idx2 = 10;
    idx3 = 21;
}

uint64_t Rand64() {
    const uint64_t r =
        RotarIzq(buffer[idx1], 5) + RotarIzq(buffer[idx2], 3) + RotarDer(buffer[idx3], 11);
    buffer[idx1] = r;
    if (--idx1 < 0) idx1 = 26;
    if (--idx2 < 0) idx2 = 26;
    if (--idx3 < 0) idx3 = 26;
    return r;
}
