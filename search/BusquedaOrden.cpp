// Move ordering: every generated move gets one score, and the best-first pick
// takes them in that order. The hash move and the previous iteration's variation
// come first, then captures that do not lose material, the killers, the quiet
// moves by their history, and last the losing captures.
#include <algorithm>

#include "search/Busqueda.h"

namespace {

constexpr CMove MOV_CAPTURA_O_PROMOCION = 0xFF0000;

}  // namespace

void CBusqueda::OrdenarMov(CMove* moves, int* scores, int* exchange, int count, CMove hashMove,
                           int ply) {
    const CPosicion& p = *posicion;
    // The node lies on the previous variation only when it holds that line's move
    // of its ply; once a node lacks it, the rest of the root search is off it.
    const bool enPV = siguiendoPV;
    siguiendoPV = false;
    const int colorSEE = ColorSEE(p.turno == ColorTurno(true));
    const CMove movPV = p.pv.movs[1][ply];
    const CMove k1 = p.killers1[ply], k2 = p.killers2[ply];
    const bool porNodos = ply == 1 && profIteracion > 1;

    for (int i = 0; i < count; i++) {
        const CMove m = moves[i];
        int s = 0;
        exchange[i] = 0;
        if (m & MOV_CAPTURA_O_PROMOCION) {
            const int x = p.SEE(colorSEE, Destino(m), Origen(m), PiezaPromocion(m));
            exchange[i] = x;
            s = x < 0 ? x : x + ORDENADO_CAPTURA_GANADORA;
        }
        const int historiaYKiller =
            p.tablaHistoria[p.tablero[Origen(m)]][Destino(m)] + (m == k1   ? KILLER1
                                                                 : m == k2 ? KILLER2
                                                                           : 0);
        if (enPV) {
            if (m == movPV) {
                s += MEJOR_ORDENADO;
                siguiendoPV = true;
            }
            if (m == hashMove)
                s += MEJOR_ORDENADO;
            else if (porNodos)
                s += static_cast<int>(std::min<uint64_t>(nodosRaiz[i] / 100, MAX_HISTORIA));
            else
                s += historiaYKiller;
        } else {
            if (m == hashMove) s += MEJOR_ORDENADO;
            s += historiaYKiller;
        }
        scores[i] = s;
    }
}

// The lowest index wins among equal scores, so ties keep the generation order.
CMove CBusqueda::SiguienteMov(int& index, CMove* moves, int* scores, int count) {
    index = TOMADO;
    int best = TOMADO;
    for (int i = 0; i < count; i++) {
        if (scores[i] > best) {
            index = i;
            best = scores[i];
        }
    }
    if (index == TOMADO) return NO_MOV;
    scores[index] = TOMADO;
    return moves[index];
}
