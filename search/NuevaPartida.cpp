/*
 * Applies a fresh start to two global objects, search and clock.
 */
#include "search/NuevaPartida.h"

#include "search/Busqueda.h"
#include "search/Tiempo.h"

void AvisarNuevaPartida(bool reiniciarReloj) {
    busqueda.resultado = 0;
    if (reiniciarReloj) controlTiempo.Resetear();
}
