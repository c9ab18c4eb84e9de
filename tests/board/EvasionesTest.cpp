// Check evasions: exact lists in their order, the words, captures en passant that
// would expose the king, and the back-rank checks whose pawn captures must never
// look beyond the board.
#include <gtest/gtest.h>

#include "tests/board/GeneracionComun.h"
#include "tests/board/JuegosComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

struct CasoEvasion {
    const char* nombre;
    const char* fen;
    const char* esperado;
};

const CasoEvasion kEvasiones[] = {
    {"mate del pastor", "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", ""},
    {"dama en diagonal", "8/3N2B1/1R3q2/6P1/Q3P3/5N2/2PP4/K6k w - - 0 1",
     "a1a2 a1b1 d7f6 d7e5 f3e5 f3d4 g7f6 b6f6 b6b2 a4d4 g5f6 e4e5 c2c3 d2d4"},
    {"dama en diagonal, espejo", "k6K/2pp4/5n2/q3p3/6p1/1r3Q2/3n2b1/8 b - - 0 1",
     "a8a7 a8b8 d2f3 d2e4 f6e4 f6d5 g2f3 b3f3 b3b7 a5d5 g4f3 e5e4 c7c6 d7d5"},
    {"al paso contra el peon que da jaque", "7k/8/8/2PpP3/2P1K3/8/8/8 w - d6 0 1",
     "e4d5 e4f5 e4d4 e4f4 e4d3 e4e3 e4f3 c5d6 e5d6 c4d5"},
    {"torre en la octava", "K4r2/4P1P1/7k/8/8/8/8/8 w - - 0 1",
     "a8a7 a8b7 g7f8q g7f8r g7f8b g7f8n e7f8q e7f8r e7f8b e7f8n e7e8q e7e8r e7e8b e7e8n"},
    {"torre en la primera", "8/8/8/8/8/7K/4p1p1/k4R2 b - - 0 1",
     "a1b2 a1a2 g2f1q g2f1r g2f1b g2f1n e2f1q e2f1r e2f1b e2f1n e2e1q e2e1r e2e1b e2e1n"},
    {"torre en la cuarta", "7k/8/8/8/r6K/8/1P1P1P2/1N1NBB1Q w - - 0 1",
     "h4g5 h4h5 h4g3 h4h3 f1c4 h1e4 b2b4 d2d4 f2f4"},
    {"torre en la quinta, espejo", "1n1nbb1q/1p1p1p2/8/R6k/8/8/8/7K b - - 0 1",
     "h5h4 h5g4 h5h6 h5g6 f8c5 h8e5 f7f5 d7d5 b7b5"},
    {"torre lejana por la fila", "8/8/8/8/8/8/1k6/r3K3 w - - 0 1", "e1d2 e1e2 e1f2"},
    {"captura de la torre junto al rey", "4k3/8/8/8/8/8/8/3rK3 w - - 0 1", "e1e2 e1f2 e1d1"},
    {"jaque de caballo", "4k3/8/8/8/8/3n4/8/4K3 w - - 0 1", "e1d2 e1e2 e1d1 e1f1"},
    {"jaque de peon", "4k3/8/8/8/8/8/3p4/4K3 w - - 0 1", "e1d2 e1e2 e1f2 e1d1 e1f1"},
    {"doble jaque", "4r1k1/8/8/8/8/3n4/8/R3K3 w - - 0 1", "e1d2 e1d1 e1f1"},
    {"caballo clavado no captura", "4k3/8/8/b7/8/2N5/8/3rK3 w - - 0 1", "e1e2 e1f2 e1d1"},
    {"al paso clavado en su columna", "4r2k/8/8/3pP3/4K3/8/8/8 w - d6 0 1",
     "e4d5 e4f5 e4d4 e4f4 e4d3 e4e3 e4f3"},
    // Set-ups whose check stood before the double step: the capture en passant
    // lands on the bishop's line and blocks it; against a knight it does nothing.
    {"al paso que tapa el jaque", "5b1k/1N6/8/3pP3/1KP5/8/8/5R2 w - d6 0 1",
     "b4a5 b4b5 b4a4 b4b3 b4c3 b7d6 b7c5 f1f8 e5d6 c4c5"},
    {"al paso ante un caballo", "2N5/4k3/8/8/6pP/4K3/8/8 b - h3 0 1",
     "e7f6 e7e6 e7f7 e7d7 e7f8 e7e8 e7d8"},
    {"paso doble que tapa", "4k3/8/1b6/8/8/8/3P1K2/8 w - - 0 1",
     "f2f3 f2g3 f2e2 f2g2 f2e1 f2f1 d2d4"},
    // A check from the back rank: the square beside the checker is no pawn of
    // ours, whatever the bytes behind the board hold (one White pawn, one Black).
    {"jaque en la primera fila", "4k3/8/8/8/8/8/6P1/4r1K1 w - - 0 1", "g1f2 g1h2"},
    {"jaque en la octava fila", "4R1k1/6p1/8/8/8/8/8/4K3 b - - 0 1", "g8h7 g8f7"},
};

