// The EPD suite's texts: output names from the file name, the operations of a
// line, whether a move solves a line, the typed seconds and whole file lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "board/Posicion.h"
#include "protocol/ProtocoloEx.h"
#include "protocol/ProtocoloExEpd.h"

namespace {

// clang-format off
struct CasoNombres { const char* epd; const char* resultados; const char* noEncontradas; };
const CasoNombres kNombres[] = {
    {"wac.epd",           "wac-results.txt",           "wac-notfound.epd"},
    {"suite",             "suite-results.txt",         "suite-notfound.epd"},
    {"wac.v2.epd",        "wac-results.txt",           "wac-notfound.epd"},
    // Beside the file, whatever dots its directories hold.
    {"../s/wac.epd",      "../s/wac-results.txt",      "../s/wac-notfound.epd"},
    {"./wac.epd",         "./wac-results.txt",         "./wac-notfound.epd"},
    {"tests.v2/wac.epd",  "tests.v2/wac-results.txt",  "tests.v2/wac-notfound.epd"},
    {"/tmp/a.b/bt2630",   "/tmp/a.b/bt2630-results.txt", "/tmp/a.b/bt2630-notfound.epd"},
    {"my suite.epd",      "my suite-results.txt",      "my suite-notfound.epd"},
};
// clang-format on

TEST(EpdNombres, BesideTheFileUpToTheFirstDotOfItsOwnName) {
    for (const CasoNombres& caso : kNombres) {
        const CNombresEPD nombres = NombresSalidaEPD(caso.epd);
        EXPECT_EQ(nombres.resultados, caso.resultados) << caso.epd;
        EXPECT_EQ(nombres.noEncontradas, caso.noEncontradas) << caso.epd;
    }
}

// Operations as "code:operand,operand|code:..." for a compact table.
std::string Texto(const std::vector<COperacionEPD>& operaciones) {
    std::string texto;
    for (const COperacionEPD& op : operaciones) {
        if (!texto.empty()) texto += "|";
        texto += op.codigo + ":";
        for (size_t i = 0; i < op.operandos.size(); i++) texto += (i ? "," : "") + op.operandos[i];
    }
    return texto;
}

// clang-format off
struct CasoOperaciones { const char* linea; const char* operaciones; };
const CasoOperaciones kOperaciones[] = {
    {"4k3/8/8/8/8/8/8/4K3 w - - bm Kd2; id \"one\";", "bm:Kd2|id:\"one\""},
    {"4k3/8/8/8/8/8/8/4K3 w - - bm Kd2 Ke2;",        "bm:Kd2,Ke2"},
    // A full FEN's counters are no opcode.
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1 bm Kd2;",        "bm:Kd2"},
    // A string holds spaces and ";"; the last operation may lack its ";".
    {"4k3/8/8/8/8/8/8/4K3 w - - id \"a; bm e4\"; c0 x y", "id:\"a; bm e4\"|c0:x,y"},
    {"4k3/8/8/8/8/8/8/4K3 w - - noop;bm Kd2;;",      "noop:|bm:Kd2"},
    {"4k3/8/8/8/8/8/8/4K3 w - - id \"open",          "id:\"open"},
    {"4k3/8/8/8/8/8/8/4K3 w - -",                    ""},
    {"4k3/8/8",                                      ""},
    {"",                                             ""},
};
// clang-format on

TEST(EpdOperaciones, OpcodesAndOperandsAfterThePosition) {
    for (const CasoOperaciones& caso : kOperaciones)
        EXPECT_EQ(Texto(LeerOperacionesEPD(caso.linea)), caso.operaciones) << caso.linea;
}

// (line, the move in coordinates, its SAN as the engine writes it, solved).
// clang-format off
struct CasoSolucion { const char* linea; const char* coord; const char* san; bool resuelve; };
const CasoSolucion kSoluciones[] = {
    {"4k3/8/8/8/8/8/8/4K1N1 w - - bm Nf3;",                 "g1f3", "Nf3",   true},
    {"4k3/8/8/8/8/8/8/4K1N1 w - - bm Nf3;",                 "g1e2", "Ne2",   false},
    // A checking move solves with and without the sign in the line (a substring
    // search over the line misses "Nf3+" in "bm Nf3").
    {"8/8/8/4k3/8/8/8/4K1N1 w - - bm Nf3;",                 "g1f3", "Nf3+",  true},
    {"8/8/8/4k3/8/8/8/4K1N1 w - - bm Nf3+;",                "g1f3", "Nf3+",  true},
    {"4k3/8/8/8/8/8/8/4K1N1 w - - bm Nf3+;",                "g1f3", "Nf3",   true},
    {"6k1/5ppp/8/8/8/8/8/R5K1 w - - bm Ra8;",               "a1a8", "Ra8#",  true},
    // Whole moves only: e4 is not Re4, and names outside "bm" count for nothing
    // (a substring search finds "e4" in all of these).
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm Re4;",                 "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm Re4;",                 "a4e4", "Re4",   true},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm e3; id \"e4\";",       "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm e3; c0 \"e4 also\";",  "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm \"e4\";",              "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm Re4 e4;",              "e2e4", "e4",    true},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm e4",                   "e2e4", "e4",    true},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - 0 1 bm e4;",              "e2e4", "e4",    true},
    // "am": any move it does not name; "bm" in an id makes no "bm" line (a
    // substring search takes the id for the operation).
    {"7k/8/8/8/R7/8/4P3/4K3 w - - am e4;",                  "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - am e4;",                  "e2e3", "e3",    true},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - am e4; id \"bm e3\";",    "e2e3", "e3",    true},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - am e4; id \"bm e3\";",    "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - am e4; bm e3;",           "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - - bm e3; am e3;",           "e2e3", "e3",    true},
    // Castling with zeros, a promotion without its "=", a sign on either side;
    // a file letter, a capture or a piece on the square is no promotion.
    {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K - bm 0-0;",            "e1g1", "O-O#",   true},
    {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K - bm 0-0#;",           "e1g1", "O-O#",   true},
    {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K - bm O-O;",            "e1g1", "O-O#",   true},
    {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K - bm 0-0-0;",          "e1g1", "O-O#",   false},
    {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K - am 0-0;",            "e1g1", "O-O#",   false},
    {"4k3/8/8/8/8/8/8/R3K2R w KQ - bm 0-0-0;",              "e1c1", "O-O-O",  true},
    {"4k3/8/8/8/8/8/8/R3K2R w KQ - bm 0-0-0+;",             "e1c1", "O-O-O",  true},
    {"4k3/8/8/8/8/8/8/R3K2R w KQ - bm 0-0-0;",              "e1g1", "O-O",    false},
    {"8/P7/8/8/8/7k/8/7K w - - bm a8Q;",                    "a7a8q", "a8=Q",  true},
    {"8/P7/8/8/8/7k/8/7K w - - bm a8=Q;",                   "a7a8q", "a8=Q",  true},
    {"8/P7/8/8/8/7k/8/7K w - - bm a8Q;",                    "a7a8r", "a8=R",  false},
    {"8/P7/8/8/8/7k/8/7K w - - am a8Q;",                    "a7a8q", "a8=Q",  false},
    {"8/P7/8/8/8/7k/8/7K w - - bm a8;",                     "a7a8q", "a8=Q",  false},
    {"7k/8/8/8/8/8/Q7/7K w - - bm a8Q;",                    "a2a8", "Qa8+",   false},
    {"1n5k/P7/8/8/8/8/8/7K w - - bm axb8N;",                "a7b8n", "axb8=N", true},
    {"1n5k/P7/8/8/8/8/8/7K w - - bm b8N;",                  "a7b8n", "axb8=N", false},
    {"1n5k/P7/8/8/8/8/8/7K w - - bm a8N;",                  "a7b8n", "axb8=N", false},
    {"7k/8/8/8/8/8/p7/7K b - - bm a1Q+;",                   "a2a1q", "a1=Q+", true},
    {"7k/8/8/3pP3/8/8/8/4K3 w - d6 bm exd6;",               "e5d6", "exd6",   true},
    // Neither: never solved.
    {"7k/8/8/8/R7/8/4P3/4K3 w - - id \"e4\";",              "e2e4", "e4",    false},
    {"7k/8/8/8/R7/8/4P3/4K3 w - -",                         "e2e4", "e4",    false},
};
// clang-format on

TEST(EpdSolucion, SanComparedWithTheOperandsAsWholeMoves) {
    for (const CasoSolucion& caso : kSoluciones) {
        ASSERT_TRUE(gPos.LeerFen(caso.linea)) << caso.linea;
        const CMove m = gPos.Coord2Mov(caso.coord);
        ASSERT_NE(m, NO_MOV) << caso.linea;
        EXPECT_EQ(gPos.Mov2San(m), caso.san) << caso.linea;
        EXPECT_EQ(CProtocoloEx::CmdExtraCheqSolEPD(gPos, caso.linea, m), caso.resuelve)
            << caso.linea << " / " << caso.san;
    }
}

TEST(EpdSolucion, NoMoveSolvesNothing) {
    const char* linea = "7k/5QQ1/8/8/8/8/8/K7 b - - am Kh7;";
    ASSERT_TRUE(gPos.LeerFen(linea));
    EXPECT_FALSE(CProtocoloEx::CmdExtraCheqSolEPD(gPos, linea, NO_MOV));
}

// clang-format off
struct CasoJugada { int puntaje; int profundidad; uint32_t centisegundos; uint64_t nodos; const char* linea; };
const CasoJugada kJugadas[] = {
    {35, 9, 501, 123456, "Zelvar's move: Nf3 Eval: 0.35 Depth: 9 Time: 5.01 Nodes: 123456"},
    {-35, 1, 0, 0,       "Zelvar's move: Nf3 Eval: -0.35 Depth: 1 Time: 0.00 Nodes: 0"},
    {32765, 2, 7, 10,    "Zelvar's move: Nf3 Eval: 327.65 Depth: 2 Time: 0.07 Nodes: 10"},
    {0, 41, 4294967295u, 6000000000u,
     "Zelvar's move: Nf3 Eval: 0.00 Depth: 41 Time: 42949672.95 Nodes: 6000000000"},
};
// clang-format on

TEST(EpdResultados, MoveLineWithTwoDecimals) {
    for (const CasoJugada& caso : kJugadas)
        EXPECT_EQ(
            LineaJugadaEPD("Nf3", caso.puntaje, caso.profundidad, caso.centisegundos, caso.nodos),
            caso.linea);
}

// clang-format off
struct CasoEntero { const char* texto; int64_t valor; };
const CasoEntero kEnteros[] = {
    {"5", 5}, {"  12 seconds", 12}, {"+4", 4}, {"0", 0}, {"-3", -3}, {"soon", 0}, {"", 0},
    {"1.5", 1}, {"7x", 7},
    {"99999999999999999999999999", 1000}, {"-99999999999999999999999999", -1000},
};
// clang-format on

TEST(EpdSegundos, LeadingIntegerWithoutOverflow) {
    for (const CasoEntero& caso : kEnteros)
        EXPECT_EQ(LeerEnteroAcotado(caso.texto, 1000), caso.valor) << caso.texto;
}

TEST(EpdLineas, WholeLinesWithoutLineEnds) {
    const std::string larga(10000, 'x');
    const std::string texto =
        "one\r\n" + larga + "\n\n" + std::string("a\0b", 3) + "\nw\t-\t- bm\tKd2;\t\nlast";
    FILE* archivo = std::tmpfile();
    ASSERT_NE(archivo, nullptr);
    std::fwrite(texto.data(), 1, texto.size(), archivo);
    std::rewind(archivo);
    // A tab is read as a blank.
    const std::string esperadas[] = {"one", larga, "", std::string("a\0b", 3), "w - - bm Kd2; ",
                                     "last"};
    std::string linea;
    for (const std::string& esperada : esperadas) {
        ASSERT_TRUE(LeerLineaArchivo(archivo, linea));
        EXPECT_EQ(linea, esperada);
    }
    EXPECT_FALSE(LeerLineaArchivo(archivo, linea));
    std::fclose(archivo);
}

// A line gives a position, or the FEN errors and none.
TEST(EpdLineas, OnlyGoodPositionsAreSearched) {
    const std::pair<const char*, bool> casos[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - bm Kd2;", true},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true},
        {"", false},
        {"nonsense", false},
        {"8/8/8/8/8/8/8/8 w - - bm e4;", false},
        // A right without its rook is dropped; the position is searched.
        {"4k3/8/8/8/8/8/8/4K3 w K - bm Kd2;", true},
    };
    for (const auto& [linea, buena] : casos) EXPECT_EQ(gPos.LeerFen(linea), buena) << linea;
}

TEST(EpdLineas, TypedNamesLoseEveryLineEnd) {
    std::string nombre = "wac.epd\r\n";
    QuitarFinesDeLinea(nombre);
    EXPECT_EQ(nombre, "wac.epd");
}

}  // namespace
