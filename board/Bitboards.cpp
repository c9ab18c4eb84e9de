// Rotated bitboards and the sliding-piece tables built from them.
#include "board/Bitboards.h"

#include <algorithm>

// clang-format off
// Layout and diagonal data of the rotated bitboards (constant).
// R90: byte f holds file f, bit k of it rank k + 1.
const int rotadoR90[64] = {
    56, 48, 40, 32, 24, 16, 8, 0,
    57, 49, 41, 33, 25, 17, 9, 1,
    58, 50, 42, 34, 26, 18, 10, 2,
    59, 51, 43, 35, 27, 19, 11, 3,
    60, 52, 44, 36, 28, 20, 12, 4,
    61, 53, 45, 37, 29, 21, 13, 5,
    62, 54, 46, 38, 30, 22, 14, 6,
    63, 55, 47, 39, 31, 23, 15, 7,
};
// The R90 bit of each square.
const int rotadoL90[64] = {
    7, 15, 23, 31, 39, 47, 55, 63,
    6, 14, 22, 30, 38, 46, 54, 62,
    5, 13, 21, 29, 37, 45, 53, 61,
    4, 12, 20, 28, 36, 44, 52, 60,
    3, 11, 19, 27, 35, 43, 51, 59,
    2, 10, 18, 26, 34, 42, 50, 58,
    1, 9, 17, 25, 33, 41, 49, 57,
    0, 8, 16, 24, 32, 40, 48, 56,
};
// R45: the diagonals row + file = 0..14 in turn, each from its lower-left end.
const int rotadoR45[64] = {
    0, 8, 1, 16, 9, 2, 24, 17,
    10, 3, 32, 25, 18, 11, 4, 40,
    33, 26, 19, 12, 5, 48, 41, 34,
    27, 20, 13, 6, 56, 49, 42, 35,
    28, 21, 14, 7, 57, 50, 43, 36,
    29, 22, 15, 58, 51, 44, 37, 30,
    23, 59, 52, 45, 38, 31, 60, 53,
    46, 39, 61, 54, 47, 62, 55, 63,
};
// L45: the diagonals file - row = 7..-7 in turn, each from its upper-left end.
const int rotadoL45[64] = {
    7, 6, 15, 5, 14, 23, 4, 13,
    22, 31, 3, 12, 21, 30, 39, 2,
    11, 20, 29, 38, 47, 1, 10, 19,
    28, 37, 46, 55, 0, 9, 18, 27,
    36, 45, 54, 63, 8, 17, 26, 35,
    44, 53, 62, 16, 25, 34, 43, 52,
    61, 24, 33, 42, 51, 60, 32, 41,
    50, 59, 40, 49, 58, 48, 57, 56,
};
// First R45 bit and length of the a1-h8 diagonal of each square.
const int shiftR45[64] = {
    0, 1, 3, 6, 10, 15, 21, 28,
    1, 3, 6, 10, 15, 21, 28, 36,
    3, 6, 10, 15, 21, 28, 36, 43,
    6, 10, 15, 21, 28, 36, 43, 49,
    10, 15, 21, 28, 36, 43, 49, 54,
    15, 21, 28, 36, 43, 49, 54, 58,
    21, 28, 36, 43, 49, 54, 58, 61,
    28, 36, 43, 49, 54, 58, 61, 63,
};
const int longDiagR45[64] = {
    1, 2, 3, 4, 5, 6, 7, 8,
    2, 3, 4, 5, 6, 7, 8, 7,
    3, 4, 5, 6, 7, 8, 7, 6,
    4, 5, 6, 7, 8, 7, 6, 5,
    5, 6, 7, 8, 7, 6, 5, 4,
    6, 7, 8, 7, 6, 5, 4, 3,
    7, 8, 7, 6, 5, 4, 3, 2,
    8, 7, 6, 5, 4, 3, 2, 1,
};
// First L45 bit and length of the a8-h1 diagonal of each square.
const int shiftL45[64] = {
    28, 21, 15, 10, 6, 3, 1, 0,
    36, 28, 21, 15, 10, 6, 3, 1,
    43, 36, 28, 21, 15, 10, 6, 3,
    49, 43, 36, 28, 21, 15, 10, 6,
    54, 49, 43, 36, 28, 21, 15, 10,
    58, 54, 49, 43, 36, 28, 21, 15,
    61, 58, 54, 49, 43, 36, 28, 21,
    63, 61, 58, 54, 49, 43, 36, 28,
};
const int longDiagL45[64] = {
    8, 7, 6, 5, 4, 3, 2, 1,
    7, 8, 7, 6, 5, 4, 3, 2,
    6, 7, 8, 7, 6, 5, 4, 3,
    5, 6, 7, 8, 7, 6, 5, 4,
    4, 5, 6, 7, 8, 7, 6, 5,
    3, 4, 5, 6, 7, 8, 7, 6,
    2, 3, 4, 5, 6, 7, 8, 7,
    1, 2, 3, 4, 5, 6, 7, 8,
};
// Weight of a square in bishop mobility: the centre counts most.
const int controlWeights[64] = {
    1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 2, 2, 2, 2, 1, 1,
    1, 1, 2, 3, 3, 2, 1, 1,
    1, 1, 2, 3, 3, 2, 1, 1,
    1, 1, 2, 2, 2, 2, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1,
};
// clang-format on

