// The search clock and the time control: how many centiseconds the engine
// spends on its next move. CControlTiempo computes from stored values only; it
// never reads the clock.
#pragma once

#include <cstdint>

class CTiempo {
  public:
    // Centiseconds of a monotonic clock, wrapped modulo 2^32. Only differences
    // of two readings mean anything; take them with Transcurrido.
    static uint32_t Tiempo();

    // Milliseconds of the same clock, unwrapped: a reading taken with it gives
    // the centisecond reading of that instant through DeMilisegundos.
    static uint64_t Milisegundos();
    static uint32_t DeMilisegundos(uint64_t ms) { return static_cast<uint32_t>(ms / 10); }

    // Centiseconds from `desde` (an earlier Tiempo()) to now, modulo 2^32.
    static uint32_t Transcurrido(uint32_t desde) { return Tiempo() - desde; }
};

class CControlTiempo {
  public:
    // Kinds of control held in `modo`.
    static constexpr uint32_t MODO_LIMPIO = 0;  // clocks only, as a UCI "go" gives them
    static constexpr uint32_t MODO_INC = 1;     // base time plus increment
    static constexpr uint32_t MODO_TORNEO = 2;  // moves per period
    static constexpr uint32_t MODO_FINISH = 3;  // whole game
    static constexpr uint32_t MODO_FIJO = 4;    // fixed time per move

    // The most moves a period of SetCTTorneo holds: more than any game lasts
    // (the 75-move rule ends one within about 8850 moves), so a larger count
    // is the same control, and the clock over it still gives each move time.
    static constexpr int MAX_MOVS_CONTROL = 10000;

    // All times in centiseconds.
    uint32_t modo;
    uint32_t tiempoAsignado;  // budget of the current move; 0 = no limit
    uint32_t movsRestantes;   // moves to the next control, read only with movsPorControl
    uint32_t tiempoRestante;  // the engine's own clock
    uint32_t tiempoOponente;
    uint32_t tiempoBase;
    uint32_t tiempoBaseOponente;
    uint32_t incremento;
    uint32_t incrementoOponente;
    uint32_t movsPorControl;  // 0 when the control has none
    uint32_t tiempoFijo;      // 0 when none
    uint32_t tiempoFijoOponente;
    // A clock was given through the setters below, even one that reads 0, so a
    // budget of 0 ("no limit") must not be handed out.
    bool relojDado;

    CControlTiempo() { Resetear(); }

    // Every setter first clears all fields.
    void Limpiar();
    void Resetear();  // 40 moves in 5 minutes
    void SetCTTorneo(int movimientos, int minutos);
    void SetCTInc(int minutos, int segundos);
    void SetCTFinish(int minutos);
    void SetCTFijo(int centisegundos);

    // The clocks as the drivers receive them (WinBoard "time"/"otim", UCI
    // "wtime"/"btime"/"winc"/"binc" already turned into centiseconds). A negative
    // clock reads as 0; the value is kept within 32 bits.
    void SetTiempoRestante(double centisegundos);
    void SetTiempoOponente(double centisegundos);
    void SetIncrementos(double propio, double oponente);

    // A time from outside as a clock value: negative or not a number gives 0,
    // beyond 32 bits gives the largest value.
    static uint32_t Centisegundos(double valor);

    void CalcularMovsSigCT(int plies);
    uint32_t AsignarTiempo() const;
    bool ExtenderTiempo();
};

extern CControlTiempo controlTiempo;
