// Attack tests, pins, mobility and the static exchange evaluation. Read-only: the
// position is never changed, not even for the exchange, which works on one
// attacker set and finds x-ray attackers on the rays beyond each capturer.
#include "board/EvaluacionMaterial.h"
#include "board/Posicion.h"
#include "board/PosicionPalabras.h"

// Answers attack questions by looking outward from the target square: a table or occupancy lookup
// gives the squares from which a kind of man would reach it, and that kind's bitboard is masked
// with the result. SEE starts from the attackers of both colours that AtaquesCasilla collects,
// then lets ReevaluarAtaques add the slider uncovered behind each man it uses. Answers hold only
// while tablero, the bitboards and the king squares agree with one another.
bool CPosicion::EnJaque() const {
    const bool blanco = turno == 1;
    const int k = blanco ? reyB : reyN;
    const int caballo = blanco ? CABALLO_N : CABALLO_B;
    const int alfil = blanco ? ALFIL_N : ALFIL_B;
    const int torre = blanco ? TORRE_N : TORRE_B;
    const int dama = blanco ? DAMA_N : DAMA_B;
    if (bitboardPieza[caballo] & AtaquesCaballo[k]) return true;
    const Bitboard diagonales = bitboardPieza[alfil] | bitboardPieza[dama];
    // The mask ignores blockers and serves as a cheap first test: with no enemy bishop or queen on
    // the king's diagonals, the occupancy lookups are skipped.
    if ((MaskAlfil[k] & diagonales) && ((AtaquesDiagR45(k) | AtaquesDiagL45(k)) & diagonales))
        return true;
    const Bitboard rectas = bitboardPieza[torre] | bitboardPieza[dama];
    if ((MaskTorre[k] & rectas) && ((AtaquesFila(k) | AtaquesColumna(k)) & rectas)) return true;
    if (AtaquesRey[k] & Mask[blanco ? reyN : reyB]) return true;
    // Pawn attacks have a direction, so the king's own colour picks the table: a black pawn gives
    // check from the squares that a white pawn on k would attack.
    if (blanco) return (AtaquesPeonB[k] & bitboardPieza[PEON_N]) != 0;
    return (AtaquesPeonN[k] & bitboardPieza[PEON_B]) != 0;
}

// `color` is the attacking side, numbered as in turno. Blockers come from the present board, so a
// king still shields the square behind it on a checker's line; Evasiones has to bar that step by
// direction.
bool CPosicion::EsAtacado(int casilla, int color) const {
    const bool blanco = (color & 1) == ColorTurno(true);
    const int peon = blanco ? PEON_B : PEON_N, caballo = blanco ? CABALLO_B : CABALLO_N;
    const int alfil = blanco ? ALFIL_B : ALFIL_N, torre = blanco ? TORRE_B : TORRE_N;
    const int dama = blanco ? DAMA_B : DAMA_N;
    if ((bitboardPieza[dama] | Mask[blanco ? reyB : reyN]) & AtaquesRey[casilla]) return true;
    // A pawn one step away, or a bishop one diagonal step away, attacks it.
    const Bitboard desdePeon = blanco ? AtaquesPeonN[casilla] : AtaquesPeonB[casilla];
    if ((bitboardPieza[peon] | bitboardPieza[alfil]) & desdePeon) return true;
    if (bitboardPieza[caballo] & AtaquesCaballo[casilla]) return true;
    if ((bitboardPieza[torre] | bitboardPieza[dama]) & AtTorre(casilla)) return true;
    return ((bitboardPieza[alfil] | bitboardPieza[dama]) & AtAlfil(casilla)) != 0;
}

Bitboard CPosicion::AtaquesCasilla(int casilla) const {
    Bitboard a = (bitboardPieza[PEON_N] & AtaquesPeonB[casilla]) |
                 (bitboardPieza[PEON_B] & AtaquesPeonN[casilla]);
    a |= (bitboardPieza[CABALLO_B] | bitboardPieza[CABALLO_N]) & AtaquesCaballo[casilla];
    const Bitboard damas = bitboardPieza[DAMA_B] | bitboardPieza[DAMA_N];
    a |= (bitboardPieza[ALFIL_B] | bitboardPieza[ALFIL_N] | damas) & AtAlfil(casilla);
    a |= (bitboardPieza[TORRE_B] | bitboardPieza[TORRE_N] | damas) & AtTorre(casilla);
    a |= (Mask[reyB] | Mask[reyN]) & AtaquesRey[casilla];
    return a;
}

