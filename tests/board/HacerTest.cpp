// Making and unmaking hand-built move words: after every make and unmake the
// position passes the consistency check, the make shows the expected men, and the
// unmake gives back the original position field by field.
#include <gtest/gtest.h>

#include <sstream>

#include "base/Config.h"
#include "eval/Evaluacion.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// Distinct from -1, which marks a missing rook inside a real geometry. A row written {NADA} has
// zeros in its other five entries, and 0 is a valid square (a8), so those entries mean nothing and
// must not be read.
constexpr int NADA = -2;  // no Chess960 geometry: the standard start squares

// One row of the make/unmake table: a position, the move word to make on it, and the state
// expected afterwards. The test builds the position itself, so a row need only hold men and state
// that fit together.
struct Caso {
    const char* nombre;
    const char* colocacion;
    // 1 is White to move, 0 is Black, so the test gets the side after the move with turno ^ 1.
    int turno;
    // The high four bits are rights still held: 0x10 and 0x20 White king-side and queen-side, 0x40
    // and 0x80 the same for Black. The low four, in the same order, say that a castling has been
    // made: 0x01, 0x02, 0x04, 0x08. White's O-O from 0xF0 clears 0x30 and sets 0x01, which gives
    // 0xC1.
    int enroques;
    // Square index counted from a8 = 0 to h1 = 63, so e3 is 44; 64 means no en-passant square.
    int alPaso;
    // Start squares king, queen-side rook, king-side rook for White, then Black.
    int geometria[6];
    CMove mov;
    const char* despues;  // "g1K f1R h1." : squares and what stands there after the move
    // Expected to be a square only when an enemy pawn stands beside the pawn that has just made a
    // double step; otherwise 64, even if the move word carries the double-step flag.
    int alPasoDespues;
    int enroquesDespues;
};

const CMove CORTO = MOV_ENROQUE_CORTO, LARGO = MOV_ENROQUE_LARGO;

