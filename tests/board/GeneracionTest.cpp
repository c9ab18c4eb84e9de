// The pseudo-legal generators and the quiet-check generator: exact lists in their
// fixed order, and the words they write.
#include <gtest/gtest.h>

#include "tests/board/GeneracionComun.h"
#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// Compares the move generators with fixed lists and fixed move words. Each table row is set up on
// one reused position, and the generator's output must match the expected text in order as well as
// content, so a reordered generator fails even when its moves are right. The later tests read the
// words themselves, whose captured-piece and flag fields the coordinate text does not show, and
// check that the quiet-check generator writes behind entries already in the list.
struct CasoLista {
    const char* nombre;
    const char* colocacion;
    int turno;
    int enroques;
    int alPaso;
    Generador generador;
    const char* esperado;
};

// Positions are set up without the FEN reader, so that positions the reader
// refuses (the side not to move in check) can be generator fixtures too.
const CasoLista kListas[] = {
    {"inicial blancas", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 1, 0xF0, SIN_AL_PASO,
     Generador::Ambos,
     "b1a3 b1c3 g1f3 g1h3 a2a3 b2b3 c2c3 d2d3 e2e3 f2f3 g2g3 h2h3 a2a4 b2b4 c2c4 d2d4 e2e4 f2f4 "
     "g2g4 h2h4"},
    {"inicial negras", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 0, 0xF0, SIN_AL_PASO,
     Generador::Ambos,
     "g8h6 g8f6 b8c6 b8a6 a7a6 b7b6 c7c6 d7d6 e7e6 f7f6 g7g6 h7h6 a7a5 b7b5 c7c5 d7d5 e7e5 f7f5 "
     "g7g5 h7h5"},
    {"promociones: avance antes que captura", "r3k3/1P6/8/8/8/8/8/4K3", 1, 0, SIN_AL_PASO,
     Generador::Capturas, "b7b8q b7b8r b7b8b b7b8n b7a8q b7a8r b7a8b b7a8n"},
    {"dos peones blancos, la columna menor primero", "4k3/8/8/3n4/2P1P3/8/8/4K3", 1, 0, SIN_AL_PASO,
     Generador::Capturas, "c4d5 e4d5"},
    {"dos peones negros, la columna menor primero", "4k3/8/8/2p1p3/3N4/8/8/4K3", 0, 0, SIN_AL_PASO,
     Generador::Capturas, "c5d4 e5d4"},
    {"capturas negras: piezas descendentes, rey ascendente", "8/8/8/8/8/1Q1P4/1nkn4/8", 0, 0,
     SIN_AL_PASO, Generador::Capturas, "d2b3 b2d3 c2b3 c2d3"},
    {"enroques", "r3k2r/8/8/8/8/8/8/R3K2R", 1, 0xF0, SIN_AL_PASO, Generador::NoCapturas,
     "e1g1 e1c1 a1a7 a1a6 a1a5 a1a4 a1a3 a1a2 a1b1 a1c1 a1d1 h1h7 h1h6 h1h5 h1h4 h1h3 h1h2 h1f1 "
     "h1g1 e1d2 e1e2 e1f2 e1d1 e1f1"},
    {"enroque con casilla ocupada", "r3k2r/8/8/8/8/8/8/R3KB1R", 1, 0x30, SIN_AL_PASO,
     Generador::NoCapturas,
     "e1c1 a1a7 a1a6 a1a5 a1a4 a1a3 a1a2 a1b1 a1c1 a1d1 h1h7 h1h6 h1h5 h1h4 h1h3 h1h2 h1g1 f1a6 "
     "f1b5 f1c4 f1d3 f1h3 f1e2 f1g2 e1d2 e1e2 e1f2 e1d1"},
    {"enroque con paso atacado", "4k3/8/8/8/8/8/5r2/4K2R", 1, 0x10, SIN_AL_PASO,
     Generador::NoCapturas, "h1h8 h1h7 h1h6 h1h5 h1h4 h1h3 h1h2 h1f1 h1g1 e1d2 e1e2 e1d1 e1f1"},
    {"al paso", "4k3/8/8/3pP3/8/8/8/4K3", 1, 0, Sq("d6"), Generador::Capturas, "e5d6"},
    {"al paso sin peon que lo tome", "4k3/8/8/3p3P/8/8/8/4K3", 1, 0, Sq("d6"), Generador::Capturas,
     ""},
    // Quiet direct checks, appended behind what the list already holds.
    {"jaques de torre", "4k3/8/8/8/8/8/8/R3K2R", 1, 0, SIN_AL_PASO, Generador::Jaques, "a1a8 h1h8"},
    {"jaques del alfil, no los descubiertos", "4k3/8/8/8/8/8/4B3/4R1K1", 1, 0, SIN_AL_PASO,
     Generador::Jaques, "e2b5 e2h5"},
    {"jaques de dama en orden de destino", "7k/8/8/8/8/8/1Q6/K7", 1, 0, SIN_AL_PASO,
     Generador::Jaques, "b2b8 b2g7 b2f6 b2e5 b2d4 b2c3 b2h2"},
    {"sin jaque posible", "4k3/4r3/8/8/8/8/4R3/4K3", 1, 0, SIN_AL_PASO, Generador::Jaques, ""},
    {"jaque negro", "r3k3/8/8/8/8/8/8/4K3", 0, 0, SIN_AL_PASO, Generador::Jaques, "a8a1"},
    {"alfil clavado que da jaque", "4r3/8/8/8/k7/8/4B3/4K3", 1, 0, SIN_AL_PASO, Generador::Jaques,
     "e2b5 e2d1"},
};

