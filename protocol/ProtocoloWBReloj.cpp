// The WinBoard driver's clocks and limits: "level", "st", "sd", "time", "otim".
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "protocol/ProtocoloWB.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"

namespace {

// What an "st" reply must leave for the way back: the input poll comes every
// few thousand nodes, the search unwinds, and the move crosses a pipe to a GUI
// that forfeits a reply arriving on the second (xboard 4.9.1 does).
constexpr double MARGEN_ST_CS = 20;
constexpr double MARGEN_ST_PARTE = 0.02;

// A base time as "level" sends it, minutes (5, 0.5) or minutes:seconds (0:30,
// 5:30.5), in centiseconds; false for any other word.
bool BaseCentisegundos(const char* texto, double& cs) {
    if (texto == nullptr) return false;
    const char* dosPuntos = std::strchr(texto, ':');
    if (dosPuntos == nullptr) {
        double minutos = 0;
        if (!ArgumentoRealWB(texto, minutos)) return false;
        cs = minutos * 6000.0;
        return true;
    }
    int minutos = 0;
    double segundos = 0;
    const bool conSigno = dosPuntos[1] == '+' || dosPuntos[1] == '-';
    if (conSigno || !ArgumentoEnteroWB(std::string(texto, dosPuntos).c_str(), minutos) ||
        !ArgumentoRealWB(dosPuntos + 1, segundos))
        return false;
    cs = minutos * 6000.0 + segundos * 100.0;
    return true;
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
// else base plus increment, else the whole game in the base time. A negative
// number reads 0; a line whose three words are not all numbers changes nothing.
// Every command here answers the error line for a word that is no number.
void CProtocoloWB::CmdLevel(char** palabras, const char* linea) {
    if (!TieneArgumentos(palabras, 3)) return;
    int movimientos = 0;
    double base = 0, segundos = 0;
    if (!ArgumentoEnteroWB(palabras[1], movimientos) || !BaseCentisegundos(palabras[2], base) ||
        !ArgumentoRealWB(palabras[3], segundos)) {
        LineaInutil(linea);
        return;
    }
    const uint32_t incremento = CControlTiempo::Centisegundos(segundos * 100.0);
    busqueda.nodosMax = 0;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    if (movimientos > 0) {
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
void CProtocoloWB::CmdSt(char** palabras, const char* linea) {
    double segundos = 0;
    if (!ArgumentoReal(palabras, linea, segundos)) return;
    // Bounded first: a time beyond a double would leave the margin infinite too.
    const double pedido = std::clamp(segundos * 100.0, 0.0, static_cast<double>(INT32_MAX));
    const double margen = MARGEN_ST_CS + pedido * MARGEN_ST_PARTE;
    busqueda.nodosMax = 0;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    controlTiempo.SetCTFijo(static_cast<int>(std::max(pedido - margen, 1.0)));
}

// A depth cap; the clock in force still ends the think sooner when it must.
void CProtocoloWB::CmdSd(char** palabras, const char* linea) {
    int profundidad = 0;
    if (!ArgumentoEntero(palabras, linea, profundidad)) return;
    busqueda.nodosMax = 0;
    busqueda.profundidadMax = CBusqueda::IteracionesLimite(profundidad);
}

// Clocks in centiseconds; one below zero (a flag has fallen) reads 0.
void CProtocoloWB::CmdTime(char** palabras, const char* linea) {
    double centisegundos = 0;
    if (!ArgumentoReal(palabras, linea, centisegundos)) return;
    controlTiempo.SetTiempoRestante(centisegundos);
}

void CProtocoloWB::CmdOtim(char** palabras, const char* linea) {
    double centisegundos = 0;
    if (!ArgumentoReal(palabras, linea, centisegundos)) return;
    controlTiempo.SetTiempoOponente(centisegundos);
}
