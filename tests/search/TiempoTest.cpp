// The time control: budgets from the clocks as the drivers set them, the one
// extension of a budget, and the moves left to the next control.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <thread>

#include "search/Tiempo.h"

namespace {

// Table-driven checks of CControlTiempo and the CTiempo clock. A case's preparar puts a fresh
// object into some state, partly through the setters and partly by writing the public fields as a
// driver would; the test then calls AsignarTiempo or ExtenderTiempo and compares the result.
// CalcularMovsSigCT fills movsRestantes, which the budget for a moves-per-period control divides
// by, so it or a direct write comes before AsignarTiempo in those cases. Times are in centiseconds
// throughout.
struct CasoPresupuesto {
    const char* caso;
    std::function<void(CControlTiempo&)> preparar;
    // Budget in centiseconds; 0 is reserved for "no limit", so a case with a clock expects at
    // least 1.
    uint32_t esperado;
};

// UCI "go" clocks in milliseconds, as the driver stores them.
void GoUci(CControlTiempo& ct, double wtime, double btime, double winc, double binc) {
    // Limpiar has to come first: it would wipe clocks set before it.
    ct.Limpiar();
    // Dividing by 10 turns milliseconds into centiseconds, in double, so fractions and negative
    // values reach the setter unrounded: -3000 ms arrives as -300.
    ct.SetTiempoRestante(wtime / 10);
    ct.SetTiempoOponente(btime / 10);
    ct.SetIncrementos(winc / 10, binc / 10);
}

TEST(ControlTiempo, PresupuestoPorCaso) {
    const CasoPresupuesto casos[] = {
        {"fixed time 500 whatever the clocks",
         [](CControlTiempo& ct) {
             ct.SetCTFijo(500);
             ct.tiempoRestante = 100;
         },
         500},
        {"default control, first move",
         [](CControlTiempo& ct) {
             ct.Resetear();
             // Needed because movsRestantes starts at 0. With 40 moves to go the share is 30000 /
             // 40 = 750, and nine tenths of it is 675.
             ct.CalcularMovsSigCT(0);
         },
         675},
        {"moves per period, 3000 left for 5 moves: cut by 0.85",
         [](CControlTiempo& ct) {
             ct.SetCTTorneo(40, 5);
             ct.tiempoRestante = 3000;
             // 3000 / 5 = 600, nine tenths is 540, and the cut of 0.85 leaves 459. The next case,
             // with 6000, stops at 1200 * 0.9 = 1080.
             ct.movsRestantes = 5;
         },
         459},
        {"moves per period, 6000 left for 5 moves: no cut",
         [](CControlTiempo& ct) {
             ct.SetCTTorneo(40, 5);
             ct.tiempoRestante = 6000;
             ct.movsRestantes = 5;
         },
         1080},
        {"level 0 2 12: a thirtieth plus the whole increment",
         [](CControlTiempo& ct) { ct.SetCTInc(2, 12); }, 1600},
        {"level 0 5 0", [](CControlTiempo& ct) { ct.SetCTFinish(5); }, 1000},
        {"sudden death, the opponent has clearly more time",
         [](CControlTiempo& ct) {
             // Own 15000 against 25000 gives a fiftieth, 300, where equal clocks of 30000 gave a
             // thirtieth. The reverse case below gets a fifteenth: 25000 / 15 = 1666, truncated.
             ct.SetCTFinish(5);
             ct.tiempoRestante = 15000;
             ct.tiempoOponente = 25000;
         },
         300},
        {"clocks only, the engine has clearly more time",
         [](CControlTiempo& ct) {
             ct.Limpiar();
             ct.tiempoRestante = 25000;
             ct.tiempoOponente = 15000;
         },
         1666},
        {"last minute without increment",
         [](CControlTiempo& ct) {
             ct.SetCTFinish(5);
             // Both clocks are lowered together so that the lead of one side plays no part: 5000 /
             // 60 = 83.
             ct.tiempoRestante = ct.tiempoOponente = 5000;
         },
         83},
        {"go wtime 60000 btime 60000", [](CControlTiempo& ct) { GoUci(ct, 60000, 60000, 0, 0); },
         100},
        {"go wtime 300000 btime 300000 winc 2000 binc 2000",
         [](CControlTiempo& ct) { GoUci(ct, 300000, 300000, 2000, 2000); }, 1200},
        {"no clock given at all: no limit", [](CControlTiempo& ct) { ct.Limpiar(); }, 0},

        // A clock that is given never yields 0, which would mean "no limit".
        {"go wtime 500 btime 500 winc 100 binc 100",
         [](CControlTiempo& ct) { GoUci(ct, 500, 500, 100, 100); }, 1},
        {"go wtime 0 btime 0", [](CControlTiempo& ct) { GoUci(ct, 0, 0, 0, 0); }, 1},
        {"own clock of 20 cs written by a driver",
         [](CControlTiempo& ct) {
             ct.Limpiar();
             ct.tiempoRestante = 20;
         },
         1},
        {"level 0 5 0, then time 0",
         [](CControlTiempo& ct) {
             ct.SetCTFinish(5);
             ct.SetTiempoRestante(0);
         },
         1},
        {"negative clock reads as 0",
         [](CControlTiempo& ct) {
             ct.SetCTFinish(5);
             ct.SetTiempoRestante(-50);
         },
         1},
        {"negative go wtime", [](CControlTiempo& ct) { GoUci(ct, -3000, 60000, 0, 0); }, 1},
        {"go movetime 5 (0 cs)", [](CControlTiempo& ct) { ct.SetCTFijo(5 / 10); }, 1},
        {"st with a negative time", [](CControlTiempo& ct) { ct.SetCTFijo(-100); }, 1},
        {"moves per period with movsRestantes 0 reads as 1",
         [](CControlTiempo& ct) {
             ct.SetCTTorneo(40, 5);
             // The division by moves left must survive 0: read as 1, the whole clock of 30000 goes
             // to one move, and nine tenths of it is 27000.
             ct.movsRestantes = 0;
         },
         27000},
        {"a base beyond 31 bits is still compared in real arithmetic",
         [](CControlTiempo& ct) {
             // 400000 minutes are 2400000000 cs, above the signed 32-bit maximum of 2147483647 but
             // within uint32_t. The opponent keeps that clock while the engine's drops to
             // 1000000000, so the fiftieth applies: 20000000. A signed comparison would see the
             // opponent's time as negative.
             ct.SetCTFinish(400000);
             ct.tiempoRestante = 1000000000;
         },
         20000000},
        {"level with negative minutes", [](CControlTiempo& ct) { ct.SetCTFinish(-5); }, 1},
    };
    for (const CasoPresupuesto& c : casos) {
        // A new object per case keeps the fields one case writes from leaking into the next.
        CControlTiempo ct;
        c.preparar(ct);
        EXPECT_EQ(ct.AsignarTiempo(), c.esperado) << c.caso;
    }
}

TEST(ControlTiempo, ValoresPorDefectoYSetters) {
    CControlTiempo ct;
    EXPECT_EQ(ct.modo, CControlTiempo::MODO_TORNEO);
    EXPECT_EQ(ct.movsPorControl, 40u);
    EXPECT_EQ(ct.tiempoRestante, 30000u);
    EXPECT_EQ(ct.tiempoOponente, 30000u);
    EXPECT_EQ(ct.tiempoBase, 30000u);
    EXPECT_EQ(ct.tiempoBaseOponente, 30000u);
    // The fields are unsigned, so a sum of 0 stands for all four being 0 in a single check.
    EXPECT_EQ(ct.incremento + ct.tiempoFijo + ct.tiempoAsignado + ct.movsRestantes, 0u);

    // Every setter starts from a cleared record: a fixed time after a clock
    // leaves no clock behind.
    ct.SetCTInc(2, 12);
    EXPECT_EQ(ct.incrementoOponente, 1200u);
    ct.SetCTFijo(300);
    EXPECT_EQ(ct.modo, CControlTiempo::MODO_FIJO);
    EXPECT_EQ(ct.tiempoFijoOponente, 300u);
    EXPECT_EQ(ct.tiempoRestante + ct.incremento + ct.tiempoBase, 0u);

    // Clocks from outside stay within 32 bits.
    ct.SetTiempoRestante(1e12);
    // The value is clamped to the maximum; wrapping modulo 2^32 could turn a huge clock into a
    // tiny one.
    EXPECT_EQ(ct.tiempoRestante, std::numeric_limits<uint32_t>::max());
    ct.SetCTFinish(std::numeric_limits<int>::max());
    EXPECT_EQ(ct.tiempoBase, std::numeric_limits<uint32_t>::max());
    // A period of more moves than a game lasts is the longest the field holds,
    // and a move still gets a share of the clock worth the name.
    ct.SetCTTorneo(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    EXPECT_EQ(ct.movsPorControl, static_cast<uint32_t>(CControlTiempo::MAX_MOVS_CONTROL));
    // Recomputes the moves left from the capped period. Without the cap, even a full 32-bit clock
    // shared among 2147483647 moves would give about 2 cs a move, far under the bound checked
    // next.
    ct.CalcularMovsSigCT(0);
    EXPECT_GT(ct.AsignarTiempo(), 100000u);
    // Converting a NaN to an integer is undefined in C++, so it has to be caught before the cast;
    // it reads as 0.
    EXPECT_EQ(CControlTiempo::Centisegundos(std::numeric_limits<double>::quiet_NaN()), 0u);

    // Reads a shared global, so this holds only while no test run earlier in the same process has
    // changed its modo.
    EXPECT_EQ(controlTiempo.modo, CControlTiempo::MODO_TORNEO)
        << "the global starts as the default";
}

struct CasoExtension {
    const char* caso;
    std::function<void(CControlTiempo&)> preparar;
    bool extiende;
    // tiempoAsignado after the call: doubled when the extension is granted, untouched when it is
    // refused.
    uint32_t asignadoDespues;
};

TEST(ControlTiempo, ExtenderTiempo) {
    const CasoExtension casos[] = {
        {"mps 40, 5 moves left, 540 given, own 3000",
         [](CControlTiempo& ct) {
             ct.SetCTTorneo(40, 5);
             ct.movsRestantes = 5;
             ct.tiempoAsignado = 540;
             ct.tiempoRestante = 3000;
         },
         false, 540},
        {"mps 40, 5 moves left, 540 given, own 4000",
         [](CControlTiempo& ct) {
             ct.SetCTTorneo(40, 5);
             ct.movsRestantes = 5;
             ct.tiempoAsignado = 540;
             // Differs from the case above only in the clock, so the limit for extending 540 with
             // 5 moves left lies between 3000 and 4000.
             ct.tiempoRestante = 4000;
         },
         true, 1080},
        {"no mps, 1000 given, own 5000",
         [](CControlTiempo& ct) {
             ct.SetCTFinish(5);
             ct.tiempoAsignado = 1000;
             ct.tiempoRestante = 5000;
         },
         false, 1000},
        {"no mps, 1000 given, own 5000 plus increment 1200",
         [](CControlTiempo& ct) {
             // Same clock and budget as the refused case above; the increment of 1200 alone tips
             // the decision.
             ct.SetCTInc(5, 12);
             ct.tiempoAsignado = 1000;
             ct.tiempoRestante = 5000;
         },
         true, 2000},
        // A fixed time per move is a hard limit, whatever the clocks say.
        {"st 5 with a large clock",
         [](CControlTiempo& ct) {
             ct.SetCTFijo(500);
             // The budget is taken before the large clock is set, so a refusal here can only come
             // from the fixed mode and not from a lack of time.
             ct.tiempoAsignado = ct.AsignarTiempo();
             ct.SetTiempoRestante(1000000);
         },
         false, 500},
        {"go movetime 5000 then wtime",
         [](CControlTiempo& ct) {
             ct.Limpiar();
             ct.SetCTFijo(500);
             // Clocks and increments that arrive after the fixed time must not switch the mode:
             // the budget is still 500 and is not extended.
             ct.SetTiempoRestante(600000);
             ct.SetIncrementos(1000, 1000);
             ct.tiempoAsignado = ct.AsignarTiempo();
         },
         false, 500},
        {"mps with movsRestantes 0",
         [](CControlTiempo& ct) {
             ct.SetCTTorneo(40, 5);
             ct.movsRestantes = 0;
             ct.tiempoAsignado = 600;
             ct.tiempoRestante = 1200;
         },
         true, 1200},
    };
    for (const CasoExtension& c : casos) {
        CControlTiempo ct;
        c.preparar(ct);
        // Runs before the next check because the call itself updates tiempoAsignado.
        EXPECT_EQ(ct.ExtenderTiempo(), c.extiende) << c.caso;
        EXPECT_EQ(ct.tiempoAsignado, c.asignadoDespues) << c.caso;
    }
}

TEST(ControlTiempo, MovimientosHastaElControl) {
    // plies counts half moves: 70 plies are 35 full moves, leaving 5 of 40. At 80 the period is
    // complete and a new one of 40 starts, so the result is not 0. A negative count reads as the
    // start of the game.
    const struct {
        int movsPorControl;
        int plies;
        uint32_t esperado;
    } casos[] = {
        {40, 70, 5}, {40, 80, 40}, {40, 0, 40}, {40, 79, 1},
        {1, 33, 1},  {40, -6, 40}, {0, 70, 0},  // no moves per period: nothing to divide by
    };
    for (const auto& c : casos) {
        CControlTiempo ct;
        ct.SetCTTorneo(c.movsPorControl, 5);
        ct.CalcularMovsSigCT(c.plies);
        EXPECT_EQ(ct.movsRestantes, c.esperado) << c.movsPorControl << " " << c.plies;
    }
}

TEST(Tiempo, RelojMonotonoEnCentisegundos) {
    const uint32_t inicio = CTiempo::Tiempo();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const uint32_t transcurrido = CTiempo::Transcurrido(inicio);
    // 30 ms are 3 cs, but readings in whole centiseconds can lose one to truncation, hence 2.
    EXPECT_GE(transcurrido, 2u);
    // A wrapped unsigned difference would be near 2^32; the bound of 1000 seconds catches it and
    // still tolerates a very slow machine.
    EXPECT_LT(transcurrido, 100000u) << "a difference, never a wrapped negative one";
}

}  // namespace
