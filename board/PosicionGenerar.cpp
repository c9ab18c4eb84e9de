// Pseudo-legal move generation: captures (with every promotion and en passant)
// and non-captures (castling, quiet moves, pawn pushes). Nothing here asks whether
// the mover's king stays safe; the callers make each move and test it.
//
// The order of the words is fixed, because move ordering ties, perft and divide
// listings and SAN disambiguation depend on it: White walks its sets from the a8
// side up (MSB), Black from the h1 side down (LSB), except where noted.
#include "board/PosicionPalabras.h"

namespace {

using namespace generacion;

// Castling without its from-square, which is the king's own start square.
constexpr CMove ECB = CrearMov(0, 62, REY_B, 0, 0, MOV_ENROQUE_CORTO);  // to g1
constexpr CMove ELB = CrearMov(0, 58, REY_B, 0, 0, MOV_ENROQUE_LARGO);  // to c1
constexpr CMove ECN = CrearMov(0, 6, REY_N, 0, 0, MOV_ENROQUE_CORTO);   // to g8
constexpr CMove ELN = CrearMov(0, 2, REY_N, 0, 0, MOV_ENROQUE_LARGO);   // to c8
static_assert(ECB == 0x4005F80 && ELB == 0x8005E80 && ECN == 0x4006180 && ELN == 0x8006080);

// One kind's men and their targets, walked in the side's scan order. Quiet
// targets are empty, so their captured field is 0 without reading the board.
template <bool ascendente, bool capturas, typename Ataques>
inline int Piezas(const CPosicion& p, CMove* lista, int n, int codigo, Bitboard objetivos,
                  Ataques ataques) {
    Bitboard origenes = p.bitboardPieza[codigo];
    while (origenes) {
        const int f = ascendente ? Menor(origenes) : Mayor(origenes);
        Bitboard t = ataques(f) & objetivos;
        while (t) {
            const int d = ascendente ? Menor(t) : Mayor(t);
            lista[n++] = CrearMov(f, d, codigo, capturas ? p.tablero[d] : 0);
        }
    }
    return n;
}

// The four kinds in generation order: knights, rooks, bishops, queens.
template <bool blancas, bool capturas>
inline int PiezasEnOrden(const CPosicion& p, CMove* lista, int n, Bitboard objetivos) {
    n = Piezas<blancas, capturas>(p, lista, n, CodigoDe(CABALLO_B, blancas), objetivos,
                                  [](int f) { return AtaquesCaballo[f]; });
    n = Piezas<blancas, capturas>(p, lista, n, CodigoDe(TORRE_B, blancas), objetivos,
                                  [&p](int f) { return p.AtTorre(f); });
    n = Piezas<blancas, capturas>(p, lista, n, CodigoDe(ALFIL_B, blancas), objetivos,
                                  [&p](int f) { return p.AtAlfil(f); });
    n = Piezas<blancas, capturas>(p, lista, n, CodigoDe(DAMA_B, blancas), objetivos,
                                  [&p](int f) { return p.AtDama(f); });
    return n;
}

}  // namespace

void CPosicion::GenerarCapturas(CMove* lista) {
    int n = 0;
    const Bitboard ocupadas = ocupB | ocupN;
    const Bitboard vacias = ~ocupadas;
    const Bitboard epMask = alPaso != SIN_AL_PASO ? Mask[alPaso] : 0;

    if (turno) {
        const Bitboard enemigas = ocupN;
        n = PiezasEnOrden<true, true>(*this, lista, n, enemigas);
        Bitboard t = AtaquesRey[reyB] & enemigas;
        while (t) {
            const int d = Menor(t);
            lista[n++] = CrearMov(reyB, d, REY_B, tablero[d]);
        }
        const Bitboard peones = bitboardPieza[PEON_B];
        t = ((peones & FILA_7) >> 8) & vacias;
        while (t) {
            const int d = Menor(t);
            for (int p : PROMO_B) lista[n++] = CrearMov(d + 8, d, PEON_B, 0, p);
        }
        t = (((peones & ~COL_H) >> 7) | ((peones & ~COL_A) >> 9)) & (enemigas | epMask);
        while (t) {
            const int d = Menor(t);
            const int desdes[2] = {(d & 7) != 0 ? d + 7 : -1, (d & 7) != 7 ? d + 9 : -1};
            for (int f : desdes) {
                if (f < 0 || tablero[f] != PEON_B) continue;
                if (d < 8) {
                    for (int p : PROMO_B) lista[n++] = CrearMov(f, d, PEON_B, tablero[d], p);
                } else if (d == alPaso) {
                    lista[n++] = CrearMov(f, d, PEON_B, PEON_N, 0, MOV_AL_PASO);
                } else {
                    lista[n++] = CrearMov(f, d, PEON_B, tablero[d]);
                }
            }
        }
    } else {
        const Bitboard enemigas = ocupB;
        n = PiezasEnOrden<false, true>(*this, lista, n, enemigas);
        Bitboard t = AtaquesRey[reyN] & enemigas;  // the king's targets ascend for both
        while (t) {
            const int d = Menor(t);
            lista[n++] = CrearMov(reyN, d, REY_N, tablero[d]);
        }
        const Bitboard peones = bitboardPieza[PEON_N];
        t = ((peones & FILA_2) << 8) & vacias;
        while (t) {
            const int d = Menor(t);
            for (int p : PROMO_N) lista[n++] = CrearMov(d - 8, d, PEON_N, 0, p);
        }
        t = (((peones & ~COL_H) << 9) | ((peones & ~COL_A) << 7)) & (enemigas | epMask);
        while (t) {
            const int d = Mayor(t);
            const int desdes[2] = {(d & 7) != 0 ? d - 9 : -1, (d & 7) != 7 ? d - 7 : -1};
            for (int f : desdes) {
                if (f < 0 || tablero[f] != PEON_N) continue;
                if (d >= 56) {
                    for (int p : PROMO_N) lista[n++] = CrearMov(f, d, PEON_N, tablero[d], p);
                } else if (d == alPaso) {
                    lista[n++] = CrearMov(f, d, PEON_N, PEON_B, 0, MOV_AL_PASO);
                } else {
                    lista[n++] = CrearMov(f, d, PEON_N, tablero[d]);
                }
            }
        }
    }
    numMovs = n;
}

