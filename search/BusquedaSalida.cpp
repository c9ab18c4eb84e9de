// The search's progress output: WinBoard thinking and "stat01:" lines, UCI
// "info" lines, chosen by the running protocol, the iteration and the time.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "base/Config.h"
#include "base/Consola.h"
#include "eval/Estadisticas.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"

namespace {

// Moods by score band, lowest first; see Humor.
constexpr char smileys[7][5] = {" X-(", ":'-(", " :-(", " :-|", " :-)", ":-))", " :-D"};

// Each ceiling belongs to its own band, so a score on the edge stays in the lower one: 50 stops at
// the fourth ceiling and gives smileys[3], while 51 gives smileys[4]. A score above 500 passes all
// six ceilings and ends at index 6.
const char* Humor(int puntaje) {
    constexpr int techos[6] = {-500, -250, -50, 50, 250, 500};  // each band's highest score
    int banda = 0;
    while (banda < 6 && puntaje > techos[banda]) banda++;
    return smileys[banda];
}

// Appends printf-style text to `linea`; the compiler checks every argument
// against its conversion.
__attribute__((format(printf, 2, 3))) void Anadir(std::string& linea, const char* formato, ...) {
    va_list argumentos;
    va_start(argumentos, formato);
    // The text is formatted twice, first to measure it and then to write it. vsnprintf uses up the
    // list it is given, so the measuring pass takes a copy and leaves `argumentos` for the second.
    va_list copia;
    va_copy(copia, argumentos);
    const int largo = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    // A formatting error (a negative length) or an empty result leaves `linea` as it was.
    if (largo > 0) {
        const size_t antes = linea.size();
        // The extra character is room for the terminating zero that vsnprintf writes. The last
        // resize drops it, so the next append joins straight on to the text.
        linea.resize(antes + static_cast<size_t>(largo) + 1);
        std::vsnprintf(&linea[antes], static_cast<size_t>(largo) + 1, formato, argumentos);
        linea.resize(antes + static_cast<size_t>(largo));
    }
    va_end(argumentos);
}

// A rate held within T's range.
template <class T>
T Acotado(double valor) {
    const double tope = static_cast<double>(std::numeric_limits<T>::max());
    return valor >= tope ? std::numeric_limits<T>::max() : static_cast<T>(valor);
}

// Nodes per second from a time in `porSegundo` units, the time counted one
// unit more; held within the conversion's type.
template <class T>
T Nps(uint64_t nodos, double tiempo, double porSegundo) {
    return Acotado<T>(static_cast<double>(nodos) / ((tiempo + 1) / porSegundo));
}

// Nodes per second over `ms` milliseconds, not 0; held within unsigned.
unsigned NpsMs(uint64_t nodos, uint64_t ms) {
    return Acotado<unsigned>(static_cast<double>(nodos) * 1000.0 / static_cast<double>(ms));
}

// Per-mille fill of the transposition table: the average of the second
// entries' fill and the current age's first entries' fill.
unsigned HashLleno() {
    const double n = static_cast<double>(tablaHash.numEntradas) + 1;
    const unsigned a = static_cast<unsigned>(tablaHash.ocupadasReemplazo * 1000.0 / n);
    const unsigned b =
        static_cast<unsigned>(tablaHash.ocupadasPorEdad[tablaHash.edad & 7] * 1000.0 / n);
    // Both parts are already cut to whole numbers and the mean is cut again: 301 and 200 give 250.
    return static_cast<unsigned>((a + b) * 0.5);
}

// A mate score's distance in moves: positive when the side to move mates,
// negative when it is mated.
int MovsHastaMate(int puntaje) {
    return puntaje > 0 ? (CBusqueda::MATE + 1 - puntaje) / 2 : (-puntaje - CBusqueda::MATE) / 2;
}

bool EsMate(int puntaje) {
    return puntaje > CBusqueda::UMBRAL_MATE || puntaje < -CBusqueda::UMBRAL_MATE;
}

// xboard's form of a score: a mate in N moves is 100000 + N, being mated in N
// is -100000 - N; xboard would show the engine's own scale as pawns.
int PuntajeCECP(int puntaje) {
    constexpr int MATE_CECP = 100000;
    if (!EsMate(puntaje)) return puntaje;
    const int movs = MovsHastaMate(puntaje);
    return movs > 0 ? MATE_CECP + movs : -MATE_CECP + movs;
}

// Milliseconds since the search began. The millisecond start counts only
// while it is the start the driver noted with tiempoInicio; otherwise the
// centisecond clock gives them, in steps of 10.
uint64_t MsTranscurridos(const CBusqueda& b) {
    if (CTiempo::DeMilisegundos(b.inicioMs) == b.tiempoInicio)
        return CTiempo::Milisegundos() - b.inicioMs;
    return uint64_t{CTiempo::Transcurrido(b.tiempoInicio)} * 10u;
}

}  // namespace

