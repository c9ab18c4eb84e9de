// Start-up tables and the rooms' callbacks, shared by main and the test programs.
#include "base/Config.h"
#include "board/Bitboards.h"
#include "board/EvaluacionMaterial.h"
#include "board/Posicion.h"
#include "protocol/Zelvar.h"
#include "search/NuevaPartida.h"

void IniciarMotor() {
    IniciarBitboards();
    CEval::IniciarMaterial();
    // The lower rooms tell of their changes through these, never by a call up.
    CPosicion::avisoNuevaPartida = AvisarNuevaPartida;
    CConfig::avisoValorPieza = CEval::IniciarMaterial;
}
