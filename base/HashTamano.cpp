// The hash tables' allocation log lines and their fatal failure.
#include "base/HashTamano.h"

#include "base/Consola.h"

void AvisarTablaAlojada(const CFormaTabla& forma, uint32_t elementos) {
    if (consola != nullptr)
        consola->EscribirLog("Allocated %u %s entries = %u bytes\n",
                             forma.entradasPorElemento * elementos, forma.nombre,
                             forma.bytesPorElemento * elementos);
}

void FallarAlojamiento(const CFormaTabla& forma) {
    // The line has to go out before the next call, which deletes the console. That call ends in
    // std::exit, so this function keeps its declared promise never to return.
    if (consola != nullptr) consola->EscribirLog("%s", forma.lineaError);
    CerrarMotor(1);
}
