// The basic tables: built once, in an order in which each table relies only on
// earlier ones.
#include "board/Bitboards2.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "board/Bitboards.h"

// Fills the global lookup tables of the board code from square numbers alone. IniciarBitboards2
// runs the fillers in dependency order: the single-square masks come first because rays, leaper
// attacks, in-between sets and rook lines are built by ORing entries of Mask; direction codes
// precede the in-between sets, and rays precede the outpost masks. Rook lines go through
// EncontrarAtaques, which knows only positions along one line, and its caller maps the result back
// to squares. The table-driven bit scans give right answers only once msb and lsb are filled.
Bitboard Mask[64];
Bitboard InvMask[64];
Bitboard MaskFila[8];
Bitboard MaskCol[8];
Bitboard CasillasB;
Bitboard CasillasN;
int Flip[64];
uint8_t msb[65536];
uint8_t lsb[65536];
int direccion[64][64];
Bitboard entre[64][64];
int distancia[64][64];
Bitboard DirU[64], DirD[64], DirL[64], DirR[64];
Bitboard DirUL[64], DirUR[64], DirDL[64], DirDR[64];
Bitboard MaskOutpostB[64];
Bitboard MaskOutpostN[64];
Bitboard AtaquesCaballo[64];
Bitboard AtaquesRey[64];
Bitboard AtaquesPeonB[64];
Bitboard AtaquesPeonN[64];
Bitboard AtaquesTorreFila[64][64];
Bitboard AtaquesTorreCol[64][64];
uint8_t MovilidadTorreFila[64][256];
uint8_t MovilidadTorreCol[64][256];
Bitboard MaskTorre[64];

// Set bits per byte value.
const int inbits[256] = {
    0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5,
    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5, 2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5, 2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6, 3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7,
    1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5, 2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6, 3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7,
    2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6, 3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7,
    3, 4, 4, 5, 4, 5, 5, 6, 4, 5, 5, 6, 5, 6, 6, 7, 4, 5, 5, 6, 5, 6, 6, 7, 5, 6, 6, 7, 6, 7, 7, 8,
};

static int Fila(int s) {
    return s >> 3;
}
static int Col(int s) {
    return s & 7;
}

// Tests 16-bit chunks from the bottom up and adds the chunk's offset: with bit 20 alone, chunk 1
// holds 16, msb[16] is 4 and the result is 20. The last chunk is looked up untested, so an empty
// set gives msb[0] + 48 = 48, as MSB does.
int MSBTabla(Bitboard b) {
    for (int c = 0; c < 3; c++) {
        const unsigned trozo = (b >> (16 * c)) & 0xFFFF;
        if (trozo) return msb[trozo] + 16 * c;
    }
    return msb[(b >> 48) & 0xFFFF] + 48;
}

// Walks the chunks from the top down, so the first non-zero one holds the highest square. An empty
// set falls through to lsb[0], which is 0 and agrees with LSB.
int LSBTabla(Bitboard b) {
    for (int c = 3; c > 0; c--) {
        const unsigned trozo = (b >> (16 * c)) & 0xFFFF;
        if (trozo) return lsb[trozo] + 16 * c;
    }
    return lsb[b & 0xFFFF];
}

int PopCountTabla(Bitboard b) {
    int n = 0;
    for (int i = 0; i < 8; i++) n += inbits[(b >> (8 * i)) & 0xFF];
    return n;
}

void MostrarBitboard(Bitboard b) {
    for (int s = 0; s < 64; s++) {
        std::fputs((b >> s) & 1 ? "X" : ".", stdout);
        if (Col(s) == 7) std::fputs("\n", stdout);
    }
    std::fputs("\n", stdout);
}

void IniciarMascarasSimples() {
    for (int s = 0; s < 64; s++) {
        Mask[s] = 1ULL << s;
        InvMask[s] = ~Mask[s];
    }
    for (int i = 0; i < 8; i++) {
        MaskFila[i] = 0xFFULL << (8 * i);
        MaskCol[i] = 0;
        for (int r = 0; r < 8; r++) MaskCol[i] |= Mask[8 * r + i];
    }
    CasillasB = CasillasN = 0;
    for (int s = 0; s < 64; s++) {
        if ((Fila(s) + Col(s)) & 1)
            CasillasB |= Mask[s];
        else
            CasillasN |= Mask[s];
    }
    // Keeps the file and mirrors the row, so applying it twice gives the square back: 52 (e2)
    // becomes 4 + 8 * 1 = 12 (e7).
    for (int s = 0; s < 64; s++) Flip[s] = Col(s) + 8 * (7 - Fila(s));
}