// Types 0 and 1 report a variation, type 2 the move being searched. Iterations 1 and 2 print
// nothing in any protocol.
void CBusqueda::MostrarCalculo(int puntaje, int tipo, int cota, float factorRamificacion) {
    const int protocolo =
        consola != nullptr ? consola->protocoloActual : CConsola::PROTOCOLO_NINGUNO;
    // UCI output does not depend on mostrarPensamiento, which is tested only below, for the other
    // protocols.
    if (protocolo == CConsola::PROTOCOLO_UCI && profIteracion > 2) {
        if (tipo == 0 || tipo == 1) {
            MostrarCalculoUCI(puntaje, SALIDA_PV, cota);
        } else if (tipo == 2) {
            // The time is in centiseconds, so current-move lines start at 1 second in analysis and
            // at 5 seconds otherwise. The first move, with all the others still pending, gets the
            // longer line.
            const uint32_t t = CTiempo::Transcurrido(tiempoInicio);
            if ((t > 99 && estado == ESTADO_ANALISIS) || t > 499)
                MostrarCalculoUCI(
                    puntaje,
                    movsPendientes == movsTotales - 1 ? SALIDA_PRIMER_MOV : SALIDA_MOV_ACTUAL,
                    cota);
        }
        return;
    }
    if (!mostrarPensamiento || profIteracion <= 2) return;
    if (protocolo != CConsola::PROTOCOLO_WB && protocolo != CConsola::PROTOCOLO_CONSOLA) return;
    if (tipo == 0) MostrarCalculoWB(puntaje, 0, cota, false, false, 0);
    if (tipo == 1) MostrarCalculoWB(puntaje, 1, cota, false, false, factorRamificacion);
    // For WinBoard and the console the current move goes out as a stat01 line alone, from
    // iteration 7 on.
    if (tipo == 2 && estado == ESTADO_ANALISIS && profIteracion > 6)
        MostrarCalculoWB(puntaje, 0, cota, true, true, 0);
}

void CBusqueda::MostrarCalculoWB(int puntaje, int final, int cota, bool soloStat, bool stat01,
                                 float factorRamificacion) {
    if (consola == nullptr) return;
    const uint32_t t = CTiempo::Transcurrido(tiempoInicio);
    const uint64_t n = estadisticas.nodos;
    const int nps = n == 0 ? 1 : Nps<int>(n, t, 100.0);
    CPosicion& pos = *posicion;
    std::string linea;
    if (!soloStat) {
        // A blank after the depth on every line: xboard reads any other mark there
        // as "time in seconds". A finished iteration shows its branching factor.
        const bool cecp = consola->protocoloActual == CConsola::PROTOCOLO_WB;
        Anadir(linea, "%2d  %5d %7u %10lu ", profIteracion, cecp ? PuntajeCECP(puntaje) : puntaje,
               t, ContadorUL(n));
        if (CConfig::extraInfo) Anadir(linea, "%5s ", Humor(puntaje));
        if (cota != 0) {
            const CMove m = pos.pv.movs[1][1];
            if (CTablaHash::MovJugable(pos, m)) {
                Anadir(linea, pos.turno == 1 ? "%d. " : "%d. ... ", pos.PliesPartida() / 2 + 1);
                Anadir(linea, "%s ", pos.Mov2San(m).c_str());
            }
            if (cota == 1) linea += "++";
            if (cota == 2) linea += "--";
        } else {
            std::string pv;
            pos.MostrarPV(pv, 0);
            linea += pv;
            if (CConfig::extraInfo) {
                Anadir(linea, "[nps:%d|depth:%d/%d", nps, profIteracion, profSelectiva);
                if (final == 1 && factorRamificacion != 0)
                    Anadir(linea, "|BF:%.2f", static_cast<double>(factorRamificacion));
                if (tablasFinales.aciertos != 0)
                    Anadir(linea, "|tbhits:%d", static_cast<int>(tablasFinales.aciertos));
                linea += "]";
            }
        }
        linea += "\n";
    }
    if (stat01) {
        const std::string actual(textoMovActual, strnlen(textoMovActual, sizeof textoMovActual));
        Anadir(linea, "stat01: %u %lu %d %d %d %s\n", t, ContadorUL(n), profIteracion,
               movsPendientes, movsTotales, soloStat ? actual.c_str() : "");
    }
    if (!linea.empty()) consola->Mostrar("%s", linea.c_str());
}

