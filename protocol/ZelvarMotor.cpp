// Start-up tables and shutdown, shared by main and the test programs.
#include <cstdlib>

#include "board/Bitboards.h"
#include "base/Consola.h"
#include "protocol/Zelvar.h"
#include "eval/Evaluacion.h"

void IniciarMotor() {
    IniciarBitboards();
    CEval::IniciarMaterial();
}

void CerrarMotor(int estado) {
    // The running driver may be on the stack below us (quit inside a search);
    // exit follows at once, so nothing touches it after the delete.
    delete consola;
    consola = nullptr;
    std::exit(estado);
}
