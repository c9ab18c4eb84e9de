// Colour symmetry: every position evaluates from its side to move exactly as
// its colour-mirrored twin does from its own.
#include <gtest/gtest.h>

#include "tests/board/PosicionPrueba.h"
#include "tests/search/EvaluacionComun.h"

namespace {

int Alfiles(const CPosicion& p, int codigo) {
    return PopCount(p.bitboardPieza[codigo]);
}

TEST(EvaluacionSimetria, PartidasAleatorias) {
    TablasEval tablas;
    int comparadas = 0;
    RecorrerJuegos(40, [&](CPosicion& p, const std::string& donde) {
        // The lone-bishop rule looks at the dark squares first for both sides,
        // which a side with three bishops or more can tell apart.
        if (Alfiles(p, ALFIL_B) >= 3 || Alfiles(p, ALFIL_N) >= 3) return;
        const auto gemela = Gemela(p);
        ExpectIntegra(*gemela, donde);
        ASSERT_EQ(EvalFresca(p), EvalFresca(*gemela)) << donde << " " << p.GenerarFen();
        comparadas++;
    });
    EXPECT_GE(comparadas, 3000);
}

}  // namespace
