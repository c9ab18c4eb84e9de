// The engine's shutdown, reached from every room; its start, IniciarMotor, is
// the drivers' (protocol/ZelvarInicio.cpp).
#include <cstdlib>

#include "base/Consola.h"

void CerrarMotor(int estado) {
    // The running driver may be on the stack below us (quit inside a search);
    // exit follows at once, so nothing touches it after the delete.
    delete consola;
    consola = nullptr;
    std::exit(estado);
}
