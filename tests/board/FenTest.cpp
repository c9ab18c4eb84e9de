// The FEN reader and writer: the fields read, the fault lines and the fallback to
// the initial position, the en-passant, king, check and castling checks, the
// set-up as the start of the game line, and the time control left alone.
#include <gtest/gtest.h>

#include "search/Busqueda.h"
#include "search/Tiempo.h"
#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

constexpr const char* INICIAL = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Reads the text and returns what it printed.
std::string Leer(CPosicion& pos, const char* fen) {
    testing::internal::CaptureStdout();
    pos.LeerFen(fen);
    return testing::internal::GetCapturedStdout();
}

struct CasoCampos {
    const char* fen;
    int turno, alPaso, enroques, regla50, numHistoria;
};

const CasoCampos kCampos[] = {
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 0, 44, 0xF0, 0, 1},
    {"4k3/8/8/8/8/8/8/4K3 w - - 12 34", 1, 64, 0, 12, 66},
    {"4k3/8/8/8/8/8/8/4K3 b - - 12 34", 0, 64, 0, 12, 67},
    {"4k3/8/8/8/8/8/8/4K3 w - - 150 3", 1, 64, 0, 0, 4},
    {"4k3/8/8/8/8/8/8/4K3 w - - -3 3", 1, 64, 0, 0, 4},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", 1, 64, 0, 0, 0},
    {"4k3/8/8/8/8/8/8/4K3 b - - 0 1000000", 0, 64, 0, 0, 1},
    {"4k3/8/8/8/8/8/8/4K3 b - - 0 512", 0, 64, 0, 0, 1023},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 x5", 1, 64, 0, 0, 0},
    {"4k3/8/8/8/8/8/8/4K3 w - - 99999999999999999999 99999999999999999999", 1, 64, 0, 0, 0},
    // An EPD line: operations after the fourth field read as clock 0 and move 1.
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - bm Nf3;", 1, 64, 0xF0, 0, 0},
    // The move counters may be left out; a line end ends the text.
    {"4k3/8/8/8/8/8/8/4K3 b - -", 0, 64, 0, 0, 1},
    {"4k3/8/8/8/8/8/8/4K3 b - -\n 7 9", 0, 64, 0, 0, 1},
    // En passant only where a double step can have just ended.
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", 1, 19, 0, 0, 0},
    {"4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1", 1, 64, 0, 0, 0},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d3 0 1", 1, 64, 0, 0, 0},
    {"4k3/8/3n4/3pP3/8/8/8/4K3 w - d6 0 1", 1, 64, 0, 0, 0},
    {"4k3/3n4/8/3pP3/8/8/8/4K3 w - d6 0 1", 1, 64, 0, 0, 0},
    {"4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 1", 0, 43, 0, 0, 1},
    {"4k3/8/8/8/3Pp3/8/8/4K3 b - e3 0 1", 0, 64, 0, 0, 1},
    // The double step would have left Black's bishop checking our king before it.
    {"4k3/8/2b5/3pP3/4K3/8/8/8 w - d6 0 1", 1, 64, 0, 0, 0},
    {"4k3/8/8/3pP3/4K3/8/8/8 w - d6 0 1", 1, 19, 0, 0, 0},
    // A check that stood before the step keeps the square: the capture may block it.
    {"8/8/8/1k6/3Pp3/8/8/4KQ2 b - d3 0 1", 0, 43, 0, 0, 1},
    // xboard's form for a variant without castling: one "-", then the counters.
    {"qrrbbknn/pppppppp/8/8/8/8/PPPPPPPP/QRRBBKNN w - 0 1", 1, 64, 0, 0, 0},
    {"4k3/8/8/8/8/8/8/4K3 b - 7 20", 0, 64, 0, 7, 39},
    {"4k3/8/8/8/8/8/8/4K3 w - 7", 1, 64, 0, 7, 0},
};

