// The search counters: clearing, summing and their report.
#include "eval/Estadisticas.h"

#include <string>

#include "board/Posicion.h"
#include "base/Consola.h"
#include "search/Busqueda.h"
#include "tablebases/Nalimov.h"
#include "search/Tiempo.h"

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
static_assert(sizeof(CEstadisticas) == 37 * sizeof(uint64_t), "nothing but the 37 counters");

// Share of `parte` in `todo` + 1, in percent, in single precision.
float Porcentaje(uint64_t parte, uint64_t todo) {
    return static_cast<float>(parte) * 100 / static_cast<float>(todo + 1);
}
// The same with the division first, as the hash lines compute it.
float Acierto(uint64_t parte, uint64_t todo) {
    return static_cast<float>(parte) / static_cast<float>(todo + 1) * 100;
}

// The lines that appear only when their counter is not 0, in report order.
struct CLineaCondicional {
    const char* formato;
    Contador contador;
};
constexpr CLineaCondicional kCondicionales[] = {
    {"Re-searchs: %lu\n", &CEstadisticas::reBusquedas},
    {"IID: %lu\n", &CEstadisticas::busquedasIID},
    {"SEE cuts: %lu\n", &CEstadisticas::cortesSEE},
    {"Fut.Cuts: %lu\n", &CEstadisticas::cortesFutiles},
    {"Raz.Reduc: %lu\n", &CEstadisticas::reduccionesRazor},
    {"Delta Cuts: %lu\n", &CEstadisticas::cortesDelta},
    {"QSearch checks: %lu\n", &CEstadisticas::jaquesQsearch},
    {"QSearch evasions: %lu\n", &CEstadisticas::evasionesQsearch},
};

void Reporte(const CEstadisticas& e) {
    const CConsola& c = *consola;
    c.EscribirLog("Nodes: %lu Qnodes: %lu (%3.3f%%) Ordering efficiency: %3.3f%%\n",
                  ContadorUL(e.nodos), ContadorUL(e.qnodos), Porcentaje(e.qnodos, e.nodos),
                  Porcentaje(e.cortesPrimerMov, e.cortes));
    c.EscribirLog("Transposition Hash: (S/P/H): %lu/%lu/%lu (%3.3f%%)\n",
                  ContadorUL(e.guardadosHash), ContadorUL(e.sondeosHash),
                  ContadorUL(e.aciertosHash), Acierto(e.aciertosHash, e.sondeosHash));
    c.EscribirLog("Pawn Hash: (S/P/H): %lu/%lu/%lu (%3.3f%%)\n", ContadorUL(e.guardadosPHash),
                  ContadorUL(e.sondeosPHash), ContadorUL(e.aciertosPHash),
                  Acierto(e.aciertosPHash, e.sondeosPHash));
    c.EscribirLog("Evaluation Hash: (S/P/H): %lu/%lu/%lu (%3.3f%%)\n", ContadorUL(e.guardadosEHash),
                  ContadorUL(e.sondeosEHash), ContadorUL(e.aciertosEHash),
                  Acierto(e.aciertosEHash, e.sondeosEHash));
    c.EscribirLog("EGTB: (P/H): %ld/%ld (%3.3f%%)\n", static_cast<long>(tablasFinales.consultas),
                  static_cast<long>(tablasFinales.aciertos),
                  Porcentaje(tablasFinales.aciertos, tablasFinales.consultas));
    c.EscribirLog("Null-Move: (TMin/TMax/CMin/CMax): %lu/%lu/%lu/%lu\n",
                  ContadorUL(e.nullIntentosMin), ContadorUL(e.nullIntentosMax),
                  ContadorUL(e.nullCortesMin), ContadorUL(e.nullCortesMax));
    // Recapture before threat, as the label reads.
    c.EscribirLog("Extensions: (C/OR/RC/T/PP/EC): %lu/%lu/%lu/%lu/%lu/%lu\n",
                  ContadorUL(e.extensionesJaque), ContadorUL(e.extensionesRespUnica),
                  ContadorUL(e.extensionesRecaptura), ContadorUL(e.extensionesAmenaza),
                  ContadorUL(e.extensionesAvancePeon), ContadorUL(e.extensionesCapFinPeon));
    c.EscribirLog("Evaluations: (F/L): %lu/%lu\n", ContadorUL(e.evalCompletas),
                  ContadorUL(e.evalPerezosas));
    for (const CLineaCondicional& l : kCondicionales)
        if (e.*l.contador != 0) c.EscribirLog(l.formato, ContadorUL(e.*l.contador));
}

void Susurro(const CEstadisticas& e, CPosicion& pos) {
    // In floating point throughout: in whole centiseconds the first second
    // would divide by zero.
    const uint32_t transcurrido = CTiempo::Transcurrido(busqueda.tiempoInicio);
    const double nps = static_cast<double>(e.nodos) / ((transcurrido + 1.0) / 100.0);
    std::string pv = "book move";
    if (!busqueda.movDeLibro) pos.MostrarPV(pv, 0);
    consola->Mostrar(
        "tellics whisper depth=%d score=%.2f nodes=%lu time=%.2f nps=%d tbhits=%ld pv=%s\n",
        busqueda.profIteracion, busqueda.puntaje / 100.0, ContadorUL(e.nodos), transcurrido / 100.0,
        nps < 2147483647.0 ? static_cast<int>(nps) : 2147483647,
        static_cast<long>(tablasFinales.aciertos), pv.c_str());
}

}  // namespace

void CEstadisticas::Borrar() {
    *this = CEstadisticas{};
}

void CEstadisticas::Agregar(CEstadisticas otra) {
    for (Contador c : kContadores) this->*c += otra.*c;
}

void CEstadisticas::Mostrar(CPosicion& pos, int modo) const {
    if (consola == nullptr) return;
    if (modo == EstNormal) Reporte(*this);
    if (modo == EstICS) Susurro(*this, pos);
}
