// The lazy cut: once a position has been evaluated in full (which sets the
// margin), a lazy return bounds its full value on its side of the window: at
// or above it when below alpha, at or below it when above beta.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "eval/Estadisticas.h"
#include "tests/eval/EvaluacionComun.h"

namespace {

// Evaluates with the lazy cut in windows at random distances, up to twice the
// margin either way from the full value; returns the number of lazy returns.
int ComprobarVentanas(const CPosicion& p, int completo, std::mt19937& azar,
                      const std::string& donde) {
    const int margen = CEval::maxDifPos;
    int cortes = 0;
    for (int k = 0; k < 4; k++) {
        const int alfa = completo + static_cast<int>(azar() % (4 * margen + 3)) - 2 * margen - 1;
        const int beta = alfa + 1 + static_cast<int>(azar() % 50);
        const uint64_t antes = estadisticas.evalPerezosas;
        const int v = EvalFresca(p, alfa, beta);
        if (estadisticas.evalPerezosas == antes) {
            EXPECT_EQ(v, completo) << donde;
            continue;
        }
        cortes++;
        EXPECT_TRUE(v < alfa || v > beta) << donde;
        if (v < alfa)
            EXPECT_GE(v, completo) << donde << " window " << alfa << " " << beta;
        else
            EXPECT_LE(v, completo) << donde << " window " << alfa << " " << beta;
    }
    return cortes;
}

// All positions first evaluated in full, then cut against the margin they
// built together.
TEST(EvaluacionPerezosa, ConElMargenDeTodas) {
    TablasEval tablas;
    TablasEval::Diminutas(2);
    std::vector<int> completos;
    RecorrerJuegos(40,
                   [&](CPosicion& p, const std::string&) { completos.push_back(EvalFresca(p)); });
    ASSERT_GT(CEval::maxDifPos, 0);
    const int margen = CEval::maxDifPos;

    CConfig::usarLE = true;
    std::mt19937 azar(7);
    size_t i = 0;
    int cortes = 0;
    RecorrerJuegos(40, [&](CPosicion& p, const std::string& donde) {
        ASSERT_LT(i, completos.size());
        cortes += ComprobarVentanas(p, completos[i++], azar, donde);
    });
    EXPECT_EQ(CEval::maxDifPos, margen) << "the same positions again add nothing";
    EXPECT_GT(cortes, 0);
}

// Each position alone: the margin from its own full evaluation must bound its
// own lazy returns, whichever side its pieces favour.
TEST(EvaluacionPerezosa, ConElMargenDeCadaUna) {
    TablasEval tablas;
    TablasEval::Diminutas(2);
    std::mt19937 azar(11);
    int cortes = 0;
    RecorrerJuegos(40, [&](CPosicion& p, const std::string& donde) {
        CConfig::usarLE = false;
        CEval::maxDifPos = 0;
        const int completo = EvalFresca(p);
        CConfig::usarLE = true;
        cortes += ComprobarVentanas(p, completo, azar, donde);
    });
    EXPECT_GT(cortes, 0);
}

}  // namespace
