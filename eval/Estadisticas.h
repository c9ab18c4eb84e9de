// Search counters: one global record that the search, the evaluation and the
// hash tables count into while a search runs, cleared by every search and
// reported to the log when it ends. The EPD test sums the records of its
// searches in a local one.
#pragma once

#include <cstdint>

class CPosicion;

class CEstadisticas {
  public:
    // Report modes of Mostrar.
    static constexpr int EstNormal = 0;  // the log report
    static constexpr int EstICS = 1;     // the whisper line

    // 64 bits each: an analysis passes 2^32 nodes within the hour, and a
    // counter that wraps would also stall the input poll keyed on `nodos`.
    uint64_t guardadosHash{};
    uint64_t sondeosHash{};
    uint64_t aciertosHash{};
    uint64_t guardadosEHash{};
    uint64_t sondeosEHash{};
    uint64_t aciertosEHash{};
    uint64_t guardadosPHash{};
    uint64_t sondeosPHash{};
    uint64_t aciertosPHash{};
    uint64_t nullIntentosMin{};
    uint64_t nullIntentosMax{};
    uint64_t nullCortesMin{};
    uint64_t nullCortesMax{};
    uint64_t cortesSEE{};
    uint64_t reBusquedas{};
    uint64_t busquedasIID{};
    uint64_t cortesFutiles{};
    uint64_t reduccionesRazor{};
    uint64_t cortesDelta{};
    uint64_t jaquesQsearch{};
    uint64_t evasionesQsearch{};
    uint64_t extensionesJaque{};
    uint64_t extensionesRespUnica{};
    uint64_t extensionesAmenaza{};
    uint64_t extensionesRecaptura{};
    uint64_t extensionesAvancePeon{};
    uint64_t extensionesCapFinPeon{};
    uint64_t evalCompletas{};
    uint64_t evalPerezosas{};
    uint64_t cortesPrimerMov{};
    uint64_t cortes{};
    uint64_t busquedasVentanaNula{};
    uint64_t reBusquedasPVS{};
    uint64_t busquedasPrimerMov{};
    uint64_t nodos{};
    uint64_t qnodos{};
    uint64_t proximoChequeo{};  // node count of the next input and clock poll; not a statistic

    // All counters to 0, proximoChequeo included.
    void Borrar();
    // Adds every counter of `otra` but proximoChequeo.
    void Agregar(CEstadisticas otra);
    // Defined by the search, whose state the report reads (search/Estadisticas.cpp).
    // EstNormal: the report, to the log only. EstICS: the whisper line, to the
    // output and the log. Any other mode writes nothing.
    void Mostrar(CPosicion& pos, int modo) const;
};

extern CEstadisticas estadisticas;

// A counter as the "%lu" conversion of the report and progress lines takes it.
static_assert(sizeof(unsigned long) == sizeof(uint64_t), "%lu prints a 64-bit counter");
inline unsigned long ContadorUL(uint64_t n) {
    return static_cast<unsigned long>(n);
}