// Entry 0 of both tables is not written and keeps its static zero, on which the empty-set results
// of the table scans rest. For v = 10 (bits 1 and 3) msb gets 1 and lsb gets 3.
void IniciarTablasMSB() {
    for (int v = 1; v < 65536; v++) {
        for (int i = 0; i < 16; i++)
            if (v & (1 << i)) {
                msb[v] = static_cast<uint8_t>(i);
                break;
            }
        for (int i = 15; i >= 0; i--)
            if (v & (1 << i)) {
                lsb[v] = static_cast<uint8_t>(i);
                break;
            }
    }
}

// Two different squares share at most one line, so at most one test can match. Opposite directions
// are four codes apart. From 60 (e1) to 39 (h5) both row + file sums are 11 and a > b, which gives
// code 1; its step of -7 runs 60, 53, 46, 39.
void IniciarDirecciones() {
    for (int a = 0; a < 64; a++)
        for (int b = 0; b < 64; b++) {
            int d = 0;
            if (a == b)
                d = 0;
            else if (Col(a) == Col(b))
                d = a < b ? 4 : 8;
            else if (Fila(a) == Fila(b))
                d = a < b ? 2 : 6;
            else if (Fila(a) + Col(a) == Fila(b) + Col(b))
                d = a < b ? 5 : 1;
            else if (Fila(a) - Col(a) == Fila(b) - Col(b))
                d = a < b ? 3 : 7;
            direccion[a][b] = d;
        }
}

// Step of each direction code (index 0 unused).
static constexpr int PASO_DIRECCION[9] = {0, -7, 1, 9, 8, 7, -1, -9, -8};

// Both end squares are left out. The inner loop needs no edge test, because a non-zero code
// guarantees that stepping from a reaches b. Neighbouring squares and squares on no common line
// both get an empty set; only direccion tells them apart.
void IniciarEntre() {
    for (int a = 0; a < 64; a++)
        for (int b = 0; b < 64; b++) {
            entre[a][b] = 0;
            const int d = direccion[a][b];
            if (d == 0) continue;
            for (int s = a + PASO_DIRECCION[d]; s != b; s += PASO_DIRECCION[d])
                entre[a][b] |= Mask[s];
        }
}

// The larger of the row and file differences, which is the number of king moves between the
// squares on an empty board.
void IniciarDistancias() {
    for (int a = 0; a < 64; a++)
        for (int b = 0; b < 64; b++)
            distancia[a][b] = std::max(std::abs(Fila(a) - Fila(b)), std::abs(Col(a) - Col(b)));
}

// A ray from s with row step dr and file step dc, s itself excluded.
static Bitboard Rayo(int s, int dr, int dc) {
    Bitboard b = 0;
    // Row and file are bounded separately; stepping the square number alone would wrap from file h
    // to file a of the next row.
    for (int r = Fila(s) + dr, c = Col(s) + dc; r >= 0 && r < 8 && c >= 0 && c < 8;
         r += dr, c += dc)
        b |= Mask[8 * r + c];
    return b;
}

void IniciarRayos() {
    for (int s = 0; s < 64; s++) {
        DirU[s] = Rayo(s, -1, 0);
        DirD[s] = Rayo(s, 1, 0);
        DirL[s] = Rayo(s, 0, -1);
        DirR[s] = Rayo(s, 0, 1);
        DirUL[s] = Rayo(s, -1, -1);
        DirUR[s] = Rayo(s, -1, 1);
        DirDL[s] = Rayo(s, 1, -1);
        DirDR[s] = Rayo(s, 1, 1);
    }
}

// For each square, the squares ahead of it on the two neighbouring files, seen from either colour;
// for 28 (e5) the B mask holds d6-d8 and f6-f8. The square's own row is left out because a ray
// excludes its start.
void IniciarOutpost() {
    for (int s = 0; s < 64; s++) {
        MaskOutpostB[s] = MaskOutpostN[s] = 0;
        if (s < 8 || s > 55) continue;
        if (Col(s) > 0) {
            MaskOutpostB[s] |= DirU[s - 1];
            MaskOutpostN[s] |= DirD[s - 1];
        }
        if (Col(s) < 7) {
            MaskOutpostB[s] |= DirU[s + 1];
            MaskOutpostN[s] |= DirD[s + 1];
        }
    }
}

// Adds each step to s and drops targets off the board. A step that wraps round the side edge lands
// at least six files away, so the distance limit rejects it: 7 (h8) + 10 is 17 (b6), at distance
// 6.
static Bitboard Saltos(int s, const int (&pasos)[8], int distanciaMin, int distanciaMax) {
    Bitboard b = 0;
    for (int paso : pasos) {
        const int t = s + paso;
        if (t < 0 || t > 63) continue;
        const int dist = std::max(std::abs(Fila(s) - Fila(t)), std::abs(Col(s) - Col(t)));
        if (dist >= distanciaMin && dist <= distanciaMax) b |= Mask[t];
    }
    return b;
}

