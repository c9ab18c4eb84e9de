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
