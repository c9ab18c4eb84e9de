// Attack tests, pins, mobility and the static exchange evaluation, with the
// default piece values (pawn 100, knight and bishop 300, rook 500, queen 900).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "tests/board/JuegosComun.h"
#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// Checks the attack queries of a position against hand-worked results, against a slow walk over
// the board, and against each other. Each test takes a position from NuevaPosicion, sets it up
// with Montar or plays random games on it, and then queries it. Squares run from a8 = 0 to h1 =
// 63, row by row. The side to move and EsAtacado use 1 for White, while SEE uses 0 for White.
struct CasoSEE {
    const char* nombre;
    const char* colocacion;
    int color;  // 0 White captures, 1 Black captures
    const char* desde;
    const char* objetivo;
    int promocion;
    int esperado;
};

// Values are the capturing side's balance after the best exchange. Doubled rooks: +100 for the
// pawn, -500, +500 = 100. Promotion 9 is worth 900 - 100 = 800; if a rook takes the new queen, 800
// - 900 = -100, and a rook behind the pawn wins 500 back, giving 400. The king finishes with 500 -
// 500 + 300 = 300, but gets 0 when a7 covers d4. In the en passant rows the taken pawn does not
// enter the sum.
const CasoSEE casosSEE[] = {
    {"pawn takes knight defended by pawn", "4k3/8/2p5/3n4/4P3/8/8/4K3", 0, "e4", "d5", 0, 200},
    {"queen takes pawn defended by pawn", "4k3/8/2p5/3p4/8/8/8/3QK3", 0, "d1", "d5", 0, -800},
    {"undefended capture", "4k3/8/8/3r4/8/8/8/3QK3", 0, "d1", "d5", 0, 500},
    {"en passant, nothing retakes", "4k3/8/8/3pP3/8/8/8/4K3", 0, "e5", "d6", 0, 0},
    {"en passant, one retakes", "4k3/2p5/8/3pP3/8/8/8/4K3", 0, "e5", "d6", 0, -100},
    {"quiet promotion, square free", "4k3/1P6/8/8/8/8/8/4K3", 0, "b7", "b8", 9, 800},
    {"quiet promotion, rook guards", "r3k3/1P6/8/8/8/8/8/4K3", 0, "b7", "b8", 9, -100},
    {"rook behind the promotion push", "r3k3/1P6/8/8/8/8/8/1R2K3", 0, "b7", "b8", 9, 400},
    {"doubled rooks x-ray", "3rk3/8/8/3p4/8/8/3R4/3RK3", 0, "d2", "d5", 0, 100},
    {"bishop behind the capturing pawn", "4k3/8/2p5/3n4/4P3/5B2/8/4K3", 0, "e4", "d5", 0, 300},
    {"black rook takes, white recaptures", "4k3/8/8/3r4/8/8/3P4/3RK3", 1, "d5", "d2", 0, -400},
    {"undefended rook", "4k3/8/8/8/3r4/4K3/8/3R4", 0, "d1", "d4", 0, 500},
    {"king finishes the exchange", "4k3/8/8/1n6/3r4/4K3/8/3R4", 0, "d1", "d4", 0, 300},
    {"king may not take a defended man", "4k3/b7/8/1n6/3r4/4K3/8/3R4", 0, "d1", "d4", 0, 0},
    {"black pawn takes bishop", "4k3/8/8/3p4/4B3/8/8/4K3", 1, "d5", "e4", 0, 300},
};

}  // namespace

class IntercambioEstatico : public ::testing::TestWithParam<CasoSEE> {};

