// The pieces: rooks on the seventh, trapped bishops, the bishop pair and the
// lone bishop's pawns, and the placement, mobility, files and outposts of
// rooks, bishops, knights and queens.
#include <algorithm>

#include "eval/EvaluacionLado.h"
#include "eval/EvaluacionTerminos.h"

using namespace pesos;

namespace {

constexpr Bitboard FILAS_7_8 = 0xFFFFull;  // rows 0 and 1, relative to the side

template <bool blanco>
int TorresSeptima(const CPosicion& pos) {
    using L = Lado<blanco>;
    const Bitboard zona = L::RelBB(FILAS_7_8);
    if (!(L::Mias(pos, L::TORRE) & zona) || !(Mask[L::ReyEnemigo(pos)] & zona)) return 0;
    const int n = PopCount((L::Mias(pos, L::TORRE) | L::Mias(pos, L::DAMA)) & zona);
    return TORRE_SEPTIMA[std::min(n, 7)];
}

// A bishop on a7, h7, b8 or g8 behind an enemy pawn that is defended; the
// first of the four that holds counts.
template <bool blanco>
int AlfilAtrapado(const CPosicion& pos) {
    using L = Lado<blanco>;
    struct Trampa {
        int alfil, peon;  // relative squares
    };
    static constexpr Trampa trampas[4] = {{8, 17}, {15, 22}, {1, 10}, {6, 13}};
    const Bitboard alfiles = L::Mias(pos, L::ALFIL);
    for (const Trampa& t : trampas) {
        const int a = L::Rel(t.alfil), p = L::Rel(t.peon);
        if ((alfiles & Mask[a]) && pos.tablero[p] == L::PEON_ENEMIGO &&
            pos.EsAtacado(p, L::COLOR_ENEMIGO))
            return -ALFIL_ATRAPADO;
    }
    return 0;
}

// Two bishops are a pair whatever their squares; a lone bishop (or three)
// pays for the own pawns on the colour of the first it finds, dark first.
template <bool blanco>
int Alfiles(const CPosicion& pos) {
    using L = Lado<blanco>;
    const Bitboard alfiles = L::Mias(pos, L::ALFIL), peones = L::Mias(pos, L::PEON);
    if (PopCount(alfiles) == 2)
        return PAR_ALFILES[std::min(pos.numPeones[0] + pos.numPeones[1], 15)];
    if (alfiles & CasillasB) return -PEON_COLOR_ALFIL * PopCount(peones & CasillasB);
    if (alfiles) return -PEON_COLOR_ALFIL * PopCount(peones & CasillasN);
    return 0;
}

template <bool blanco>
int Torres(const CPosicion& pos) {
    using L = Lado<blanco>;
    const Bitboard torres = L::Mias(pos, L::TORRE);
    const Bitboard mios = L::Mias(pos, L::PEON), suyos = pos.bitboardPieza[L::PEON_ENEMIGO];
    int v = 0;
    for (Bitboard b = torres; b; b &= b - 1) {
        const int q = MSB(b);
        v += T_TORRE[L::Rel(q)] + puntMovTorre[pos.MovilidadTorre(q)];
        const Bitboard columna = MaskCol[q & 7];
        if (mios & columna) continue;
        if (suyos & columna) {
            v += TORRE_SEMIABIERTA;
        } else {
            v += TORRE_ABIERTA;
            if (torres & L::Detras(q)) v += TORRES_DOBLADAS;
        }
    }
    return v;
}

// An outpost: a square of AVANZADO that no enemy pawn can attack any more,
// worth twice as much when an own pawn defends it.
template <bool blanco>
int Avanzado(const CPosicion& pos, const CEntradaPHash& e, int q, int extra) {
    using L = Lado<blanco>;
    const int bono = AVANZADO[L::Rel(q)];
    if (bono == 0 || (pos.bitboardPieza[L::PEON_ENEMIGO] & L::Outpost(q))) return 0;
    return (bono + extra) * ((L::AtaquesPeones(e) & Mask[q]) ? 2 : 1);
}

template <bool blanco>
int Menores(const CPosicion& pos, const CEntradaPHash& e) {
    using L = Lado<blanco>;
    int v = 0;
    // Bishops count the squares they reach that hold no own man and that no
    // enemy pawn attacks.
    const Bitboard libres = ~L::Ocupacion(pos) & ~L::AtaquesPeonesEnemigos(e);
    for (Bitboard b = L::Mias(pos, L::ALFIL); b; b &= b - 1) {
        const int q = MSB(b);
        v += Avanzado<blanco>(pos, e, q, 0) + T_ALFIL[L::Rel(q)] +
             MOVILIDAD_ALFIL * PopCount(pos.AtAlfil(q) & libres);
    }
    for (Bitboard b = L::Mias(pos, L::CABALLO); b; b &= b - 1) {
        const int q = MSB(b);
        v += Avanzado<blanco>(pos, e, q, CABALLO_AVANZADO) + T_CABALLO[L::Rel(q)];
    }
    return v;
}

template <bool blanco>
int Damas(const CPosicion& pos) {
    using L = Lado<blanco>;
    int v = 0;
    for (Bitboard b = L::Mias(pos, L::DAMA); b; b &= b - 1) v += T_DAMA[L::Rel(MSB(b))];
    return v;
}

template <bool blanco>
int Piezas(const CPosicion& pos, const CEntradaPHash& e) {
    return Torres<blanco>(pos) + Menores<blanco>(pos, e) + Damas<blanco>(pos);
}

}  // namespace

int EvalTorresSeptima(const CPosicion& pos) {
    return TorresSeptima<true>(pos) - TorresSeptima<false>(pos);
}

int EvalAlfilesAtrapados(const CPosicion& pos) {
    return AlfilAtrapado<true>(pos) - AlfilAtrapado<false>(pos);
}

int EvalAlfiles(const CPosicion& pos) {
    return Alfiles<true>(pos) - Alfiles<false>(pos);
}

int EvalPiezas(const CPosicion& pos, const CEntradaPHash& e) {
    return Piezas<true>(pos, e) - Piezas<false>(pos, e);
}
