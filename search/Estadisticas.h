// TEMPORARY until the statistics land.
#pragma once
#include <cstdint>
class CPosicion;
// A plain record of counters with no initialisers: the global one starts at zero as static
// storage, but a local one holds indeterminate values until Borrar or `{}` initialisation.
class CEstadisticas {
  public:
    static constexpr int EstNormal = 0;
    static constexpr int EstICS = 1;
    uint64_t guardadosHash, sondeosHash, aciertosHash, guardadosEHash, sondeosEHash, aciertosEHash,
        guardadosPHash, sondeosPHash, aciertosPHash, nullIntentosMin, nullIntentosMax, nullCortesMin,
        nullCortesMax, cortesSEE, reBusquedas, busquedasIID, cortesFutiles, reduccionesRazor,
        cortesDelta, jaquesQsearch, evasionesQsearch, extensionesJaque, extensionesRespUnica,
        extensionesAmenaza, extensionesRecaptura, extensionesAvancePeon, extensionesCapFinPeon,
        evalCompletas, evalPerezosas, cortesPrimerMov, cortes, busquedasVentanaNula, reBusquedasPVS,
        busquedasPrimerMov, nodos, qnodos, proximoChequeo;
    // Assigning a value-initialised record zeroes every counter, so one added to the list above is
    // cleared without a change here.
    void Borrar() { *this = CEstadisticas{}; }
    void Mostrar(CPosicion&, int) {}
};
extern CEstadisticas estadisticas;