TEST_P(IntercambioEstatico, Value) {
    const CasoSEE& c = GetParam();
    auto pos = NuevaPosicion();
    Montar(*pos, c.colocacion, c.color == 0 ? 1 : 0);
    // The target comes before the origin; both are plain squares, so swapping them would still
    // compile.
    EXPECT_EQ(pos->SEE(c.color, Sq(c.objetivo), Sq(c.desde), c.promocion), c.esperado) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(Casos, IntercambioEstatico, ::testing::ValuesIn(casosSEE),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique: "en passant, one retakes" becomes
                             // "en_passant__one_retakes".
                             std::string n = info.param.nombre;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Of two rooks attacking the target, White recaptures with the lower-numbered
// square's rook, Black with the higher-numbered one: seen through the x-ray that
// follows, which only the right choice opens.
TEST(Ataques, ReevaluarAddsXRaysOfEitherColour) {
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/3q4/8/3R4/8/3r1K2", 1);
    // The man leaving d3 is taken out of the set first; the call then adds the black rook on d1
    // that it was hiding.
    const Bitboard sinTorre = pos->AtaquesCasilla(Sq("d5")) & InvMask[Sq("d3")];
    EXPECT_TRUE(pos->ReevaluarAtaques(sinTorre, Sq("d3"), Sq("d5")) & Mask[Sq("d1")]);
    Montar(*pos, "4k3/8/8/3q4/8/3R4/3N4/3r1K2", 1);
    // Starting from an empty set, the result is exactly what the call adds.
    EXPECT_EQ(pos->ReevaluarAtaques(0, Sq("d3"), Sq("d5")), 0u) << "a knight ends the walk";
    Montar(*pos, "4k3/8/8/3q4/8/5B2/6b1/5K2", 1);
    EXPECT_EQ(pos->ReevaluarAtaques(0, Sq("f3"), Sq("d5")), Mask[Sq("g2")]);
}

namespace {

// The x-ray search as it first was, walking the board array square by square
// away from the target; the bitboard version must find the same attacker.
Bitboard XRayRecorriendo(const CPosicion& pos, Bitboard atacantes, int vaciada, int objetivo) {
    const int fv = vaciada >> 3, cv = vaciada & 7, fo = objetivo >> 3, co = objetivo & 7;
    // The step leads from the target through the vacated square and on. For target d5 (27) and
    // vacated d3 (43) it is one row down, so the walk visits d2 (51) and d1 (59).
    const int df = fv == fo ? 0 : (fv > fo ? 1 : -1), dc = cv == co ? 0 : (cv > co ? 1 : -1);
    // Two squares on no common line, such as a knight's move apart, uncover nothing, and the set
    // comes back unchanged.
    if (df != 0 && dc != 0 && std::abs(fv - fo) != std::abs(cv - co)) return atacantes;
    const bool diagonal = df != 0 && dc != 0;
    for (int f = fv + df, c = cv + dc; f >= 0 && f < 8 && c >= 0 && c < 8; f += df, c += dc) {
        const int s = 8 * f + c, p = pos.tablero[s];
        if (p == VACIA) continue;
        if (p == DAMA_B || p == DAMA_N ||
            (diagonal ? (p == ALFIL_B || p == ALFIL_N) : (p == TORRE_B || p == TORRE_N)))
            atacantes |= Mask[s];
        // The first man met ends the walk whether or not it was added, as it hides everything
        // behind it.
        break;
    }
    return atacantes;
}

}  // namespace

// Every target and every square on its lines (aligned or not), in every position
// of seeded random games from the perft positions and from Chess960 starts.
TEST(Ataques, ReevaluarIgualQueElRecorridoDelTablero) {
    const char* const fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "8/8/1P2K3/8/2n5/1q6/8/5k2 b - - 0 1",
    };
    int posiciones = 0;
    // An ASSERT failing in here leaves only this lambda; the random game that called it plays on.
    auto comparar = [&](CPosicion& pos) {
        posiciones++;
        for (int objetivo = 0; objetivo < 64; objetivo++) {
            const Bitboard atacantes = pos.AtaquesCasilla(objetivo);
            for (int vaciada = 0; vaciada < 64; vaciada++) {
                // The walk needs two different squares: with equal ones both steps are 0 and it
                // would never advance.
                if (vaciada == objetivo) continue;
                // The empty set shows just what is added; the real attackers show that those
                // already present are kept.
                for (Bitboard a : {Bitboard{0}, atacantes & InvMask[vaciada]})
                    ASSERT_EQ(pos.ReevaluarAtaques(a, vaciada, objetivo),
                              XRayRecorriendo(pos, a, vaciada, objetivo))
                        << pos.GenerarFen() << " from " << vaciada << " to " << objetivo;
            }
        }
    };
    auto pos = NuevaPosicion();
    for (const char* fen : fens)
        for (uint32_t semilla = 1; semilla <= 3; semilla++)
            JugarPartidaAleatoria(*pos, fen, semilla, 120, comparar);
    // Declared after the ordinary games, so that only the Chess960 starts are played under it.
    VarianteTemporal chess960(1);
    for (int n : {0, 251, 518, 959})
        JugarPartidaAleatoria(*pos, FenChess960(n), static_cast<uint32_t>(n), 120, comparar);
    // Keeps the test from passing on almost no comparisons, should the 25 games end early.
    EXPECT_GT(posiciones, 1000);
}

TEST(Ataques, ChecksAndAttackedSquares) {
    auto pos = NuevaPosicion();
    struct Caso {
        const char* colocacion;
        int turno;
        bool jaque;
    };
    // The side to move is the one tested. A pawn checks only diagonally: a black pawn on d2
    // attacks e1, one on e2 does not.
    const Caso casos[] = {
        {"8/8/8/3kK3/8/8/8/8", 1, true},  // kings side by side
        {"8/8/8/3kK3/8/8/8/8", 0, true},     {"4k3/8/8/8/8/8/8/4K2r", 1, true},
        {"4k3/8/8/8/8/8/4P3/4K2r", 1, true}, {"4k3/8/8/8/8/8/8/4KB1r", 1, false},
        {"4k3/8/8/8/1b6/8/8/4K3", 1, true},  {"4k3/8/8/8/1b6/2P5/8/4K3", 1, false},
        {"4k3/8/8/8/8/3n4/8/4K3", 1, true},  {"4k3/8/8/8/8/8/3p4/4K3", 1, true},
        {"4k3/8/8/8/8/8/4p3/4K3", 1, false}, {"4k3/3P4/8/8/8/8/8/4K3", 0, true},
        {"4k3/4P3/8/8/8/8/8/4K3", 0, false}, {"q3k3/8/8/8/8/8/8/4K3", 1, false},
        {"4k3/8/8/q7/8/8/8/4K3", 1, true},
    };
    for (const Caso& c : casos) {
        Montar(*pos, c.colocacion, c.turno);
        EXPECT_EQ(pos->EnJaque(), c.jaque) << c.colocacion << " turno " << c.turno;
        const int rey = c.turno == 1 ? pos->reyB : pos->reyN;
        EXPECT_EQ(pos->EsAtacado(rey, c.turno ^ 1), c.jaque) << c.colocacion;
        // For White to move this passes 2 instead of 0, for Black 3 instead of 1, and the answer
        // must not change.
        EXPECT_EQ(pos->EsAtacado(rey, (c.turno ^ 1) + 2), c.jaque)
            << "only bit 0 of the colour counts";
    }
}

// Every square of random positions: EsAtacado agrees with the attacker set, and
// the attacker set with a plain walk over the board.
TEST(Ataques, AttackerSetsAgreeWithEsAtacado) {
    // A fixed seed gives the same boards on every run, so a failure can be repeated.
    std::mt19937 azar(5);
    auto pos = NuevaPosicion();
    const char piezas[] = "PpNnBbRrQq";
    for (int partida = 0; partida < 200; partida++) {
        char tablero[65];
        // In a FEN a '1' is one empty square, so eight characters make a full rank without adding
        // up runs of empty squares.
        for (int s = 0; s < 64; s++) tablero[s] = '1';
        tablero[64] = 0;
        tablero[azar() % 64] = 'K';
        int k;
        // Draws again until the square is free, or the black king would replace the white one.
        do k = azar() % 64;
        while (tablero[k] != '1');
        tablero[k] = 'k';
        for (int i = 0; i < 12; i++) {
            const int s = azar() % 64;
            // An occupied square is skipped, so there are at most 12 men besides the kings. Pawns
            // may land on the first or last rank.
            if (tablero[s] == '1') tablero[s] = piezas[azar() % 10];
        }
        std::string colocacion;
        for (int f = 0; f < 8; f++) {
            colocacion.append(tablero + 8 * f, 8);
            if (f < 7) colocacion += '/';
        }
        Montar(*pos, colocacion.c_str(), 1);
        for (int s = 0; s < 64; s++) {
            const Bitboard a = pos->AtaquesCasilla(s);
            // AtaquesCasilla returns attackers of both colours; masking with one side's men leaves
            // those EsAtacado asks about.
            EXPECT_EQ(pos->EsAtacado(s, 1), (a & pos->ocupB) != 0) << colocacion << " " << s;
            EXPECT_EQ(pos->EsAtacado(s, 0), (a & pos->ocupN) != 0) << colocacion << " " << s;
        }
    }
}

TEST(Ataques, Pins) {
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/1b6/8/3N4/8/5K2", 1);
    EXPECT_TRUE(pos->ClavadaReyB(Sq("e2")) == false) << "nothing on e2's line beyond";
    // A pin needs an enemy slider as the first man beyond d3 and nothing between d3 and the king.
    // The next two boards each break one of these conditions.
    EXPECT_TRUE(pos->ClavadaReyB(Sq("d3")));
    Montar(*pos, "4k3/8/8/1b6/2P5/3N4/8/5K2", 1);
    EXPECT_FALSE(pos->ClavadaReyB(Sq("d3"))) << "the c4 pawn blocks";
    Montar(*pos, "4k3/8/8/1b6/8/3N4/4P3/5K2", 1);
    EXPECT_FALSE(pos->ClavadaReyB(Sq("d3"))) << "a man between king and square";
    Montar(*pos, "4k3/8/8/8/8/8/8/R3K1Nr", 1);
    EXPECT_TRUE(pos->ClavadaReyB(Sq("g1")));
    EXPECT_FALSE(pos->ClavadaReyB(Sq("c3"))) << "not aligned";
    Montar(*pos, "4k3/4n3/8/8/8/8/8/4R1K1", 0);
    EXPECT_TRUE(pos->ClavadaReyN(Sq("e7")));
}

TEST(Ataques, MobilityAndAttackSets) {
    auto pos = NuevaPosicion();
    Montar(*pos, "4k3/8/8/8/3B4/8/8/4K3", 1);
    // The bishop reaches 13 squares from d4, so this value is more than a plain count of them.
    EXPECT_EQ(pos->MovilidadAlfil(Sq("d4")), 19);
    Montar(*pos, "4k3/8/8/8/8/8/8/2r1R1pK", 1);
    EXPECT_EQ(pos->MovilidadTorre(Sq("e1")),
              4 + 7);  // c1 .. g1 with both blockers, e2 .. e7 and e8's king
    EXPECT_EQ(pos->AtTorre(Sq("e1")), pos->AtaquesFila(Sq("e1")) | pos->AtaquesColumna(Sq("e1")));
    EXPECT_EQ(pos->AtDama(Sq("e1")), pos->AtTorre(Sq("e1")) | pos->AtAlfil(Sq("e1")));
    // Knight and king sets are the bare table entries, whatever stands on the board; a8 and h1 are
    // the tables' first and last squares.
    EXPECT_EQ(pos->AtCaballo(Sq("a8")), AtaquesCaballo[Sq("a8")]);
    EXPECT_EQ(pos->AtRey(Sq("h1")), AtaquesRey[Sq("h1")]);
}