TEST(Generacion, ListasEnSuOrden) {
    auto pos = NuevaPosicion();
    for (const CasoLista& c : kListas) {
        // Each row gives its own side (1 White, 0 Black), rights and en-passant square, so none
        // leans on the row before.
        Montar(*pos, c.colocacion, c.turno, c.enroques, c.alPaso);
        EXPECT_EQ(Lista(*pos, c.generador), c.esperado) << c.nombre;
    }
}

TEST(Generacion, PalabrasDeLasJugadas) {
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/3pP3/8/8/8/4K3", 1, 0, Sq("d6"));
    // Squares count from a8 = 0, with the origin in bits 0 to 5 and the destination in bits 6 to
    // 11: e5 is 3 * 8 + 4 = 28, d6 is 2 * 8 + 3 = 19. In 0x1021000 the 1 at bit 12 is the white
    // pawn, the 2 at bit 16 the captured black pawn, and bit 24 marks en passant.
    EXPECT_EQ(Buscar(*pos, Generador::Ambos, "e5d6"), 28u | 19u << 6 | 0x1021000u);
    Montar(*pos, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 1, 0xF0);
    // The low part 0x8F3 is 35 << 6 | 51, d2 to d4, and bit 25 is the double-step flag.
    EXPECT_EQ(Buscar(*pos, Generador::Ambos, "d2d4"), 0x20018F3u);
    EXPECT_EQ(Buscar(*pos, Generador::Ambos, "g1f3"), CrearMov(Sq("g1"), Sq("f3"), CABALLO_B));
    Montar(*pos, "r3k3/1P6/8/8/8/8/8/4K3", 1);
    EXPECT_EQ(Buscar(*pos, Generador::Ambos, "b7a8n"),
              CrearMov(Sq("b7"), Sq("a8"), PEON_B, TORRE_N, CABALLO_B));
    Montar(*pos, "r3k2r/8/8/8/8/8/8/R3K2R", 0, 0xF0);
    // A castling word carries only the king's squares: 0x180 is 6 << 6, g8, and 0x080 is 2 << 6,
    // c8. Bit 26 marks the short side, bit 27 the long one.
    EXPECT_EQ(Buscar(*pos, Generador::Ambos, "e8g8"), 4u | 0x4006180u);
    EXPECT_EQ(Buscar(*pos, Generador::Ambos, "e8c8"), 4u | 0x8006080u);
}

TEST(Generacion, QuietasSeAnadenTrasLoQueHay) {
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/8/8/8/8/R3K2R", 1);
    // Three marker values play a list already in use: with numMovs at 3 the two rook checks must
    // land at indexes 3 and 4.
    CMove lista[MAX_MOVS_LISTA] = {11, 22, 33};
    pos->numMovs = 3;
    pos->GenerarNoCapturasJaque(lista);
    ASSERT_EQ(pos->numMovs, 5);
    EXPECT_EQ(lista[0], 11u);
    EXPECT_EQ(lista[2], 33u);
    EXPECT_EQ(pos->Mov2Coord(lista[3]), "a1a8");
    EXPECT_EQ(pos->Mov2Coord(lista[4]), "h1h8");
}

TEST(Generacion, EnroqueChess960ReySobreSuDestino) {
    VarianteTemporal v(1);
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/8/8/8/8/6KR", 1, 0x10);
    Geometria(*pos, Sq("g1"), -1, Sq("h1"), Sq("e8"), -1, -1);
    CMove lista[MAX_MOVS_LISTA];
    pos->numMovs = 0;
    pos->GenerarNoCapturas(lista);
    // The array is not initialised, so entry 0 may be read only once the count is above zero.
    ASSERT_GT(pos->numMovs, 0);
    // Origin and destination are both 62, g1 (0xF80 is 62 << 6), so only the castling bit shows
    // what the move is, and its text is O-O instead of two equal squares.
    EXPECT_EQ(lista[0], 62u | 0x4005F80u);
    EXPECT_EQ(pos->Mov2Coord(lista[0]), "O-O");
}

}  // namespace