void CBusqueda::MostrarCalculoUCI(int puntaje, SALIDA_UCI tipo, int cota) {
    if (consola == nullptr) return;
    const uint64_t ms = MsTranscurridos(*this);
    const uint64_t n = estadisticas.nodos;
    // Nodes per second from the same clock as "time", and only once time has
    // passed: before that any figure would be made up.
    std::string nps;
    if (ms != 0) Anadir(nps, "nps %u ", NpsMs(n, ms));
    const uint32_t tb = tablasFinales.aciertos;
    const std::string actual(textoMovActual, strnlen(textoMovActual, sizeof textoMovActual));
    std::string linea;
    switch (tipo) {
        case SALIDA_NODOS:
            Anadir(linea, "info nodes %lu %shashfull %u ", ContadorUL(n), nps.c_str(), HashLleno());
            if (tb != 0) Anadir(linea, " tbhits %lu", ContadorUL(tb));
            break;
        case SALIDA_MOV_ACTUAL:
            Anadir(linea, "info currmove %s currmovenumber %d nodes %lu hashfull %u ",
                   actual.c_str(), movsTotales - movsPendientes, ContadorUL(n), HashLleno());
            if (tb != 0) Anadir(linea, " tbhits %lu", ContadorUL(tb));
            break;
        case SALIDA_PRIMER_MOV:
            Anadir(linea,
                   "info currmovenumber %d currmove %s depth %d seldepth %d time %lu nodes %lu "
                   "%shashfull %u ",
                   movsTotales - movsPendientes, actual.c_str(), profIteracion, profSelectiva,
                   ContadorUL(ms), ContadorUL(n), nps.c_str(), HashLleno());
            if (tb != 0) Anadir(linea, "tbhits %lu", ContadorUL(tb));
            break;
        case SALIDA_PV: {
            CPosicion& pos = *posicion;
            std::string pv;
            pos.MostrarPV(pv, 1);
            Anadir(linea, "info depth %d seldepth %d time %lu score ", profIteracion, profSelectiva,
                   ContadorUL(ms));
            if (EsMate(puntaje)) {
                Anadir(linea, "mate %d ", MovsHastaMate(puntaje));
            } else {
                Anadir(linea, "cp %d ", puntaje);
                if (cota == 1 || cota == 2) {
                    linea += cota == 1 ? "lowerbound " : "upperbound ";
                    // A bound line shows the move that failed alone.
                    const CMove m = pos.pv.movs[1][1];
                    pv = CTablaHash::MovJugable(pos, m) ? pos.Mov2Coord(m) : std::string();
                }
            }
            Anadir(linea, "nodes %lu %shashfull %u ", ContadorUL(n), nps.c_str(), HashLleno());
            if (tb != 0) Anadir(linea, "tbhits %lu ", ContadorUL(tb));
            // A line without a variation names no "pv": the token needs a move.
            if (!pv.empty()) Anadir(linea, "pv %s", pv.c_str());
            break;
        }
        default:
            return;
    }
    linea += "\n";
    consola->Mostrar("%s", linea.c_str());
}

// Skips the protocol, depth and time tests of MostrarCalculo. The score is passed but not printed,
// since `soloStat` leaves out the line that would show it.
void CBusqueda::MostrarInfoStat01() {
    MostrarCalculoWB(puntaje, 0, 0, true, true, 0);
}
