// Developer listings of the generators and of move lists, compared by eye. They
// write straight to standard output, so nothing of them reaches the log.
#include <iostream>

#include "board/Posicion.h"

namespace {

// Prints the legal moves of a list on one line, each followed by a blank.
void ListarLegales(CPosicion& pos, const CMove* lista, int n) {
    for (int i = 0; i < n; i++) {
        pos.Hacer(lista, i);
        if (!pos.MovedorEnJaque()) std::cout << pos.Mov2Coord(lista[i]) << ' ';
        pos.Deshacer();
    }
    std::cout << std::endl;
}

}  // namespace

void CPosicion::TesteoGeneradorMovimientos() {
    CMove lista[MAX_MOVS_LISTA];
    GenerarCapturas(lista);
    GenerarNoCapturas(lista);
    ListarLegales(*this, lista, numMovs);
}

void CPosicion::TesteoGenJaques() {
    CMove lista[MAX_MOVS_LISTA];
    numMovs = 0;
    GenerarNoCapturasJaque(lista);
    ListarLegales(*this, lista, numMovs);
}

void CPosicion::TesteoEscapesJaque() {
    CMove lista[MAX_MOVS_LISTA];
    GenerarEvasionesJaque(lista);
    ListarLegales(*this, lista, numMovs);
}

void CPosicion::MostrarHistoriaJugadas() const {
    for (int i = 0; i < numHistoria; i++) std::cout << Mov2Coord(historiaJugadas[i].mov) << ' ';
    std::cout << std::endl;
}

void CPosicion::MostrarListaMovOrden(const CMove* movs, const int* orden, int n) const {
    for (int i = 0; i < n; i++)
        std::cout << "movs[" << i << "] = " << Mov2Coord(movs[i]) << "ordenado = " << orden[i]
                  << std::endl;
}
