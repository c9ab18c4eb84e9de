// The search object: its one instance and its start-up values.
#include "search/Busqueda.h"

#include "search/Tiempo.h"

CBusqueda busqueda;

CBusqueda::CBusqueda() {
    tiempoInicio = CTiempo::Tiempo();
    posicion = &gPos;
    estado = ESTADO_INACTIVO;
    ponder = true;
    mostrarPensamiento = true;
}

// Until the search lands: the first legal move, or NO_MOV without one.
CMove CBusqueda::Pensar(CPosicion& pos) {
    CMove lista[MAX_MOVS_LISTA];
    const int n = pos.GenerarMovimientos(lista);
    for (int i = 0; i < n; i++)
        if (pos.ProbarMov(lista, i)) return mejorMov = lista[i];
    return mejorMov = NO_MOV;
}
