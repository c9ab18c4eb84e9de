// What the search's own records need of the board: the move word, the position
// (only pointed to here) and, once it exists, the global position. While the
// board has not landed on this branch, the least of it is declared here; with
// the board present its own header is used and this file is to be removed.
#pragma once

#include <cstdint>

#if __has_include("board/Posicion.h")
#include "board/Posicion.h"
#define ZELVAR_HAY_TABLERO 1
#else
class CPosicion;
using CMove = uint32_t;
constexpr CMove NO_MOV = 0;
#define ZELVAR_HAY_TABLERO 0
#endif
