// Quiet direct checks: moves of queens, rooks, bishops and knights onto an empty
// square from which the moved man itself attacks the opponent's king. Pseudo-legal
// like the main generator; discovered checks, pawns and the king are not looked at.
#include "board/PosicionPalabras.h"

void CPosicion::GenerarNoCapturasJaque(CMove* lista) {
    int n = numMovs;
    const bool blancas = turno != 0;
    const int e = blancas ? reyN : reyB;
    const Bitboard vacias = ~(ocupB | ocupN);
    auto siguiente = [blancas](Bitboard& b) { return generacion::Siguiente(b, blancas); };
    // The mover is still counted on its origin while the target is tested; in a
    // position that arises in play that never hides a check.
    auto ataques = [this](int tipo, int s) -> Bitboard {
        switch (tipo) {
            case DAMA_B:
                return AtDama(s);
            case TORRE_B:
                return AtTorre(s);
            case ALFIL_B:
                return AtAlfil(s);
            default:
                return AtaquesCaballo[s];
        }
    };
    for (int tipo : {DAMA_B, TORRE_B, ALFIL_B, CABALLO_B}) {
        const int codigo = CodigoDe(tipo, blancas);
        Bitboard origenes = bitboardPieza[codigo];
        while (origenes) {
            const int f = siguiente(origenes);
            Bitboard destinos = ataques(tipo, f) & vacias;
            while (destinos) {
                const int t = siguiente(destinos);
                if (ataques(tipo, t) & Mask[e]) lista[n++] = CrearMov(f, t, tablero[f]);
            }
        }
    }
    numMovs = n;
}