void CPosicion::GenerarNoCapturas(CMove* lista) {
    int n = numMovs;
    const Bitboard ocupadas = ocupB | ocupN;
    const Bitboard vacias = ~ocupadas;
    // The king's own square is not looked at: callers never come here in check.
    auto caminoLibre = [&](Bitboard vaciasPedidas, Bitboard salto, int atacante) {
        if (ocupadas & vaciasPedidas) return false;
        while (salto)
            if (EsAtacado(Menor(salto), atacante)) return false;
        return true;
    };

    if (turno) {
        if ((enroques & DERECHO_ECB) && caminoLibre(MaskVaciasECB, MaskSaltoECB, ColorTurno(false)))
            lista[n++] = reyInicial[IdxCuenta(true)] | ECB;
        if ((enroques & DERECHO_ELB) && caminoLibre(MaskVaciasELB, MaskSaltoELB, ColorTurno(false)))
            lista[n++] = reyInicial[IdxCuenta(true)] | ELB;
        n = PiezasEnOrden<true, false>(*this, lista, n, vacias);
        Bitboard t = AtaquesRey[reyB] & vacias;
        while (t) lista[n++] = CrearMov(reyB, Menor(t), REY_B, 0);
        const Bitboard simples = ((bitboardPieza[PEON_B] & ~FILA_7) >> 8) & vacias;
        t = simples;
        while (t) {
            const int d = Menor(t);
            lista[n++] = CrearMov(d + 8, d, PEON_B, 0);
        }
        t = ((simples & FILA_3) >> 8) & vacias;
        while (t) {
            const int d = Menor(t);
            lista[n++] = CrearMov(d + 16, d, PEON_B, 0, 0, MOV_PASO_DOBLE);
        }
    } else {
        if ((enroques & DERECHO_ECN) && caminoLibre(MaskVaciasECN, MaskSaltoECN, ColorTurno(true)))
            lista[n++] = reyInicial[IdxCuenta(false)] | ECN;
        if ((enroques & DERECHO_ELN) && caminoLibre(MaskVaciasELN, MaskSaltoELN, ColorTurno(true)))
            lista[n++] = reyInicial[IdxCuenta(false)] | ELN;
        n = PiezasEnOrden<false, false>(*this, lista, n, vacias);
        Bitboard t = AtaquesRey[reyN] & vacias;
        while (t) lista[n++] = CrearMov(reyN, Menor(t), REY_N, 0);
        const Bitboard simples = ((bitboardPieza[PEON_N] & ~FILA_2) << 8) & vacias;
        t = simples;  // pushes ascend for both colours
        while (t) {
            const int d = Menor(t);
            lista[n++] = CrearMov(d - 8, d, PEON_N, 0);
        }
        t = ((simples & FILA_6) << 8) & vacias;
        while (t) {
            const int d = Menor(t);
            lista[n++] = CrearMov(d - 16, d, PEON_N, 0, 0, MOV_PASO_DOBLE);
        }
    }
    numMovs = n;
}

int CPosicion::GenerarMovimientos(CMove* lista, bool enJaque) {
    if (enJaque) {
        GenerarEvasionesJaque(lista);
    } else {
        GenerarCapturas(lista);
        GenerarNoCapturas(lista);
    }
    return numMovs;
}
