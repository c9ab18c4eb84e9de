// Draw recognition (material, repetitions) and the board drawn as text.
#include <algorithm>
#include <cstring>

#include "base/Config.h"
#include "base/Consola.h"
#include "board/Casillas.h"
#include "board/Posicion.h"

bool CPosicion::TablasInsuficienciaMaterial() const {
    const int hombres = numPeones[0] + numPeones[1] + numPiezas[0] + numPiezas[1];
    if (hombres == 2) return true;
    const Bitboard menores = bitboardPieza[CABALLO_B] | bitboardPieza[CABALLO_N] |
                             bitboardPieza[ALFIL_B] | bitboardPieza[ALFIL_N];
    return hombres == 3 && PopCount(menores) == 1;
}

void CPosicion::ConteoRepeticiones(int ply, int* arbol, int* partida) const {
    *arbol = ply != 0 ? 1 : 0;
    *partida = ply != 0 ? 0 : 1;
    const int n = numHistoria;
    // No further back than the last capture or pawn move, nor before the start of
    // this game line (the records before a set-up hold no positions of it).
    const int limite = std::max(n - regla50, inicioHistoria);
    for (int i = n - 2; i >= 0 && i >= limite; i -= 2) {
        if (historiaJugadas[i].clave != clave) continue;
        if (i > n - ply + 1)
            ++*arbol;
        else
            ++*partida;
    }
}

// Files a side may still castle with are marked "#".
static void MostrarColumnas(const CPosicion& pos, int rey, const int torres[2], int corto,
                            int largo) {
    const int derechos = pos.enroques;
    for (int f = 0; f < 8; f++) {
        const bool marca = (rey >= 0 && (rey & 7) == f && (derechos & (corto | largo))) ||
                           (torres[1] >= 0 && (torres[1] & 7) == f && (derechos & corto)) ||
                           (torres[0] >= 0 && (torres[0] & 7) == f && (derechos & largo));
        if (marca)
            consola->Mostrar("#");
        else
            consola->Mostrar("%c", 'a' + f);
        consola->Mostrar("   ");
    }
}

void CPosicion::MostrarTablero() const {
    static const char* const regla = "   +---+---+---+---+---+---+---+---+";
    consola->Mostrar("\n     ");
    MostrarColumnas(*this, reyInicial[IdxCuenta(false)], torreInicialN, DERECHO_ECN, DERECHO_ELN);
    consola->Mostrar("\n%s\n", regla);
    for (int s = 0; s < 64; s++) {
        const int fila = s >> 3, col = s & 7, c = tablero[s];
        if (col == 0) consola->Mostrar(" %d |", 8 - fila);
        if (c != VACIA && EsBlanca(c))
            consola->Mostrar(" %c |", CConfig::letrasIdioma[c]);
        else if (c != VACIA)
            consola->Mostrar("=%c=|", CConfig::letrasIdioma[c]);
        else if ((fila + col) & 1)
            consola->Mostrar(" . |");
        else
            consola->Mostrar("   |");
        if (col == 7) {
            consola->Mostrar(" %d", 8 - fila);
            if ((fila == 1 && turno == 0) || (fila == 6 && turno == 1)) consola->Mostrar("   #");
            consola->Mostrar("\n%s\n", regla);
        }
    }
    consola->Mostrar("     ");
    MostrarColumnas(*this, reyInicial[IdxCuenta(true)], torreInicialB, DERECHO_ECB, DERECHO_ELB);
    consola->Mostrar("\n\n");
}

void CPosicion::Casilla2Cad(int casilla, char* buf) const {
    std::memset(buf, 0, 4);
    buf[0] = LetraColumna(casilla);
    buf[1] = DigitoFila(casilla);
}

bool CPosicion::ChequearErroresTablero(bool) const {
    return false;
}

CMove CPosicion::Char2Mov(const char* texto) const {
    int t[4] = {};
    // A short text stops at its end instead of reading past it.
    for (int i = 0; i < 4 && texto[i] != '\0'; i++) t[i] = static_cast<unsigned char>(texto[i]);
    const int desde = t[0] + 12 * t[1] - 659, hasta = t[2] + 12 * t[3] - 659;
    // Numbers outside 0..255 would spill into the neighbouring fields; the piece
    // field is filled only for a to-number that names a square of the board array.
    const CMove pieza = (hasta >= 0 && hasta < 64) ? static_cast<CMove>(tablero[hasta]) : 0;
    return (static_cast<CMove>(desde) & 0xFF) | ((static_cast<CMove>(hasta) & 0xFF) << 8) |
           (pieza << 16);
}