// Several double steps lack MOV_PASO_DOBLE and still expect an en-passant square, so the make may
// not depend on that flag. The a-file and h-file rows guard against wrapping round the board edge:
// a4 is 32 and h5 is 31, h4 is 39 and a3 is 40, neighbours by index but not on the board. In the
// Chess960 rows king and rook may swap squares or one may stay put, so a make or unmake that
// clears a square after filling it would lose a man.
const Caso casos[] = {
    {"quiet knight move",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
     1,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("g1"), Sq("f3"), CABALLO_B),
     "g1. f3N",
     64,
     0xF0},
    {"double step, no pawn beside",
     "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
     1,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("e2"), Sq("e4"), PEON_B, 0, 0, MOV_PASO_DOBLE),
     "e2. e4P",
     64,
     0xF0},
    {"double step beside a pawn",
     "4k3/8/8/8/3p4/8/4P3/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("e2"), Sq("e4"), PEON_B),
     "e4P",
     Sq("e3"),
     0},
    {"a-file step looks at b4 only",
     "4k3/8/8/7p/1p6/8/P7/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("a2"), Sq("a4"), PEON_B),
     "a4P",
     Sq("a3"),
     0},
    {"a-file step ignores h5",
     "4k3/8/8/7p/8/8/P7/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("a2"), Sq("a4"), PEON_B),
     "a4P",
     64,
     0},
    {"h-file step ignores a3",
     "4k3/8/8/8/8/p7/7P/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("h2"), Sq("h4"), PEON_B),
     "h4P",
     64,
     0},
    {"black double step beside a pawn",
     "4k3/3p4/8/4P3/8/8/8/4K3",
     0,
     0,
     64,
     {NADA},
     CrearMov(Sq("d7"), Sq("d5"), PEON_N),
     "d5p",
     Sq("d6"),
     0},
    {"en passant by Black",
     "4k3/8/8/8/3pP3/8/8/4K3",
     0,
     0,
     Sq("e3"),
     {NADA},
     CrearMov(Sq("d4"), Sq("e3"), PEON_N, PEON_B, 0, MOV_AL_PASO),
     "d4. e4. e3p",
     64,
     0},
    {"en passant by White",
     "4k3/8/8/3pP3/8/8/8/4K3",
     1,
     0,
     Sq("d6"),
     {NADA},
     CrearMov(Sq("e5"), Sq("d6"), PEON_B, PEON_N, 0, MOV_AL_PASO),
     "e5. d5. d6P",
     64,
     0},
    {"bishop captures rook",
     "4k3/8/8/3r4/4B3/8/8/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("e4"), Sq("d5"), ALFIL_B, TORRE_N),
     "e4. d5B",
     64,
     0},
    {"pawn captures knight",
     "4k3/8/8/3n4/4P3/8/8/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("e4"), Sq("d5"), PEON_B, CABALLO_N),
     "e4. d5P",
     64,
     0},
    {"promotion",
     "4k3/1P6/8/8/8/8/8/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("b7"), Sq("b8"), PEON_B, 0, DAMA_B),
     "b7. b8Q",
     64,
     0},
    {"promotion with capture",
     "2r1k3/3P4/8/8/8/8/8/4K3",
     1,
     0,
     64,
     {NADA},
     CrearMov(Sq("d7"), Sq("c8"), PEON_B, TORRE_N, DAMA_B),
     "d7. c8Q",
     64,
     0},
    {"black underpromotion takes rook",
     "4k3/8/8/8/8/8/6p1/4K2R",
     0,
     0x10,
     64,
     {NADA},
     CrearMov(Sq("g2"), Sq("h1"), PEON_N, TORRE_B, CABALLO_N),
     "g2. h1n",
     64,
     0},
    {"rook leaves h1",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     1,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("h1"), Sq("h5"), TORRE_B),
     "h5R",
     64,
     0xE0},
    {"capture of the h8 rook",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     1,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("h1"), Sq("h8"), TORRE_B, TORRE_N),
     "h8R",
     64,
     0xA0},
    {"king move loses both rights",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     1,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("e1"), Sq("d2"), REY_B),
     "d2K e1.",
     64,
     0xC0},
    {"white O-O",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     1,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("e1"), Sq("g1"), REY_B, 0, 0, CORTO),
     "e1. f1R g1K h1.",
     64,
     0xC1},
    {"white O-O-O",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     1,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("e1"), Sq("c1"), REY_B, 0, 0, LARGO),
     "a1. b1. c1K d1R e1.",
     64,
     0xC2},
    {"black O-O",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     0,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("e8"), Sq("g8"), REY_N, 0, 0, CORTO),
     "e8. f8r g8k h8.",
     64,
     0x34},
    {"black O-O-O",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     0,
     0xF0,
     64,
     {NADA},
     CrearMov(Sq("e8"), Sq("c8"), REY_N, 0, 0, LARGO),
     "a8. c8k d8r e8.",
     64,
     0x38},
    // Standard chess, king-side rook not in the corner: the rook that the castling
    // tables were built from is the one that moves, and the king lands where it stood.
    {"O-O with the rook on g1",
     "4k3/8/8/8/8/8/8/4K1R1",
     1,
     0x10,
     64,
     {Sq("e1"), -1, Sq("g1"), Sq("e8"), -1, -1},
     CrearMov(Sq("e1"), Sq("g1"), REY_B, 0, 0, CORTO),
     "e1. f1R g1K h1.",
     64,
     0x01},
    // Chess960.
    {"960 O-O swaps king f1 and rook g1",
     "1r3kr1/8/8/8/8/8/8/1R3KR1",
     1,
     0xF0,
     64,
     {Sq("f1"), Sq("b1"), Sq("g1"), Sq("f8"), Sq("b8"), Sq("g8")},
     CrearMov(Sq("f1"), Sq("g1"), REY_B, 0, 0, CORTO),
     "f1R g1K b1R",
     64,
     0xC1},
    {"960 O-O-O king f1 rook b1",
     "1r3kr1/8/8/8/8/8/8/1R3KR1",
     1,
     0xF0,
     64,
     {Sq("f1"), Sq("b1"), Sq("g1"), Sq("f8"), Sq("b8"), Sq("g8")},
     CrearMov(Sq("f1"), Sq("c1"), REY_B, 0, 0, LARGO),
     "b1. c1K d1R f1. g1R",
     64,
     0xC2},
    {"960 king stays on g1",
     "4k3/8/8/8/8/8/8/6KR",
     1,
     0x10,
     64,
     {Sq("g1"), -1, Sq("h1"), Sq("e8"), -1, -1},
     CrearMov(Sq("g1"), Sq("g1"), REY_B, 0, 0, CORTO),
     "f1R g1K h1.",
     64,
     0x01},
    {"960 rook stays on f1",
     "4k3/8/8/8/8/8/8/4KR2",
     1,
     0x10,
     64,
     {Sq("e1"), -1, Sq("f1"), Sq("e8"), -1, -1},
     CrearMov(Sq("e1"), Sq("g1"), REY_B, 0, 0, CORTO),
     "e1. f1R g1K",
     64,
     0x01},
    {"960 rook lands on the king's square",
     "4k3/8/8/8/8/8/8/R2K4",
     1,
     0x20,
     64,
     {Sq("d1"), Sq("a1"), -1, Sq("e8"), -1, -1},
     CrearMov(Sq("d1"), Sq("c1"), REY_B, 0, 0, LARGO),
     "a1. c1K d1R",
     64,
     0x02},
    {"960 rook jumps over the king",
     "4k3/8/8/8/8/8/8/RK6",
     1,
     0x20,
     64,
     {Sq("b1"), Sq("a1"), -1, Sq("e8"), -1, -1},
     CrearMov(Sq("b1"), Sq("c1"), REY_B, 0, 0, LARGO),
     "a1. b1. c1K d1R",
     64,
     0x02},
    {"960 king crosses to g1 past the rook",
     "4k3/8/8/8/8/8/8/1KR5",
     1,
     0x10,
     64,
     {Sq("b1"), -1, Sq("c1"), Sq("e8"), -1, -1},
     CrearMov(Sq("b1"), Sq("g1"), REY_B, 0, 0, CORTO),
     "b1. c1. f1R g1K",
     64,
     0x01},
    {"960 black O-O-O king b8 rook a8",
     "rk6/8/8/8/8/8/8/4K3",
     0,
     0x80,
     64,
     {Sq("e1"), -1, -1, Sq("b8"), Sq("a8"), -1},
     CrearMov(Sq("b8"), Sq("c8"), REY_N, 0, 0, LARGO),
     "a8. b8. c8k d8r",
     64,
     0x08},
    {"960 black king stays on c8",
     "r1k5/8/8/8/8/8/8/4K3",
     0,
     0x80,
     64,
     {Sq("e1"), -1, -1, Sq("c8"), Sq("a8"), -1},
     CrearMov(Sq("c8"), Sq("c8"), REY_N, 0, 0, LARGO),
     "a8. c8k d8r",
     64,
     0x08},
};

