// The search counters: clearing, summing, and the report lines they give in
// the log, with the whisper line.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "eval/Estadisticas.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"
#include "tests/base/LogCapturado.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// The record as its 37 counters in order.
constexpr int kNumContadores = 37;
// Copies the object's raw bytes into 64-bit words, so a test can walk the fields by index. This
// holds only while the record is exactly kNumContadores words long: the copy writes sizeof e
// bytes, so a counter added to the record needs the constant raised too, or it runs past the
// vector.
std::vector<uint64_t> Contadores(const CEstadisticas& e) {
    std::vector<uint64_t> v(kNumContadores);
    std::memcpy(v.data(), &e, sizeof e);
    return v;
}

// The eight lines every report has, all counters 0.
const std::vector<std::string> kCeros = {
    "## Nodes: 0 Qnodes: 0 (0.000%) Ordering efficiency: 0.000%",
    "## Transposition Hash: (S/P/H): 0/0/0 (0.000%)",
    "## Pawn Hash: (S/P/H): 0/0/0 (0.000%)",
    "## Evaluation Hash: (S/P/H): 0/0/0 (0.000%)",
    "## EGTB: (P/H): 0/0 (0.000%)",
    "## Null-Move: (TMin/TMax/CMin/CMax): 0/0/0/0",
    "## Extensions: (C/OR/RC/T/PP/EC): 0/0/0/0/0/0",
    "## Evaluations: (F/L): 0/0",
};

// Splits at each newline and drops the newline itself. Text after the last newline is left out, so
// "a\nb" gives just "a", and a report line that lost its ending would show up as missing.
std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> v;
    size_t desde = 0;
    for (size_t fin; (fin = texto.find('\n', desde)) != std::string::npos; desde = fin + 1)
        v.push_back(texto.substr(desde, fin - desde));
    return v;
}

// Takes the lines by value, so the shared kCeros stays as it is and calls can be nested to replace
// several lines. The index must be one the list already has.
std::vector<std::string> Con(std::vector<std::string> lineas, size_t i, const std::string& l) {
    lineas[i] = l;
    return lineas;
}
// Appends after the fixed lines, which is where the optional counters are expected in the report.
std::vector<std::string> Mas(std::vector<std::string> lineas, const std::string& l) {
    lineas.push_back(l);
    return lineas;
}

// The tablebase counters belong to the adapter; held at known values.
class ContadoresTablas {
  public:
    // The old values are saved in the initializer list, before the body overwrites the globals.
    ContadoresTablas(uint32_t consultas, uint32_t aciertos)
        : c_(tablasFinales.consultas), a_(tablasFinales.aciertos) {
        tablasFinales.consultas = consultas;
        tablasFinales.aciertos = aciertos;
    }
    // Restoring in the destructor keeps one case's values from leaking into the next, even when a
    // test returns early.
    ~ContadoresTablas() { tablasFinales.consultas = c_, tablasFinales.aciertos = a_; }

  private:
    uint32_t c_, a_;
};

