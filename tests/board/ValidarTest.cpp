// Move validation: the cheap plausibility test of stored words, the full test of
// protocol moves, the legal-move counters and the field dump.
#include <gtest/gtest.h>

#include "tests/board/GeneracionComun.h"
#include "tests/board/JuegosComun.h"
#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// Tests move words, in which squares, man, captured man, promotion and flags are packed into one
// integer, against positions mostly read from FEN. The table kValidos drives MovValido, which
// judges whether a word fits the board, while MovValidoLento is held to the stricter standard of a
// legal move with exactly the right flags. The remaining tests count legal moves, with and without
// a list supplied by the caller, and print the fields of a word. Positions are loaded again for
// each case, so no case depends on the one before.
struct CasoValido {
    const char* nombre;
    const char* fen;
    // 0 for standard chess, 1 for Chess960; it is in force while the FEN is read and the word is
    // judged.
    int variante;
    CMove mov;
    bool esperado;
};

const CMove NF3 = CrearMov(Sq("g1"), Sq("f3"), CABALLO_B);
const CMove E4 = CrearMov(Sq("e2"), Sq("e4"), PEON_B, 0, 0, MOV_PASO_DOBLE);
// Raw words: origin in bits 0-5, destination in bits 6-11, man in bits 12-15. Here 60 is e1,
// 0x5F80 holds man 5 and square 62 (g1), and the top bit marks short castling. Unlike words built
// by CrearMov, these numbers do not follow a change of layout.
const CMove OO_B = 60u | 0x4005F80u;
const CMove OOO_B = 60u | 0x8005E80u;

// True means that the word fits the board, not that the move is legal: the double step from e3 to
// e5 and castling while e1 is attacked are both accepted. An attacked f1 does refuse short
// castling, since the king crosses it. For long castling b1 must be empty but may be attacked,
// because only the rook passes there. In the first Chess960 case the king already stands on g1,
// but another rook occupies f1, where the castling rook has to land.
const CasoValido kValidos[] = {
    {"la jugada vacia", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, NO_MOV,
     false},
    {"caballo", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, NF3, true},
    {"caballo a casilla ocupada", "rnbqkbnr/pppppppp/8/8/8/5P2/PPPPP1PP/RNBQKBNR w KQkq - 0 1", 0,
     NF3, false},
    {"captura de otra pieza", "4k3/8/8/8/8/5n2/8/4K1N1 w - - 0 1", 0,
     CrearMov(Sq("g1"), Sq("f3"), CABALLO_B, ALFIL_N), false},
    {"captura de otro color", "4k3/8/8/8/8/5N2/8/4K1N1 w - - 0 1", 0,
     CrearMov(Sq("g1"), Sq("f3"), CABALLO_B, CABALLO_B), false},
    {"alfil con diagonal libre", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", 0,
     CrearMov(Sq("c1"), Sq("g5"), ALFIL_B), true},
    {"alfil con diagonal tapada", "4k3/8/8/8/8/4p3/8/2B1K3 w - - 0 1", 0,
     CrearMov(Sq("c1"), Sq("g5"), ALFIL_B), false},
    {"peon adelante", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 0, CrearMov(Sq("e2"), Sq("e3"), PEON_B),
     true},
    {"peon hacia atras", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", 0, CrearMov(Sq("e3"), Sq("e2"), PEON_B),
     false},
    {"paso doble", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 0, E4, true},
    {"paso doble fuera de la fila de salida", "4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", 0,
     CrearMov(Sq("e3"), Sq("e5"), PEON_B), true},
    {"paso doble tapado", "4k3/8/8/8/8/4n3/4P3/4K3 w - - 0 1", 0, E4, false},
    {"al paso", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 0, 28u | 19u << 6 | 0x1021000u, true},
    {"al paso sin casilla", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", 0, 28u | 19u << 6 | 0x1021000u,
     false},
    {"enroque con e1 atacado", "r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1", 0, OO_B, true},
    {"enroque sin derecho", "r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", 0, OO_B, false},
    {"enroque con f1 atacado", "r3k2r/8/8/8/8/8/5r2/R3K2R w KQkq - 0 1", 0, OO_B, false},
    {"enroque largo con b1 ocupado", "r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", 0, OOO_B, false},
    {"enroque largo con b1 atacado", "r3k2r/8/8/8/8/8/1r6/R3K2R w KQkq - 0 1", 0, OOO_B, true},
    {"enroque negro", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 0, 4u | 0x8006080u, true},
    {"enroque Chess960", "4k3/8/8/8/8/8/8/5RKR w H - 0 1", 1, 62u | 0x4005F80u, false},
    {"enroque Chess960 libre", "4k3/8/8/8/8/8/8/R4K1R w H - 0 1", 1, 61u | 0x4005F80u, true},
    // Words that making and unmaking could not keep in step with the board.
    {"jugada del bando que no mueve", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", 0,
     NF3, false},
    {"avance con campo de captura", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", 0,
     CrearMov(Sq("e2"), Sq("e3"), PEON_B, TORRE_N), false},
    {"captura de una pieza propia", "4k3/8/8/8/8/5P2/8/4K1N1 w - - 0 1", 0,
     CrearMov(Sq("g1"), Sq("f3"), CABALLO_B, PEON_B), false},
    {"diagonal a la casilla al paso sin marca", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 0,
     CrearMov(Sq("e5"), Sq("d6"), PEON_B, PEON_N), false},
    {"marca al paso en una captura normal", "4k3/8/3n4/4P3/8/8/8/4K3 w - - 0 1", 0,
     CrearMov(Sq("e5"), Sq("d6"), PEON_B, CABALLO_N, 0, MOV_AL_PASO), false},
    {"avance a la octava sin promocion", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", 0,
     CrearMov(Sq("a7"), Sq("a8"), PEON_B), false},
    {"promocion fuera de la octava", "4k3/8/P7/8/8/8/8/4K3 w - - 0 1", 0,
     CrearMov(Sq("a6"), Sq("a7"), PEON_B, 0, DAMA_B), false},
    {"promocion a pieza del rival", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", 0,
     CrearMov(Sq("a7"), Sq("a8"), PEON_B, 0, DAMA_N), false},
    {"promocion", "4k3/P7/8/8/8/8/8/4K3 w - - 0 1", 0,
     CrearMov(Sq("a7"), Sq("a8"), PEON_B, 0, DAMA_B), true},
    {"enroque a otra casilla", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0,
     (OO_B & ~(63u << 6)) | 61u << 6, false},
    {"enroque desde otra casilla", "r3k2r/8/8/8/8/8/8/R4K1R w kq - 0 1", 0, 61u | 0x4005F80u,
     false},
    {"enroque con campo de captura", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 0, OO_B | 8u << 16,
     false},
    {"pieza con marca de enroque", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", 0,
     CrearMov(Sq("a1"), Sq("d1"), TORRE_B, 0, 0, MOV_ENROQUE_CORTO), false},
};