// Each word is a square and one character for what stands there, a dot for empty. Squares that are
// not named go unchecked here. The ASSERT on a malformed word leaves only this helper, not the
// test that called it.
void ExpectCasillas(const CPosicion& pos, const char* despues, const std::string& nombre) {
    std::istringstream in(despues);
    std::string t;
    while (in >> t) {
        ASSERT_EQ(t.size(), 3u) << t;
        EXPECT_EQ(pos.tablero[Sq(t.c_str())], CodigoPieza(t[2])) << nombre << ": " << t;
    }
}

}  // namespace

class HacerDeshacer : public ::testing::TestWithParam<Caso> {};

// Sets up the row, makes the move, compares the result with the row, then unmakes it and compares
// with a copy taken before. The consistency check runs at all three stages, so a failure tells
// whether the set-up, the make or the unmake broke the position.
TEST_P(HacerDeshacer, MakeThenUnmakeRestoresEverything) {
    const Caso& c = GetParam();
    auto pos = NuevaPosicion();
    // Rights are passed as 0 here and written below, once the king and rook start squares of the
    // row are in place.
    Montar(*pos, c.colocacion, c.turno, 0, c.alPaso);
    if (c.geometria[0] != NADA)
        Geometria(*pos, c.geometria[0], c.geometria[1], c.geometria[2], c.geometria[3],
                  c.geometria[4], c.geometria[5]);
    pos->enroques = c.enroques;
    // The key covers the castling rights, so writing enroques by hand leaves it stale until it is
    // computed again.
    pos->clave = pos->ComputarHash();
    ExpectIntegra(*pos, std::string(c.nombre) + " set up");
    // A full copy, needed three times: for the counters before the move, as the start for the
    // key-only make, and for the final field-by-field comparison.
    auto original = std::make_unique<CPosicion>(*pos);

    // Hacer takes a move list and an index, so a single move is passed as a list of one with index
    // 0.
    pos->Hacer(&c.mov, 0);
    ExpectIntegra(*pos, std::string(c.nombre) + " made");
    ExpectCasillas(*pos, c.despues, c.nombre);
    EXPECT_EQ(pos->alPaso, c.alPasoDespues);
    EXPECT_EQ(pos->enroques, c.enroquesDespues);
    EXPECT_EQ(pos->turno, c.turno ^ 1);
    EXPECT_EQ(pos->numHistoria, original->numHistoria + 1);
    // Read from the copy because the man has already left its origin in pos. The destination would
    // not do either: after d7xc8=Q a queen stands there, and the pawn move that resets the counter
    // would be missed.
    const int movida = original->tablero[Origen(c.mov)];
    if (TipoEnroque(c.mov))
        EXPECT_EQ(pos->regla50, original->regla50 + 1) << "a castling never resets the counter";
    else if (PiezaCapturada(c.mov) != 0 || movida == PEON_B || movida == PEON_N)
        EXPECT_EQ(pos->regla50, 0);
    else
        EXPECT_EQ(pos->regla50, original->regla50 + 1);

    // The key that making would give, computed without making.
    auto soloClave = std::make_unique<CPosicion>(*original);
    // Runs on a fresh copy of the starting position, since pos already has the move made and must
    // stay as it is for the unmake below.
    soloClave->HacerHash(&c.mov, 0);
    EXPECT_EQ(soloClave->clave, pos->clave);

    // No move is passed, so captured man, rights, en-passant square and counter all have to come
    // back from what the make stored in the position.
    pos->Deshacer();
    ExpectIntegra(*pos, std::string(c.nombre) + " unmade");
    ExpectMismaPosicion(*pos, *original);
    // The castling masks belong to no single position, so a Chess960 row would otherwise leave its
    // squares to later tests. The order is queen-side rook, king, king-side rook (a1 e1 h1, then
    // a8 e8 h8), unlike geometria, which puts the king first.
    IniciarMascarasEnroques(56, 60, 63, 0, 4, 7);
}

