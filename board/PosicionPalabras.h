// What the move generators, the evasions, the quiet checks and perft share:
// building move words, taking squares out of a set in either scan order, the pin
// set, and the rank and promotion constants.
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
// Takes the next square out of b in a scan order: lowest first when ascendente.
template <bool ascendente>
inline int Siguiente(Bitboard& b) {
    return ascendente ? Menor(b) : Mayor(b);
}

}  // namespace generacion

// The pinned men of a side: those alone between its king and a slider of the other
// side on the king's line, which moved off that line would expose the king.
// `extra` squares count as holding one of its men, to ask about a man not there.
inline Bitboard Clavadas(const CPosicion& pos, bool blancas, Bitboard extra = 0) {
    const int rey = blancas ? pos.reyB : pos.reyN;
    const Bitboard propias = (blancas ? pos.ocupB : pos.ocupN) | extra;
    const Bitboard ocupadas = pos.Ocupadas() | extra;
    const Bitboard damas = pos.bitboardPieza[CodigoDe(DAMA_B, !blancas)];
    Bitboard atacantes =
        ((pos.bitboardPieza[CodigoDe(TORRE_B, !blancas)] | damas) & MaskTorre[rey]) |
        ((pos.bitboardPieza[CodigoDe(ALFIL_B, !blancas)] | damas) & MaskAlfil[rey]);
    Bitboard clavadas = 0;
    while (atacantes) {
        const Bitboard medio = entre[rey][generacion::Menor(atacantes)] & ocupadas;
        if (medio && !(medio & (medio - 1))) clavadas |= medio & propias;
    }
    return clavadas;
}
