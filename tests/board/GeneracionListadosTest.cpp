// The developer listings: exact lines on standard output.
#include <gtest/gtest.h>

#include "tests/board/PosicionPrueba.h"

namespace {

template <typename F>
std::string Salida(F f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

TEST(GeneracionListados, LineasExactas) {
    auto pos = NuevaPosicion();
    EXPECT_EQ(Salida([&] { pos->TesteoGeneradorMovimientos(); }),
              "b1a3 b1c3 g1f3 g1h3 a2a3 b2b3 c2c3 d2d3 e2e3 f2f3 g2g3 h2h3 a2a4 b2b4 c2c4 d2d4 "
              "e2e4 f2f4 g2g4 h2h4 \n");
    // Outside check the evasion generator gives king steps only: none here.
    EXPECT_EQ(Salida([&] { pos->TesteoEscapesJaque(); }), "\n");
    EXPECT_EQ(Salida([&] { pos->TesteoGenJaques(); }), "\n");
    EXPECT_EQ(Salida([&] { pos->MostrarHistoriaJugadas(); }), "\n");
    for (const char* m : {"e2e4", "e7e5"}) {
        const CMove uno[1] = {pos->Coord2Mov(m)};
        pos->Hacer(uno, 0);
    }
    EXPECT_EQ(Salida([&] { pos->MostrarHistoriaJugadas(); }), "e2e4 e7e5 \n");
    const CMove movs[1] = {CrearMov(Sq("e2"), Sq("e4"), PEON_B)};
    const int orden[1] = {128000000};
    EXPECT_EQ(Salida([&] { pos->MostrarListaMovOrden(movs, orden, 1); }),
              "movs[0] = e2e4ordenado = 128000000\n");
    EXPECT_EQ(Salida([&] { pos->MostrarListaMovOrden(movs, orden, 0); }), "");

    // The pinned bishop's check is generated but not legal, so not listed.
    pos->LeerFen("k3r3/8/8/8/8/8/4B3/1R2K3 w - - 0 1");
    EXPECT_EQ(Salida([&] { pos->TesteoGenJaques(); }), "b1b8 b1a1 \n");
    pos->LeerFen("4k3/8/8/8/8/8/4r3/4K3 w - - 0 3");
    EXPECT_EQ(Salida([&] { pos->TesteoEscapesJaque(); }), "e1e2 e1d1 e1f1 \n");
    EXPECT_EQ(Salida([&] { pos->MostrarHistoriaJugadas(); }), "a8a8 a8a8 a8a8 a8a8 \n");
}

}  // namespace
