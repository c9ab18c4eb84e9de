// Making and taking back moves. Everything derived from the board is updated from
// the move's own squares; what cannot be reversed cheaply (en-passant square,
// castling word, fifty-move counter, keys, rotated occupancies) is saved in the
// undo record and restored from it.
//
// Castling moves king and rook between the position's own start squares and the
// fixed targets in every variant, so the squares a castling was made with are the
// ones it is taken back with, whatever the variant setting says in between.

#include "board/PosicionHacer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Last, so that it covers this file's own functions only.
#include "board/SinVectorizar.h"

#ifdef ZELVAR_CHECKS
namespace detalle_hacer {

[[noreturn]] void AbortarHacer(const char* donde, const char* que) {
    std::fprintf(stderr, "%s: %s\n", donde, que);
    std::abort();
}

void ExigirIntegridad(const CPosicion& pos, const char* donde) {
    std::string diferencia;
    if (!pos.ComprobarIntegridadTablero(&diferencia))
        AbortarHacer(donde, ("position inconsistent: " + diferencia).c_str());
}

}  // namespace detalle_hacer
#endif

void CPosicion::Hacer(const CMove* lista, int i) {
    HacerMov(lista[i]);
}

void CPosicion::Deshacer() {
    DeshacerMov();
}

void CPosicion::HacerHash(const CMove* lista, int i) {
    using namespace detalle_hacer;
    const CMove m = lista[i];
    const int o = Origen(m), d = Destino(m);
    const int promo = PiezaPromocion(m);
    const int tipoEnroque = TipoEnroque(m);
    const int P = tablero[o];
    const int v = tablero[d];
    const bool blanco = (P & 1) != 0;

    historiaJugadas[numHistoria].clave = clave;
    uint64_t k = ~clave;
    const int derechosAntes = (enroques >> 4) & 15;
    const int derechosDespues =
        (enroques & MaskDerechosEnroque[o] & MaskDerechosEnroque[d]) >> 4 & 15;
    if (derechosAntes != derechosDespues)
        k ^= claveEnroque[derechosAntes] ^ claveEnroque[derechosDespues];
    k ^= claveAlPaso[alPaso];
    if (!tipoEnroque && !EsAlPaso(m) && v != VACIA) k ^= claveZobrist[v][d];

    if (tipoEnroque) {
        const int x = IndiceEnroque(blanco, tipoEnroque);
        const int torre = blanco ? TORRE_B : TORRE_N;
        const int r = TorreDeEnroque(*this, x);
        const int rt = DESTINO_TORRE_ENROQUE[x], kt = DESTINO_REY_ENROQUE[x];
        k ^= claveZobrist[torre][r] ^ claveZobrist[torre][rt] ^ claveZobrist[P][o] ^
             claveZobrist[P][kt];
    } else if (promo) {
        k ^= claveZobrist[P][o] ^ claveZobrist[promo][d];
    } else {
        k ^= claveZobrist[P][o] ^ claveZobrist[P][d];
        if (EsAlPaso(m)) {
            const int s = blanco ? d + 8 : d - 8;
            k ^= claveZobrist[blanco ? PEON_N : PEON_B][s];
        } else if (EsPeon(P) && (d == o - 16 || d == o + 16)) {
            if (LadosCasilla[d] & bitboardPieza[blanco ? PEON_N : PEON_B])
                k ^= claveAlPaso[(o + d) / 2];
        }
    }
    clave = k;
}
