// The WinBoard driver's commands that set the side to move, on the driver itself.
#include <gtest/gtest.h>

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

}  // namespace
