// The material tables by piece code.
#include <gtest/gtest.h>

#include <array>

#include "base/Config.h"
#include "board/EvaluacionMaterial.h"

namespace {

// Copies the table by value, so a snapshot keeps its numbers when IniciarMaterial later rebuilds
// CEval::valorMaterial.
std::array<int32_t, 14> Tabla() {
    std::array<int32_t, 14> t{};
    for (int i = 0; i < 14; ++i) t[i] = CEval::valorMaterial[i];
    return t;
}

TEST(Material, TablasPorCodigoDePieza) {
    CEval::IniciarMaterial();
    // empty, pawns, knights, kings, rooks, queens, bishops, no piece
    EXPECT_EQ(Tabla(), (std::array<int32_t, 14>{0, 100, 100, 300, 300, 50000, 50000, 500, 500, 900,
                                                900, 300, 300, 0}));
    // Pawns and kings weigh 0 here, though both have a value in the material table.
    const std::array<int32_t, 14> pesos{0, 0, 0, 3, 3, 0, 0, 5, 5, 9, 9, 3, 3, 0};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(CEval::valorPiezas[i], pesos[i]) << i;
}

TEST(Material, SigueALosAjustesYConservaElSigno) {
    const int16_t peon = CConfig::valorPeon, dama = CConfig::valorDama, alfil = CConfig::valorAlfil;
    CConfig::valorPeon = 120;
    CConfig::valorDama = -900;
    CConfig::valorAlfil = -32768;
    CEval::IniciarMaterial();
    const auto t = Tabla();
    // Settings and tables are static and outlive the test, so both are put back before the checks;
    // t still holds the altered values.
    CConfig::valorPeon = peon, CConfig::valorDama = dama, CConfig::valorAlfil = alfil;
    CEval::IniciarMaterial();

    EXPECT_EQ(t[1], 120);
    EXPECT_EQ(t[2], 120);
    // Taken as unsigned 16 bits, -900 would come out as 64636.
    EXPECT_EQ(t[9], -900) << "a negative value stays negative, not wrapped";
    EXPECT_EQ(t[10], -900);
    // The lowest value 16 signed bits can hold.
    EXPECT_EQ(t[11], -32768);
    // The king's entry does not move with the three changed settings.
    EXPECT_EQ(t[5], 50000);
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[13], 0);
    EXPECT_EQ(CEval::valorMaterial[9], 900) << "rebuilt from the restored settings";
}

}  // namespace
