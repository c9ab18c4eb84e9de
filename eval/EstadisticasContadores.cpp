// The search counters themselves: the global record, clearing and summing. The
// evaluation and the tables below the search count into it; the report is the
// search's (search/Estadisticas.cpp).
#include "eval/Estadisticas.h"

// Holds the global counters and sums records by walking one list of pointers to members, so a
// counter missing from that list would not be added by Agregar. The compile-time checks tie the
// length of the list to the size of the class.
CEstadisticas estadisticas;

namespace {

using Contador = uint64_t CEstadisticas::*;

// The statistics proper: every counter but proximoChequeo.
constexpr Contador kContadores[] = {
    &CEstadisticas::guardadosHash,
    &CEstadisticas::sondeosHash,
    &CEstadisticas::aciertosHash,
    &CEstadisticas::guardadosEHash,
    &CEstadisticas::sondeosEHash,
    &CEstadisticas::aciertosEHash,
    &CEstadisticas::guardadosPHash,
    &CEstadisticas::sondeosPHash,
    &CEstadisticas::aciertosPHash,
    &CEstadisticas::nullIntentosMin,
    &CEstadisticas::nullIntentosMax,
    &CEstadisticas::nullCortesMin,
    &CEstadisticas::nullCortesMax,
    &CEstadisticas::cortesSEE,
    &CEstadisticas::reBusquedas,
    &CEstadisticas::busquedasIID,
    &CEstadisticas::cortesFutiles,
    &CEstadisticas::reduccionesRazor,
    &CEstadisticas::cortesDelta,
    &CEstadisticas::jaquesQsearch,
    &CEstadisticas::evasionesQsearch,
    &CEstadisticas::extensionesJaque,
    &CEstadisticas::extensionesRespUnica,
    &CEstadisticas::extensionesAmenaza,
    &CEstadisticas::extensionesRecaptura,
    &CEstadisticas::extensionesAvancePeon,
    &CEstadisticas::extensionesCapFinPeon,
    &CEstadisticas::evalCompletas,
    &CEstadisticas::evalPerezosas,
    &CEstadisticas::cortesPrimerMov,
    &CEstadisticas::cortes,
    &CEstadisticas::busquedasVentanaNula,
    &CEstadisticas::reBusquedasPVS,
    &CEstadisticas::busquedasPrimerMov,
    &CEstadisticas::nodos,
    &CEstadisticas::qnodos,
};
static_assert(sizeof kContadores / sizeof kContadores[0] == 36, "36 statistics and the poll mark");
// A new counter changes the record's size and stops the build here until the numbers are brought
// up to date. The two totals differ by one, 36 against 37, because proximoChequeo is a field but
// is not listed.
static_assert(sizeof(CEstadisticas) == 37 * sizeof(uint64_t), "nothing but the 37 counters");

}  // namespace

void CEstadisticas::Borrar() {
    *this = CEstadisticas{};
}

void CEstadisticas::Agregar(CEstadisticas otra) {
    // Each pointer selects the same field in both records: nodos at 100 plus 50 from otra becomes
    // 150, while proximoChequeo keeps its value here.
    for (Contador c : kContadores) this->*c += otra.*c;
}