TEST(Evasiones, ListasEnSuOrden) {
    auto pos = NuevaPosicion();
    for (const CasoEvasion& c : kEvasiones) {
        pos->LeerFen(c.fen);
        ASSERT_EQ(pos->GenerarFen().substr(0, 10), std::string(c.fen).substr(0, 10)) << c.nombre;
        ASSERT_TRUE(pos->EnJaque()) << c.nombre;
        EXPECT_EQ(Lista(*pos, Generador::Evasiones), c.esperado) << c.nombre;
    }
}

TEST(Evasiones, PalabrasSinMarcaDePasoDoble) {
    auto pos = NuevaPosicion();
    pos->LeerFen("4k3/8/1b6/8/8/8/3P1K2/8 w - - 0 1");
    EXPECT_EQ(Buscar(*pos, Generador::Evasiones, "d2d4"), 0x18F3u);
    pos->LeerFen("7k/8/8/2PpP3/2P1K3/8/8/8 w - d6 0 1");
    EXPECT_EQ(Buscar(*pos, Generador::Evasiones, "c5d6"), 0x10214DAu);
    EXPECT_EQ(Buscar(*pos, Generador::Evasiones, "e5d6"), 0x10214DCu);
}

// A capture en passant onto the checking line that would expose the king: both
// pawns off the king's rank, or the taken pawn off a bishop's diagonal (the FEN
// reader drops that square, so it is set here to ask the generator alone).
TEST(Evasiones, AlPasoQueDescubreAlReyNoSeEscribe) {
    auto pos = NuevaPosicion();
    const struct {
        const char* fen;
        const char* esperado;
    } filas[] = {
        {"8/8/8/8/2kPp2R/8/8/4KQ2 b - d3 0 1", "c4c3 c4b3 c4d4 c4b4 c4d5"},
        {"8/6B1/8/8/3Pp3/2k4R/8/4K3 b - - 0 1", "c3c2 c3b2 c3c4 c3b4 e4e3"},
    };
    for (const auto& f : filas) {
        pos->LeerFen(f.fen);
        pos->alPaso = 43;  // d3
        EXPECT_EQ(Lista(*pos, Generador::Evasiones), f.esperado) << f.fen;
    }
}

// The back-rank checks with every count of pawns and every fifty-move value that
// could make a byte behind the board look like a pawn: every evasion, once made,
// leaves a consistent position.
TEST(Evasiones, JaquesDeUltimaFilaSinLecturasFueraDelTablero) {
    auto pos = NuevaPosicion();
    const char* fens[] = {
        "4k3/8/8/8/8/8/6P1/4r1K1 w - - %d 40",
        "4R1k1/6p1/8/8/8/8/8/4K3 b - - %d 40",
        "4k3/pp6/8/8/8/8/6PP/4r1K1 w - - %d 40",
        "1r4K1/6pp/8/8/8/8/PP6/6k1 w - - %d 40",
    };
    for (const char* plantilla : fens)
        for (int regla50 = 0; regla50 <= 3; regla50++) {
            char fen[128];
            std::snprintf(fen, sizeof fen, plantilla, regla50);
            pos->LeerFen(fen);
            for (CMove m : MovsLegales(*pos)) {
                EXPECT_LT(Origen(m), 64);
                const CMove uno[1] = {m};
                pos->Hacer(uno, 0);
                ExpectIntegra(*pos, std::string(fen) + " " + pos->Mov2Coord(m));
                EXPECT_FALSE(pos->MovedorEnJaque()) << fen << " " << pos->Mov2Coord(m);
                pos->Deshacer();
            }
        }
}

}  // namespace
