// Validation of move words that come from outside the generator (the hash table,
// the expected reply, protocol text) and the counting of legal moves.
#include <iostream>

#include "base/Config.h"
#include "board/PosicionPalabras.h"

bool CPosicion::MovedorEnJaque() {
    turno ^= 1;
    const bool atacado = EnJaque();
    turno ^= 1;
    return atacado;
}

bool CPosicion::ProbarMov(const CMove* lista, int i) {
    Hacer(lista, i);
    const bool legal = !MovedorEnJaque();
    Deshacer();
    return legal;
}

namespace {

bool EsPromocionDe(int promocion, bool blanca) {
    return blanca ? (promocion == DAMA_B || promocion == TORRE_B || promocion == ALFIL_B ||
                     promocion == CABALLO_B)
                  : (promocion == DAMA_N || promocion == TORRE_N || promocion == ALFIL_N ||
                     promocion == CABALLO_N);
}

}  // namespace

// Cheap enough for every hash probe. Besides the path and target it insists on
// every field that making and unmaking the word read, so that a word stored for
// another position with the same key can never make Hacer and Deshacer disagree
// with the board: the mover's colour, the victim's colour, an empty captured field
// for pushes and castling, a promotion exactly on the last rank, the en-passant
// flag exactly for en passant, and the castling king's exact squares.
bool CPosicion::MovValido(CMove m) const {
    const int desde = Origen(m), hasta = Destino(m);
    const int p = tablero[desde];
    if (p != PiezaMovida(m) || p == VACIA) return false;
    const bool blanca = EsBlanca(p);
    if (ColorTurno(blanca) != turno) return false;
    const int capturada = PiezaCapturada(m);
    const int promocion = PiezaPromocion(m);
    const int enroque = TipoEnroque(m);
    const bool alPasoMarcado = EsAlPaso(m);
    const Bitboard ocupadas = ocupB | ocupN;

    // Captured field equals the man on the target, an enemy and not a king.
    auto pruebaFinal = [&] {
        if (capturada != tablero[hasta]) return false;
        if (capturada == REY_B || capturada == REY_N) return false;
        return capturada == VACIA || EsBlanca(capturada) != blanca;
    };

    if (p == PEON_B || p == PEON_N) {
        if (enroque != 0) return false;
        const bool ultimaFila = blanca ? hasta < 8 : hasta >= 56;
        if (ultimaFila ? !EsPromocionDe(promocion, blanca) : promocion != 0) return false;
        const int adelante = blanca ? -8 : 8;  // square offset of one step forward
        const int dist = desde > hasta ? desde - hasta : hasta - desde;
        if (dist == 8) {
            if (hasta != desde + adelante) return false;
            return capturada == VACIA && !alPasoMarcado && tablero[hasta] == VACIA;
        }
        if (dist == 16) {
            if (hasta != desde + 2 * adelante) return false;
            return capturada == VACIA && !alPasoMarcado && tablero[hasta - adelante] == VACIA &&
                   tablero[hasta] == VACIA;
        }
        if (capturada == VACIA) return false;
        if (tablero[hasta] != VACIA) return !alPasoMarcado && pruebaFinal();
        const int peonRival = blanca ? PEON_N : PEON_B;
        return alPasoMarcado && capturada == peonRival && alPaso == hasta &&
               tablero[hasta - adelante] == peonRival;
    }

    if (promocion != 0 || alPasoMarcado) return false;
    switch (p) {
        case CABALLO_B:
        case CABALLO_N:
            return enroque == 0 && pruebaFinal();
        case REY_B:
        case REY_N:
            break;
        default:  // rooks, queens, bishops
            if (enroque != 0 || (entre[desde][hasta] & ocupadas)) return false;
            return pruebaFinal();
    }
    if (enroque == 0) return pruebaFinal();
    if (enroque == 3 || capturada != VACIA) return false;

    // Castling: index 0 White O-O, 1 White O-O-O, 2 Black O-O, 3 Black O-O-O.
    const int x = (blanca ? 0 : 2) + (enroque == 2 ? 1 : 0);
    static constexpr int DERECHO[4] = {DERECHO_ECB, DERECHO_ELB, DERECHO_ECN, DERECHO_ELN};
    if (!(enroques & DERECHO[x])) return false;
    if (desde != reyInicial[IdxCuenta(blanca)] || hasta != DESTINO_REY_ENROQUE[x]) return false;
    const int atacante = ColorTurno(!blanca);
    if (CConfig::variante == 1) {
        const Bitboard vacias[4] = {MaskVaciasECB, MaskVaciasELB, MaskVaciasECN, MaskVaciasELN};
        const Bitboard salto[4] = {MaskSaltoECB, MaskSaltoELB, MaskSaltoECN, MaskSaltoELN};
        if (ocupadas & vacias[x]) return false;
        for (Bitboard b = salto[x]; b;)
            if (EsAtacado(generacion::Menor(b), atacante)) return false;
        return true;
    }
    // Standard squares: f, g (king side) or b, c, d (queen side) empty; the king's
    // path f, g or c, d safe.
    const int base = blanca ? 56 : 0;
    if (enroque == 1)
        return tablero[base + 5] == VACIA && tablero[base + 6] == VACIA &&
               !EsAtacado(base + 5, atacante) && !EsAtacado(base + 6, atacante);
    return tablero[base + 1] == VACIA && tablero[base + 2] == VACIA && tablero[base + 3] == VACIA &&
           !EsAtacado(base + 2, atacante) && !EsAtacado(base + 3, atacante);
}

bool CPosicion::MovValidoLento(CMove m) {
    if (m == NO_MOV) return false;
    CMove lista[MAX_MOVS_LISTA];
    const int n = GenerarMovimientos(lista);
    for (int i = 0; i < n; i++) {
        if (lista[i] == m) return ProbarMov(lista, i);
    }
    return false;
}

int CPosicion::ContarMovsLegales() {
    CMove lista[MAX_MOVS_LISTA];
    const int n = GenerarMovimientos(lista);
    int ultimo = 0;
    return ContarMovsLegales(lista, n, ultimo);
}

int CPosicion::ContarMovsLegales(CMove* lista, int n, int& ultimo) {
    int cuenta = 0;
    for (int i = 0; i < n; i++) {
        if (ProbarMov(lista, i)) {
            cuenta++;
            ultimo = i;
        }
    }
    return cuenta;
}

void CPosicion::DatosMov(CMove m) const {
    std::cout << "Origen:    " << Origen(m) << std::endl;
    std::cout << "Destino:   " << Destino(m) << std::endl;
    std::cout << "Pieza:     " << PiezaMovida(m) << std::endl;
    std::cout << "Captura:   " << PiezaCapturada(m) << std::endl;
    std::cout << "Promocion: " << PiezaPromocion(m) << std::endl;
    std::cout << "Enroque:   " << TipoEnroque(m) << std::endl;
    std::cout << "AlPaso:    " << (EsAlPaso(m) ? 1 : 0) << std::endl;
    std::cout << "MovDobleP: " << (EsPasoDoble(m) ? 1 : 0) << std::endl;
}
