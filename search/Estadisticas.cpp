// The search counters' report: the log lines and the whisper. The record itself
// is counted into below the search (eval/EstadisticasContadores.cpp).
#include "eval/Estadisticas.h"

#include <string>

#include "base/Consola.h"
#include "board/Posicion.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"

namespace {

using Contador = uint64_t CEstadisticas::*;

// Share of `parte` in `todo` + 1, in percent, in single precision.
float Porcentaje(uint64_t parte, uint64_t todo) {
    return static_cast<float>(parte) * 100 / static_cast<float>(todo + 1);
}
// The same with the division first, as the hash lines compute it.
float Acierto(uint64_t parte, uint64_t todo) {
    // 30 of 119 gives 30 / 120 * 100 = 25. Rounding falls at other steps than in Porcentaje, so
    // the last printed digit may differ between the two.
    return static_cast<float>(parte) / static_cast<float>(todo + 1) * 100;
}

// The lines that appear only when their counter is not 0, in report order.
struct CLineaCondicional {
    // Must hold exactly one conversion, for an unsigned long, because Reporte passes the counter
    // and nothing else.
    const char* formato;
    // A pointer to member, not a value: the table is a compile-time constant and the count is read
    // from whichever record is being reported.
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

// Uses `consola` without testing it; CEstadisticas::Mostrar has already returned when there is
// none.
void Reporte(const CEstadisticas& e) {
    const CConsola& c = *consola;
    c.EscribirLog("Nodes: %lu Qnodes: %lu (%3.3f%%) Ordering efficiency: %3.3f%%\n",
                  ContadorUL(e.nodos), ContadorUL(e.qnodos), Porcentaje(e.qnodos, e.nodos),
                  Porcentaje(e.cortesPrimerMov, e.cortes));
    // The percentage is hits over probes; stores do not enter into it. The pawn and evaluation
    // lines below follow the same pattern.
    c.EscribirLog("Transposition Hash: (S/P/H): %lu/%lu/%lu (%3.3f%%)\n",
                  ContadorUL(e.guardadosHash), ContadorUL(e.sondeosHash),
                  ContadorUL(e.aciertosHash), Acierto(e.aciertosHash, e.sondeosHash));
    c.EscribirLog("Pawn Hash: (S/P/H): %lu/%lu/%lu (%3.3f%%)\n", ContadorUL(e.guardadosPHash),
                  ContadorUL(e.sondeosPHash), ContadorUL(e.aciertosPHash),
                  Acierto(e.aciertosPHash, e.sondeosPHash));
    c.EscribirLog("Evaluation Hash: (S/P/H): %lu/%lu/%lu (%3.3f%%)\n", ContadorUL(e.guardadosEHash),
                  ContadorUL(e.sondeosEHash), ContadorUL(e.aciertosEHash),
                  Acierto(e.aciertosEHash, e.sondeosEHash));
    // These two counts belong to the global `tablasFinales`, not to `e`, so clearing the record
    // does not reset them.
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

// Depth, score, start time and the book flag come from the global `busqueda`, so it must still
// describe the search that `e` counted.
void Susurro(const CEstadisticas& e, CPosicion& pos) {
    // In floating point throughout: in whole centiseconds the first second
    // would divide by zero.
    const uint32_t transcurrido = CTiempo::Transcurrido(busqueda.tiempoInicio);
    // Time is in centiseconds and one is added: 500 nodes in 0 centiseconds give 500 / 0.01 =
    // 50000 per second, and 20000 nodes in 99 give 20000.
    const double nps = static_cast<double>(e.nodos) / ((transcurrido + 1.0) / 100.0);
    std::string pv = "book move";
    if (!busqueda.movDeLibro) pos.MostrarPV(pv, 0);
    // Score and time are hundredths, so 135 prints as 1.35. The node rate is capped before its
    // cast, because converting a double beyond the range of int is undefined behaviour.
    consola->Mostrar(
        "tellics whisper depth=%d score=%.2f nodes=%lu time=%.2f nps=%d tbhits=%ld pv=%s\n",
        busqueda.profIteracion, busqueda.puntaje / 100.0, ContadorUL(e.nodos), transcurrido / 100.0,
        nps < 2147483647.0 ? static_cast<int>(nps) : 2147483647,
        static_cast<long>(tablasFinales.aciertos), pv.c_str());
}

}  // namespace

void CEstadisticas::Mostrar(CPosicion& pos, int modo) const {
    // This one test covers both helpers, which dereference the pointer directly.
    if (consola == nullptr) return;
    // A mode that is neither constant writes nothing.
    if (modo == EstNormal) Reporte(*this);
    if (modo == EstICS) Susurro(*this, pos);
}
