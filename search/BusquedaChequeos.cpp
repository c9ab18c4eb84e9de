// The checks a running search makes between nodes: the input poll and the clock,
// every few thousand nodes; and whether a lost position may be resigned.
#include "base/Config.h"
#include "base/Consola.h"
#include "eval/Estadisticas.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"

bool CBusqueda::ChequeoFinTiempo() {
    // Once stopped, the search unwinds without reading on: lines still waiting
    // belong to the driver's loop, after the answer.
    if (abortar) return true;
    if (estadisticas.nodos <= estadisticas.proximoChequeo) return false;
    if (fuentes.sondearEntrada() && abortar) return true;
    estadisticas.proximoChequeo +=
        estado == ESTADO_PONDER ? INC_NODOS_CONTROL_PONDER : INC_NODOS_CONTROL;

    // The clock governs only a search by the clock, from iteration 3 on, and
    // never while pondering.
    if (profIteracion <= 2 || controlTiempo.tiempoAsignado == 0 || !PorReloj() ||
        estado == ESTADO_PONDER)
        return false;
    if (fuentes.reloj() - tiempoInicio < controlTiempo.tiempoAsignado) return false;

    // Out of time while the root fails low: the budget may double, once.
    if (extensionPermitida && falloBajo) {
        consola->EscribirLog(
            "Intento extender el tiempo de b\xfa"
            "squeda\n");
        consola->EscribirLog("Tiempo usado: %ld\n",
                             static_cast<long>(fuentes.reloj() - tiempoInicio));
        consola->EscribirLog("Tiempo disponible: %lu\n",
                             static_cast<unsigned long>(controlTiempo.tiempoRestante -
                                                        (fuentes.reloj() - tiempoInicio)));
        if (controlTiempo.ExtenderTiempo()) {
            extensionPermitida = false;
            consola->EscribirLog(
                "Nuevo tiempo de b\xfa"
                "squeda: %lu\n",
                static_cast<unsigned long>(controlTiempo.tiempoAsignado));
            return false;
        }
        consola->EscribirLog(
            "Tiempo de b\xfa"
            "squeda no extendido. B\xfa"
            "squeda terminada\n");
    }
    abortar = true;
    return true;
}

// Resign only a position the search sees as clearly lost but not mated by
// force, not in check, with the opponent left time to win it.
bool CBusqueda::ConvieneAbandonar() {
    return puntaje <= CConfig::puntAbandono && !posicion->EnJaque() &&
           controlTiempo.tiempoOponente >= 20000 && profIteracion > 5 && puntaje >= -UMBRAL_MATE;
}
