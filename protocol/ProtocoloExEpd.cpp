// "epdtest": every position of an EPD file searched for a fixed time, the move
// checked against the line's "bm" or "am" operation, a report appended to the
// results file and the unsolved lines to the not-found file.
#include "protocol/ProtocoloExEpd.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "base/Config.h"
#include "eval/EHash.h"
#include "eval/Estadisticas.h"
#include "protocol/ProtocoloEx.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"

namespace {

// The time per position is 100 s centiseconds, which must fit the time control.
constexpr int64_t SEGUNDOS_MAX = INT32_MAX / 100;
constexpr const char* LINEA_GUIONES =
    "--------------------------------------------------------------------------------";
constexpr const char* LINEA_IGUALES =
    "================================================================================";

// The share of the whole in per cent, as the one rounding of the exact quotient
// (3 of 5 prints 60.000000); 0 when there is nothing to divide by.
double Porcentaje(int64_t parte, int64_t todo) {
    return todo > 0 ? static_cast<double>(100 * parte) / static_cast<double>(todo) : 0.0;
}

// Seconds since `desde` from the steady clock in microseconds: the search's
// centisecond clock would print the total with four zero decimals.
double SegundosDesde(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

}  // namespace

bool CProtocoloEx::CmdExtraCheqSolEPD(CPosicion& pos, const char* linea, CMove m) {
    // Without a move nothing is solved, not even an "am" line.
    return m != NO_MOV && ResuelveEPD(linea, pos.Mov2San(m));
}

void CProtocoloEx::CmdExtraEPDTest() {
    // The counters of every search of the run; 64 bits, so a long suite's
    // total does not wrap.
    CEstadisticas suma;
    suma.Borrar();
    const std::string nombre = Preguntar("EPD Filename: ");
    FILE* suite = AbrirArchivoLectura(nombre);
    if (suite == nullptr) {
        pConsola->Mostrar("I can't open the file %s!\n", nombre.c_str());
        return;
    }
    const int64_t segundos =
        LeerEnteroAcotado(Preguntar("Seconds per position: ").c_str(), SEGUNDOS_MAX);
    if (segundos <= 0) {
        pConsola->Mostrar("The time must be >= 1 sec\n");
        std::fclose(suite);
        return;
    }

    const CNombresEPD nombres = NombresSalidaEPD(nombre);
    FILE* resultados = std::fopen(nombres.resultados.c_str(), "a");
    if (resultados == nullptr) {
        pConsola->Mostrar("I couldn't open file %s for printing the results!\n",
                          nombres.resultados.c_str());
        std::fclose(suite);
        return;
    }
    FILE* noEncontradas = std::fopen(nombres.noEncontradas.c_str(), "a");
    if (noEncontradas == nullptr) {
        pConsola->Mostrar("I couldn't open file %s for store not found positions!\n",
                          nombres.noEncontradas.c_str());
        std::fclose(resultados);
        std::fclose(suite);
        return;
    }

    std::fprintf(resultados, "%s\nEPD Test-Suite: %s\nSeconds per position: %" PRId64 "\n%s\n",
                 CConfig::nombre.c_str(), nombre.c_str(), segundos, LINEA_GUIONES);
    std::fflush(resultados);

    int64_t posiciones = 0, resueltas = 0, numeroLinea = 0;
    const auto inicioSuite = std::chrono::steady_clock::now();
    std::string linea;
    while (LeerLineaArchivo(suite, linea)) {
        if (++numeroLinea == 1) CConfig::QuitarMarcaOrden(linea);
        // A line that gives no position has been answered with the FEN errors; it
        // is neither searched nor counted, and its place in the file is named,
        // since the positions are numbered without it.
        if (!gPos.LeerFen(linea.c_str())) {
            pConsola->Mostrar("Line %" PRId64 " of %s gives no position: skipped\n", numeroLinea,
                              nombre.c_str());
            continue;
        }
        posiciones++;
        tablaHash.Limpiar();
        tablaEHash.Limpiar();
        pConsola->Mostrar("\nPosition N\xA7 %" PRId64 ":\n", posiciones);
        pConsola->Mostrar("%s\n", linea.c_str());

        controlTiempo.SetCTFijo(static_cast<int>(100 * segundos));
        busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
        std::fprintf(resultados, "%s\n", linea.c_str());
        busqueda.tiempoInicio = CTiempo::Tiempo();
        // A single legal move is answered without a search, which leaves the score
        // and depth of the previous position's search behind.
        busqueda.puntaje = 0;
        busqueda.profIteracion = 0;
        const CMove m = busqueda.Pensar(gPos);

        const std::string san = gPos.Mov2San(m);
        suma.Agregar(estadisticas);
        const uint32_t centisegundos = CTiempo::Transcurrido(busqueda.tiempoInicio);
        const std::string jugada = LineaJugadaEPD(san, busqueda.puntaje, busqueda.profIteracion,
                                                  centisegundos, estadisticas.nodos);
        std::fprintf(resultados, "%s\n\n", jugada.c_str());

        if (CmdExtraCheqSolEPD(gPos, linea.c_str(), m)) {
            resueltas++;
            pConsola->Mostrar("Solution FOUND\n");
            std::fprintf(resultados, "Result: FOUND\n");
        } else {
            pConsola->Mostrar("Solution NOT FOUND\n");
            std::fprintf(resultados, "Result: NOT FOUND\n");
            std::fprintf(noEncontradas, "%s\n", linea.c_str());
        }
        std::fprintf(resultados, "%s\n", LINEA_GUIONES);
        // "quit" ends the engine at once, and a GUI may kill it: what is done stays.
        std::fflush(resultados);
        std::fflush(noEncontradas);
        pConsola->Mostrar("Partial results: %" PRId64 "/%" PRId64 "\n", resueltas, posiciones);

        // A line typed while the position was searched reaches the console mode
        // now, even when the search did not poll (a single legal move).
        while (pConsola->ChequeoEntrada()) {
        }
    }

    suma.Mostrar(gPos, CEstadisticas::EstNormal);

    const double segundosSuite = SegundosDesde(inicioSuite);
    const double porcentajeResueltas = Porcentaje(resueltas, posiciones);
    const double porcentajeNoResueltas = Porcentaje(posiciones - resueltas, posiciones);
    const int64_t nps = segundosSuite > 0
                            ? static_cast<int64_t>(static_cast<double>(suma.nodos) / segundosSuite)
                            : 0;

    pConsola->Mostrar("\nFINAL RESULTS:\n---------------\n\n");
    pConsola->Mostrar("Found positions            -> %" PRId64 " (%f%%)\n", resueltas,
                      porcentajeResueltas);
    pConsola->Mostrar("Not found positions        -> %" PRId64 " (%f%%)\n", posiciones - resueltas,
                      porcentajeNoResueltas);
    pConsola->Mostrar("-----------------------------\n");
    pConsola->Mostrar("Total positions            -> %" PRId64 " (100.00%%)\n", posiciones);
    pConsola->Mostrar("Total time                 -> %f seg.\n\n", segundosSuite);

    std::fprintf(resultados, "\nPOSITIONS:      %" PRId64 "\n", posiciones);
    std::fprintf(resultados, "FOUND:          %" PRId64 " (%.2f%%)\n", resueltas,
                 porcentajeResueltas);
    std::fprintf(resultados, "NOT FOUND:      %" PRId64 " (%.2f%%)\n", posiciones - resueltas,
                 porcentajeNoResueltas);
    std::fprintf(resultados, "TOTAL TIME:     %.2f seg\n", segundosSuite);
    std::fprintf(resultados, "TOTAL NODES:    %" PRIu64 "\n", suma.nodos);
    std::fprintf(resultados, "NPS:            %" PRId64 "\n", nps);
    std::fprintf(resultados, "%s\n\n", LINEA_IGUALES);

    std::fclose(noEncontradas);
    std::fclose(resultados);
    std::fclose(suite);
}
