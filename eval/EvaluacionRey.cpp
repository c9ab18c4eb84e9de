// The kings: placement, castling, the pawn shield in front and, with the kings
// on distant files, the own pawns storming the enemy king's files.
#include <cstdlib>

#include "eval/Evaluacion.h"
#include "eval/EvaluacionLado.h"
#include "eval/EvaluacionTerminos.h"

using namespace pesos;

namespace {

template <bool blanco>
int Seguridad(const CPosicion& pos, const CEntradaPHash& e, bool final) {
    using L = Lado<blanco>;
    const int k = L::Rey(pos);
    const int i = (k & 7) + 1;  // the king's file in the pawn summary
    const int r = L::FilaRel(k);
    int v;
    if (pos.enroques & L::ENROCADO_CORTO)
        v = REY_ENROCADO_CORTO;
    else if (pos.enroques & L::ENROCADO_LARGO)
        v = REY_ENROCADO_LARGO;
    else if (k == pos.reyInicial[L::INDICE])
        v = 0;
    else
        v = L::Cuenta(e, i) ? REY_MOVIDO_CON_PEON : REY_MOVIDO_SIN_PEON;
    if (final) return v;

    // The shield: the rearmost own pawn of each of the three files, nothing
    // for one right in front, less the further it has gone.
    for (int j = i - 1; j <= i + 1; j++) {
        const int p = L::FilaAtras(e, j);
        if (L::Cuenta(e, j) && p < r)
            v += (j == i ? ESCUDO_COLUMNA : ESCUDO_VECINA) * (p - r + 1);
        else
            v -= ESCUDO_FALTA;
    }

    const int g = (L::ReyEnemigo(pos) & 7) + 1;
    if (std::abs(g - i) <= 2) return v;
    for (int j = g - 1; j <= g + 1; j++) {
        v += ATAQUE_FILA * (6 - L::FilaAtras(e, j));
        if (L::Cuenta(e, j) == 0) v += j == g ? ATAQUE_COLUMNA_ABIERTA : ATAQUE_VECINA_ABIERTA;
    }
    return v;
}

template <bool blanco>
int Rey(const CPosicion& pos, const CEntradaPHash& e, bool final) {
    using L = Lado<blanco>;
    const int32_t* tabla = final ? T_REY_FINALES : T_REY;
    return tabla[L::Rel(L::Rey(pos))] + Seguridad<blanco>(pos, e, final);
}

}  // namespace

int EvalSeguridadB(const CPosicion& pos, const CEntradaPHash& e, bool final) {
    return Seguridad<true>(pos, e, final);
}

int EvalSeguridadN(const CPosicion& pos, const CEntradaPHash& e, bool final) {
    return Seguridad<false>(pos, e, final);
}

int EvalReyes(const CPosicion& pos, const CEntradaPHash& e, bool final) {
    return Rey<true>(pos, e, final) - Rey<false>(pos, e, final);
}