TEST(Estadisticas, ReporteEnElLog) {
    using E = CEstadisticas;
    // Each case names just the counters it sets, through member pointers; the rest must stay 0.
    // The expected ratios divide by the count plus one, so zero counts give 0.000%: 1 hit in 3
    // probes is 1/(3+1) = 25%, 4 in 4 is 4/5 = 80%, and 2 tablebase hits in 9 probes are 2/10 =
    // 20%. The null-window, PVS re-search, first-move and poll-mark fields are set in the ratios
    // case, yet no line is expected for them.
    const struct {
        const char* nombre;
        std::vector<std::pair<uint64_t E::*, uint64_t>> valores;
        uint32_t consultasTablas, aciertosTablas;
        std::vector<std::string> lineas;
    } casos[] = {
        {"all zero: the eight fixed lines", {}, 0, 0, kCeros},
        {"re-searches alone", {{&E::reBusquedas, 3}}, 0, 0, Mas(kCeros, "## Re-searchs: 3")},
        {"IID alone", {{&E::busquedasIID, 4}}, 0, 0, Mas(kCeros, "## IID: 4")},
        {"SEE cuts alone", {{&E::cortesSEE, 5}}, 0, 0, Mas(kCeros, "## SEE cuts: 5")},
        {"futility alone", {{&E::cortesFutiles, 6}}, 0, 0, Mas(kCeros, "## Fut.Cuts: 6")},
        {"razoring alone", {{&E::reduccionesRazor, 7}}, 0, 0, Mas(kCeros, "## Raz.Reduc: 7")},
        {"delta alone", {{&E::cortesDelta, 8}}, 0, 0, Mas(kCeros, "## Delta Cuts: 8")},
        {"quiescence checks alone",
         {{&E::jaquesQsearch, 9}},
         0,
         0,
         Mas(kCeros, "## QSearch checks: 9")},
        {"quiescence evasions alone",
         {{&E::evasionesQsearch, 10}},
         0,
         0,
         Mas(kCeros, "## QSearch evasions: 10")},
        {"ratios, and recapture before threat as the label reads",
         {{&E::nodos, 3},
          {&E::qnodos, 1},
          {&E::cortesPrimerMov, 9},
          {&E::cortes, 9},
          {&E::guardadosHash, 7},
          {&E::sondeosHash, 3},
          {&E::aciertosHash, 1},
          {&E::guardadosPHash, 2},
          {&E::sondeosPHash, 4},
          {&E::aciertosPHash, 4},
          {&E::guardadosEHash, 1},
          {&E::sondeosEHash, 1},
          {&E::aciertosEHash, 0},
          {&E::nullIntentosMin, 1},
          {&E::nullIntentosMax, 2},
          {&E::nullCortesMin, 3},
          {&E::nullCortesMax, 4},
          {&E::extensionesJaque, 1},
          {&E::extensionesRespUnica, 2},
          {&E::extensionesAmenaza, 4},
          {&E::extensionesRecaptura, 3},
          {&E::extensionesAvancePeon, 5},
          {&E::extensionesCapFinPeon, 6},
          {&E::evalCompletas, 11},
          {&E::evalPerezosas, 12},
          {&E::busquedasVentanaNula, 13},
          {&E::reBusquedasPVS, 14},
          {&E::busquedasPrimerMov, 15},
          {&E::proximoChequeo, 16}},
         9,
         2,
         {"## Nodes: 3 Qnodes: 1 (25.000%) Ordering efficiency: 90.000%",
          "## Transposition Hash: (S/P/H): 7/3/1 (25.000%)",
          "## Pawn Hash: (S/P/H): 2/4/4 (80.000%)", "## Evaluation Hash: (S/P/H): 1/1/0 (0.000%)",
          "## EGTB: (P/H): 9/2 (20.000%)", "## Null-Move: (TMin/TMax/CMin/CMax): 1/2/3/4",
          "## Extensions: (C/OR/RC/T/PP/EC): 1/2/3/4/5/6", "## Evaluations: (F/L): 11/12"}},
        {"counts above 2^32 whole",
         {{&E::nodos, 5000000000u},
          {&E::qnodos, 2500000000u},
          {&E::sondeosHash, 4294967296u},
          {&E::reBusquedas, 4294967297u}},
         0,
         0,
         Mas(Con(Con(kCeros, 0,
                     "## Nodes: 5000000000 Qnodes: 2500000000 (50.000%) Ordering "
                     "efficiency: 0.000%"),
                 1, "## Transposition Hash: (S/P/H): 0/4294967296/0 (0.000%)"),
             "## Re-searchs: 4294967297")},
    };
    auto pos = NuevaPosicion();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ContadoresTablas tablas(c.consultasTablas, c.aciertosTablas);
        CEstadisticas e;
        for (const auto& [campo, valor] : c.valores) e.*campo = valor;
        LogCapturado log;
        // Taken once the log is open, so that whatever it already holds is cut off before the
        // report is compared.
        const std::string antes = log.Texto();
        testing::internal::CaptureStdout();
        e.Mostrar(*pos, CEstadisticas::EstNormal);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the log only";
        EXPECT_EQ(Lineas(log.Texto().substr(antes.size())), c.lineas);
    }
}

