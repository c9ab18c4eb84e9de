// The search object as the drivers find it, and the bounds of its tables.
#include <gtest/gtest.h>

#include <cstdint>

#include "search/Busqueda.h"

namespace {

// Checked at compile time with strict comparisons: two equal bonuses would fail too, since a
// winning capture could then tie with a killer.
static_assert(CBusqueda::MEJOR_ORDENADO > CBusqueda::ORDENADO_CAPTURA_GANADORA &&
                  CBusqueda::ORDENADO_CAPTURA_GANADORA > CBusqueda::KILLER1 &&
                  CBusqueda::KILLER1 > CBusqueda::KILLER2,
              "ordering bonuses keep their order");
static_assert(CBusqueda::INC_NODOS_CONTROL_PONDER == 5000 && CBusqueda::INC_NODOS_CONTROL == 20000);

// This reads the shared object, so tests run earlier in the same process must put these fields
// back, as the destructor of FuentesGuionadas does for most of them.
TEST(Busqueda, ValoresDeUnProcesoNuevo) {
    EXPECT_EQ(busqueda.estado, CBusqueda::ESTADO_INACTIVO);
    EXPECT_TRUE(busqueda.ponder);
    EXPECT_TRUE(busqueda.mostrarPensamiento);
    EXPECT_EQ(busqueda.resultado, CBusqueda::RESULTADO_NINGUNO);
    EXPECT_FALSE(busqueda.abortar);
    EXPECT_EQ(busqueda.movPonder, NO_MOV);
    EXPECT_EQ(busqueda.numMovsRaiz, 0);
    EXPECT_EQ(busqueda.nodosMax, 0u);
    EXPECT_EQ(busqueda.posicion, &gPos);
    // A search object made elsewhere starts the same, every other field zero.
    CBusqueda otra;
    EXPECT_TRUE(otra.ponder);
    EXPECT_EQ(otra.profundidadMax, 0);
    // The limit itself is a valid index, so these arrays need one element more than the limit.
    EXPECT_EQ(otra.perftCuenta[CBusqueda::MAX_PERFT], 0u);
    EXPECT_EQ(otra.nodosIteracion[CBusqueda::MAX_ITERACIONES], 0u);
    EXPECT_EQ(otra.textoMovActual[0], '\0');
}

TEST(Busqueda, CuentasDePerftDe64Bits) {
    CBusqueda b;
    // Above 2^32: a 32-bit counter would keep only 3394600332.
    b.perftCuenta[8] = 84998978956ull;  // perft 8 of the initial position
    EXPECT_EQ(b.perftCuenta[8], 84998978956ull);
}

TEST(Busqueda, LimitesDeFueraSeAcotanAlUsarlos) {
    const struct {
        int pedido, iteraciones, perft;
    } casos[] = {
        {-5, 1, 1},   {0, 1, 1},    {1, 1, 1},    {15, 15, 15},
        {16, 16, 15}, {40, 40, 15}, {41, 40, 15}, {1000000, 40, 15},
    };
    // Both limits start at 1 but end apart: 16 stays 16 as iterations and becomes 15 for perft.
    for (const auto& c : casos) {
        EXPECT_EQ(CBusqueda::IteracionesLimite(c.pedido), c.iteraciones) << c.pedido;
        EXPECT_EQ(CBusqueda::PerftLimite(c.pedido), c.perft) << c.pedido;
    }
}

}  // namespace