Bitboard DiagonalMaskR45[64];
Bitboard DiagonalMaskL45[64];
int InvRotateR45[64];
int InvRotateL45[64];
Bitboard AtaquesAlfilR45[64][256];
Bitboard AtaquesAlfilL45[64][256];
uint8_t MovilidadAlfilR45[64][256];
uint8_t MovilidadAlfilL45[64][256];
Bitboard MaskAlfil[64];
Bitboard MaskDama[64];
Bitboard MR90[64], MR45[64], ML45[64];
Bitboard IMR90[64], IMR45[64], IML45[64];
CMascarasCasilla MascarasCasilla[64];
Bitboard LadosCasilla[64];

// Result bit i = argument bit layout[i].
static Bitboard Permutar(Bitboard b, const int* layout) {
    Bitboard r = 0;
    for (int i = 0; i < 64; i++)
        if ((b >> layout[i]) & 1) r |= 1ULL << i;
    return r;
}

Bitboard RotarR90(Bitboard b) {
    return Permutar(b, rotadoR90);
}
Bitboard RotarR45(Bitboard b) {
    return Permutar(b, rotadoR45);
}
Bitboard RotarL45(Bitboard b) {
    return Permutar(b, rotadoL45);
}
Bitboard RotarL90(Bitboard b) {
    return Permutar(b, rotadoL90);
}
Bitboard RotarInvR45(Bitboard b) {
    return Permutar(b, InvRotateR45);
}
Bitboard RotarInvL45(Bitboard b) {
    return Permutar(b, InvRotateL45);
}

int PopCountW(Bitboard b, const int pesos[64]) {
    int suma = 0;
    for (int s = 0; s < 64; s++)
        if ((b >> s) & 1) suma += pesos[s];
    return suma;
}

// Fills one diagonal table of square s: its line has n squares, position h being
// square inicio + paso * h, and s at position p.
static void LlenarDiagonal(int s, int inicio, int paso, int n, int p, Bitboard (&ataques)[64][256],
                           uint8_t (&movilidad)[64][256]) {
    for (int k = 0; k < (1 << n); k++) {
        Bitboard b = 0;
        int peso = 0;
        auto anadir = [&](int h) {
            const int sq = inicio + paso * h;
            b |= 1ULL << sq;
            if (!(k & (1 << h))) peso += controlWeights[sq];
            return (k & (1 << h)) != 0;
        };
        for (int h = p - 1; h >= 0; h--)
            if (anadir(h)) break;
        for (int h = p + 1; h < n; h++)
            if (anadir(h)) break;
        ataques[s][k] = b;
        movilidad[s][k] = static_cast<uint8_t>(peso);
    }
}

void IniciarTablasMovimientos() {
    for (int s = 0; s < 64; s++) {
        const int fila = s >> 3, col = s & 7;
        const int pR = std::min(col, 7 - fila);
        LlenarDiagonal(s, s + 7 * pR, -7, longDiagR45[s], pR, AtaquesAlfilR45, MovilidadAlfilR45);
        const int pL = std::min(col, fila);
        LlenarDiagonal(s, s - 9 * pL, 9, longDiagL45[s], pL, AtaquesAlfilL45, MovilidadAlfilL45);
    }
}

void IniciarMascarasDeslizantes() {
    for (int s = 0; s < 64; s++) {
        MaskAlfil[s] = AtaquesAlfilR45[s][0] | AtaquesAlfilL45[s][0];
        MaskDama[s] = MaskAlfil[s] | MaskTorre[s];
    }
}

void IniciarBitboardsRestantes() {
    for (int i = 0; i < 64; i++) {
        InvRotateR45[rotadoR45[i]] = i;
        InvRotateL45[rotadoL45[i]] = i;
    }
    for (int s = 0; s < 64; s++) {
        DiagonalMaskR45[s] = (1ULL << longDiagR45[s]) - 1;
        DiagonalMaskL45[s] = (1ULL << longDiagL45[s]) - 1;
    }
    for (int s = 0; s < 64; s++) {
        MR90[s] = Mask[rotadoL90[s]];
        IMR90[s] = ~MR90[s];
        MR45[s] = Mask[InvRotateR45[s]];
        IMR45[s] = ~MR45[s];
        ML45[s] = Mask[InvRotateL45[s]];
        IML45[s] = ~ML45[s];
        MascarasCasilla[s] = {Mask[s], MR90[s], MR45[s], ML45[s]};
        LadosCasilla[s] = ((s & 7) > 0 ? Mask[s - 1] : 0) | ((s & 7) < 7 ? Mask[s + 1] : 0);
    }
}

void IniciarBitboards() {
    IniciarBitboards2();
    IniciarTablasMovimientos();
    IniciarMascarasDeslizantes();
    IniciarBitboardsRestantes();
}
