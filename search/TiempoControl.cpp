// The time control: setters, the budget of the next move and its one extension.
#include <algorithm>
#include <cmath>
#include <limits>

#include "search/Tiempo.h"

CControlTiempo controlTiempo;

namespace {

constexpr uint32_t MAX_RELOJ = std::numeric_limits<uint32_t>::max();

// The least budget of a move while some clock is given: 0 would mean no limit.
constexpr uint32_t PRESUPUESTO_MINIMO = 1;

uint32_t Minutos(int minutos) {
    return CControlTiempo::Centisegundos(minutos * 6000.0);
}

}  // namespace

uint32_t CControlTiempo::Centisegundos(double valor) {
    if (!(valor > 0)) return 0;  // negative, zero or not a number
    if (valor >= static_cast<double>(MAX_RELOJ)) return MAX_RELOJ;
    return static_cast<uint32_t>(valor);
}

void CControlTiempo::Limpiar() {
    modo = MODO_LIMPIO;
    tiempoAsignado = movsRestantes = 0;
    tiempoRestante = tiempoOponente = tiempoBase = tiempoBaseOponente = 0;
    incremento = incrementoOponente = 0;
    movsPorControl = tiempoFijo = tiempoFijoOponente = 0;
    relojDado = false;
}

void CControlTiempo::Resetear() {
    Limpiar();
    modo = MODO_TORNEO;
    movsPorControl = 40;
    tiempoRestante = tiempoOponente = tiempoBase = tiempoBaseOponente = 30000;
}

void CControlTiempo::SetCTTorneo(int movimientos, int minutos) {
    Limpiar();
    modo = MODO_TORNEO;
    movsPorControl = static_cast<uint32_t>(std::clamp(movimientos, 0, MAX_MOVS_CONTROL));
    tiempoRestante = tiempoOponente = tiempoBase = tiempoBaseOponente = Minutos(minutos);
}

void CControlTiempo::SetCTInc(int minutos, int segundos) {
    Limpiar();
    modo = MODO_INC;
    tiempoRestante = tiempoOponente = tiempoBase = tiempoBaseOponente = Minutos(minutos);
    incremento = incrementoOponente = Centisegundos(segundos * 100.0);
}

void CControlTiempo::SetCTFinish(int minutos) {
    Limpiar();
    modo = MODO_FINISH;
    tiempoRestante = tiempoOponente = tiempoBase = tiempoBaseOponente = Minutos(minutos);
}

void CControlTiempo::SetCTFijo(int centisegundos) {
    Limpiar();
    modo = MODO_FIJO;
    // A fixed time of 0 (UCI "movetime 5" in centiseconds, "st 0") would read as
    // no limit at all; the least fixed time is one centisecond.
    tiempoFijo = tiempoFijoOponente = std::max(Centisegundos(centisegundos), PRESUPUESTO_MINIMO);
}

void CControlTiempo::SetTiempoRestante(double centisegundos) {
    tiempoRestante = Centisegundos(centisegundos);
    relojDado = true;
}

void CControlTiempo::SetTiempoOponente(double centisegundos) {
    tiempoOponente = Centisegundos(centisegundos);
    relojDado = true;
}

void CControlTiempo::SetIncrementos(double propio, double oponente) {
    incremento = Centisegundos(propio);
    incrementoOponente = Centisegundos(oponente);
    relojDado = true;
}

void CControlTiempo::CalcularMovsSigCT(int plies) {
    if (movsPorControl == 0) {
        movsRestantes = 0;
        return;
    }
    const uint32_t movsJugados = static_cast<uint32_t>(std::max(plies, 0)) / 2;
    movsRestantes = movsPorControl - movsJugados % movsPorControl;
}

uint32_t CControlTiempo::AsignarTiempo() const {
    if (tiempoFijo != 0) return tiempoFijo;

    const uint32_t propio = tiempoRestante;
    const uint32_t oponente = tiempoOponente;
    const uint32_t inc = incremento;
    float t;

    if (movsPorControl != 0) {
        // The search sets movsRestantes before asking; 0 would divide by zero.
        const uint32_t restantes = std::max<uint32_t>(movsRestantes, 1);
        const float cociente = static_cast<float>(propio) / static_cast<float>(restantes);
        t = static_cast<float>(static_cast<double>(cociente) * 90 / 100);
        if (t < 1000 && restantes < movsPorControl / 5.0) t = static_cast<float>(t * 0.85);
    } else {
        // About a thirtieth of the clock: less when the opponent has clearly more
        // time (asked only in a short game without increment or once the clock has
        // fallen below two thirds of the base), more when the engine has, much
        // less in the last minute without a real increment.
        int divisor = 30;
        if ((tiempoBase < 6000 && inc == 0) || tiempoBase * 2.0 / 3.0 > propio) {
            const double d = static_cast<double>(oponente) - propio;
            if (d > oponente / 5.0)
                divisor = 50;
            else if (d > oponente / 10.0)
                divisor = 40;
            else if (d > oponente / 20.0)
                divisor = 35;
        }
        const double e = static_cast<double>(propio) - oponente;
        if (e > propio / 5.0)
            divisor -= 15;
        else if (e > propio / 10.0)
            divisor -= 10;
        else if (e > propio / 20.0)
            divisor -= 5;
        if (propio <= 6000 && inc <= 299) divisor += 30;

        t = static_cast<float>(propio) / static_cast<float>(divisor);
        if (inc != 0) {
            if (static_cast<double>(propio) - t - inc > 500)
                t = static_cast<float>(static_cast<double>(t) + inc);
            else if ((static_cast<double>(propio) - t) - inc * 2 / 3.0 > 100)
                t = static_cast<float>(static_cast<double>(t) + inc * 2 / 3.0);
        }
    }

    const uint32_t presupuesto = Centisegundos(std::trunc(static_cast<double>(t)));
    // 0 means "no limit": right only when no clock was given at all.
    const bool sinReloj = modo == MODO_LIMPIO && !relojDado && tiempoRestante == 0 &&
                          tiempoOponente == 0 && incremento == 0 && incrementoOponente == 0;
    if (sinReloj) return presupuesto;
    return std::max(presupuesto, PRESUPUESTO_MINIMO);
}

bool CControlTiempo::ExtenderTiempo() {
    // "st" and "movetime" fix the time of a move; it is never doubled.
    if (modo == MODO_FIJO || tiempoFijo != 0) return false;

    uint64_t necesario;
    uint64_t disponible;
    if (movsPorControl != 0) {
        const uint64_t restantes = std::max<uint32_t>(movsRestantes, 1);
        necesario = std::max<uint64_t>(uint64_t{tiempoAsignado} * (restantes + 1), 1000);
        disponible = tiempoRestante;
    } else {
        necesario = std::max<uint64_t>(2 * uint64_t{tiempoAsignado}, 6000);
        disponible = uint64_t{tiempoRestante} + incremento;
    }
    if (disponible < necesario) return false;
    tiempoAsignado =
        static_cast<uint32_t>(std::min<uint64_t>(2 * uint64_t{tiempoAsignado}, MAX_RELOJ));
    return true;
}
