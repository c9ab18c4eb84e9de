// One side's view of the board for the evaluation's terms, so that each term is
// written once and read for White as it stands and for Black mirrored: a square
// or row "relative" to a side is the one White would see, rank 8 (row 0) being
// the enemy's back rank. Colour symmetry then holds by construction.
#pragma once

#include "board/Posicion.h"
#include "eval/EvaluacionPesos.h"
#include "eval/PHash.h"

template <bool blanco>
struct Lado {
    static constexpr int PEON = CodigoDe(PEON_B, blanco);
    static constexpr int CABALLO = CodigoDe(CABALLO_B, blanco);
    static constexpr int TORRE = CodigoDe(TORRE_B, blanco);
    static constexpr int DAMA = CodigoDe(DAMA_B, blanco);
    static constexpr int ALFIL = CodigoDe(ALFIL_B, blanco);
    static constexpr int PEON_ENEMIGO = CodigoDe(PEON_B, !blanco);
    static constexpr int COLOR_ENEMIGO = ColorTurno(!blanco);  // for CPosicion::EsAtacado
    static constexpr int INDICE = IdxCuenta(blanco);           // numPeones, reyInicial
    static constexpr int ENROCADO_CORTO = blanco ? ENROCADO_ECB : ENROCADO_ECN;
    static constexpr int ENROCADO_LARGO = blanco ? ENROCADO_ELB : ENROCADO_ELN;
    static constexpr int DERECHO_CORTO = blanco ? DERECHO_ECB : DERECHO_ECN;

    // The square or row as this side sees it; the mapping is its own inverse.
    static constexpr int Rel(int s) { return blanco ? s : pesos::ESPEJO[s]; }
    static constexpr int FilaRel(int s) { return Rel(s) >> 3; }
    // A set of relative squares and the same set on the board (and back).
    static constexpr Bitboard RelBB(Bitboard b) { return blanco ? b : __builtin_bswap64(b); }

    static Bitboard Mias(const CPosicion& p, int pieza) { return p.bitboardPieza[pieza]; }
    static Bitboard Ocupacion(const CPosicion& p) { return blanco ? p.ocupB : p.ocupN; }
    static int Rey(const CPosicion& p) { return blanco ? p.reyB : p.reyN; }
    static int ReyEnemigo(const CPosicion& p) { return blanco ? p.reyN : p.reyB; }

    // The squares in front of a man on s that an enemy pawn could attack from.
    static Bitboard Outpost(int s) { return blanco ? MaskOutpostB[s] : MaskOutpostN[s]; }
    // The squares behind s on its file, toward this side's back rank.
    static Bitboard Detras(int s) { return blanco ? DirD[s] : DirU[s]; }

    // The pawn summary, per-file index file + 1, rows relative to this side.
    static int Cuenta(const CEntradaPHash& e, int i) {
        return blanco ? e.cuentaColB[i] : e.cuentaColN[i];
    }
    static int CuentaEnemiga(const CEntradaPHash& e, int i) {
        return blanco ? e.cuentaColN[i] : e.cuentaColB[i];
    }
    // Row of the side's rearmost pawn on the file; 1 when it has none.
    static int FilaAtras(const CEntradaPHash& e, int i) {
        return blanco ? e.filaAtrasB[i] : pesos::revertir_filas[e.filaAtrasN[i]];
    }
    // Row of the enemy's rearmost pawn on the file, relative to this side; 6
    // when the enemy has none.
    static int FilaAtrasEnemiga(const CEntradaPHash& e, int i) {
        return blanco ? e.filaAtrasN[i] : 7 - e.filaAtrasB[i];
    }
    static Bitboard AtaquesPeones(const CEntradaPHash& e) {
        return blanco ? e.ataquesB : e.ataquesN;
    }
    static Bitboard AtaquesPeonesEnemigos(const CEntradaPHash& e) {
        return blanco ? e.ataquesN : e.ataquesB;
    }
};

using Blancas = Lado<true>;
using Negras = Lado<false>;
