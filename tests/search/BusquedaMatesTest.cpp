// Mates of known distance, from stockfish's "score mate N" at depth 20 (with all
// its moves that mate as fast): at a fixed depth the score is exactly
// 32767 - 2N, the move one of the oracle's, and UCI shows "score mate N". One of
// the oracle's moves played, the other side is mated in N - 1: its score is
// 2(N - 1) + 1 - 32767 and UCI shows "mate -(N - 1)".
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

struct Mate {
    const char* fen;
    int n;             // moves to mate, negative when the side to move is mated
    const char* movs;  // stockfish's moves of that distance
};

// clang-format off
const Mate MATES[] = {
    {"r1R4b/1p1pk1r1/7p/pP1QPp1P/P2BP3/4N1Pn/4K3/R4B2 w - - 0 34", 1, "e3f5"},
    {"1r4n1/3npk1r/pp5b/3pp1p1/1pqP2b1/P3K1P1/RP1B1P1R/3Q4 b - - 1 30", 1, "e5d4 c4d4"},
    {"r2k1b1r/ppp1n1p1/3p1p2/4p3/1P1P3P/4nP2/PBPQ2q1/R3K3 b - - 1 20", 1, "g2f1"},
    {"rnb1kb1r/1p1pp3/p1p2ppp/B6Q/2PPP3/N6P/PP3PPN/R3KB1R w KQkq - 0 11", 1, "h5g6"},
    {"r1bk2r1/2n4p/Pp1Pp3/2Q1bpp1/q7/R5P1/1BPP1PBn/4K2R w K - 3 28", 2, "c5c7"},
    {"6nQ/4N2p/2bb2p1/p1pp3k/p3p2P/NPP1P1P1/3P4/R1BK1B1R w - - 0 26", 2, "f1e2"},
    {"rnb1kb1r/1p1pp1p1/p1p2p1p/B7/2PPP3/N6P/PP3PPN/R2QKB1R w KQkq - 0 10", 2, "d1h5"},
    {"rnbqkbnr/2p1p1p1/7p/1P6/p1pPQ3/5N2/1P3PPP/RNB1KB1R w KQkq - 0 10", 2, "e4g6"},
    {"r1b1r3/pp1p2B1/5np1/N1pk1P1n/1P1Pp3/2P5/4PP1P/R2QKB1R w K - 0 24", 3, "b4c5"},
    {"rnb1kb1r/1p1pp1p1/p1p2p1p/B6Q/2PPP3/N6P/PP3PPN/R3KB1R b KQkq - 1 10", -1, "g7g6"},
    {"rnbqkbnr/2p1p1p1/6Qp/1P6/p1pP4/5N2/1P3PPP/RNB1KB1R b KQkq - 1 10", -1, "e8d7"},
};
// clang-format on

// The score of the last "info" line with one.
std::string UltimoPuntaje(const std::string& salida) {
    std::istringstream lineas(salida);
    std::string linea, ultimo;
    while (std::getline(lineas, linea)) {
        const size_t p = linea.find(" score ");
        if (linea.rfind("info ", 0) != 0 || p == std::string::npos) continue;
        std::istringstream resto(linea.substr(p + 7));
        std::string tipo, valor;
        resto >> tipo >> valor;
        ultimo = tipo + " " + valor;
    }
    return ultimo;
}

int Esperado(int n) {
    return n > 0 ? CBusqueda::MATE - 2 * n : 2 * -n + 1 - CBusqueda::MATE;
}

// Searched like any position, also with a single legal reply.
CMove Buscar(int n, std::string& salida) {
    testing::internal::CaptureStdout();
    const CMove m = Pensar(CBusqueda::ESTADO_PONDER, 2 * (n > 0 ? n : -n) + 2);
    salida = testing::internal::GetCapturedStdout();
    return m;
}

TEST(BusquedaMates, DistanciasConocidas) {
    int mates = 0, mateados = 0;
    for (const Mate& f : MATES) {
        SCOPED_TRACE(testing::Message() << f.fen << " mate " << f.n);
        FuentesGuionadas fuentes;
        gPos.LeerFen(f.fen);
        std::string salida;
        const CMove m = Buscar(f.n, salida);
        const std::string texto = gPos.Mov2Coord(m);
        EXPECT_EQ(busqueda.puntaje, Esperado(f.n));
        EXPECT_NE((std::string(" ") + f.movs + " ").find(" " + texto + " "), std::string::npos)
            << texto;
        EXPECT_EQ(UltimoPuntaje(salida), "mate " + std::to_string(f.n));
        (f.n > 0 ? mates : mateados)++;
        if (f.n < 2) continue;

        gPos.Hacer(&m, 0);
        const std::string despues = gPos.GenerarFen();
        gPos.LeerFen(despues.c_str());
        const CMove r = Buscar(-(f.n - 1), salida);
        EXPECT_TRUE(gPos.MovValidoLento(r));
        EXPECT_EQ(busqueda.puntaje, Esperado(-(f.n - 1))) << despues;
        EXPECT_EQ(UltimoPuntaje(salida), "mate " + std::to_string(-(f.n - 1))) << despues;
        mateados++;
    }
    EXPECT_GT(mates, 0);
    EXPECT_GT(mateados, 0);
}

}  // namespace
