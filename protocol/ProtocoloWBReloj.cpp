// The WinBoard driver's clocks and limits: "level", "st", "sd", "time", "otim".
#include <algorithm>
#include <cstdlib>

#include "protocol/ProtocoloWB.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"

namespace {

// What an "st" reply must leave for the way back: the input poll comes every
// few thousand nodes, the search unwinds, and the move crosses a pipe to a GUI
// that forfeits a reply arriving on the second (xboard 4.9.1 does).
constexpr double MARGEN_ST_CS = 20;
constexpr double MARGEN_ST_PARTE = 0.02;

// A number that may carry a fraction ("level 0 2 0.5"); no number reads 0.
double Real(const char* texto) {
    return std::strtod(texto, nullptr);
}

// A base time as "level" sends it, minutes or minutes:seconds, in centiseconds.
double BaseCentisegundos(const char* texto) {
    char* fin = nullptr;
    double cs = std::strtol(texto, &fin, 10) * 6000.0;
    if (*fin == ':') cs += std::strtod(fin + 1, nullptr) * 100.0;
    return cs;
}

// The base clocks of a control the setter has just chosen, which takes whole
// minutes only.
void FijarBase(double cs) {
    const uint32_t base = CControlTiempo::Centisegundos(cs);
    controlTiempo.tiempoRestante = controlTiempo.tiempoOponente = base;
    controlTiempo.tiempoBase = controlTiempo.tiempoBaseOponente = base;
}

}  // namespace

// "level MPS BASE INC" plays by the clock: moves per period when MPS is not 0,
// else base plus increment, else the whole game in the base time.
void CProtocoloWB::CmdLevel(char** palabras, const char*) {
    if (palabras[1] == nullptr || palabras[2] == nullptr || palabras[3] == nullptr) return;
    const int movimientos = ArgumentoEnteroWB(palabras[1]);
    const double base = BaseCentisegundos(palabras[2]);
    const uint32_t incremento = CControlTiempo::Centisegundos(Real(palabras[3]) * 100.0);
    busqueda.nodosMax = 0;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    if (movimientos != 0) {
        controlTiempo.SetCTTorneo(movimientos, 0);
    } else if (incremento != 0) {
        controlTiempo.SetCTInc(0, 0);
        controlTiempo.incremento = controlTiempo.incrementoOponente = incremento;
    } else {
        controlTiempo.SetCTFinish(0);
    }
    FijarBase(base);
}

// A fixed time per move, ended early enough that the move reaches the GUI
// within it.
void CProtocoloWB::CmdSt(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    const double pedido = Real(palabras[1]) * 100.0;
    const double margen = MARGEN_ST_CS + pedido * MARGEN_ST_PARTE;
    busqueda.nodosMax = 0;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    controlTiempo.SetCTFijo(
        static_cast<int>(std::min(std::max(pedido - margen, 1.0), static_cast<double>(INT32_MAX))));
}

// A depth cap; the clock in force still ends the think sooner when it must.
void CProtocoloWB::CmdSd(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    busqueda.nodosMax = 0;
    busqueda.profundidadMax = CBusqueda::IteracionesLimite(ArgumentoEnteroWB(palabras[1]));
}

// Clocks in centiseconds; one below zero (a flag has fallen) reads 0.
void CProtocoloWB::CmdTime(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    controlTiempo.SetTiempoRestante(ArgumentoEnteroWB(palabras[1]));
}

void CProtocoloWB::CmdOtim(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    controlTiempo.SetTiempoOponente(ArgumentoEnteroWB(palabras[1]));
}
