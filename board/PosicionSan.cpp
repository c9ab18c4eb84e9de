// Standard Algebraic Notation, the move text for people and for the WinBoard
// interface. Both directions make and take back moves on the position itself and
// leave it as they found it, but for the generator count.

#include "base/Config.h"
#include "board/Casillas.h"
#include "board/Posicion.h"

std::string CPosicion::Mov2San(CMove m) {
    if (m == NO_MOV) return "xxxx";
    const int desde = Origen(m), hasta = Destino(m);
    const int pieza = tablero[desde];
    const std::string destino = TextoCasilla(hasta);
    const char columna = LetraColumna(desde);
    std::string texto;

    if (pieza == PEON_B || pieza == PEON_N) {
        const bool captura = EsAlPaso(m) || tablero[hasta] != VACIA;
        if (captura) texto = std::string(1, columna) + "x";
        texto += destino;
        if (PiezaPromocion(m) != 0) {
            texto += '=';
            texto += CConfig::letrasIdioma[PiezaPromocion(m)];
        }
    } else if (TipoEnroque(m) != 0) {
        texto = TipoEnroque(m) == 1 ? "O-O" : "O-O-O";
    } else {
        // Disambiguation by the other legal like men (same code) that reach the
        // same square: the file when none of them stands on the mover's file, else
        // the rank when none stands on its rank, else both.
        CMove lista[MAX_MOVS_LISTA];
        const int n = GenerarMovimientos(lista);
        bool otro = false, mismaColumna = false, mismaFila = false;
        for (int i = 0; i < n; i++) {
            const int f = Origen(lista[i]);
            if (Destino(lista[i]) != hasta || f == desde || tablero[f] != pieza) continue;
            if (!ProbarMov(lista, i)) continue;
            otro = true;
            mismaColumna |= f % 8 == desde % 8;
            mismaFila |= f / 8 == desde / 8;
        }
        const char fila = DigitoFila(desde);
        texto = CConfig::letrasIdioma[pieza];
        if (otro) {
            if (!mismaColumna) {
                texto += columna;
            } else if (!mismaFila) {
                texto += fila;
            } else {
                texto += columna;
                texto += fila;
            }
        }
        if (tablero[hasta] != VACIA) texto += 'x';
        texto += destino;
    }

    const CMove uno[1] = {m};
    Hacer(uno, 0);
    if (MovedorEnJaque()) {
        Deshacer();
        return "xxxx";
    }
    if (EnJaque()) {
        CMove respuestas[MAX_MOVS_LISTA];
        GenerarEvasionesJaque(respuestas);
        const int n = numMovs;
        bool hayRespuesta = false;
        for (int i = 0; i < n && !hayRespuesta; i++) hayRespuesta = ProbarMov(respuestas, i);
        texto += hayRespuesta ? '+' : '#';
    }
    Deshacer();
    return texto;
}

bool CPosicion::ChequearSAN(const char* texto, CMove* resultado) {
    CMove lista[MAX_MOVS_LISTA];
    const int n = GenerarMovimientos(lista);
    for (int i = 0; i < n; i++) {
        if (Mov2San(lista[i]) == texto && ProbarMov(lista, i)) {
            *resultado = lista[i];
            return true;
        }
    }
    return false;
}
