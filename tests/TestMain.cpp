// Test entry: sets the engine up as main does (the start-up tables and the one
// console, through which board code prints), without entering the console's
// loop, then runs the tests.
#include <gtest/gtest.h>

#include "base/Consola.h"
#include "protocol/Zelvar.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    IniciarMotor();
    consola = new CConsola();
    const int resultado = RUN_ALL_TESTS();
    delete consola;
    consola = nullptr;
    return resultado;
}
