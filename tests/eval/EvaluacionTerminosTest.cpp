// The evaluation's terms, each worked out by hand from the weights: a row per
// term and per edge case, measured through the whole evaluation or through
// the one term the row is about.
#include <gtest/gtest.h>

#include <sstream>

#include "eval/EvaluacionTerminos.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/eval/EvaluacionComun.h"

namespace {

enum class Medida {
    Eval,          // the whole evaluation, side to move's view
    Peones,        // the pawn entry's score, White minus Black
    Intercambios,  // EvalIntercambios, White's view
    DesarrolloB,
    DesarrolloN,
    SeguridadB,  // middle-game king safety (the endgame returns the base)
    SeguridadN,
    SeguridadBFinal,  // endgame king safety: the base alone
    Septima,          // rooks on the seventh, White's view
};

struct Fila {
    const char* nombre;
    const char* fen;
    const char* jugadas;  // coordinate moves made after the FEN, blank-separated
    int variante;
    Medida medida;
    int esperado;
};

// Kings on their FEN squares count as on their start squares (king safety base
// 0); a king on e1 or e8 in the endgame is worth 0 by its table.
// clang-format off
const Fila kFilas[] = {
    {"initial position, White to move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "", 0, Medida::Eval, 0},
    {"initial position, Black to move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", "", 0, Medida::Eval, 0},
    {"Chess960 start position", "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0 1", "", 1, Medida::Eval, 0},
    // Material 1000; imbalance +120 (two major units to none). Ra8: table 0,
    // 14 squares (9), open file 3 and a second rook behind it 10: 22. Ra1:
    // 11 squares (7), open 3: 10.
    {"rooks a8 13 and a1 3", "R7/8/8/7k/8/8/8/R3K3 w - - 0 1", "", 0, Medida::Eval, 1152},
    // Material 1400, imbalance +120 (three units), development with the right
    // (Qa1 -200), Rh1 10 squares (7) and open (3), Qa1 table -10.
    {"Qa1 with the king-side right", "4k3/8/8/8/8/8/8/Q3K2R w K - 0 1", "", 0, Medida::Eval, 1320},
    {"Qa1 without the right", "4k3/8/8/8/8/8/8/Q3K2R w - - 0 1", "", 0, Medida::Eval, 1520},
    // Material 100; pawns: Black c7 backward on an open file (-5-4) but passed
    // (+15): 6, b6 passed: 3 + 2x3 + 15 = 24, so -30; bishop a7 trapped -180;
    // bishop table -2 and one free square (b8; b6 is attacked by c7) 3.
    {"bishop a7 trapped by a defended b6", "4k3/B1p5/1p6/8/8/8/8/4K3 w - - 0 1", "", 0, Medida::Eval, -109},
    // Material -200; pawn c2 backward and isolated on an open file (-20),
    // passed but isolated (+0); Black's b1 bishop trapped behind c2, which
    // the king defends (+180 for White); its table -2 and two squares (a2,
    // c2) 6: -4.
    {"bishop b1 trapped by a defended c2", "4k3/8/8/8/8/8/2P5/1b1K4 b - - 0 1", "", 0, Medida::Eval, 44},
    // Material 300, imbalance +120 (four minors to three), White's pair with
    // 16 pawns 30, Black's lone light bishop with four pawns on light squares
    // +16 for White, Black's f8 bishop gone (its table -2): 464.
    {"pair with 16 pawns", "rnbqk1nr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "", 0, Medida::Eval, 464},
    // e3: 11 - 20 (backward, isolated, open) - 2 (doubled) + 22 (passed) = 11;
    // e2: 0 - 20 - 2 = -22.
    {"doubled pawns lose 2 each", "4k3/8/8/8/8/4P3/4P3/4K3 w - - 0 1", "", 0, Medida::Peones, -11},
    // e4: 15 - 20 - 4 + 30 = 21; e3: 11 - 20 - 4 + 22 = 9; e2: -24.
    {"tripled pawns lose 4 each", "4k3/8/8/8/4P3/4P3/4P3/4K3 w - - 0 1", "", 0, Medida::Peones, 6},
    // The pawns' 6 and material 300.
    {"tripled pawns, whole", "4k3/8/8/8/4P3/4P3/4P3/4K3 w - - 0 1", "", 0, Medida::Eval, 306},
    // e7: neighbours read rearmost row 1, never behind row 1: not backward, so
    // not isolated either; passed 21 + 42 + 15.
    {"pawn on the seventh never backward", "k7/4P3/8/8/8/8/8/K7 w - - 0 1", "", 0, Medida::Peones, 78},
    // e6: backward and isolated on an open file (-20), passed 18 + 36.
    {"pawn on the sixth alone", "k7/8/4P3/8/8/8/8/K7 w - - 0 1", "", 0, Medida::Peones, 34},
    // a-pawn: the missing left neighbour reads as a file without pawns, so
    // the pawn is backward and isolated: 3 - 20 + 6 (passed, isolated).
    {"pawn on file a", "k7/8/8/8/P7/8/8/7K w - - 0 1", "", 0, Medida::Peones, -11},
    {"Black's pawn on file h mirrors it", "k7/8/8/7p/8/8/8/7K w - - 0 1", "", 0, Medida::Peones, 11},
    // Material 400; e4 25 (15 - 20 + 30); Nd5 outpost (5 + 3) doubled by the
    // e4 pawn's support 16, table 10.
    {"knight outpost supported", "4k3/8/8/3N4/4P3/8/8/4K3 w - - 0 1", "", 0, Medida::Eval, 451},
    // Material 500, imbalance 120, Rb7 with the king on the eighth 25, Rb7 14
    // squares (9) and open (3), Black's Kg8 endgame table -3.
    {"rook on the seventh", "6k1/1R6/8/8/8/8/8/4K3 w - - 0 1", "", 0, Medida::Eval, 660},
    {"ten rooks and queens read the last entry", "QQQQQnk1/RRRRR3/8/8/8/8/8/4K3 w - - 0 1", "", 0, Medida::Septima, 300},
    {"no king on the two ranks", "8/1R6/8/6k1/8/8/8/4K3 w - - 0 1", "", 0, Medida::Septima, 0},
    // EvalIntercambios.
    {"queen each and pawns: 0", "3qk3/pppppppp/8/8/8/8/PPPPPPPP/3QK3 w - - 0 1", "", 0, Medida::Intercambios, 0},
    {"queen against two rooks: +60", "r3k2r/8/8/8/8/8/8/3QK3 w - - 0 1", "", 0, Medida::Intercambios, 60},
    {"minor and major units equal, queens unequal: -60", "3qk3/8/8/8/8/8/8/R3K2R w - - 0 1", "", 0, Medida::Intercambios, -60},
    {"a minor for nothing", "rn2k3/8/8/8/8/8/8/R3K3 w - - 0 1", "", 0, Medida::Intercambios, -120},
    {"two minors for a rook", "r3k3/8/8/8/8/8/8/1NB1K3 w - - 0 1", "", 0, Medida::Intercambios, 120},
    {"a minor for a rook", "r3k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "", 0, Medida::Intercambios, -30},
    {"a rook for a minor", "b3k3/8/8/8/8/8/8/R3K3 w - - 0 1", "", 0, Medida::Intercambios, 30},
    {"rook and minor each", "rn2k3/8/8/8/8/8/8/R1B1K3 w - - 0 1", "", 0, Medida::Intercambios, 0},
    {"three minors for a queen", "nbn1k3/8/8/8/8/8/8/3QK3 w - - 0 1", "", 0, Medida::Intercambios, -120},
    {"three units for a minor", "n3k3/8/8/8/8/8/8/R2QK3 w - - 0 1", "", 0, Medida::Intercambios, 0},
    {"small material: 0", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "", 0, Medida::Intercambios, 0},
    // Development.
    {"queen on a1 in standard chess", "4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "", 0, Medida::DesarrolloB, -200},
    {"queen on a1 in Chess960: 0", "4k3/8/8/8/8/8/8/Q3K3 w - - 0 1", "", 1, Medida::DesarrolloB, 0},
    {"blocked d- and e-pawns", "4k3/8/8/8/8/3NB3/3PP3/4K3 w - - 0 1", "", 0, Medida::DesarrolloB, -10},
    {"queen on d2 gets 10", "4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1", "", 0, Medida::DesarrolloB, 10},
    {"c-pawn behind Nc3 against d4/d5", "4k3/8/8/3p4/3P4/2N5/2P5/4K3 w - - 0 1", "", 0, Medida::DesarrolloB, -5},
    {"Black mirrors it", "4k3/2p5/2n5/3p4/3P4/8/8/4K3 w - - 0 1", "", 0, Medida::DesarrolloN, -5},
    // Two queens on one rank: the one on the lower square, the other's mirror.
    {"two queens a4 d4", "r3k2r/pppppppp/8/8/Q2Q4/8/PPPPPPPP/R3K2R w KQkq - 0 1", "", 0, Medida::DesarrolloB, -200},
    {"two queens a5 d5 for Black", "r3k2r/pppppppp/8/q2q4/8/8/PPPPPPPP/R3K2R b KQkq - 0 1", "", 0, Medida::DesarrolloN, -200},
    // King safety bases (in the endgame nothing else counts).
    {"castled king side", "4k3/8/8/8/8/8/5PPP/4K2R w K - 0 1", "e1g1", 0, Medida::SeguridadBFinal, 24},
    {"castled queen side", "4k3/8/8/8/8/8/PPP5/R3K3 w Q - 0 1", "e1c1", 0, Medida::SeguridadBFinal, 20},
    {"on the start square", "4k3/8/8/8/8/8/5PPP/4K3 w - - 0 1", "", 0, Medida::SeguridadBFinal, 0},
    {"moved, a pawn on its file", "4k3/8/8/8/8/8/5PPP/4K3 w - - 0 1", "e1f1", 0, Medida::SeguridadBFinal, -7},
    {"moved, no pawn on its file", "4k3/8/8/8/8/8/5PPP/4K3 w - - 0 1", "e1d1", 0, Medida::SeguridadBFinal, -15},
    {"Black castled king side", "4k2r/5ppp/8/8/8/8/8/4K3 b k - 0 1", "e8g8", 0, Medida::SeguridadBFinal, 0},
    {"Black castled king side, own", "4k2r/5ppp/8/8/8/8/8/4K3 b k - 0 1", "e8g8", 0, Medida::SeguridadN, 24},
    // Shield: g2 right in front 0, f2 0, h3 one rank further 7 x (5 - 7) + 7.
    {"shield f2 g2 h3", "6k1/8/8/8/8/7P/5PP1/6K1 w - - 0 1", "", 0, Medida::SeguridadB, -7},
    {"shield missing on g", "6k1/8/8/8/8/8/5P1P/6K1 w - - 0 1", "", 0, Medida::SeguridadB, -12},
    // Storm on the b-king's files: b4 3 x (6 - 4); a and c without pawns 15
    // and 6 each.
    {"storm against the king on b8", "1k6/8/8/8/1P6/8/5PPP/6K1 w - - 0 1", "", 0, Medida::SeguridadB, 48},
    {"Black's storm mirrors it", "6k1/5ppp/8/1p6/8/8/8/1K6 b - - 0 1", "", 0, Medida::SeguridadN, 48},
    // No pawns, kings apart: three shield files -12 each; storm 3 x 5 on
    // three files and 8 + 6 + 6.
    {"pawnless, kings apart, White", "k7/8/8/8/8/8/8/7K w - - 0 1", "", 0, Medida::SeguridadB, 29},
    {"pawnless, kings apart, Black", "k7/8/8/8/8/8/8/7K w - - 0 1", "", 0, Medida::SeguridadN, 29},
};
// clang-format on

int Medir(CPosicion& pos, Medida m) {
    CEntradaPHash e{};
    EvalPeones(pos, e);
    switch (m) {
        case Medida::Eval:
            return EvalFresca(pos);
        case Medida::Peones:
            return e.puntaje;
        case Medida::Intercambios:
            return EvalIntercambios(pos);
        case Medida::DesarrolloB:
            return EvalDesarrolloB(pos);
        case Medida::DesarrolloN:
            return EvalDesarrolloN(pos);
        case Medida::SeguridadB:
            return EvalSeguridadB(pos, e, false);
        case Medida::SeguridadN:
            return EvalSeguridadN(pos, e, false);
        case Medida::SeguridadBFinal:
            return EvalSeguridadB(pos, e, true);
        case Medida::Septima:
            return EvalTorresSeptima(pos);
    }
    return 0;
}

TEST(EvaluacionTerminos, TablaCalculadaAMano) {
    TablasEval tablas;
    auto pos = NuevaPosicion();
    for (const Fila& f : kFilas) {
        SCOPED_TRACE(f.nombre);
        VarianteTemporal v(f.variante);
        pos->LeerFen(f.fen);
        const std::string fen = f.fen;
        ASSERT_EQ(pos->GenerarFen().substr(0, fen.find(' ')), fen.substr(0, fen.find(' ')));
        std::istringstream jugadas(f.jugadas);
        for (std::string j; jugadas >> j;) {
            const CMove m = pos->Coord2Mov(j.c_str());
            ASSERT_NE(m, NO_MOV) << j;
            pos->Hacer(&m, 0);
        }
        EXPECT_EQ(Medir(*pos, f.medida), f.esperado);
    }
}

}  // namespace
