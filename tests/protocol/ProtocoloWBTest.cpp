// The WinBoard driver's commands that set the side to move, on the driver itself.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "base/Consola.h"
#include "board/Posicion.h"
#include "protocol/ProtocoloWB.h"

namespace {

struct CasoTurno {
    std::vector<std::string> lineas;
    int turno;
    int alPaso;
};

// The key must be the one the position would get from scratch after every
// change of side, or repetitions and the hash tables see another position.
TEST(ProtocoloWB, WhiteAndBlackKeepTheKeyRight) {
    const std::vector<std::string> alPasoD6 = {"e2e4\n", "a7a6\n", "e4e5\n", "d7d5\n"};
    auto con = [&](std::vector<std::string> v, const char* linea) {
        v.push_back(linea);
        return v;
    };
    const int d6 = 2 * 8 + 3;
    const CasoTurno casos[] = {
        {con(alPasoD6, "white\n"), 1, d6},  // no change: the right stays
        {con(alPasoD6, "black\n"), 0, SIN_AL_PASO}, {{"black\n"}, 0, SIN_AL_PASO},
        {{"black\n", "white\n"}, 1, SIN_AL_PASO},   {{"e2e4\n", "white\n"}, 1, SIN_AL_PASO},
    };
    testing::internal::CaptureStdout();
    CProtocoloWB driver(consola);
    for (const CasoTurno& caso : casos) {
        driver.ProcesarEntrada("new\n");
        driver.ProcesarEntrada("force\n");
        for (const std::string& linea : caso.lineas) driver.ProcesarEntrada(linea.c_str());
        EXPECT_EQ(gPos.turno, caso.turno) << caso.lineas.back();
        EXPECT_EQ(gPos.alPaso, caso.alPaso) << caso.lineas.back();
        EXPECT_EQ(gPos.clave, gPos.ComputarHash()) << caso.lineas.back();
        EXPECT_TRUE(gPos.ComprobarIntegridad());
    }
    testing::internal::GetCapturedStdout();
}

// The number arguments of "level", "st", "sd", "time", "otim", "protover" and
// "perft": the whole word a decimal number, else no number at all.
TEST(ProtocoloWB, NumberArgumentsAreWholeWords) {
    const struct {
        const char* texto;
        bool entero;  // read as a whole number
        int valorEntero;
        bool real;  // read as a number that may have a fraction
        double valorReal;
    } casos[] = {
        {"40", true, 40, true, 40},
        {"+5", true, 5, true, 5},
        {"-50", true, -50, true, -50},
        {"0.5", false, 0, true, 0.5},
        {".5", false, 0, true, 0.5},
        {"5.", false, 0, true, 5},
        {"99999999999", true, INT_MAX, true, 99999999999.0},
        {"-99999999999", true, INT_MIN, true, -99999999999.0},
        {"18446744073709551616", true, INT_MAX, true, 18446744073709551616.0},
        {"abc", false, 0, false, 0},
        {"12abc", false, 0, false, 0},
        {"", false, 0, false, 0},
        {"-", false, 0, false, 0},
        {".", false, 0, false, 0},
        {"1e3", false, 0, false, 0},
        {"inf", false, 0, false, 0},
        {"nan", false, 0, false, 0},
        {"0x10", false, 0, false, 0},
        {" 5", false, 0, false, 0},
        {"5:30", false, 0, false, 0},
    };
    for (const auto& c : casos) {
        int entero = -7;
        double real = -7;
        EXPECT_EQ(ArgumentoEnteroWB(c.texto, entero), c.entero) << c.texto;
        EXPECT_EQ(entero, c.entero ? c.valorEntero : -7) << c.texto;
        EXPECT_EQ(ArgumentoRealWB(c.texto, real), c.real) << c.texto;
        EXPECT_EQ(real, c.real ? c.valorReal : -7) << c.texto;
    }
    int entero = 0;
    double real = 0;
    EXPECT_FALSE(ArgumentoEnteroWB(nullptr, entero)) << "a missing word";
    EXPECT_FALSE(ArgumentoRealWB(nullptr, real));
    double lejos = 0;
    ASSERT_TRUE(ArgumentoRealWB(std::string(400, '9').c_str(), lejos));
    EXPECT_TRUE(std::isinf(lejos)) << "beyond a double: for the field to clamp";
}

}  // namespace