TEST(Validar, MovValido) {
    auto pos = NuevaPosicion();
    for (const CasoValido& c : kValidos) {
        VarianteTemporal v(c.variante);
        pos->LeerFen(c.fen);
        // Stops the test if the reader did not take the FEN, since the word would then be judged
        // on another board. The first 12 characters lie within the piece placement, so side,
        // rights and counters are not compared here.
        ASSERT_EQ(pos->GenerarFen().substr(0, 12), std::string(c.fen).substr(0, 12)) << c.nombre;
        EXPECT_EQ(pos->MovValido(c.mov), c.esperado) << c.nombre;
    }
}

// The reader refuses positions where a king can be taken; the word is still refused.
TEST(Validar, NuncaSeCapturaUnRey) {
    auto pos = NuevaPosicion();
    Montar(*pos, "8/8/8/8/8/5k2/8/4K1N1", 1);
    // Man, squares and capture field all agree with the board, so the king as target is the only
    // reason left to refuse.
    EXPECT_FALSE(pos->MovValido(CrearMov(Sq("g1"), Sq("f3"), CABALLO_B, REY_N)));
}

TEST(Validar, MovValidoLento) {
    auto pos = NuevaPosicion();
    pos->LeerFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_TRUE(pos->MovValidoLento(E4));
    EXPECT_FALSE(pos->MovValidoLento(E4 & ~MOV_PASO_DOBLE));  // a flag differs
    EXPECT_FALSE(pos->MovValidoLento(NO_MOV));
    pos->LeerFen("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
    // The bishop shields e1 from the rook on e7, and d3 is off the e-file.
    EXPECT_FALSE(pos->MovValidoLento(CrearMov(Sq("e2"), Sq("d3"), ALFIL_B)));  // pinned
    EXPECT_TRUE(pos->MovValidoLento(CrearMov(Sq("e1"), Sq("d1"), REY_B)));
    // In check the evasion's word, without the double-step flag, is the one.
    pos->LeerFen("4k3/8/1b6/8/8/8/3P1K2/8 w - - 0 1");
    // 0x18F3 is 51 | 35 << 6 | 1 << 12, the pawn move d2-d4, which blocks the bishop's diagonal
    // from b6 to f2. The word below adds only the double-step bit, 0x2000000, so a caller that
    // always sets this bit for d2-d4 is refused here.
    EXPECT_TRUE(pos->MovValidoLento(0x18F3));
    EXPECT_FALSE(pos->MovValidoLento(0x20018F3));
}

TEST(Validar, ContarMovsLegales) {
    auto pos = NuevaPosicion();
    const struct {
        const char* fen;
        int legales;
    } casos[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 20},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 48},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 6},
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", 0},  // mate
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 0},                                 // stalemate
    };
    for (const auto& c : casos) {
        pos->LeerFen(c.fen);
        EXPECT_EQ(pos->ContarMovsLegales(), c.legales) << c.fen;
    }

    pos->LeerFen("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
    CMove lista[MAX_MOVS_LISTA];
    pos->GenerarCapturas(lista);
    pos->GenerarNoCapturas(lista);
    // Read after both generators have written to the same list, so that it covers captures and
    // quiet moves together.
    const int n = pos->numMovs;
    // An arbitrary mark that is no valid index: with an empty list the count is 0 and the output
    // argument must stay untouched.
    int ultimo = -7;
    EXPECT_EQ(pos->ContarMovsLegales(lista, 0, ultimo), 0);
    EXPECT_EQ(ultimo, -7);
    const int legales = pos->ContarMovsLegales(lista, n, ultimo);
    EXPECT_EQ(legales, 4);  // Kd1 Kf1 Kd2 Kf2; the pinned bishop has none
    // The index refers to the caller's list and names the last legal move in generation order, not
    // in the order of the note above. Reordering the king moves in the generator would change this
    // result.
    EXPECT_EQ(pos->Mov2Coord(lista[ultimo]), "e1f1");
}

TEST(Validar, DatosMov) {
    auto pos = NuevaPosicion();
    testing::internal::CaptureStdout();
    // The en passant word e5xd6 from kValidos. The board here is the initial one, with nothing on
    // e5, so the printed fields must come from the word alone.
    pos->DatosMov(28u | 19u << 6 | 0x1021000u);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Origen:    28\nDestino:   19\nPieza:     1\nCaptura:   2\nPromocion: 0\n"
              "Enroque:   0\nAlPaso:    1\nMovDobleP: 0\n");
}

}  // namespace