TEST(Fen, CamposLeidos) {
    auto pos = NuevaPosicion();
    for (const CasoCampos& c : kCampos) {
        EXPECT_EQ(Leer(*pos, c.fen), "") << c.fen;
        EXPECT_EQ(pos->turno, c.turno) << c.fen;
        EXPECT_EQ(pos->alPaso, c.alPaso) << c.fen;
        EXPECT_EQ(pos->enroques, c.enroques) << c.fen;
        EXPECT_EQ(pos->regla50, c.regla50) << c.fen;
        EXPECT_EQ(pos->numHistoria, c.numHistoria) << c.fen;
        EXPECT_EQ(pos->contadorLibro, 70) << c.fen;
        EXPECT_EQ(pos->clave, pos->ComputarHash()) << c.fen;
        ExpectIntegra(*pos, c.fen);
    }
}

struct CasoError {
    const char* nombre;
    const char* fen;
    int variante;
    const char* salida;
};

#define E "FEN error: "
const CasoError kErrores[] = {
    // The fields up to the en-passant square are required; the first faulty one
    // is named and the reading stops there.
    {"texto vacio", "", 0, E "the board is missing\n"},
    {"solo espacios", "   \r\n", 0, E "the board is missing\n"},
    {"sin turno", "4k3/8/8/8/8/8/8/4K3", 0, E "the side to move is missing\n"},
    {"sin enroques", "4k3/8/8/8/8/8/8/4K3 w", 0, E "the castling field is missing\n"},
    {"fin de linea tras el turno", "4k3/8/8/8/8/8/8/4K3 b\n - - 7 9", 0,
     E "the castling field is missing\n"},
    {"sin al paso", "4k3/8/8/8/8/8/8/4K3 w - ", 0, E "the en-passant field is missing\n"},
    {"turno x", "4k3/8/8/8/8/8/8/4K3 x - - 0 1", 0, E "the side to move is neither w nor b\n"},
    {"turno W", "4k3/8/8/8/8/8/8/4K3 W - - 0 1", 0, E "the side to move is neither w nor b\n"},
    {"turno pegado a los enroques", "r3k3/8/8/8/8/8/8/4K3 wq - 0 1", 0,
     E "the side to move is neither w nor b\n"},
    // An EPD line without its side, castling and en-passant fields.
    {"EPD sin campos", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR bm e4;", 0,
     E "the side to move is neither w nor b\n"},
    {"enroques raros", "4k3/8/8/8/8/8/8/4K3 w K+ - 0 1", 0,
     E "the castling field is neither - nor castling letters\n"},
    {"al paso d", "4k3/8/8/3pP3/8/8/8/4K3 w - d 0 1", 0,
     E "the en-passant field is neither - nor a square\n"},
    {"al paso z9", "4k3/8/8/3pP3/8/8/8/4K3 w - z9 0 1", 0,
     E "the en-passant field is neither - nor a square\n"},
    {"al paso e3x", "4k3/8/8/8/4P3/8/8/4K3 b - e3x 0 1", 0,
     E "the en-passant field is neither - nor a square\n"},
    // Each rank is eight squares, by digits and men together.
    {"fila de nueve", "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0,
     E "rank 6 has 9 squares, not 8\n"},
    {"fila de nueve hombres", "rnbqkbnrp/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0,
     E "rank 8 has 9 squares, not 8\n"},
    {"filas cortas", "4k3/8/8/8/8/8/8/4K2 w - - 0 1", 0, E "rank 1 has 7 squares, not 8\n"},
    {"siete filas", "4k3/8/8/8/8/8/4K3 w - - 0 1", 0, E "the board has 7 ranks, not 8\n"},
    {"nueve filas", "4k3/8/8/8/8/8/8/8/4K3 w - - 0 1", 0, E "the board has 9 ranks, not 8\n"},
    {"letra ajena", "4k3/8/8/8/8/8/8/4K2x w - - 0 1", 0,
     E "rank 1 holds a character that is no piece\n"},
    {"dos filas malas", "4k3/9/8/8/8/8/8/4K33 w - - 0 1", 0,
     E "rank 7 has 9 squares, not 8\n" E "rank 1 has 11 squares, not 8\n"},
    {"sin reyes", "8/8/8/8/8/8/8/8 w - - 0 1", 0,
     E "There isn't white king\n" E "There isn't black king\n"},
    {"peones en la primera y la octava", "4k2P/8/8/8/8/8/8/P3K3 w - - 0 1", 0,
     E "There is a white pawn at rank 8\n" E "There is a white pawn at rank 1\n"},
    {"peon negro en la primera", "4k3/8/8/8/8/8/8/p3K3 w - - 0 1", 0,
     E "There is a black pawn at rank 1\n"},
    {"dieciseis hombres", "4k3/8/8/8/8/NNNNNNNN/PPPPPPPP/4K3 w - - 0 1", 0,
     E "total pieces and pawns per side must be < 16\n"},
    {"dos reyes blancos", "4k3/8/8/8/8/8/8/K3K3 w - - 0 1", 0,
     E "There is more than one white king\n"},
    {"rey que no mueve en jaque", "R3k3/8/8/8/8/8/8/4K3 w - - 0 1", 0,
     E "The side not to move is in check\n"},
    {"reyes juntos", "8/8/8/8/8/8/3kK3/8 w - - 0 1", 0, E "The side not to move is in check\n"},
    // A king missing: the steps that need its square are skipped.
    {"sin rey blanco y con derechos", "4k2r/8/8/8/8/8/8/7R w Kk - 0 1", 0,
     E "There isn't white king\n"},
    // The one "-" of a variant without castling is followed by numbers only.
    {"un guion y una casilla de mas", "4k3/8/8/8/8/8/8/4K3 w - x3 0 1", 0,
     E "the en-passant field is neither - nor a square\n"},
    {"derechos sin guion", "4k3/8/8/8/8/8/8/4K3 w K 0 1", 0,
     E "the en-passant field is neither - nor a square\n"},
};

