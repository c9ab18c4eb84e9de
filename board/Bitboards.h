// Rotated bitboards and the sliding-piece tables. Beside the plain occupancy the
// position keeps three permuted copies of it: R90 (each file a byte), R45 (each
// a1-h8 diagonal a run of bits) and L45 (each a8-h1 diagonal a run of bits), so
// that every slider line is one table lookup with a shift and a mask.
#pragma once

#include "board/Bitboards2.h"

// Layouts: entry i is the square stored at rotated bit i.
extern const int rotadoR90[64];
extern const int rotadoL90[64];  // inverse of rotadoR90: the R90 bit of each square
extern const int rotadoR45[64];
extern const int rotadoL45[64];

extern const int shiftR45[64];
extern const int longDiagR45[64];
extern const int shiftL45[64];
extern const int longDiagL45[64];
extern const int controlWeights[64];

extern Bitboard DiagonalMaskR45[64];
extern Bitboard DiagonalMaskL45[64];
extern int InvRotateR45[64];  // the R45 bit of each square
extern int InvRotateL45[64];  // the L45 bit of each square

extern Bitboard AtaquesAlfilR45[64][256];
extern Bitboard AtaquesAlfilL45[64][256];
extern uint8_t MovilidadAlfilR45[64][256];  // weighted count of the empty squares reached
extern uint8_t MovilidadAlfilL45[64][256];
extern Bitboard MaskAlfil[64];
extern Bitboard MaskDama[64];

// One square as a one-bit rotated bitboard, and the complements.
extern Bitboard MR90[64], MR45[64], ML45[64];
extern Bitboard IMR90[64], IMR45[64], IML45[64];

// A square's bit in the plain and the three rotated occupancies side by side, so
// that making a move reads them from one place.
struct CMascarasCasilla {
    Bitboard normal;
    Bitboard r90;
    Bitboard r45;
    Bitboard l45;
};
extern CMascarasCasilla MascarasCasilla[64];
extern Bitboard LadosCasilla[64];  // the squares beside a square on its rank

Bitboard RotarR90(Bitboard b);
Bitboard RotarR45(Bitboard b);
Bitboard RotarL45(Bitboard b);
Bitboard RotarL90(Bitboard b);
Bitboard RotarInvR45(Bitboard b);
Bitboard RotarInvL45(Bitboard b);
int PopCountW(Bitboard b, const int pesos[64]);

// Builds every precomputed board table; main calls it before anything touches a board.
void IniciarBitboards();
void IniciarTablasMovimientos();
void IniciarMascarasDeslizantes();
void IniciarBitboardsRestantes();
