// Coordinate notation: the text of a word, the shape test and the reading of a
// text as the legal move whose text it is.
#include <gtest/gtest.h>

#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// The text comes from the word alone: the board stays at the start position, where no white pawn
// stands on e7. In 60u | 0x4005F80u the low six bits give e1 (60, counting from a8 = 0) and the
// next six give g1 (62), so NO_MOV reads a8a8. Castling is written O-O under variante 1, as
// squares under 0 and 2.
TEST(Notacion, TextoDeLaPalabra) {
    auto pos = NuevaPosicion();
    const struct {
        CMove mov;
        int variante;
        const char* texto;
    } casos[] = {
        {NO_MOV, 0, "a8a8"},
        {CrearMov(Sq("e2"), Sq("e4"), PEON_B), 0, "e2e4"},
        {CrearMov(Sq("e7"), Sq("e8"), PEON_B, 0, DAMA_B), 0, "e7e8q"},
        {CrearMov(Sq("e2"), Sq("e1"), PEON_N, 0, CABALLO_N), 0, "e2e1n"},
        {CrearMov(Sq("e7"), Sq("d8"), PEON_B, TORRE_N, ALFIL_B), 0, "e7d8b"},
        {CrearMov(Sq("e7"), Sq("e8"), PEON_B, 0, TORRE_B), 0, "e7e8r"},
        {60u | 0x4005F80u, 0, "e1g1"},
        {60u | 0x8005E80u, 2, "e1c1"},
        {61u | 0x4005F80u, 1, "O-O"},
        {4u | 0x8006080u, 1, "O-O-O"},
    };
    for (const auto& c : casos) {
        VarianteTemporal v(c.variante);
        EXPECT_EQ(pos->Mov2Coord(c.mov), c.texto);
    }
}

// Shape is not legality: z9y0 passes though no such square exists, while a trailing space or
// newline fails. The non-ASCII literals are split because a hex escape would otherwise take the
// following 2e4 or e4 as more of its digits.
TEST(Notacion, Forma) {
    auto pos = NuevaPosicion();
    const struct {
        const char* texto;
        int variante;
        bool forma;
    } casos[] = {
        {"e2e4", 0, true},
        {"e7e8q", 0, true},
        {"z9y0", 0, true},
        {"e2e4 ", 0, false},
        {"e2e4\n", 0, false},
        {"e2", 0, false},
        {"e2e4qq", 0, false},
        {"e2e45", 0, false},
        {"O-O", 0, false},
        {"O-O", 1, true},
        {"O-O-O", 1, true},
        {"O-O-O-O", 1, false},
        {"0-0", 1, false},
        {"", 0, false},
        {"\xC3\xA9"
         "2e4",
         0, false},
        {"e\xB2"
         "e4",
         0, false},
        {"e2e4\xFF", 0, false},
    };
    for (const auto& c : casos) {
        VarianteTemporal v(c.variante);
        EXPECT_EQ(pos->EsMovCoord(c.texto), c.forma) << c.texto;
    }
}

struct CasoLectura {
    const char* fen;
    int variante;
    const char* texto;
    const char* leida;  // the coordinate text of the word found, "" for NO_MOV
};

// The match is exact: E2E4 and e7e8Q find nothing, and a promotion without its letter is not taken
// as a queen. On the same castling board e1g1 is read under variante 0 and O-O under 1, not the
// other way round.
const CasoLectura kLecturas[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, "e2e4", "e2e4"},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, "e2e5", ""},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, "E2E4", ""},
    {"k7/4P3/8/8/8/8/8/K7 w - - 0 1", 0, "e7e8", ""},
    {"k7/4P3/8/8/8/8/8/K7 w - - 0 1", 0, "e7e8q", "e7e8q"},
    {"k7/4P3/8/8/8/8/8/K7 w - - 0 1", 0, "e7e8n", "e7e8n"},
    {"k7/4P3/8/8/8/8/8/K7 w - - 0 1", 0, "e7e8Q", ""},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0, "e1g1", "e1g1"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0, "O-O", ""},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 1, "O-O", "O-O"},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 1, "O-O-O", "O-O-O"},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 1, "e1g1", ""},
    {"r3k2r/8/8/8/8/8/8/R4K1R w kq - 0 1", 1, "O-O", ""},
    {"4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", 0, "e2d3", ""},  // pinned
    {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", 0, "e1d1", ""},    // onto an attacked square
    {"4k3/8/8/8/8/8/3r4/4K3 w - - 0 1", 0, "e1d2", "e1d2"},
    {"4k3/8/8/8/8/8/4r3/R3K3 w - - 0 1", 0, "a1a2", ""},  // in check: evasions only
    {"4k3/8/8/8/8/8/4r3/R3K3 w - - 0 1", 0, "e1e2", "e1e2"},
};

TEST(Notacion, Lectura) {
    auto pos = NuevaPosicion();
    for (const CasoLectura& c : kLecturas) {
        // Set before the FEN is loaded, so that loading, reading and writing back share one
        // variant.
        VarianteTemporal v(c.variante);
        pos->LeerFen(c.fen);
        const uint64_t clave = pos->clave;
        const CMove m = pos->Coord2Mov(c.texto);
        // Mov2Coord would write NO_MOV as a8a8, so it becomes the empty text that marks a row with
        // no move.
        EXPECT_EQ(m == NO_MOV ? std::string() : pos->Mov2Coord(m), c.leida)
            << c.fen << " " << c.texto;
        EXPECT_EQ(pos->clave, clave);
    }
}

// A king next to its castling target outside Chess960: the ordinary king step,
// later in the list, is the move read.
TEST(Notacion, PasoDeReyAntesQueEnroque) {
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/8/8/8/8/5K1R", 1, 0x10);
    // Montar sets the standard start squares, so the king's f1 has to be declared after it.
    Geometria(*pos, Sq("f1"), -1, Sq("h1"), Sq("e8"), -1, -1);
    const CMove m = pos->Coord2Mov("f1g1");
    EXPECT_EQ(m, CrearMov(Sq("f1"), Sq("g1"), REY_B));
}

// The same squares without MOV_PASO_DOBLE also give the text e2e4, so the whole word is compared
// to show that the flag is there.
TEST(Notacion, PrimeraPalabraDelDoblePaso) {
    auto pos = NuevaPosicion();
    pos->LeerFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(pos->Coord2Mov("e2e4"), CrearMov(Sq("e2"), Sq("e4"), PEON_B, 0, 0, MOV_PASO_DOBLE));
}

}  // namespace
