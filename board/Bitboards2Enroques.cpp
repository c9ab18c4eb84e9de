// Castling tables, rebuilt for the start squares of every position set up, so that
// standard and Chess960 castling share one description of which squares must be
// empty, which the king crosses, and which change occupancy.
#include "board/Bitboards.h"
#include "board/Bitboards2.h"

int MaskDerechosEnroque[64];
Bitboard MaskVaciasECB, MaskVaciasELB, MaskVaciasECN, MaskVaciasELN;
Bitboard MaskSaltoECB, MaskSaltoELB, MaskSaltoECN, MaskSaltoELN;
Bitboard MascaraEnroque[4];
Bitboard MascaraEnroqueR90[4];
Bitboard MascaraEnroqueR45[4];
Bitboard MascaraEnroqueL45[4];

// Squares from `desde` (exclusive) to `hasta` (inclusive) along the rank.
static Bitboard Camino(int desde, int hasta) {
    Bitboard b = 0;
    if (desde < hasta)
        for (int s = desde + 1; s <= hasta; s++) b |= 1ULL << s;
    else
        for (int s = hasta; s < desde; s++) b |= 1ULL << s;
    return b;
}

void IniciarMascarasEnroques(int torreLB, int reyB, int torreCB, int torreLN, int reyN,
                             int torreCN) {
    for (int& m : MaskDerechosEnroque) m = 0xF0;
    // Assigned, not ANDed, in this order: where two pieces share a square the later stands.
    const int asignaciones[6][2] = {{reyB, 0xC0},    {reyN, 0x30},    {torreCB, 0xE0},
                                    {torreCN, 0xB0}, {torreLB, 0xD0}, {torreLN, 0x70}};
    for (const auto& a : asignaciones)
        if (a[0] >= 0 && a[0] < 64) MaskDerechosEnroque[a[0]] = a[1];

    Bitboard* vacias[4] = {&MaskVaciasECB, &MaskVaciasELB, &MaskVaciasECN, &MaskVaciasELN};
    Bitboard* salto[4] = {&MaskSaltoECB, &MaskSaltoELB, &MaskSaltoECN, &MaskSaltoELN};
    const int rey[4] = {reyB, reyB, reyN, reyN};
    const int torre[4] = {torreCB, torreLB, torreCN, torreLN};
    for (int x = 0; x < 4; x++) {
        *vacias[x] = *salto[x] = 0;
        MascaraEnroque[x] = 0;
        const int k = rey[x], r = torre[x];
        if (k >= 0 && k < 64 && r >= 0 && r < 64) {
            const int kt = DESTINO_REY_ENROQUE[x], rt = DESTINO_TORRE_ENROQUE[x];
            const Bitboard caminoRey = Camino(k, kt);
            const Bitboard caminoTorre = Camino(r, rt);
            *vacias[x] = (caminoRey | caminoTorre) & ~(Mask[k] | Mask[r]);
            *salto[x] = caminoRey;
            // Only the files of king and rook count; the rank is the side's back rank.
            const int base = x < 2 ? 56 : 0;
            MascaraEnroque[x] = Mask[base + (k & 7)] ^ Mask[base + (r & 7)] ^ Mask[kt] ^ Mask[rt];
        }
        MascaraEnroqueR90[x] = RotarR90(MascaraEnroque[x]);
        MascaraEnroqueR45[x] = RotarR45(MascaraEnroque[x]);
        MascaraEnroqueL45[x] = RotarL45(MascaraEnroque[x]);
    }
}