void IniciarBitboardsCaballos() {
    static constexpr int pasos[8] = {-17, -15, -6, 10, 17, 15, 6, -10};
    for (int s = 0; s < 64; s++) AtaquesCaballo[s] = Saltos(s, pasos, 1, 2);
}

void IniciarBitboardsReyes() {
    static constexpr int pasos[8] = {-9, -7, -8, 7, 9, 8, -1, 1};
    for (int s = 0; s < 64; s++) AtaquesRey[s] = Saltos(s, pasos, 1, 1);
}

// B attacks run towards row 0 and N attacks towards row 7, so each colour's last row gets an empty
// set. The file tests stop a capture from wrapping: 52 (e2) gives B 43 and 45 (d3 and f3).
void IniciarBitboardsPeones() {
    for (int s = 0; s < 64; s++) {
        AtaquesPeonB[s] = AtaquesPeonN[s] = 0;
        if (Fila(s) > 0) {
            if (Col(s) > 0) AtaquesPeonB[s] |= Mask[s - 9];
            if (Col(s) < 7) AtaquesPeonB[s] |= Mask[s - 7];
        }
        if (Fila(s) < 7) {
            if (Col(s) > 0) AtaquesPeonN[s] |= Mask[s + 7];
            if (Col(s) < 7) AtaquesPeonN[s] |= Mask[s + 9];
        }
    }
}

void IniciarBitboardsAlfiles() {}

void IniciarBitboardsTorres() {
    for (int s = 0; s < 64; s++) {
        const int fila = Fila(s), col = Col(s);
        // Positions on a file count from rank 1 upwards, against the row order, and the k loop
        // below undoes this with 7 - k. AtaquesColumna takes its index from the R90 occupancy, so
        // both must keep the same direction.
        const int rango = 7 - fila;  // 0 for rank 1
        for (int j = 0; j < 64; j++) {
            // The six index bits become positions 1 to 6. The end positions may be left out
            // because a slider stops there whether or not they are occupied. For j = 4, o is 8, so
            // position 3 is occupied and a rook at position 0 reaches 1, 2 and 3.
            const int o = j * 2;
            const int porFila = EncontrarAtaques(col, o, 8);
            const int porCol = EncontrarAtaques(rango, o, 8);
            Bitboard f = 0, c = 0;
            for (int k = 0; k < 8; k++) {
                if (porFila & (1 << k)) f |= Mask[8 * fila + k];
                if (porCol & (1 << k)) c |= Mask[8 * (7 - k) + col];
            }
            AtaquesTorreFila[s][j] = f;
            AtaquesTorreCol[s][j] = c;
            // The counts include the blocking square. They share the six-bit index of the attack
            // tables, so only entries 0 to 63 of each row are filled.
            MovilidadTorreFila[s][j] = static_cast<uint8_t>(__builtin_popcountll(f));
            MovilidadTorreCol[s][j] = static_cast<uint8_t>(__builtin_popcountll(c));
        }
        // Index 0 means no inner blockers, so this is the full rank and file without s.
        MaskTorre[s] = AtaquesTorreFila[s][0] | AtaquesTorreCol[s][0];
    }
}

// Each square is added before its occupancy is tested, which keeps the blocker in the result. The
// bit of pos itself is not read, so ocup may include the slider.
int EncontrarAtaques(int pos, int ocup, int len) {
    int r = 0;
    for (int k = pos + 1; k <= 7; k++) {
        r |= 1 << k;
        if (ocup & (1 << k)) break;
    }
    for (int k = pos - 1; k >= 0; k--) {
        r |= 1 << k;
        if (ocup & (1 << k)) break;
    }
    // The upward walk runs to position 7 whatever the length, and this cuts off what lies beyond a
    // shorter line: pos 1, len 3 and no occupancy collect 0xFD, which becomes 5, positions 0 and
    // 2.
    return r & ((1 << len) - 1);
}

void IniciarBitboards2() {
    IniciarMascarasSimples();
    IniciarTablasMSB();
    // The standard start squares, rooks on a and h and kings on e, give the castling tables a
    // first content; setting up a position fills them again.
    IniciarMascarasEnroques(56, 60, 63, 0, 4, 7);
    IniciarDirecciones();
    IniciarEntre();
    IniciarDistancias();
    IniciarRayos();
    IniciarOutpost();
    IniciarBitboardsCaballos();
    IniciarBitboardsReyes();
    IniciarBitboardsPeones();
    IniciarBitboardsTorres();
}