// A castling right whose king or rook is not on its square is reported and
// dropped; the rest of the position is read as written.
const CasoError kDerechosPerdidos[] = {
    {"derecho sin torre", "4k3/8/8/8/8/8/8/4K3 w K - 0 1", 0,
     E "WCK flag is set, but there isn't white kingside rook\n"},
    {"derechos en su orden K k Q q", "4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", 0,
     E "WCK flag is set, but there isn't white kingside rook\n" E
       "BCK flag is set, but there isn't black kingside rook\n" E
       "WCQ flag is set, but there isn't white queenside rook\n" E
       "BCQ flag is set, but there isn't black queenside rook\n"},
    // A right left over after a rook has gone: the others stay.
    {"la torre de a8 se fue", "1nbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b Kk - 0 1", 0, ""},
    // Standard chess: K and Q only for corner rooks beside a king on e1 / e8.
    {"torre de g1 en ajedrez normal", "4k3/8/8/8/8/8/8/4K1R1 w K - 0 1", 0,
     E "WCK flag is set, but there isn't white kingside rook\n"},
    {"rey fuera de e1 en ajedrez normal", "4k3/8/8/8/8/8/8/5K1R w K - 0 1", 0,
     E "WCK flag is set, but there isn't white kingside rook\n"},
    {"posicion Chess960 en ajedrez normal",
     "bqnbrkrn/pppppppp/8/8/8/8/PPPPPPPP/BQNBRKRN w KQkq - 0 1", 0,
     E "WCK flag is set, but there isn't white kingside rook\n" E
       "BCK flag is set, but there isn't black kingside rook\n" E
       "WCQ flag is set, but there isn't white queenside rook\n" E
       "BCQ flag is set, but there isn't black queenside rook\n"},
    {"columna sin torre en Chess960", "4k3/8/8/8/8/8/8/R3K2R w G - 0 1", 1,
     E "WCK flag is set, but there isn't white kingside rook\n"},
    {"sin enroque no se queja", "4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", 2, ""},
};
#undef E

