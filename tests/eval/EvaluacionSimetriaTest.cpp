// Colour symmetry: every position evaluates from its side to move exactly as
// its colour-mirrored twin does from its own.
#include <gtest/gtest.h>

#include <string>

#include "tests/board/PosicionPrueba.h"
#include "tests/eval/EvaluacionComun.h"

namespace {

int Alfiles(const CPosicion& p, int codigo) {
    return PopCount(p.bitboardPieza[codigo]);
}

// A FEN's board, side to move, castling rights and en passant square.
std::string Situacion(const CPosicion& p) {
    const std::string fen = p.GenerarFen();
    size_t fin = 0;
    for (int campos = 0; campos < 4 && fin != std::string::npos; campos++)
        fin = fen.find(' ', fin + 1);
    return fen.substr(0, fin);
}

// The twin the comparisons rest on really is the mirror image: asymmetric
// positions against their mirrored FENs, read by the FEN reader.
TEST(EvaluacionSimetria, LaGemelaEsLaImagenEspecular) {
    const struct {
        const char* fen;
        const char* espejo;
    } casos[] = {
        {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
         "rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1"},
        {"r3k2r/8/8/8/8/8/8/R3K3 w Qkq - 0 1", "r3k3/8/8/8/8/8/8/R3K2R b KQq - 0 1"},
        {"4k3/8/8/8/8/8/1N6/4K2Q w - - 0 1", "4k2q/1n6/8/8/8/8/8/4K3 b - - 0 1"},
    };
    auto pos = NuevaPosicion();
    auto espejo = NuevaPosicion();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fen);
        ASSERT_TRUE(pos->LeerFen(c.fen));
        ASSERT_TRUE(espejo->LeerFen(c.espejo));
        const auto gemela = Gemela(*pos);
        EXPECT_EQ(Situacion(*gemela), Situacion(*espejo));
        EXPECT_EQ(gemela->clave, espejo->clave);
        EXPECT_EQ(gemela->claveP, espejo->claveP);
    }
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

// Fixtures the games may miss: two queens on one rank (Black's development
// queen is chosen as White's mirror), no pawns with the kings apart in the
// middle game (the empty pawn entry), trapped bishops and outposts.
TEST(EvaluacionSimetria, Fijas) {
    TablasEval tablas;
    const char* fens[] = {
        "r3k2r/pppppppp/8/8/Q2Q4/8/PPPPPPPP/R3K2R w KQkq - 0 1",
        "r3k2r/pppppppp/8/8/Q6Q/8/PPPPPPPP/R3K2R b KQkq - 0 1",
        "kqr5/r7/8/8/8/8/7R/5RQK w - - 0 1",
        "kqr5/r7/8/8/8/8/7R/5RQK b - - 0 1",
        "4k3/B1p5/1p6/8/8/8/8/4K3 w - - 0 1",
        "rn2k2r/ppp2ppp/8/3Np3/4P3/8/PPP2PPP/R3K2R w KQkq - 0 1",
        "6k1/1R3ppp/8/8/8/8/5PPP/6K1 b - - 0 1",
    };
    auto pos = NuevaPosicion();
    for (const char* fen : fens) {
        pos->LeerFen(fen);
        EXPECT_EQ(EvalFresca(*pos), EvalFresca(*Gemela(*pos))) << fen;
    }
}

}  // namespace
