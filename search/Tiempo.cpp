// The search clock.
#include "search/Tiempo.h"

#include <time.h>

uint32_t CTiempo::Tiempo() {
    // Wrapped to 32 bits on purpose.
    return DeMilisegundos(Milisegundos());
}

uint64_t CTiempo::Milisegundos() {
    // Monotonic, since only differences are used and a wall clock can step.
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    return static_cast<uint64_t>(ahora.tv_sec) * 1000u +
           static_cast<uint64_t>(ahora.tv_nsec) / 1000000u;
}
