// The program's entry: build the tables, create the console and its first
// driver, and hand over to the console's loop. Nothing is printed before the
// first command.
#include "protocol/Zelvar.h"

#include "base/Consola.h"
#include "protocol/ProtocoloEx.h"

int main() {
    IniciarMotor();
    consola = new CConsola();
    consola->protocolo = new CProtocoloEx(consola);
    consola->protocoloActual = CConsola::PROTOCOLO_CONSOLA;
    consola->Nucleo();
}
