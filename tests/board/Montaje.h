// Positions set up from a board diagram without the FEN reader, for the tests and
// the make/unmake benchmark (no GoogleTest here).
#pragma once

#include <cstring>
#include <memory>

#include "board/Casillas.h"
#include "board/Posicion.h"

// Square number of a name such as "e4".
constexpr int Sq(const char* n) {
    return CasillaDeTexto(n);
}

inline int CodigoPieza(char c) {
    static const char* const letras = ".PpNnKkRrQqBb";
    const char* p = std::strchr(letras, c);
    return p != nullptr && c != '\0' ? static_cast<int>(p - letras) : -1;
}

// The positions are large; tests keep them on the heap.
inline std::unique_ptr<CPosicion> NuevaPosicion() {
    auto pos = std::make_unique<CPosicion>();
    pos->NuevaPartida();
    return pos;
}

// Sets up the board of a FEN placement field ("r3k2r/8/...") with the standard
// start squares, and makes every derived field and key agree with it.
inline void Montar(CPosicion& pos, const char* colocacion, int turno, int enroques = 0,
                   int alPaso = SIN_AL_PASO) {
    pos.NuevaPartida();
    for (int& c : pos.tablero) c = VACIA;
    int s = 0;
    for (const char* p = colocacion; *p != '\0'; p++) {
        if (*p == '/') continue;
        if (*p >= '1' && *p <= '8') {
            s += *p - '0';
            continue;
        }
        pos.tablero[s++] = CodigoPieza(*p);
    }
    pos.turno = turno;
    pos.enroques = enroques;
    pos.alPaso = alPaso;
    pos.regla50 = 0;
    pos.ResetearPiezasBitboards();
    pos.clave = pos.ComputarHash();
    pos.claveP = pos.ComputarPHash();
}
