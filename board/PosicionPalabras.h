// What the move generators share: building move words, taking squares out of a
// set in either scan order, and the rank and promotion constants.
#pragma once

#include "board/Posicion.h"

namespace generacion {

constexpr Bitboard COL_A = 0x0101010101010101ULL;
constexpr Bitboard COL_H = 0x8080808080808080ULL;
constexpr Bitboard FILA_7 = 0x000000000000FF00ULL;
constexpr Bitboard FILA_6 = 0x0000000000FF0000ULL;
constexpr Bitboard FILA_3 = 0x0000FF0000000000ULL;
constexpr Bitboard FILA_2 = 0x00FF000000000000ULL;

// Promotion pieces in generation order.
constexpr int PROMO_B[4] = {DAMA_B, TORRE_B, ALFIL_B, CABALLO_B};
constexpr int PROMO_N[4] = {DAMA_N, TORRE_N, ALFIL_N, CABALLO_N};

constexpr CMove EP_B = 0x1021000;  // en-passant flag, White pawn takes Black pawn
constexpr CMove EP_N = 0x1012000;

inline int Menor(Bitboard& b) {  // takes the lowest square out of b
    const int s = __builtin_ctzll(b);
    b &= b - 1;
    return s;
}
inline int Mayor(Bitboard& b) {  // takes the highest square out of b
    const int s = 63 - __builtin_clzll(b);
    b ^= 1ULL << s;
    return s;
}

inline CMove Palabra(int desde, int hasta, int pieza, int capturada) {
    return static_cast<CMove>(desde) | static_cast<CMove>(hasta) << 6 |
           static_cast<CMove>(pieza) << 12 | static_cast<CMove>(capturada) << 16;
}

}  // namespace generacion
