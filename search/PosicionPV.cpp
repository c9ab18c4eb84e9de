// The principal-variation table: the search's update and the text of the line,
// the variation followed by what the transposition table holds behind it.
#include <algorithm>
#include <string>

#include "board/Posicion.h"
#include "search/Busqueda.h"
#include "search/Hash.h"

void CPosicion::ActualizarPV(int ply, CMove m) {
    CMove* fila = pv.movs[ply];
    const CMove* hija = pv.movs[ply + 1];
    fila[ply] = m;
    for (int i = ply + 1; i < pv.longitud[ply + 1]; i++) fila[i] = hija[i];
    pv.longitud[ply] = pv.longitud[ply + 1];
}

void CPosicion::MostrarPV(std::string& texto, int modo) {
    pv.Escribir(*this, texto, modo);
}

void CPV::Escribir(CPosicion& pos, std::string& texto, int modo) const {
    texto.clear();
    if (modo != 0 && modo != 1) return;
    // Row 1 holds moves 1 .. L - 1; a length beyond the row is read as the row.
    const int L = std::min(longitud[1], MAX_PLY);
    const int inicio = pos.numHistoria;
    int hechas = 0;
    bool entera = true;
    for (int i = 1; i < L; i++) {
        const CMove m = movs[1][i];
        // The table is the search's, but one word that does not fit the board
        // would corrupt it when made: the text stops there.
        if (!CTablaHash::MovJugable(pos, m)) {
            entera = false;
            break;
        }
        if (modo == 0) {
            const int numero = pos.PliesPartida() / 2 + 1;
            if (pos.turno == 1)
                texto += std::to_string(numero) + ". ";
            else if (i == 1)
                texto += std::to_string(numero) + ". ... ";
            texto += pos.Mov2San(m);
        } else {
            texto += pos.Mov2Coord(m);
        }
        texto += ' ';
        const CMove uno[1] = {m};
        pos.Hacer(uno, 0);
        hechas++;
    }
    if (entera)
        tablaHash.ObtenerPV(pos, busqueda.profIteracion + 1, texto, modo == 0 ? 1 : 0,
                            modo == 0 ? 0 : 1, inicio);
    while (hechas-- > 0) pos.Deshacer();
}
