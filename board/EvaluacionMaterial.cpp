// The material tables, built from the settings' piece values.
#include "board/EvaluacionMaterial.h"

#include "base/Config.h"

int32_t CEval::valorMaterial[14] = {};

void CEval::IniciarMaterial() {
    // Both colours of a piece hold the same value; the 16-bit settings widen
    // with their sign, so a negative value stays negative.
    const int32_t porPieza[7] = {0,
                                 CConfig::valorPeon,
                                 CConfig::valorCaballo,
                                 50000,
                                 CConfig::valorTorre,
                                 CConfig::valorDama,
                                 CConfig::valorAlfil};
    valorMaterial[0] = 0;
    for (int codigo = 1; codigo <= 12; ++codigo) valorMaterial[codigo] = porPieza[(codigo + 1) / 2];
}
