// Coordinate notation, the move text of both engine protocols: e2e4, e7e8q, and
// Chess960 castling as O-O and O-O-O (WinBoard) or as the king taking its rook
// (UCI). Text from outside is matched against the generator's own words, never
// parsed into a word by itself.
#include <cstring>

#include "base/Config.h"
#include "board/Casillas.h"
#include "board/Posicion.h"

namespace {

// ASCII classes of our own: a byte of outside text may be negative as a char.
bool EsLetra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string CPosicion::Mov2Coord(CMove m) const {
    const int enroque = TipoEnroque(m);
    const int desde = Origen(m);
    int hasta = Destino(m);
    if (CConfig::variante == 1 && enroque != 0) {
        if (!CConfig::enroqueReyTomaTorre) return enroque == 1 ? "O-O" : "O-O-O";
        // Under UCI the king takes its own rook: "e1h1", and "g1h1" for a king
        // that stays on g1. A word without a rook start square keeps the king's.
        const int torre =
            (EsBlanca(PiezaMovida(m)) ? torreInicialB : torreInicialN)[enroque == 1 ? 1 : 0];
        if (torre >= 0) hasta = torre;
    }
    std::string texto = TextoCasilla(desde) + TextoCasilla(hasta);
    switch (PiezaPromocion(m)) {
        case 0:
            break;
        case CABALLO_B:
        case CABALLO_N:
            texto += 'n';
            break;
        case ALFIL_B:
        case ALFIL_N:
            texto += 'b';
            break;
        case TORRE_B:
        case TORRE_N:
            texto += 'r';
            break;
        default:
            texto += 'q';
            break;
    }
    return texto;
}

bool CPosicion::EsMovCoord(const char* s) const {
    if (EsLetra(s[0]) && EsDigito(s[1]) && EsLetra(s[2]) && EsDigito(s[3]))
        return s[4] == '\0' || (EsLetra(s[4]) && s[5] == '\0');
    if (CConfig::variante == 1) return std::strcmp(s, "O-O") == 0 || std::strcmp(s, "O-O-O") == 0;
    return false;
}

CMove CPosicion::Coord2Mov(const char* s) {
    if (!EsMovCoord(s)) return NO_MOV;
    CMove lista[MAX_MOVS_LISTA];
    const int n = GenerarMovimientos(lista);
    CMove resultado = NO_MOV;
    // The last legal match wins: an ordinary king step beats a castling word
    // with the same squares, which comes earlier in the list.
    for (int i = 0; i < n; i++) {
        if (Mov2Coord(lista[i]) == s && ProbarMov(lista, i)) resultado = lista[i];
    }
    return resultado;
}
