// Basic board tables and bit utilities: single squares, ranks and files, square
// colours, bit scans, directions, rays, outposts, the leaper attack tables and the
// rook tables for ranks and files, and the castling tables. Squares run from a8 (0)
// to h1 (63), row by row; bit i of a bitboard stands for square i. Every table is
// built once by IniciarBitboards2 (through IniciarBitboards) and constant afterwards.
#pragma once

#include <cstdint>

using Bitboard = uint64_t;

// The names are the engine's own: MSB gives the LOWEST set square (the a8 side),
// LSB the HIGHEST (the h1 side). For the empty set MSB gives 48 and LSB 0; a
// caller of the evasion generator relies on that.
inline int MSB(Bitboard b) {
    return b ? __builtin_ctzll(b) : 48;
}
inline int LSB(Bitboard b) {
    return b ? 63 - __builtin_clzll(b) : 0;
}
inline int PopCount(Bitboard b) {
    return __builtin_popcountll(b);
}

// The same scans through the 16-bit tables, kept as the reference the fast
// versions are tested against.
int MSBTabla(Bitboard b);
int LSBTabla(Bitboard b);
int PopCountTabla(Bitboard b);

// Debug dump straight to standard output (not to the log): "X" or "." per square.
void MostrarBitboard(Bitboard b);

void IniciarBitboards2();
void IniciarDirecciones();
void IniciarEntre();
void IniciarRayos();
void IniciarBitboardsTorres();
void IniciarMascarasSimples();
void IniciarTablasMSB();
void IniciarDistancias();
void IniciarOutpost();
void IniciarBitboardsCaballos();
void IniciarBitboardsReyes();
void IniciarBitboardsPeones();
void IniciarBitboardsAlfiles();

// Attacks of a slider at position pos of a line of len squares whose occupied
// positions are the set bits of ocup.
// Positions 0..len-1 of a line reached from `pos` with occupancy `ocup` (bit k =
// position k), each way up to and including the first occupied one.
int EncontrarAtaques(int pos, int ocup, int len);

// The six start squares (or -1 for an absent piece): White's queen-side rook,
// White's king, White's king-side rook, then the same for Black.
void IniciarMascarasEnroques(int torreLB, int reyB, int torreCB, int torreLN, int reyN,
                             int torreCN);

extern Bitboard Mask[64];
extern Bitboard InvMask[64];
extern Bitboard MaskFila[8];  // by row: entry 0 is rank 8
extern Bitboard MaskCol[8];   // by file: entry 0 is file a
extern Bitboard CasillasB;    // row + file odd: the dark squares (a1, h8)
extern Bitboard CasillasN;    // row + file even: the light squares (a8, h1)
extern int Flip[64];          // vertical mirror a8 <-> a1
extern uint8_t msb[65536];    // lowest set bit of a 16-bit value
extern uint8_t lsb[65536];    // highest set bit of a 16-bit value
extern const int inbits[256];

// Direction codes, clockwise from up-right: 1 (-7), 2 (+1), 3 (+9), 4 (+8),
// 5 (+7), 6 (-1), 7 (-9), 8 (-8); 0 for the same square or no common line.
extern int direccion[64][64];
extern Bitboard entre[64][64];
extern int distancia[64][64];
extern Bitboard DirU[64], DirD[64], DirL[64], DirR[64];
extern Bitboard DirUL[64], DirUR[64], DirDL[64], DirDR[64];
extern Bitboard MaskOutpostB[64];
extern Bitboard MaskOutpostN[64];
extern Bitboard AtaquesCaballo[64];
extern Bitboard AtaquesRey[64];
extern Bitboard AtaquesPeonB[64];
extern Bitboard AtaquesPeonN[64];

// Rook lines, indexed by square and a 6-bit occupancy of the inner six squares of
// the line (files b..g of the rank, ranks 2..7 of the file).
extern Bitboard AtaquesTorreFila[64][64];
extern Bitboard AtaquesTorreCol[64][64];
extern uint8_t MovilidadTorreFila[64][256];
extern uint8_t MovilidadTorreCol[64][256];
extern Bitboard MaskTorre[64];

// Castling tables for the start squares of the position set up last. Index of the
// four-entry tables: 0 White king side, 1 White queen side, 2 Black king side,
// 3 Black queen side.
extern int MaskDerechosEnroque[64];
extern Bitboard MaskVaciasECB, MaskVaciasELB, MaskVaciasECN, MaskVaciasELN;
extern Bitboard MaskSaltoECB, MaskSaltoELB, MaskSaltoECN, MaskSaltoELN;
extern Bitboard MascaraEnroque[4];
extern Bitboard MascaraEnroqueR90[4];
extern Bitboard MascaraEnroqueR45[4];
extern Bitboard MascaraEnroqueL45[4];

// Where king and rook land in each castling, by the index above.
constexpr int DESTINO_REY_ENROQUE[4] = {62, 58, 6, 2};
constexpr int DESTINO_TORRE_ENROQUE[4] = {61, 59, 5, 3};
