// The search clock.
#include "search/Tiempo.h"

#include <time.h>

uint32_t CTiempo::Tiempo() {
    // Monotonic, since only differences are used and a wall clock can step. The
    // product is taken in 64 bits and wrapped to 32 on purpose.
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    const uint64_t cs = static_cast<uint64_t>(ahora.tv_sec) * 100u +
                        static_cast<uint64_t>(ahora.tv_nsec) / 10000000u;
    return static_cast<uint32_t>(cs);
}
