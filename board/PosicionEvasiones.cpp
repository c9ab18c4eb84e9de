// Check evasions: the legal replies to a check, built in one pass from the
// checkers, the squares between the checker and the king and the pins, so that
// the search and perft make them without testing them afterwards.
#include "board/PosicionPalabras.h"

using namespace generacion;

namespace {

// The position's members by their plain names, for one side's copy of the body.
template <bool blancas>
int Evasiones(const CPosicion& pos, CMove* lista) {
    const int* tablero = pos.tablero;
    const Bitboard* bitboardPieza = pos.bitboardPieza;
    const int alPaso = pos.alPaso;
    int n = 0;
    const int k = blancas ? pos.reyB : pos.reyN;
    const int colorRival = ColorTurno(!blancas);
    const Bitboard propias = blancas ? pos.ocupB : pos.ocupN;
    const Bitboard vacias = ~pos.Ocupadas();
    const int peonPropio = CodigoDe(PEON_B, blancas);
    const int peonRival = CodigoDe(PEON_B, !blancas);
    const int* promociones = blancas ? PROMO_B : PROMO_N;
    auto siguiente = [](Bitboard& b) { return Siguiente<blancas>(b); };
    const Bitboard clavadas = Clavadas(pos, blancas);
    auto clavada = [clavadas](int f) { return (clavadas & Mask[f]) != 0; };

    // The checkers: every man of the opponent that attacks the king.
    const Bitboard damas = bitboardPieza[CodigoDe(DAMA_B, !blancas)];
    const Bitboard jaqueadores =
        ((bitboardPieza[peonRival] & (blancas ? AtaquesPeonB[k] : AtaquesPeonN[k])) |
         (bitboardPieza[CodigoDe(CABALLO_B, !blancas)] & AtaquesCaballo[k]) |
         ((bitboardPieza[CodigoDe(ALFIL_B, !blancas)] | damas) & pos.AtAlfil(k)) |
         ((bitboardPieza[CodigoDe(TORRE_B, !blancas)] | damas) & pos.AtTorre(k)) |
         (Mask[blancas ? pos.reyN : pos.reyB] & AtaquesRey[k]));

    // First checker: White takes the highest square, Black the lowest. With no
    // checker at all (a caller outside the precondition) the empty-set scan values
    // stand in for it and the list holds king steps only, as in double check.
    const int c1 = blancas ? LSB(jaqueadores) : MSB(jaqueadores);
    const int d1 = tablero[c1] == peonRival ? 0 : direccion[c1][k];
    const Bitboard resto = jaqueadores ? jaqueadores & ~Mask[c1] : Mask[c1];
    int d2 = 0;
    Bitboard masJaques = 0;
    if (resto) {
        const int c2 = blancas ? LSB(resto) : MSB(resto);
        d2 = tablero[c2] == peonRival ? 0 : direccion[c2][k];
        masJaques = resto & ~Mask[c2];
    }
    // A set-up may give three checks or more, which no game reaches: the lines of
    // the checkers past the second are barred too.
    auto otraLinea = [&](int dir) {
        for (Bitboard o = masJaques; o;) {
            const int c = Menor(o);
            if (tablero[c] != peonRival && direccion[c][k] == dir) return true;
        }
        return false;
    };

    // King steps. The king still blocks the checker's line on the board, so the
    // squares behind it on that line are barred by direction.
    Bitboard t = AtaquesRey[k] & ~propias;
    while (t) {
        const int d = siguiente(t);
        const int dir = direccion[k][d];
        if (dir == d1 || dir == d2 || otraLinea(dir) || pos.EsAtacado(d, colorRival)) continue;
        lista[n++] = CrearMov(k, d, blancas ? REY_B : REY_N, tablero[d]);
    }
    if (resto) return n;

    // Single check: capture the checker or step onto its line.
    const Bitboard objetivo = entre[c1][k] | Mask[c1];
    for (int tipo : {CABALLO_B, ALFIL_B, TORRE_B, DAMA_B}) {
        const int codigo = CodigoDe(tipo, blancas);
        Bitboard origenes = bitboardPieza[codigo];
        while (origenes) {
            const int f = siguiente(origenes);
            if (clavada(f)) continue;
            Bitboard ataques;
            switch (tipo) {
                case CABALLO_B:
                    ataques = AtaquesCaballo[f];
                    break;
                case ALFIL_B:
                    ataques = pos.AtAlfil(f);
                    break;
                case TORRE_B:
                    ataques = pos.AtTorre(f);
                    break;
                default:
                    ataques = pos.AtDama(f);
                    break;
            }
            Bitboard destinos = ataques & objetivo;
            while (destinos) {
                const int d = siguiente(destinos);
                lista[n++] = CrearMov(f, d, codigo, tablero[d]);
            }
        }
    }

    // En passant: against the pawn that has just stepped two squares and checks,
    // or onto the checking line, where only a set-up can put the square (the check
    // stood before the step). Two men leave their squares at once, which the pin
    // test of the capturer alone misses (both pawns on the king's rank, or the
    // taken pawn shielding the king), so every slider's line to the king is looked
    // at with the move's occupancy. The pawn on the lower file first.
    if (alPaso != SIN_AL_PASO &&
        (alPaso == (blancas ? c1 - 8 : c1 + 8) || (entre[c1][k] & Mask[alPaso]))) {
        const int tomado = blancas ? alPaso + 8 : alPaso - 8;
        const Bitboard deslizadores =
            ((bitboardPieza[CodigoDe(TORRE_B, !blancas)] | damas) & MaskTorre[k]) |
            ((bitboardPieza[CodigoDe(ALFIL_B, !blancas)] | damas) & MaskAlfil[k]);
        auto descubre = [&](int f) {
            const Bitboard ocupadas = (pos.Ocupadas() ^ Mask[f] ^ Mask[tomado]) | Mask[alPaso];
            Bitboard s = deslizadores;
            while (s)
                if (!(entre[k][Menor(s)] & ocupadas)) return true;
            return false;
        };
        const int columna = alPaso & 7;
        const int candidatos[2] = {
            columna != 0 ? (blancas ? alPaso + 7 : alPaso - 9) : -1,
            columna != 7 ? (blancas ? alPaso + 9 : alPaso - 7) : -1,
        };
        for (int f : candidatos)
            if (f >= 0 && tablero[f] == peonPropio && !clavada(f) && !descubre(f))
                lista[n++] = CrearMov(f, alPaso, peonPropio, peonRival, 0, MOV_AL_PASO);
    }

    // Pawn captures of the checker, the pawn on the higher file first. The
    // candidates come from the pawn-attack tables, which hold nothing beyond the
    // board when the checker stands on the back rank.
    const bool ultimaFila = blancas ? c1 < 8 : c1 >= 56;
    Bitboard capturadores =
        (blancas ? AtaquesPeonN[c1] : AtaquesPeonB[c1]) & bitboardPieza[peonPropio];
    while (capturadores) {
        const int f = Mayor(capturadores);
        if (clavada(f)) continue;
        if (ultimaFila) {
            for (int i = 0; i < 4; i++)
                lista[n++] = CrearMov(f, c1, peonPropio, tablero[c1], promociones[i]);
        } else {
            lista[n++] = CrearMov(f, c1, peonPropio, tablero[c1]);
        }
    }

    // Pushes onto the checking line; double steps carry no double-step flag here.
    const Bitboard peones = bitboardPieza[peonPropio];
    const Bitboard simples = (blancas ? peones >> 8 : peones << 8) & vacias;
    t = simples & objetivo;
    while (t) {
        const int d = siguiente(t);
        const int f = blancas ? d + 8 : d - 8;
        if (clavada(f)) continue;
        if (blancas ? d < 8 : d >= 56) {
            for (int i = 0; i < 4; i++) lista[n++] = CrearMov(f, d, peonPropio, 0, promociones[i]);
        } else {
            lista[n++] = CrearMov(f, d, peonPropio, 0);
        }
    }
    const Bitboard desdeInicio =
        (blancas ? ((peones & FILA_2) >> 8) : ((peones & FILA_7) << 8)) & vacias;
    t = (blancas ? desdeInicio >> 8 : desdeInicio << 8) & vacias & objetivo;
    while (t) {
        const int d = siguiente(t);
        const int f = blancas ? d + 16 : d - 16;
        if (clavada(f)) continue;
        lista[n++] = CrearMov(f, d, peonPropio, 0);
    }
    return n;
}

}  // namespace

void CPosicion::GenerarEvasionesJaque(CMove* lista) {
    numMovs = turno ? Evasiones<true>(*this, lista) : Evasiones<false>(*this, lista);
}
