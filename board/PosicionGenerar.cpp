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
        const int f = Siguiente<ascendente>(origenes);
        Bitboard t = ataques(f) & objetivos;
        while (t) {
            const int d = Siguiente<ascendente>(t);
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

// A pawn set moved n ranks towards the side's promotion rank.
template <bool blancas>
constexpr Bitboard Avanzar(Bitboard b, int n) {
    return blancas ? b >> n : b << n;
}

// A side's pawn geometry: a square's step forward, its rank before promotion and
// its rank after one step from the start.
template <bool blancas>
struct Peones {
    static constexpr int codigo = CodigoDe(PEON_B, blancas);
    static constexpr int adelante = blancas ? -8 : 8;  // added to a square
    static constexpr Bitboard antesDeCoronar = blancas ? FILA_7 : FILA_2;
    static constexpr Bitboard trasUnPaso = blancas ? FILA_3 : FILA_6;
    static constexpr bool UltimaFila(int d) { return blancas ? d < 8 : d >= 56; }
};

template <bool blancas>
int Capturas(const CPosicion& p, CMove* lista) {
    using P = Peones<blancas>;
    int n = 0;
    const Bitboard vacias = ~p.Ocupadas();
    const Bitboard enemigas = blancas ? p.ocupN : p.ocupB;
    const Bitboard epMask = p.alPaso != SIN_AL_PASO ? Mask[p.alPaso] : 0;
    const int rey = blancas ? p.reyB : p.reyN;

    n = PiezasEnOrden<blancas, true>(p, lista, n, enemigas);
    Bitboard t = AtaquesRey[rey] & enemigas;  // the king's targets ascend for both
    while (t) {
        const int d = Menor(t);
        lista[n++] = CrearMov(rey, d, CodigoDe(REY_B, blancas), p.tablero[d]);
    }
    const Bitboard peones = p.bitboardPieza[P::codigo];
    t = Avanzar<blancas>(peones & P::antesDeCoronar, 8) & vacias;
    while (t) {
        const int d = Menor(t);
        for (int promo : PROMO_B)
            lista[n++] = CrearMov(d - P::adelante, d, P::codigo, 0, CodigoDe(promo, blancas));
    }
    // Targets of a capture towards the h file and towards the a file.
    t = (Avanzar<blancas>(peones & ~COL_H, blancas ? 7 : 9) |
         Avanzar<blancas>(peones & ~COL_A, blancas ? 9 : 7)) &
        (enemigas | epMask);
    while (t) {
        const int d = Siguiente<blancas>(t);
        // The pawn from the lower file first.
        const int desdes[2] = {(d & 7) != 0 ? d - P::adelante - 1 : -1,
                               (d & 7) != 7 ? d - P::adelante + 1 : -1};
        for (int f : desdes) {
            if (f < 0 || p.tablero[f] != P::codigo) continue;
            if (P::UltimaFila(d)) {
                for (int promo : PROMO_B)
                    lista[n++] = CrearMov(f, d, P::codigo, p.tablero[d], CodigoDe(promo, blancas));
            } else if (d == p.alPaso) {
                lista[n++] = CrearMov(f, d, P::codigo, CodigoDe(PEON_B, !blancas), 0, MOV_AL_PASO);
            } else {
                lista[n++] = CrearMov(f, d, P::codigo, p.tablero[d]);
            }
        }
    }
    return n;
}

// Castling word of a side without its from-square (the king's start square).
template <bool blancas>
struct Enroques {
    static constexpr int derechoCorto = blancas ? DERECHO_ECB : DERECHO_ECN;
    static constexpr int derechoLargo = blancas ? DERECHO_ELB : DERECHO_ELN;
    static constexpr CMove corto = blancas ? ECB : ECN;
    static constexpr CMove largo = blancas ? ELB : ELN;
};

template <bool blancas>
int NoCapturas(const CPosicion& p, CMove* lista, int n) {
    using P = Peones<blancas>;
    using E = Enroques<blancas>;
    const Bitboard ocupadas = p.Ocupadas();
    const Bitboard vacias = ~ocupadas;
    const int rey = blancas ? p.reyB : p.reyN;
    // The king's own square is not looked at: callers never come here in check.
    auto caminoLibre = [&](Bitboard vaciasPedidas, Bitboard salto) {
        if (ocupadas & vaciasPedidas) return false;
        while (salto)
            if (p.EsAtacado(Menor(salto), ColorTurno(!blancas))) return false;
        return true;
    };
    const int inicio = p.reyInicial[IdxCuenta(blancas)];
    if ((p.enroques & E::derechoCorto) &&
        caminoLibre(blancas ? MaskVaciasECB : MaskVaciasECN, blancas ? MaskSaltoECB : MaskSaltoECN))
        lista[n++] = inicio | E::corto;
    if ((p.enroques & E::derechoLargo) &&
        caminoLibre(blancas ? MaskVaciasELB : MaskVaciasELN, blancas ? MaskSaltoELB : MaskSaltoELN))
        lista[n++] = inicio | E::largo;

    n = PiezasEnOrden<blancas, false>(p, lista, n, vacias);
    Bitboard t = AtaquesRey[rey] & vacias;
    while (t) lista[n++] = CrearMov(rey, Menor(t), CodigoDe(REY_B, blancas), 0);
    // Pushes ascend for both colours.
    const Bitboard simples =
        Avanzar<blancas>(p.bitboardPieza[P::codigo] & ~P::antesDeCoronar, 8) & vacias;
    t = simples;
    while (t) {
        const int d = Menor(t);
        lista[n++] = CrearMov(d - P::adelante, d, P::codigo, 0);
    }
    t = Avanzar<blancas>(simples & P::trasUnPaso, 8) & vacias;
    while (t) {
        const int d = Menor(t);
        lista[n++] = CrearMov(d - 2 * P::adelante, d, P::codigo, 0, 0, MOV_PASO_DOBLE);
    }
    return n;
}

}  // namespace

void CPosicion::GenerarCapturas(CMove* lista) {
    numMovs = turno ? Capturas<true>(*this, lista) : Capturas<false>(*this, lista);
}

void CPosicion::GenerarNoCapturas(CMove* lista) {
    numMovs =
        turno ? NoCapturas<true>(*this, lista, numMovs) : NoCapturas<false>(*this, lista, numMovs);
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
