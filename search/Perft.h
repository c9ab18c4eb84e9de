// Counting perft from outside the protocol drivers: the benchmark and the tests
// ask for the leaves at a depth, without the search's perft fields.
#pragma once

#include <cstdint>

#include "board/Posicion.h"

// Legal move paths of length `profundidad` (1 .. CBusqueda::MAX_PERFT; 0 is
// returned outside) from `pos`, counted by the global search object's perft on
// its own position, to which `pos` is copied when it is another.
uint64_t ContarPerft(CPosicion& pos, int profundidad);