// Whether a man of the side on `casilla` would be pinned to its king.
bool CPosicion::ClavadaReyB(int casilla) const {
    // The last mask keeps this square alone, so other pinned men cannot make the answer true.
    return (Clavadas(*this, true, Mask[casilla]) & Mask[casilla]) != 0;
}
bool CPosicion::ClavadaReyN(int casilla) const {
    return (Clavadas(*this, false, Mask[casilla]) & Mask[casilla]) != 0;
}

namespace {
// The ray beyond a square in each direction code (see direccion), the square
// excluded; codes 2 to 5 step towards higher squares.
const Bitboard* const kRayos[9] = {nullptr, DirUR, DirR, DirDR, DirD, DirDL, DirL, DirUL, DirU};
}  // namespace

Bitboard CPosicion::ReevaluarAtaques(Bitboard atacantes, int vaciada, int objetivo) const {
    const int d = direccion[objetivo][vaciada];
    if (d == 0) return atacantes;
    const Bitboard detras = kRayos[d][vaciada] & Ocupadas();
    if (!detras) return atacantes;
    // The nearest man beyond: the lowest square going up the numbers, else the highest.
    const int s = d >= 2 && d <= 5 ? MSB(detras) : LSB(detras);
    const bool diagonal = d & 1;
    const Bitboard damas = bitboardPieza[DAMA_B] | bitboardPieza[DAMA_N];
    const Bitboard deslizan = damas | (diagonal ? bitboardPieza[ALFIL_B] | bitboardPieza[ALFIL_N]
                                                : bitboardPieza[TORRE_B] | bitboardPieza[TORRE_N]);
    return atacantes | (deslizan & Mask[s]);
}

int CPosicion::SEE(int color, int objetivo, int desde, int promocion) const {
    int ganancia[32];
    ganancia[0] = CEval::valorMaterial[tablero[objetivo]];
    int enObjetivo = CEval::valorMaterial[promocion ? promocion : tablero[desde]];
    // The mover must leave the set, or it could capture a second time.
    Bitboard a = AtaquesCasilla(objetivo) & InvMask[desde];
    if (MaskDama[objetivo] & Mask[desde]) a = ReevaluarAtaques(a, desde, objetivo);

    // Cheapest kind first, in this fixed order whatever the configured values.
    static constexpr int ordenB[5] = {PEON_B, CABALLO_B, ALFIL_B, TORRE_B, DAMA_B};
    static constexpr int ordenN[5] = {PEON_N, CABALLO_N, ALFIL_N, TORRE_N, DAMA_N};
    // Here 0 is White, the reverse of turno, where White is 1.
    int lado = color ^ 1;  // 0 White, 1 Black: the side that recaptures first
    int n = 1;
    while (a && n < 32) {
        const bool blanco = lado == 0;
        int elegida = -1;
        for (int c : blanco ? ordenB : ordenN) {
            const Bitboard propios = a & bitboardPieza[c];
            if (propios) {
                elegida = blanco ? MSB(propios) : LSB(propios);
                break;
            }
        }
        if (elegida < 0) {
            const int rey = blanco ? reyB : reyN;
            if (!(a & Mask[rey])) break;
            elegida = rey;
        }
        // Each entry is the balance for the side capturing at that depth: the man it takes less
        // the opponent's balance so far.
        ganancia[n] = enObjetivo - ganancia[n - 1];
        enObjetivo = CEval::valorMaterial[tablero[elegida]];
        a &= InvMask[elegida];
        if (MaskDama[objetivo] & Mask[elegida]) a = ReevaluarAtaques(a, elegida, objetivo);
        lado ^= 1;
        n++;
    }
    // Unwinding lets either side decline a losing capture. With pawn 1 and queen 9, pawn takes
    // pawn, queen retakes, pawn retakes gives 1, 0, 9; the queen's entry becomes -9, so Black or
    // White stays out and the result remains 1.
    for (int k = n - 1; k >= 1; k--)
        if (ganancia[k] > -ganancia[k - 1]) ganancia[k - 1] = -ganancia[k];
    if (promocion)
        return ganancia[0] + CEval::valorMaterial[promocion] - CEval::valorMaterial[PEON_B];
    return ganancia[0];
}

int CPosicion::MovilidadAlfil(int s) const {
    return MovilidadAlfilR45[s][(ocupR45 >> shiftR45[s]) & DiagonalMaskR45[s]] +
           MovilidadAlfilL45[s][(ocupL45 >> shiftL45[s]) & DiagonalMaskL45[s]];
}

int CPosicion::MovilidadTorre(int s) const {
    // The six inner squares of the row form the index, since a man on the edge cannot shorten the
    // reach. For s = 36 the shift is 33.
    return MovilidadTorreFila[s][(Ocupadas() >> (8 * (s >> 3) + 1)) & 63] +
           MovilidadTorreCol[s][(ocupR90 >> (8 * (s & 7) + 1)) & 63];
}