TEST(Estadisticas, NadaSinLogNiConOtroModo) {
    auto pos = NuevaPosicion();
    CEstadisticas e;
    e.nodos = 5;
    testing::internal::CaptureStdout();
    e.Mostrar(*pos, CEstadisticas::EstNormal);  // no log open
    e.Mostrar(*pos, 2);
    e.Mostrar(*pos, -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // With a log open, an unknown mode must still leave both outputs untouched; without one, the
    // calls above could not show that.
    LogCapturado log;
    const std::string antes = log.Texto();
    testing::internal::CaptureStdout();
    e.Mostrar(*pos, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log.Texto(), antes);
}

TEST(Estadisticas, BorrarYAgregar) {
    CEstadisticas a, b;
    std::vector<uint64_t> va(kNumContadores), vb(kNumContadores);
    for (int i = 0; i < kNumContadores; i++) {
        // The words run from 1000 to 1036, so every field has its own value and a mixed-up sum
        // shows. For i = 2 the sum is 1002 + 4294967298 = 4294968300.
        va[i] = 1000 + i;
        vb[i] = (uint64_t{1} << 32) + i;  // sums past 32 bits stay whole
    }
    std::memcpy(static_cast<void*>(&a), va.data(), sizeof a);
    std::memcpy(static_cast<void*>(&b), vb.data(), sizeof b);
    // The loop below relies on this order: it leaves out the last index because that field is not
    // summed, so the test stops here if the field has moved.
    ASSERT_EQ(a.proximoChequeo, 1036u) << "the poll mark is the last field";
    a.Agregar(b);
    const std::vector<uint64_t> suma = Contadores(a);
    for (int i = 0; i < kNumContadores - 1; i++) EXPECT_EQ(suma[i], va[i] + vb[i]) << i;
    EXPECT_EQ(a.proximoChequeo, 1036u) << "Agregar keeps the receiver's poll mark";
    // Unlike the sum, clearing takes in the poll mark as well: all the words must be 0.
    a.Borrar();
    EXPECT_EQ(Contadores(a), std::vector<uint64_t>(kNumContadores, 0));
}

// The whisper line reads the clock: taken again until one centisecond holds the
// whole call, so the elapsed time is the one set.
std::string Susurro(const CEstadisticas& e, CPosicion& pos, uint32_t transcurrido) {
    for (;;) {
        const uint32_t ahora = CTiempo::Tiempo();
        // Sets the start back so that the elapsed time comes out as asked. The global is left
        // changed, and the caller has to restore it.
        busqueda.tiempoInicio = ahora - transcurrido;
        testing::internal::CaptureStdout();
        e.Mostrar(pos, CEstadisticas::EstICS);
        const std::string salida = testing::internal::GetCapturedStdout();
        // If the clock ticked during the call, the printed time may be one centisecond too long,
        // so that output is thrown away and the call repeated.
        if (CTiempo::Tiempo() == ahora) return salida;
    }
}

TEST(Estadisticas, Susurro) {
    // The whole global search object is saved here and put back on the last line. The checks in
    // between are EXPECTs, which do not return early, so the restore is reached.
    const CBusqueda guardada = busqueda;
    ContadoresTablas tablas(10, 3);
    auto pos = NuevaPosicion();
    pos->pv = CPV{};
    pos->pv.movs[1][1] = pos->Coord2Mov("e2e4");
    // The length is the index one past the last move: row 1 starts at index 1, so 2 means a single
    // move.
    pos->pv.longitud[1] = 2;
    CEstadisticas e;
    e.nodos = 123456;
    busqueda.profIteracion = 7;
    busqueda.puntaje = -123;
    busqueda.movDeLibro = true;
    // The rate counts one centisecond more than the time shown: 123456 * 100 / (99 + 1) = 123456.
    // With the book flag set, "book move" stands in place of the stored e4, and tbhits shows the 3
    // hits, not the 10 probes.
    EXPECT_EQ(Susurro(e, *pos, 99),
              "tellics whisper depth=7 score=-1.23 nodes=123456 time=0.99 nps=123456 tbhits=3 "
              "pv=book move\n");
    busqueda.movDeLibro = false;
    // Within the first second: floating point, no division by zero.
    e.nodos = 50;
    // Here the added centisecond is the whole divisor: 50 * 100 / 1 = 5000.
    EXPECT_EQ(Susurro(e, *pos, 0),
              "tellics whisper depth=7 score=-1.23 nodes=50 time=0.00 nps=5000 tbhits=3 "
              "pv=1. e4 \n");
    // A node count above 32 bits must come through whole in both figures: 6000000000 * 100 / 300 =
    // 2000000000.
    e.nodos = 6000000000u;
    EXPECT_EQ(Susurro(e, *pos, 299),
              "tellics whisper depth=7 score=-1.23 nodes=6000000000 time=2.99 nps=2000000000 "
              "tbhits=3 pv=1. e4 \n");
    busqueda = guardada;
}

}  // namespace
