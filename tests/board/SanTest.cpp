// SAN: the text of every kind of move, disambiguation, check and mate marks, the
// text of illegal moves, and the reading of a text back to the legal move.
#include <gtest/gtest.h>

#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

struct CasoSan {
    const char* fen;
    int variante;
    const char* coord;
    const char* san;
};

const CasoSan kSan[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, "e2e4", "e4"},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, "g1f3", "Nf3"},
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1", 0, "g8f6", "Nf6"},
    {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", 0, "e4d5", "exd5"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 0, "e5d6", "exd6"},
    {"8/4P3/8/8/8/8/k7/7K w - - 0 1", 0, "e7e8q", "e8=Q"},
    {"1k6/4P3/8/8/8/8/8/7K w - - 0 1", 0, "e7e8q", "e8=Q+"},
    {"3r4/4P3/8/8/8/8/k7/7K w - - 0 1", 0, "e7d8q", "exd8=Q"},
    {"7k/8/8/8/8/8/4p3/K7 b - - 0 1", 0, "e2e1n", "e1=N"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0, "e1g1", "O-O"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0, "e1c1", "O-O-O"},
    {"r3k2r/8/8/8/8/8/8/R4K1R w HAkq - 0 1", 1, "O-O", "O-O"},
    {"r3k2r/8/8/8/8/8/8/R4K1R w HAkq - 0 1", 1, "O-O-O", "O-O-O"},
    {"4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", 0, "e1e2", "Kxe2"},
    {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", 0, "b1d2", "Nbd2"},
    {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", 0, "f3d2", "Nfd2"},
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", 0, "a1a3", "R1a3"},
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", 0, "a5a3", "R5a3"},
    {"4k3/8/8/8/8/5N2/8/rN2K3 w - - 0 1", 0, "f3d2", "Nd2"},  // the b1 knight is pinned
    // Three like men reach the square: every other one counts, so a man sharing
    // both file and rank with others is named by both.
    {"8/7k/8/Q7/8/8/8/Q3Q2K w - - 0 1", 0, "a1e5", "Qa1e5"},
    {"8/7k/8/Q7/8/8/8/Q3Q2K w - - 0 1", 0, "a5e5", "Q5e5"},
    {"8/7k/8/Q7/8/8/8/Q3Q2K w - - 0 1", 0, "e1e5", "Qee5"},
    {"4k3/8/8/8/8/1N3N2/8/1N5K w - - 0 1", 0, "b1d2", "N1d2"},
    {"4k3/8/8/8/8/1N3N2/8/1N5K w - - 0 1", 0, "b3d2", "Nb3d2"},
    {"4k3/8/8/8/8/1N3N2/8/1N5K w - - 0 1", 0, "f3d2", "Nfd2"},
    // A third like man that is pinned does not count.
    {"4k3/8/8/8/8/1N3N2/8/rN2K3 w - - 0 1", 0, "b3d2", "Nbd2"},
    {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 0, "a1a8", "Ra8#"},
    {"6k1/5pp1/8/8/8/8/8/R5K1 w - - 0 1", 0, "a1a8", "Ra8+"},
    {"7k/8/6Q1/8/8/8/8/K7 w - - 0 1", 0, "g6f7", "Qf7"},  // stalemate: no mark
    {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", 0, "e2d3", "xxxx"},
    {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", 0, "e1d1", "xxxx"},
};

// Words of moves the generator does not offer, written as the generator would.
CMove Palabra(CPosicion& pos, const char* coord) {
    const CMove legal = pos.Coord2Mov(coord);
    if (legal != NO_MOV) return legal;
    CMove lista[MAX_MOVS_LISTA];
    pos.GenerarCapturas(lista);
    pos.GenerarNoCapturas(lista);
    for (int i = 0; i < pos.numMovs; i++)
        if (pos.Mov2Coord(lista[i]) == coord) return lista[i];
    const int o = Sq(coord), d = Sq(coord + 2);
    return CrearMov(o, d, pos.tablero[o], pos.tablero[d]);
}

TEST(San, TextosDeJugadas) {
    auto pos = NuevaPosicion();
    for (const CasoSan& c : kSan) {
        VarianteTemporal v(c.variante);
        pos->LeerFen(c.fen);
        ASSERT_EQ(pos->GenerarFen().substr(0, 8), std::string(c.fen).substr(0, 8)) << c.fen;
        const uint64_t clave = pos->clave;
        const int numHistoria = pos->numHistoria;
        EXPECT_EQ(pos->Mov2San(Palabra(*pos, c.coord)), c.san) << c.fen << " " << c.coord;
        EXPECT_EQ(pos->clave, clave);
        EXPECT_EQ(pos->numHistoria, numHistoria);
        ExpectIntegra(*pos, c.coord);
    }
}

TEST(San, JugadaVaciaNoTocaNada) {
    auto pos = NuevaPosicion();
    pos->numMovs = 17;
    EXPECT_EQ(pos->Mov2San(NO_MOV), "xxxx");
    EXPECT_EQ(pos->numMovs, 17);
}

TEST(San, Lectura) {
    auto pos = NuevaPosicion();
    pos->LeerFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    CMove m = 12345;
    EXPECT_TRUE(pos->ChequearSAN("Nf3", &m));
    EXPECT_EQ(pos->Mov2Coord(m), "g1f3");
    for (const char* texto : {"Nf3+", "nf3", "xxxx", "Ng1f3", "e2e4", ""}) {
        m = 12345;
        EXPECT_FALSE(pos->ChequearSAN(texto, &m)) << texto;
        EXPECT_EQ(m, 12345u) << texto;
    }
    pos->LeerFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    EXPECT_TRUE(pos->ChequearSAN("O-O", &m));
    EXPECT_FALSE(pos->ChequearSAN("0-0", &m));
    // In check only evasions: no castling, though rights and squares are there.
    pos->LeerFen("r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1");
    EXPECT_FALSE(pos->ChequearSAN("O-O", &m));
    EXPECT_FALSE(pos->ChequearSAN("O-O-O", &m));
    EXPECT_TRUE(pos->ChequearSAN("Kxe2", &m));
    pos->LeerFen("1k6/4P3/8/8/8/8/8/7K w - - 0 1");
    EXPECT_TRUE(pos->ChequearSAN("e8=N", &m));
    EXPECT_FALSE(pos->ChequearSAN("e8Q", &m));
    EXPECT_FALSE(pos->ChequearSAN("e8=Q", &m));
    EXPECT_TRUE(pos->ChequearSAN("e8=Q+", &m));
    // Only the full disambiguation reads back when file and rank are both shared.
    pos->LeerFen("8/7k/8/Q7/8/8/8/Q3Q2K w - - 0 1");
    EXPECT_TRUE(pos->ChequearSAN("Qa1e5", &m));
    EXPECT_EQ(pos->Mov2Coord(m), "a1e5");
    EXPECT_FALSE(pos->ChequearSAN("Q1e5", &m));
    EXPECT_FALSE(pos->ChequearSAN("Qae5", &m));
}

}  // namespace
