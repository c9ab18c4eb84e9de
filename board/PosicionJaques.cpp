// Quiet direct checks: moves of queens, rooks, bishops and knights onto an empty
// square from which the moved man itself attacks the opponent's king. Pseudo-legal
// like the main generator; discovered checks, pawns and the king are not looked at.
#include "board/PosicionPalabras.h"

namespace {

template <bool blancas>
int NoCapturasJaque(const CPosicion& pos, CMove* lista, int n) {
    const int e = blancas ? pos.reyN : pos.reyB;
    const Bitboard vacias = ~pos.Ocupadas();
    auto siguiente = [](Bitboard& b) { return generacion::Siguiente<blancas>(b); };
    // The mover is still counted on its origin while the target is tested; in a
    // position that arises in play that never hides a check.
    auto ataques = [&pos](int tipo, int s) -> Bitboard {
        switch (tipo) {
            case DAMA_B:
                return pos.AtDama(s);
            case TORRE_B:
                return pos.AtTorre(s);
            case ALFIL_B:
                return pos.AtAlfil(s);
            default:
                return AtaquesCaballo[s];
        }
    };
    for (int tipo : {DAMA_B, TORRE_B, ALFIL_B, CABALLO_B}) {
        const int codigo = CodigoDe(tipo, blancas);
        Bitboard origenes = pos.bitboardPieza[codigo];
        while (origenes) {
            const int f = siguiente(origenes);
            Bitboard destinos = ataques(tipo, f) & vacias;
            while (destinos) {
                const int t = siguiente(destinos);
                if (ataques(tipo, t) & Mask[e]) lista[n++] = CrearMov(f, t, pos.tablero[f]);
            }
        }
    }
    return n;
}

}  // namespace

void CPosicion::GenerarNoCapturasJaque(CMove* lista) {
    numMovs = turno ? NoCapturasJaque<true>(*this, lista, numMovs)
                    : NoCapturasJaque<false>(*this, lista, numMovs);
}
