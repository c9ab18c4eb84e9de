// Start-up tables and the lower rooms' callbacks, shared by main and the test
// programs; the end of the engine is CerrarMotor (base/ZelvarMotor.cpp).
#include "base/Config.h"
#include "board/Bitboards.h"
#include "eval/Evaluacion.h"
#include "protocol/Zelvar.h"
#include "search/NuevaPartida.h"

void IniciarMotor() {
    IniciarBitboards();
    CEval::IniciarMaterial();
    // The lower rooms tell of their changes through these, never by a call up.
    CPosicion::avisoNuevaPartida = AvisarNuevaPartida;
    CConfig::avisoValorPieza = CEval::IniciarMaterial;
}
