// Seeded random texts for the FEN reader and the move readers: whatever the
// bytes, the position read is consistent, writes a FEN that reads back to
// itself, and every move word a reader answers is one of its legal moves; random
// games over those positions stay consistent and unwind to where they began.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "base/Config.h"
#include "tests/board/PosicionPrueba.h"

namespace {

const char* const kSemillas[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9",
    "8/P6k/8/8/8/8/6pK/8 w - - 0 1",
    "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",
    "4k3/8/8/8/8/8/8/R3K2R w KQ - 99 300",
};

// Characters a damaged FEN is likely to hold, and now and then any byte.
const std::string kLetras = "pnbrqkPNBRQK0123456789/ -wbKQkqABCDEFGHabcdefgh+\t\r\n";

class Azar {
  public:
    explicit Azar(uint32_t semilla) : gen(semilla) {}
    int Hasta(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
    char Letra() {
        return Hasta(8) == 0 ? static_cast<char>(1 + Hasta(255)) : kLetras[Hasta(kLetras.size())];
    }

    std::string Fen() {
        std::string t = kSemillas[Hasta(std::size(kSemillas))];
        for (int k = Hasta(5); k > 0; k--) {
            const size_t i = Hasta(t.size() + 1);
            switch (Hasta(5)) {
                case 0:
                    if (i < t.size()) t.erase(i, 1);
                    break;
                case 1:
                    t.insert(i, 1, Letra());
                    break;
                case 2:
                    if (i < t.size()) t[i] = Letra();
                    break;
                case 3:
                    t.insert(i, std::string(1 + Hasta(300), Letra()));
                    break;
                default:
                    t = t.substr(0, i);
                    break;
            }
        }
        return t;
    }

    // A word for the move readers: a legal move's text, damaged or not, or junk.
    std::string Jugada(const std::vector<std::string>& textos) {
        std::string t;
        if (!textos.empty() && Hasta(3) != 0) t = textos[Hasta(textos.size())];
        for (int k = Hasta(3); k > 0 || t.empty(); k--) {
            const size_t i = Hasta(t.size() + 1);
            if (Hasta(2) == 0 && i < t.size())
                t[i] = Letra();
            else
                t.insert(i, 1, Letra());
            if (t.size() > 8) break;
        }
        return t;
    }

  private:
    std::mt19937 gen;
};

// The legal moves of the position, in the generator's order.
std::vector<CMove> Legales(CPosicion& pos) {
    CMove lista[MAX_MOVS_LISTA];
    const int n = pos.GenerarMovimientos(lista);
    std::vector<CMove> legales;
    for (int i = 0; i < n; i++)
        if (pos.ProbarMov(lista, i)) legales.push_back(lista[i]);
    return legales;
}

::testing::AssertionResult Integra(const CPosicion& pos) {
    std::string diferencia;
    if (pos.ComprobarIntegridadTablero(&diferencia)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diferencia;
}

// A word read as a move is one of the legal moves, or none.
bool LegalONada(CMove m, const std::vector<CMove>& legales) {
    return m == NO_MOV || std::find(legales.begin(), legales.end(), m) != legales.end();
}

// The checking build tests the position at every move and is many times slower.
#ifdef ZELVAR_CHECKS
constexpr int kRondas = 80;
#else
constexpr int kRondas = 400;
#endif

class FenAzar : public ::testing::TestWithParam<int> {
  protected:
    void TearDown() override { CConfig::variante = variante; }
    int variante = CConfig::variante;
};

TEST_P(FenAzar, TextosDanadosDanPosicionesSanasYJugadasLegales) {
    CConfig::variante = GetParam();
    auto pos = NuevaPosicion();
    // ZELVAR_SEED=n runs another seed by hand.
    const char* otra = std::getenv("ZELVAR_SEED");
    const uint32_t semilla = otra != nullptr ? static_cast<uint32_t>(std::atol(otra)) : 1234u;
    Azar azar(semilla + static_cast<uint32_t>(GetParam()));
    for (int ronda = 0; ronda < kRondas; ronda++) {
        const std::string texto = azar.Fen();
        const std::string que = "FEN \"" + texto + "\"";
        testing::internal::CaptureStdout();
        const bool leido = pos->LeerFen(texto.c_str());
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(Integra(*pos)) << que;

        // What was read writes a FEN that reads back to the same position.
        const std::string fen = pos->GenerarFen();
        auto copia = NuevaPosicion();
        testing::internal::CaptureStdout();
        const bool releido = copia->LeerFen(fen.c_str());
        const std::string errores = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(releido) << que << " gave " << fen << ", which reads with: " << errores;
        ASSERT_EQ(copia->GenerarFen(), fen) << que;
        if (!leido) {
            ASSERT_EQ(pos->clave, NuevaPosicion()->clave) << que << " left no initial position";
        }

        // A random game: every move through both texts, the readers fed junk too.
        const int plies = azar.Hasta(40);
        int hechas = 0;
        for (; hechas < plies; hechas++) {
            const std::vector<CMove> legales = Legales(*pos);
            if (legales.empty()) break;
            std::vector<std::string> textos;
            for (CMove m : legales) {
                const std::string coord = pos->Mov2Coord(m);
                ASSERT_EQ(pos->Coord2Mov(coord.c_str()), m) << que << " move " << coord;
                textos.push_back(coord);
            }
            // SAN reading generates and writes every move: a few of them suffice.
            for (int k = 0; k < 3; k++) {
                const CMove m = legales[azar.Hasta(legales.size())];
                const std::string san = pos->Mov2San(m);
                CMove leida = NO_MOV;
                ASSERT_TRUE(pos->ChequearSAN(san.c_str(), &leida)) << que << " SAN " << san;
                ASSERT_EQ(leida, m) << que << " SAN " << san;
                textos.push_back(san);
            }
            for (int k = 0; k < 4; k++) {
                const std::string junk = azar.Jugada(textos);
                pos->EsMovCoord(junk.c_str());
                ASSERT_TRUE(LegalONada(pos->Coord2Mov(junk.c_str()), legales))
                    << que << " word " << junk;
                CMove leida = NO_MOV;
                if (pos->ChequearSAN(junk.c_str(), &leida)) {
                    ASSERT_TRUE(LegalONada(leida, legales)) << que << " SAN word " << junk;
                }
                // Any word at all: valid only when legal.
                const CMove palabra = static_cast<CMove>(azar.Hasta(1 << 28));
                if (pos->MovValidoLento(palabra)) {
                    ASSERT_TRUE(LegalONada(palabra, legales)) << que << " word " << palabra;
                }
                ASSERT_TRUE(Integra(*pos)) << que + " after reading " + junk;
            }
            const CMove m = legales[azar.Hasta(legales.size())];
            ASSERT_TRUE(pos->MovValidoLento(m)) << que;
            pos->Hacer(&m, 0);
            ASSERT_TRUE(Integra(*pos)) << que + " after " + std::to_string(hechas + 1) + " moves";
        }
        for (; hechas > 0; hechas--) pos->Deshacer();
        ASSERT_TRUE(Integra(*pos)) << que + " taken back";
        ASSERT_EQ(pos->GenerarFen(), fen) << que << " taken back";
    }
}

// Standard chess, Chess960 and the variant without castling.
INSTANTIATE_TEST_SUITE_P(Variantes, FenAzar, ::testing::Values(0, 1, 2));

}  // namespace