TEST(Fen, ErroresYVueltaALaPosicionInicial) {
    auto pos = NuevaPosicion();
    for (const CasoError& c : kErrores) {
        VarianteTemporal v(c.variante);
        EXPECT_EQ(Leer(*pos, c.fen), c.salida) << c.nombre;
        if (c.salida[0] != '\0') {
            EXPECT_EQ(pos->GenerarFen(), INICIAL) << c.nombre;
            EXPECT_EQ(pos->clave, 0xD5FB27437EB87C7FULL) << c.nombre;
            EXPECT_EQ(pos->contadorLibro, 70) << c.nombre;
        }
        ExpectIntegra(*pos, c.nombre);
    }
}

TEST(Fen, DerechosSinReyOTorreSeQuitan) {
    auto pos = NuevaPosicion();
    for (const CasoError& c : kDerechosPerdidos) {
        VarianteTemporal v(c.variante);
        EXPECT_EQ(Leer(*pos, c.fen), c.salida) << c.nombre;
        // The same board and side; no right beyond those the board can honour.
        std::string fen = c.fen;
        const size_t tras_turno = fen.find(' ', fen.find(' ') + 1);
        const std::string esperada = fen.substr(0, tras_turno);
        EXPECT_EQ(pos->GenerarFen().substr(0, tras_turno), esperada) << c.nombre;
        ExpectIntegra(*pos, c.nombre);
    }
    // The right left over names no rook, the others stay.
    Leer(*pos, "1nbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_EQ(pos->GenerarFen(), "1nbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQk - 0 1");
    EXPECT_EQ(pos->clave, pos->ComputarHash());
}

// The count of ranks is the true one, however long the board field is.
TEST(Fen, TablerosDeMuchasFilas) {
    auto pos = NuevaPosicion();
    std::string fen;
    for (int i = 0; i < 50000; i++) fen += "8/";
    fen += "8 w - - 0 1";
    EXPECT_EQ(Leer(*pos, fen.c_str()), "FEN error: the board has 50001 ranks, not 8\n");
    EXPECT_EQ(pos->GenerarFen(), INICIAL);
}

// The variant without castling: xboard sends it after "new", and the rights the
// new game gave go with their key.
TEST(Fen, SinEnroquesSeQuitanLosDerechos) {
    auto pos = NuevaPosicion();
    pos->LeerFen(INICIAL);
    pos->QuitarEnroques();
    EXPECT_EQ(pos->enroques, 0);
    EXPECT_EQ(pos->clave, pos->ComputarHash());
    EXPECT_EQ(pos->historiaJugadas[pos->numHistoria].clave, pos->clave);
    EXPECT_EQ(pos->GenerarFen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1");
}

TEST(Fen, Claves) {
    auto pos = NuevaPosicion();
    pos->LeerFen(INICIAL);
    EXPECT_EQ(pos->clave, 0xD5FB27437EB87C7FULL);
    EXPECT_EQ(pos->claveP, 0x9F7E980E141055E4ULL);
    pos->LeerFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    EXPECT_EQ(pos->clave, 0xCE7668498CBA9684ULL);
    pos->LeerFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_NE(pos->clave, 0xCE7668498CBA9684ULL);
    VarianteTemporal v(2);
    pos->LeerFen(INICIAL);
    EXPECT_EQ(pos->clave, 0x1CDAE94F9ED2BD36ULL);
    EXPECT_EQ(pos->enroques, 0);
}

struct CasoTorres {
    const char* nombre;
    const char* fen;
    int variante;
    int enroques;
    int torresB[2], torresN[2];
};

const CasoTorres kTorres[] = {
    // Standard chess: the corner rooks, whatever stands between.
    {"a1 c1 h1 en ajedrez normal",
     "r3k2r/8/8/8/8/8/8/R1R1K2R w KQkq - 0 1",
     0,
     0xF0,
     {56, 63},
     {0, 7}},
    // Chess960, X-FEN: K and Q name the outermost rook of that side.
    {"a1 c1 h1 en Chess960", "r3k2r/8/8/8/8/8/8/R1R1K2R w KQkq - 0 1", 1, 0xF0, {56, 63}, {0, 7}},
    // Shredder-FEN: a file letter names its rook.
    {"letra de columna", "1r2k1r1/8/8/8/8/8/8/RR2K2R w BHbg - 0 1", 1, 0xF0, {57, 63}, {1, 6}},
    {"letras de inicio Chess960",
     "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9",
     1,
     0xF0,
     {61, 63},
     {5, 7}},
};

TEST(Fen, TorresDeEnroque) {
    auto pos = NuevaPosicion();
    for (const CasoTorres& c : kTorres) {
        VarianteTemporal v(c.variante);
        EXPECT_EQ(Leer(*pos, c.fen), "") << c.nombre;
        EXPECT_EQ(pos->enroques, c.enroques) << c.nombre;
        EXPECT_EQ(pos->torreInicialB[0], c.torresB[0]) << c.nombre;
        EXPECT_EQ(pos->torreInicialB[1], c.torresB[1]) << c.nombre;
        EXPECT_EQ(pos->torreInicialN[0], c.torresN[0]) << c.nombre;
        EXPECT_EQ(pos->torreInicialN[1], c.torresN[1]) << c.nombre;
    }
}

// With a1, c1 and h1 in standard chess the queen-side castling needs b1, c1 and
// d1 empty: no castling while c1 is occupied, and making O-O-O elsewhere moves
// the a1 rook.
TEST(Fen, EnroqueLargoConTorreEnC1) {
    auto pos = NuevaPosicion();
    pos->LeerFen("4k3/8/8/8/8/8/8/R1R1K3 w Q - 0 1");
    EXPECT_EQ(pos->Coord2Mov("e1c1"), NO_MOV);
    EXPECT_EQ(pos->ContarMovsLegales(), 8 + 9 + 5);  // rooks a1 and c1, king
}

TEST(Fen, Escritura) {
    auto pos = NuevaPosicion();
    pos->LeerFen(INICIAL);
    EXPECT_EQ(pos->GenerarFen(), INICIAL);
    pos->LeerFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(pos->GenerarFen(), "4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    pos->LeerFen("4k3/8/8/2pP4/8/8/8/4K3 w - c6 3 17");
    EXPECT_EQ(pos->GenerarFen(), "4k3/8/8/2pP4/8/8/8/4K3 w - c6 3 17");
    pos->LeerFen("4k3/8/8/8/8/8/8/4K3 b - - 0 40");
    EXPECT_EQ(pos->GenerarFen(), "4k3/8/8/8/8/8/8/4K3 b - - 0 40");
    VarianteTemporal v(1);
    pos->LeerFen("1r2k1r1/8/8/8/8/8/8/RR2K2R w BHbg - 0 1");
    EXPECT_EQ(pos->GenerarFen(), "1r2k1r1/8/8/8/8/8/8/RR2K2R w KBkq - 0 1");
}

// The set-up opens the game line: its key is in its own record, a repetition is
// counted from there, and nothing before it can be taken back.
TEST(Fen, LaPosicionLeidaAbreLaPartida) {
    auto pos = NuevaPosicion();
    pos->LeerFen("8/8/4k3/8/8/4K3/4R3/8 w - - 20 5");
    EXPECT_EQ(pos->numHistoria, 8);
    EXPECT_EQ(pos->historiaJugadas[8].clave, pos->clave);
    int arbol = 0, partida = 0;
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(partida, 1);
    const std::string antes = pos->GenerarFen();
    pos->Deshacer();
    EXPECT_EQ(pos->GenerarFen(), antes);
    ExpectIntegra(*pos, "undo at the set-up");
    for (const char* m : {"e3d3", "e6d6", "d3e3", "d6e6"}) {
        const CMove mov[1] = {pos->Coord2Mov(m)};
        ASSERT_NE(mov[0], NO_MOV) << m;
        pos->Hacer(mov, 0);
    }
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(partida, 2);
}

// GUIs send "level" or "st" before the position: reading it keeps the control.
// Any move number up to the bound is carried: the plies the records cannot hold
// count as dropped ones, the number is written back, and the game goes on from
// it, a rebase and takebacks included.
TEST(Fen, NumerosDeJugadaAltos) {
    struct Caso {
        const char* fen;
        int numHistoria, plies;
    };
    const Caso casos[] = {
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 512", 1023, 1023},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 513", 1023, 1024},
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 513", 1023, 1025},
        {"4k3/8/8/8/8/8/8/4K3 w - - 7 100000", 1023, 199998},
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 999999", 1023, 1999997},
    };
    auto pos = NuevaPosicion();
    for (const Caso& c : casos) {
        EXPECT_EQ(Leer(*pos, c.fen), "") << c.fen;
        EXPECT_EQ(pos->numHistoria, c.numHistoria) << c.fen;
        EXPECT_EQ(pos->PliesPartida(), c.plies) << c.fen;
        EXPECT_EQ(pos->GenerarFen(), c.fen);
        const bool blancas = pos->turno == 1;
        for (const char* m : {blancas ? "e1d1" : "e8d8", blancas ? "e8d8" : "e1d1"}) {
            const CMove mov[1] = {pos->Coord2Mov(m)};
            ASSERT_NE(mov[0], NO_MOV) << c.fen << " " << m;
            pos->HacerSitioJugada();
            pos->Hacer(mov, 0);
        }
        EXPECT_EQ(pos->PliesPartida(), c.plies + 2) << c.fen;
        ExpectIntegra(*pos, c.fen);
        for (int i = 0; i < 3; i++) pos->Deshacer();
        EXPECT_EQ(pos->GenerarFen(), c.fen);
        ExpectIntegra(*pos, c.fen);
    }
}

TEST(Fen, ElControlDeTiempoSeQueda) {
    auto pos = NuevaPosicion();
    controlTiempo.SetCTInc(2, 12);
    const uint32_t modo = controlTiempo.modo;
    busqueda.resultado = CBusqueda::RESULTADO_REPETICION;
    pos->LeerFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(controlTiempo.modo, modo);
    EXPECT_EQ(controlTiempo.incremento, 1200u);
    EXPECT_EQ(busqueda.resultado, CBusqueda::RESULTADO_NINGUNO);
    pos->LeerFen("");  // a faulty text too
    EXPECT_EQ(controlTiempo.modo, modo);
    controlTiempo.Resetear();
}

// Bytes that are no text are faults of their field, and nothing is written
// beyond h1.
TEST(Fen, TextoConBytesAltos) {
    const std::pair<const char*, const char*> casos[] = {
        {"4k3/8/8/8/8/8/8/4K3 \xC3\xA9 \xFF\x80 \xE2\x82\xAC 1 2",
         "FEN error: the side to move is neither w nor b\n"},
        {"\xFFk\xFE/8/8/8/8/8/8/K7 w - - 0 1",
         "FEN error: rank 8 holds a character that is no piece\n"},
        {"4k3/8/8/8/8/8/8/4K3 w \xC3\xA9 - 0 1",
         "FEN error: the castling field is neither - nor castling letters\n"},
        {"4k3/8/8/8/8/8/8/4K3P9PPPPK w - - 0 1", "FEN error: rank 1 has 23 squares, not 8\n"},
    };
    auto pos = NuevaPosicion();
    for (const auto& [fen, salida] : casos) {
        EXPECT_EQ(Leer(*pos, fen), salida) << fen;
        EXPECT_EQ(pos->GenerarFen(), INICIAL) << fen;
        ExpectIntegra(*pos, fen);
    }
}

}  // namespace