// The last argument turns each row's nombre into its test name. GoogleTest accepts only letters,
// digits and underscores there and wants the names unique, so two rows must not differ in
// punctuation alone: "white O-O" becomes white_O_O.
INSTANTIATE_TEST_SUITE_P(Casos, HacerDeshacer, ::testing::ValuesIn(casos), [](const auto& info) {
    std::string n = info.param.nombre;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(Hacer, E2E4KeyAndFields) {
    auto pos = NuevaPosicion();
    const CMove m = CrearMov(Sq("e2"), Sq("e4"), PEON_B, 0, 0, MOV_PASO_DOBLE);
    pos->Hacer(&m, 0);
    // The same key that the FEN reader's test expects for this position with "-" in the en-passant
    // field: no black pawn stands beside e4, so no en-passant square enters the key.
    EXPECT_EQ(pos->clave, 0xCE7668498CBA9684ULL);
    EXPECT_EQ(pos->alPaso, SIN_AL_PASO);
    EXPECT_EQ(pos->regla50, 0);
    EXPECT_EQ(pos->turno, 0);
    EXPECT_EQ(pos->numHistoria, 1);
}

TEST(Hacer, PromotionWithCaptureCounts) {
    auto pos = NuevaPosicion();
    Montar(*pos, "2r1k3/3P4/8/8/8/8/8/4K3", 1);
    auto antes = std::make_unique<CPosicion>(*pos);
    const CMove m = CrearMov(Sq("d7"), Sq("c8"), PEON_B, TORRE_N, DAMA_B);
    pos->Hacer(&m, 0);
    // Mind the indices: numPeones and numPiezas hold White at 0, while material holds White at 1,
    // as turno does.
    EXPECT_EQ(pos->numPeones[0], antes->numPeones[0] - 1);
    EXPECT_EQ(pos->numPiezas[0], antes->numPiezas[0] + 1);
    EXPECT_EQ(pos->numPiezas[1], antes->numPiezas[1] - 1);
    // The queen comes in at 900 and the pawn goes out at 100, a net gain of 800 for White; Black
    // loses the rook's 500.
    EXPECT_EQ(pos->material[1], antes->material[1] + 900 - 100);
    EXPECT_EQ(pos->material[0], antes->material[0] - 500);
    // The pawn key changes by the d7 pawn alone; neither the new queen nor the captured rook has a
    // term in it.
    EXPECT_EQ(pos->claveP, antes->claveP ^ pos->claveZobrist[PEON_B][Sq("d7")]);
}

TEST(Hacer, EnPassantRemovesThePawnEverywhere) {
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/8/3pP3/8/8/4K3", 0, 0, Sq("e3"));
    auto antes = std::make_unique<CPosicion>(*pos);
    const CMove m = CrearMov(Sq("d4"), Sq("e3"), PEON_N, PEON_B, 0, MOV_AL_PASO);
    pos->Hacer(&m, 0);
    // The captured pawn stands on e4, not on the destination e3, so its removal has to be checked
    // on a square the move word does not name.
    EXPECT_EQ(pos->ocupB & Mask[Sq("e4")], 0u);
    EXPECT_EQ(pos->bitboardPieza[PEON_B], 0u);
    EXPECT_EQ(pos->material[1], antes->material[1] - 100);
    EXPECT_EQ(pos->numPeones[0], 0);
    // XOR both removes and adds a term: the black pawn leaves d4 and enters e3, and the white pawn
    // leaves e4.
    const uint64_t tres = pos->claveZobrist[PEON_N][Sq("d4")] ^
                          pos->claveZobrist[PEON_N][Sq("e3")] ^ pos->claveZobrist[PEON_B][Sq("e4")];
    EXPECT_EQ(pos->claveP, antes->claveP ^ tres);
}

// O-O, then a Black move: the has-castled bit stays; unmaking both gives 0xF0 back.
TEST(Hacer, HasCastledBitStaysForTheLine) {
    auto pos = NuevaPosicion();
    Montar(*pos, "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R", 1, 0xF0);
    const CMove oo = CrearMov(Sq("e1"), Sq("g1"), REY_B, 0, 0, MOV_ENROQUE_CORTO);
    const CMove a6 = CrearMov(Sq("a7"), Sq("a6"), PEON_N);
    pos->Hacer(&oo, 0);
    pos->Hacer(&a6, 0);
    // O-O turns 0xF0 into 0xC1, and a7-a6 touches neither a right nor the 0x01 bit.
    EXPECT_EQ(pos->enroques, 0xC1);
    pos->Deshacer();
    pos->Deshacer();
    EXPECT_EQ(pos->enroques, 0xF0);
    EXPECT_EQ(pos->tablero[Sq("h1")], TORRE_B);
    ExpectIntegra(*pos, "after both unmade");
}

// The squares a castling was made with are the ones it is unmade with, whatever
// the variant setting says in between.
TEST(Hacer, VariantChangeBetweenMakeAndUnmake) {
    // The setting is static and shared with the other tests, so it is saved here and put back
    // after the loop.
    const int variante = CConfig::variante;
    // Both directions are tried: made under 0 and unmade under 1, then the reverse.
    for (int antes : {0, 1}) {
        auto pos = NuevaPosicion();
        Montar(*pos, "1r3kr1/8/8/8/8/8/8/1R3KR1", 1);
        Geometria(*pos, Sq("f1"), Sq("b1"), Sq("g1"), Sq("f8"), Sq("b8"), Sq("g8"));
        pos->enroques = 0xF0;
        pos->clave = pos->ComputarHash();
        auto original = std::make_unique<CPosicion>(*pos);
        CConfig::variante = antes;
        const CMove m = CrearMov(Sq("f1"), Sq("c1"), REY_B, 0, 0, MOV_ENROQUE_LARGO);
        pos->Hacer(&m, 0);
        ExpectIntegra(*pos, "made");
        CConfig::variante = 1 - antes;
        pos->Deshacer();
        ExpectIntegra(*pos, "unmade");
        ExpectMismaPosicion(*pos, *original);
    }
    CConfig::variante = variante;
    IniciarMascarasEnroques(56, 60, 63, 0, 4, 7);
}

// Unmaking never goes below the first record of the game line: neither at a new
// game nor after a set-up whose line starts at a later record.
TEST(Hacer, UnmakeStopsAtTheStartOfTheLine) {
    auto pos = NuevaPosicion();
    auto original = std::make_unique<CPosicion>(*pos);
    pos->Deshacer();
    ExpectMismaPosicion(*pos, *original);

    Montar(*pos, "4k3/8/8/8/8/8/8/R3K3", 1);
    // White to move at move 21 is record (21 - 1) * 2 = 40. Both fields are set because
    // inicioHistoria is the floor that the unmake must respect; moving numHistoria alone would
    // leave records below it to take back.
    pos->numHistoria = pos->inicioHistoria = 40;  // as after a FEN of move 21
    auto puesta = std::make_unique<CPosicion>(*pos);
    pos->Deshacer();
    ExpectMismaPosicion(*pos, *puesta);
    ExpectIntegra(*pos, "undo at the start of the line");

    const CMove m = CrearMov(Sq("a1"), Sq("a7"), TORRE_B);
    pos->Hacer(&m, 0);
    pos->Deshacer();
    // One unmake more than there were makes: the record goes 40, 41, 40 and must then stay at 40.
    pos->Deshacer();
    ExpectMismaPosicion(*pos, *puesta);
}

// A longer line of every kind of move, checked after each step, then taken back.
TEST(Hacer, LineOfMixedMovesAndBack) {
    auto pos = NuevaPosicion();
    Montar(*pos, "r3k2r/1P4p1/8/3pP3/8/8/8/R3K2R", 1, 0xF0, Sq("d6"));
    auto original = std::make_unique<CPosicion>(*pos);
    // The order matters: the rook that goes from f8 to f1 got to f8 by Black's castling, and the
    // one that takes it from d1 got there by White's.
    const CMove linea[] = {
        CrearMov(Sq("e5"), Sq("d6"), PEON_B, PEON_N, 0, MOV_AL_PASO),
        CrearMov(Sq("g7"), Sq("g5"), PEON_N),
        CrearMov(Sq("b7"), Sq("a8"), PEON_B, TORRE_N, CABALLO_B),
        CrearMov(Sq("e8"), Sq("g8"), REY_N, 0, 0, MOV_ENROQUE_CORTO),
        CrearMov(Sq("e1"), Sq("c1"), REY_B, 0, 0, MOV_ENROQUE_LARGO),
        CrearMov(Sq("f8"), Sq("f1"), TORRE_N),
        CrearMov(Sq("d1"), Sq("f1"), TORRE_B, TORRE_N),
    };
    for (const CMove& m : linea) {
        pos->Hacer(&m, 0);
        ExpectIntegra(*pos, "line made");
    }
    // Taking the a8 rook drops 0x80 and leaves 0x70, Black's O-O makes it 0x34, and White's O-O-O
    // makes it 0x06. The low bits therefore show that both sides have castled.
    EXPECT_EQ(pos->enroques & 0x0F, 0x06);
    for (size_t i = 0; i < std::size(linea); i++) {
        pos->Deshacer();
        ExpectIntegra(*pos, "line unmade");
    }
    ExpectMismaPosicion(*pos, *original);
}
