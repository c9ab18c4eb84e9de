// Development in standard chess: blocked centre pawns and the queen out early.
#include "base/Config.h"
#include "eval/Evaluacion.h"
#include "eval/EvaluacionLado.h"

using namespace pesos;

namespace {

// Relative squares of the patterns.
constexpr int C2 = 50, D2 = 51, E2 = 52, C3 = 42, D3 = 43, E3 = 44, D4 = 35, D5 = 27;

template <bool blanco>
int Desarrollo(const CPosicion& pos) {
    using L = Lado<blanco>;
    // Fischer random and no-castling games start elsewhere.
    if (CConfig::variante != 0) return 0;
    const auto en = [&](int rel) { return pos.tablero[L::Rel(rel)]; };
    int v = 0;
    if (en(D2) == L::PEON && en(D3) != VACIA) v -= PEON_BLOQUEADO;
    if (en(E2) == L::PEON && en(E3) != VACIA) v -= PEON_BLOQUEADO;
    if (en(C2) == L::PEON && en(C3) == L::CABALLO && en(D4) == L::PEON && en(D5) == L::PEON_ENEMIGO)
        v -= CABALLO_BLOQUEADO;
    // Of two queens the one on the lowest relative square, so that Black's
    // choice mirrors White's.
    const Bitboard damas = L::RelBB(L::Mias(pos, L::DAMA));
    if (damas) v += DESAR_DAMA[MSB(damas)];
    return v;
}

}  // namespace

int EvalDesarrolloB(const CPosicion& pos) {
    return Desarrollo<true>(pos);
}

int EvalDesarrolloN(const CPosicion& pos) {
    return Desarrollo<false>(pos);
}
