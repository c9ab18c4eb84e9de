// The search's progress lines: golden WinBoard, stat01 and UCI lines from a
// hand-filled search object, PV table and table counts, which kinds print when,
// and every UCI line checked against the info grammar with a legal pv.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Config.h"
#include "base/Consola.h"
#include "eval/Estadisticas.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// Standard starting position with White to move. SetUp loads it under the variation e2e4 e7e5
// g1f3, which is why most expected lines end in "1. e4 e5 2. Nf3".
constexpr const char* kInicial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// True when `linea` is one UCI "info" line whose every token belongs to the
// grammar and whose moves are legal on `pos` (the pv's in sequence).
::testing::AssertionResult LineaInfoUCI(const std::string& linea, CPosicion& pos) {
    // The empty test must come first, since back() on an empty string is undefined. The first
    // newline has to be the last character, so two lines printed by one call are rejected as well
    // as a line with no end.
    if (linea.empty() || linea.back() != '\n' || linea.find('\n') != linea.size() - 1)
        return ::testing::AssertionFailure() << "not one line: " << linea;
    // Splitting on white space makes the check blind to spacing: "hashfull 150  tbhits 3" with two
    // blanks and a line ending in a blank both pass. The exact spacing is held by the golden
    // strings instead.
    std::istringstream in(linea);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    if (t.empty() || t[0] != "info") return ::testing::AssertionFailure() << "no info: " << linea;
    // Accepts a token only if strtol consumes all of it and the value lies in [min, max]. "12x"
    // fails on the leftover character, and an empty token fails although strtol would read it as
    // 0.
    auto entero = [](const std::string& s, long min, long max) {
        char* fin = nullptr;
        const long v = std::strtol(s.c_str(), &fin, 10);
        return !s.empty() && *fin == '\0' && v >= min && v <= max;
    };
    // Upper limit for counters that have no natural one. The shift needs a 64-bit long; there a
    // number too large for strtol saturates above this limit and is refused.
    const long sinTope = 1L << 62;
    // The loop header has no increment: reading the key moves `i` past it, and each branch moves
    // `i` past the values it takes. A branch that left a value behind would have it read as the
    // next key.
    for (size_t i = 1; i < t.size();) {
        const std::string& k = t[i++];
        // Captures `i` by reference, so it answers for the current position. It has to be asked
        // before any t[i]; the short circuit in the conditions below then keeps the index inside
        // the vector.
        auto falta = [&] { return i >= t.size(); };
        // Depth and move number start at 1, so a 0 here is an error, while the counters of the
        // next branch may be 0 at the start of a search.
        if (k == "depth" || k == "currmovenumber") {
            if (falta() || !entero(t[i++], 1, 1000)) return ::testing::AssertionFailure() << k;
        } else if (k == "seldepth" || k == "time" || k == "nodes" || k == "nps" || k == "tbhits") {
            if (falta() || !entero(t[i++], 0, sinTope)) return ::testing::AssertionFailure() << k;
        } else if (k == "hashfull") {
            // UCI gives the table's fill in parts per thousand, so 1000 is a full table and 1001
            // is rejected.
            if (falta() || !entero(t[i++], 0, 1000)) return ::testing::AssertionFailure() << k;
        } else if (k == "score") {
            if (falta() || (t[i] != "cp" && t[i] != "mate"))
                return ::testing::AssertionFailure() << "score kind in " << linea;
            const bool mate = t[i++] == "mate";
            // `i` stays on the value until both tests have read it. "mate 0" is refused because
            // the reports tested here count at least one move, positive for mating and negative
            // for being mated.
            if (falta() || !entero(t[i], -40000, 40000) || (mate && t[i] == "0"))
                return ::testing::AssertionFailure() << "score value in " << linea;
            i++;
            // The bound word is optional and belongs to the score, so it is taken here. Anywhere
            // else in the line it would fall through to the unknown token branch.
            if (!falta() && (t[i] == "lowerbound" || t[i] == "upperbound")) i++;
        } else if (k == "currmove") {
            // Coord2Mov answers NO_MOV for a move that cannot be played on `pos`, so the root
            // position of the search must be on the board when the line is checked.
            if (falta() || pos.Coord2Mov(t[i++].c_str()) == NO_MOV)
                return ::testing::AssertionFailure() << "currmove not legal in " << linea;
        } else if (k == "pv") {
            // The word "pv" must be followed by at least one move. The loop after it takes the
            // rest of the line as moves, so a key placed after the variation is read as a move and
            // fails.
            if (falta()) return ::testing::AssertionFailure() << "pv without a move: " << linea;
            int hechas = 0;
            bool legal = true;
            for (; i < t.size() && legal; i++) {
                // Each move is converted on the board left by the moves before it. In "e2e4 e7e5
                // g1f3" the second is legal only once the first has been played.
                const CMove m = pos.Coord2Mov(t[i].c_str());
                legal = m != NO_MOV;
                if (legal) {
                    // Hacer takes a move list and an index, so the single move is wrapped in an
                    // array of one and played as entry 0.
                    const CMove uno[1] = {m};
                    pos.Hacer(uno, 0);
                    hechas++;
                }
            }
            while (hechas-- > 0) pos.Deshacer();
            // The failure is returned only after the moves made have been taken back. `hechas`
            // counts just those played, so the caller's position is unchanged for an illegal
            // variation too.
            if (!legal) return ::testing::AssertionFailure() << "pv not legal: " << linea;
        } else {
            return ::testing::AssertionFailure() << "unknown token '" << k << "' in " << linea;
        }
    }
    return ::testing::AssertionSuccess();
}

// Fixture over the program's global objects: the search, the statistics, the console protocol, the
// configuration, the hash table and the tablebase hit count. SetUp saves what it will restore and
// fills in known values, so each expected line can be worked out by hand. Tests change single
// fields and rely on TearDown to undo them.
class Salida : public ::testing::Test {
  protected:
    void SetUp() override {
        // Copies the whole search object, so a test may change any of its fields without listing
        // them for the restore.
        busquedaGuardada_ = std::make_unique<CBusqueda>(busqueda);
        estadisticasGuardadas_ = estadisticas;
        protocolo_ = consola->protocoloActual;
        extraInfo_ = CConfig::extraInfo;
        megas_ = CConfig::maxHash;
        aciertos_ = tablasFinales.aciertos;

        // The size must be set before Alojar. At 1 MB the table has 32768 buckets, the size on
        // which the hashfull figures rest.
        CConfig::maxHash = 1;
        tablaHash.Alojar();
        // hashfull: trunc(3277000 / 32769) = 100 and trunc(6554000 / 32769) = 200 give 150.
        tablaHash.edad = 2;
        // The counts are written straight into the table after it is allocated; no entry is
        // stored. hashfull is therefore known while probes still find nothing.
        tablaHash.ocupadasReemplazo = 3277;
        tablaHash.ocupadasPorEdad[2] = 6554;
        tablaHash.ocupadasPorEdad[1] = 30000;  // another age's entries do not count
        // With zero hits the lines carry no "tbhits" part; the tests that want one set this count
        // themselves.
        tablasFinales.aciertos = 0;
        CConfig::extraInfo = true;

        // The search keeps a plain pointer to this object. Later calls of Posicion change the same
        // object in place, so the pointer stays valid through the test.
        pos = NuevaPosicion();
        Posicion(kInicial, {"e2e4", "e7e5", "g1f3"});
        busqueda.posicion = pos.get();
        busqueda.estado = CBusqueda::ESTADO_PENSANDO;
        busqueda.mostrarPensamiento = true;
        // Iteration 5 with selective depth 9 appears as "depth:5/9" under WinBoard and as "depth 5
        // seldepth 9" under UCI.
        busqueda.profIteracion = 5;
        busqueda.profSelectiva = 9;
        // The number of the current root move comes from these two: 30 in all less 12 pending
        // gives 18. A test that wants the first root move sets 29 pending.
        busqueda.movsTotales = 30;
        busqueda.movsPendientes = 12;
        // Short algebraic text suits the stat01 line. The UCI tests that print "currmove"
        // overwrite it with coordinates, which the grammar check can turn back into a move.
        std::strcpy(busqueda.textoMovActual, "Nf3");
        busqueda.puntaje = 25;
        estadisticas.Borrar();
        estadisticas.nodos = 300000;
        consola->protocoloActual = CConsola::PROTOCOLO_WB;
    }
    void TearDown() override {
        // Puts back the earlier position pointer with everything else. This runs before the
        // members are destroyed, so the global search does not keep a pointer to this test's
        // position.
        busqueda = *busquedaGuardada_;
        estadisticas = estadisticasGuardadas_;
        consola->protocoloActual = protocolo_;
        CConfig::extraInfo = extraInfo_;
        tablaHash.Liberar();
        CConfig::maxHash = megas_;
        tablasFinales.aciertos = aciertos_;
    }

    // The position and row 1 of its PV table.
    void Posicion(const char* fen, const std::vector<const char*>& fila) {
        // The PV table is cleared between loading the board and filling the row, so a one-move row
        // does not keep the tail of a longer one from before.
        pos->LeerFen(fen);
        pos->pv = CPV{};
        LlenarFilaPV(*pos, fila);
    }

    // What `f` prints with `cs` centiseconds elapsed since the search began: taken
    // again until one tick of the millisecond clock holds the whole call. The
    // start is noted in both units, as the UCI driver notes it.
    std::string Imprime(uint32_t cs, const std::function<void()>& f) {
        // Widened to 64 bits before the multiplication, so a large count of centiseconds cannot
        // overflow. 150 cs becomes 1500 ms.
        return ImprimeMs(uint64_t{cs} * 10, f);
    }
    std::string ImprimeMs(uint64_t ms, const std::function<void()>& f) {
        // `f` may run several times, and only the last output is returned. It must therefore just
        // print: a callback that changed the search or the counts would give a result depending on
        // the number of tries.
        for (;;) {
            const uint64_t ahora = CTiempo::Milisegundos();
            // Setting the start back from the present, rather than waiting, gives the wanted
            // elapsed time at once. For 1500 ms the start is simply the clock less 1500.
            busqueda.inicioMs = ahora - ms;
            busqueda.tiempoInicio = CTiempo::DeMilisegundos(busqueda.inicioMs);
            testing::internal::CaptureStdout();
            f();
            const std::string salida = testing::internal::GetCapturedStdout();
            // If the clock still shows the same millisecond, each reading `f` made of it also gave
            // `ahora`, so the elapsed time was exactly `ms`. Otherwise the text is dropped and the
            // start is set anew.
            if (CTiempo::Milisegundos() == ahora) return salida;
        }
    }
    // Goes through MostrarCalculo, which picks the format from the console protocol. Kinds 0 and 1
    // are variation lines, the second at the end of an iteration, and 2 reports the current root
    // move. Bound 0 is an exact score, 1 a fail high ("++" or "lowerbound") and 2 a fail low ("--"
    // or "upperbound").
    std::string Calculo(int puntaje, int tipo, int cota, float bf = 0, uint32_t cs = 150) {
        return Imprime(cs, [&] { busqueda.MostrarCalculo(puntaje, tipo, cota, bf); });
    }
    // Calls the UCI printer directly, past the choice of protocol and the depth and time
    // conditions in MostrarCalculo.
    std::string Uci(int puntaje, SALIDA_UCI tipo, int cota, uint32_t cs = 150) {
        return Imprime(cs, [&] { busqueda.MostrarCalculoUCI(puntaje, tipo, cota); });
    }

    std::unique_ptr<CPosicion> pos;

  private:
    std::unique_ptr<CBusqueda> busquedaGuardada_;
    CEstadisticas estadisticasGuardadas_;
    int protocolo_ = 0;
    bool extraInfo_ = true;
    uint32_t megas_ = 1, aciertos_ = 0;
};

// 300000 nodes in 150 cs: 300000 / 1.51 = 198675 per second.
TEST_F(Salida, LineasWinBoard) {
    // The columns are depth, score, centiseconds and nodes, then the mood, the variation and the
    // bracket. The speed is cut, not rounded: 198675.5 prints as 198675.
    EXPECT_EQ(Calculo(25, 0, 0),
              " 5     25     150     300000   :-| 1. e4 e5 2. Nf3 [nps:198675|depth:5/9]\n");
    // A finished iteration: the same blank after the depth, and its branching factor.
    EXPECT_EQ(
        Calculo(25, 1, 0, 2.5f),
        " 5     25     150     300000   :-| 1. e4 e5 2. Nf3 [nps:198675|depth:5/9|BF:2.50]\n");
    // A branching factor of 0 means there is none to show, so a finished iteration then prints the
    // same line as an unfinished one.
    EXPECT_EQ(Calculo(25, 1, 0, 0.0f),
              " 5     25     150     300000   :-| 1. e4 e5 2. Nf3 [nps:198675|depth:5/9]\n");
    tablasFinales.aciertos = 7;
    EXPECT_EQ(Calculo(-3, 1, 0, 1.25f),
              " 5     -3     150     300000   :-| 1. e4 e5 2. Nf3 "
              "[nps:198675|depth:5/9|BF:1.25|tbhits:7]\n");
    CConfig::extraInfo = false;
    // Turning extraInfo off removes both the mood and the bracket, the tbhits inside it included.
    // The blank after the last move stays.
    EXPECT_EQ(Calculo(25, 1, 0, 2.5f), " 5     25     150     300000 1. e4 e5 2. Nf3 \n");
    // In console mode the same lines.
    consola->protocoloActual = CConsola::PROTOCOLO_CONSOLA;
    EXPECT_EQ(Calculo(25, 0, 0), " 5     25     150     300000 1. e4 e5 2. Nf3 \n");
}

// xboard reads a mate in N moves as 100000 + N and being mated in N as
// -100000 - N; console mode keeps the engine's own scale.
TEST_F(Salida, MatesWinBoard) {
    // clang-format off
    const struct {
        // A mate score is 32767 less the distance in plies. 32268 is 499 plies away, which counts
        // as 250 moves for the side that mates and 249 for the side mated, since the first rounds
        // up and the second down. Scores of 32267 and below in size are plain evaluations and pass
        // unchanged.
        int puntaje;
        int wb, consola;    // the score column under each
        const char* humor;  // read from the engine's scale under both
    } casos[] = {
        {32765, 100001, 32765, "  :-D"},       // mates with its move
        {32763, 100002, 32763, "  :-D"},       // in two
        {32268, 100250, 32268, "  :-D"},       // the farthest mate
        {32267, 32267, 32267, "  :-D"},        // no mate
        {-32267, -32267, -32267, "  X-("},     // no mate
        {-32268, -100249, -32268, "  X-("},    // the farthest mated
        {-32764, -100001, -32764, "  X-("},    // mated by the reply to its move
        {-32762, -100002, -32762, "  X-("},
        {25, 25, 25, "  :-|"},
    };
    // clang-format on
    for (const auto& c : casos) {
        for (int protocolo : {CConsola::PROTOCOLO_WB, CConsola::PROTOCOLO_CONSOLA}) {
            consola->protocoloActual = protocolo;
            char esperada[160];
            // The score column is at least five wide. A mate such as -100249 takes seven
            // characters and pushes the rest of the line to the right, which %5d reproduces.
            std::snprintf(esperada, sizeof esperada,
                          " 5  %5d     150     300000 %s 1. e4 e5 2. Nf3 [nps:198675|depth:5/9]\n",
                          protocolo == CConsola::PROTOCOLO_WB ? c.wb : c.consola, c.humor);
            EXPECT_EQ(Calculo(c.puntaje, 0, 0), esperada) << c.puntaje << " " << protocolo;
        }
    }
}

TEST_F(Salida, LineasWinBoardDeCotas) {
    // Move 12, White to move (numHistoria 22): the number, the move, the mark.
    Posicion("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 12", {"f1b5"});
    // numHistoria counts half moves from the start of the game: move 12 with White to move is (12
    // - 1) * 2 = 22. The printed move number is derived from it, so a wrong count would spoil the
    // lines below.
    ASSERT_EQ(pos->numHistoria, 22);
    // A bound shows the first move alone and drops the bracket even with extraInfo on, though the
    // mood stays.
    EXPECT_EQ(Calculo(60, 0, 1), " 5     60     150     300000   :-) 12. Bb5 ++\n");
    EXPECT_EQ(Calculo(-60, 1, 2), " 5    -60     150     300000   :-( 12. Bb5 --\n");
    Posicion("r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 0 12", {"a7a6"});
    // With Black to move the number is followed by "...", so the reply is not taken for a White
    // move.
    EXPECT_EQ(Calculo(20, 0, 1), " 5     20     150     300000   :-| 12. ... a6 ++\n");
    // A first move that does not fit the board is left out; the mark stays.
    pos->pv.movs[1][1] = CrearMov(Sq("e2"), Sq("e4"), PEON_B);
    // CrearMov builds the move without asking the board. Here Black is to move and e2 is empty, so
    // the printer has to notice the misfit itself.
    EXPECT_EQ(Calculo(20, 0, 1), " 5     20     150     300000   :-| ++\n");
}

// Both sides of each threshold are tried. The limits are not symmetric: -50 is already sad while
// 50 is still neutral, and -500 reaches the worst face while 501 is needed for the best.
TEST_F(Salida, Humores) {
    const struct {
        int puntaje;
        const char* humor;  // as the line shows it, five wide
    } casos[] = {
        {-500, "  X-("}, {-499, " :'-("}, {-250, " :'-("}, {-249, "  :-("},
        {-50, "  :-("},  {-49, "  :-|"},  {50, "  :-|"},   {51, "  :-)"},
        {250, "  :-)"},  {251, " :-))"},  {500, " :-))"},  {501, "  :-D"},
    };
    for (const auto& c : casos) {
        char esperada[160];
        std::snprintf(esperada, sizeof esperada,
                      " 5  %5d     150     300000 %s 1. e4 e5 2. Nf3 [nps:198675|depth:5/9]\n",
                      c.puntaje, c.humor);
        EXPECT_EQ(Calculo(c.puntaje, 0, 0), esperada) << c.puntaje;
    }
}

TEST_F(Salida, NpsSinNodosNiTiempo) {
    estadisticas.nodos = 0;
    // Zero nodes give a speed of 1, not 0, in the WinBoard line. The UCI line prints 0 in the same
    // case.
    EXPECT_EQ(Calculo(0, 0, 0),
              " 5      0     150          0   :-| 1. e4 e5 2. Nf3 [nps:1|depth:5/9]\n");
    // Under WinBoard the time counts one more centisecond: 1000 nodes at 0 cs.
    estadisticas.nodos = 1000;
    // The extra centisecond also prevents a division by zero: 1000 nodes in 0 + 1 cs make 100000
    // per second.
    EXPECT_EQ(Calculo(0, 0, 0, 0, 0),
              " 5      0       0       1000   :-| 1. e4 e5 2. Nf3 [nps:100000|depth:5/9]\n");
    // Nodes past 2^32 stay whole.
    estadisticas.nodos = 6000000000u;
    // 299 cs count as 3.00 s, so 6000000000 / 3 = 2000000000. A counter cut to 32 bits would show
    // 1705032704 nodes instead.
    EXPECT_EQ(Calculo(0, 0, 0, 0, 299),
              " 5      0     299 6000000000   :-| 1. e4 e5 2. Nf3 [nps:2000000000|depth:5/9]\n");
}

TEST_F(Salida, Stat01) {
    // The fields are centiseconds, nodes, iteration, root moves still pending, root moves in all
    // and the current move.
    const std::string stat = "stat01: 150 300000 5 12 30 Nf3\n";
    EXPECT_EQ(Imprime(150, [] { busqueda.MostrarInfoStat01(); }), stat);
    // While analysing the root move lines give it, from the seventh iteration.
    busqueda.estado = CBusqueda::ESTADO_ANALISIS;
    busqueda.profIteracion = 7;
    // Two conditions are needed together, analysis and iteration 7 or more. The next cases break
    // one at a time: analysis at iteration 6, then normal thinking at iteration 7, and neither
    // prints.
    EXPECT_EQ(Calculo(25, 2, 0), "stat01: 150 300000 7 12 30 Nf3\n");
    busqueda.profIteracion = 6;
    EXPECT_EQ(Calculo(25, 2, 0), "");
    busqueda.estado = CBusqueda::ESTADO_PENSANDO;
    busqueda.profIteracion = 7;
    EXPECT_EQ(Calculo(25, 2, 0), "");
    // Without "post" nothing, but the period command's line still.
    busqueda.mostrarPensamiento = false;
    busqueda.profIteracion = 5;
    EXPECT_EQ(Calculo(25, 0, 0), "");
    EXPECT_EQ(Calculo(25, 1, 0, 2.0f), "");
    // MostrarInfoStat01 answers a direct request, so it does not look at mostrarPensamiento, which
    // silences the two calls above.
    EXPECT_EQ(Imprime(150, [] { busqueda.MostrarInfoStat01(); }), stat);
    // Both lines of one call.
    EXPECT_EQ(Imprime(150, [] { busqueda.MostrarCalculoWB(25, 0, 0, false, true, 0); }),
              " 5     25     150     300000   :-| 1. e4 e5 2. Nf3 [nps:198675|depth:5/9]\n"
              "stat01: 150 300000 5 12 30 \n");
}

TEST_F(Salida, NadaEnLasIteracionesUnoYDos) {
    for (int protocolo :
         {CConsola::PROTOCOLO_WB, CConsola::PROTOCOLO_UCI, CConsola::PROTOCOLO_CONSOLA}) {
        consola->protocoloActual = protocolo;
        // Analysis with 10 s elapsed passes the time limits for UCI root move lines, so under that
        // protocol the silence must come from the iteration number.
        busqueda.estado = CBusqueda::ESTADO_ANALISIS;
        for (int d : {1, 2}) {
            busqueda.profIteracion = d;
            for (int tipo : {0, 1, 2}) EXPECT_EQ(Calculo(25, tipo, 0, 2.0f, 1000), "") << protocolo;
        }
        // Iteration 3 is deep enough to print, so the empty result here is due to the unknown kind
        // 3 alone.
        busqueda.profIteracion = 3;
        EXPECT_EQ(Calculo(25, 3, 0, 2.0f, 1000), "") << "no such kind";
    }
}

// 300000 nodes in 1500 ms: 200000 per second; hashfull 150, once.
TEST_F(Salida, LineasUCI) {
    consola->protocoloActual = CConsola::PROTOCOLO_UCI;
    // The full variation leaves a blank after its last move, whereas the single move of a bound is
    // followed directly by the newline. The strings keep that difference.
    const std::string pv = "e2e4 e7e5 g1f3 \n";
    // UCI counts mates in moves with a sign: 32765 is mate 1, 32763 is mate 2 and 3 - 32767 =
    // -32764 is mate -1. On a mate score the bound is ignored altogether, so the label goes and
    // the whole variation is printed.
    const struct {
        const char* nombre;
        int puntaje, cota;
        uint32_t aciertos;
        std::string linea;
    } casos[] = {
        {"cp", 25, 0, 0,
         "info depth 5 seldepth 9 time 1500 score cp 25 nodes 300000 nps 200000 "
         "hashfull 150 pv " +
             pv},
        {"mate 1", 32765, 0, 0,
         "info depth 5 seldepth 9 time 1500 score mate 1 nodes 300000 nps 200000 "
         "hashfull 150 pv " +
             pv},
        {"mate 2", 32763, 0, 0,
         "info depth 5 seldepth 9 time 1500 score mate 2 nodes 300000 nps 200000 "
         "hashfull 150 pv " +
             pv},
        {"mate -1", 3 - 32767, 0, 0,
         "info depth 5 seldepth 9 time 1500 score mate -1 nodes 300000 nps 200000 "
         "hashfull 150 pv " +
             pv},
        {"lowerbound: the failing move alone", 20, 1, 0,
         "info depth 5 seldepth 9 time 1500 score cp 20 lowerbound nodes 300000 "
         "nps 200000 hashfull 150 pv e2e4\n"},
        {"upperbound", 20, 2, 0,
         "info depth 5 seldepth 9 time 1500 score cp 20 upperbound nodes 300000 "
         "nps 200000 hashfull 150 pv e2e4\n"},
        {"no bound label on a mate score", 32763, 1, 0,
         "info depth 5 seldepth 9 time 1500 score mate 2 nodes 300000 nps 200000 "
         "hashfull 150 pv " +
             pv},
        {"tbhits", -40, 0, 7,
         "info depth 5 seldepth 9 time 1500 score cp -40 nodes 300000 nps 200000 "
         "hashfull 150 tbhits 7 pv " +
             pv},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        tablasFinales.aciertos = c.aciertos;
        // Under UCI a finished iteration looks the same as one still running; there is no
        // branching factor to add.
        for (int tipo : {0, 1}) {
            const std::string linea = Calculo(c.puntaje, tipo, c.cota);
            EXPECT_EQ(linea, c.linea);
            // The golden text is also run through the grammar, which shows that the expected line
            // is itself well formed and its moves playable.
            EXPECT_TRUE(LineaInfoUCI(linea, *pos));
        }
    }
}

TEST_F(Salida, LineasUCISinVariacionNiNodos) {
    consola->protocoloActual = CConsola::PROTOCOLO_UCI;
    // No node yet: a speed of 0.
    estadisticas.nodos = 0;
    // Time has passed but nothing was searched, so the speed is a true 0 and is printed.
    std::string linea = Uci(25, SALIDA_PV, 0);
    EXPECT_EQ(linea,
              "info depth 5 seldepth 9 time 1500 score cp 25 nodes 0 nps 0 "
              "hashfull 150 pv e2e4 e7e5 g1f3 \n");
    EXPECT_TRUE(LineaInfoUCI(linea, *pos));
    // No time yet: no speed at all.
    estadisticas.nodos = 100;
    // At 0 ms the speed would divide by zero, so the "nps" pair is left out instead of showing an
    // invented figure.
    linea = Uci(25, SALIDA_NODOS, 0, 0);
    EXPECT_EQ(linea, "info nodes 100 hashfull 150 \n");
    EXPECT_TRUE(LineaInfoUCI(linea, *pos));
    // No variation and an empty table: no "pv" token at all.
    pos->pv = CPV{};
    // 100 nodes in 1500 ms are 66.7 per second, cut to 66. The hash table holds no entry yet, so
    // it cannot supply a move for the cleared row.
    linea = Uci(25, SALIDA_PV, 0);
    EXPECT_EQ(linea,
              "info depth 5 seldepth 9 time 1500 score cp 25 nodes 100 nps 66 "
              "hashfull 150 \n");
    EXPECT_TRUE(LineaInfoUCI(linea, *pos));
    // Nor for a bound whose first move does not fit the board.
    pos->pv.movs[1][1] = CrearMov(Sq("e7"), Sq("e5"), PEON_N);
    // The length is set by hand beside the move, so the row is not empty. The variation is dropped
    // because a black pawn move does not fit a board with White to move.
    pos->pv.longitud[1] = 2;
    linea = Uci(25, SALIDA_PV, 1);
    EXPECT_EQ(linea,
              "info depth 5 seldepth 9 time 1500 score cp 25 lowerbound "
              "nodes 100 nps 66 hashfull 150 \n");
    EXPECT_TRUE(LineaInfoUCI(linea, *pos));
    // The table's line stands in for an empty variation.
    tablaHash.Guardar(pos->clave, 0, 0, EXACTO, pos->Coord2Mov("d2d4"), 0, 0);
    pos->pv.longitud[1] = 0;
    // The stored entry raises the count for age 2 to 6555, but 6555000 / 32769 still cuts to 200,
    // so hashfull stays at 150.
    linea = Uci(25, SALIDA_PV, 0);
    EXPECT_EQ(linea,
              "info depth 5 seldepth 9 time 1500 score cp 25 nodes 100 nps 66 "
              "hashfull 150 pv d2d4 \n");
    EXPECT_TRUE(LineaInfoUCI(linea, *pos));
}

TEST_F(Salida, LineasUCIDelMovimientoActual) {
    consola->protocoloActual = CConsola::PROTOCOLO_UCI;
    // Coordinates are needed because "currmove" is printed from this text as it stands.
    std::strcpy(busqueda.textoMovActual, "e2e4");
    // Each time limit is tried one centisecond short and then exactly on it: 499 and 500 while
    // thinking, 99 and 100 in analysis. The first root move (30 - 29 = 1) gets a longer line with
    // depth, time and speed, here 300000 / 5 s = 60000.
    const struct {
        const char* nombre;
        int estado;
        uint32_t cs;
        int pendientes;
        uint32_t aciertos;
        std::string linea;
    } casos[] = {
        {"not before 5 s", CBusqueda::ESTADO_PENSANDO, 499, 12, 0, ""},
        {"after 5 s", CBusqueda::ESTADO_PENSANDO, 500, 12, 0,
         "info currmove e2e4 currmovenumber 18 nodes 300000 hashfull 150 \n"},
        {"with tbhits", CBusqueda::ESTADO_PENSANDO, 500, 12, 3,
         "info currmove e2e4 currmovenumber 18 nodes 300000 hashfull 150  tbhits 3\n"},
        {"the first root move", CBusqueda::ESTADO_PENSANDO, 500, 29, 0,
         "info currmovenumber 1 currmove e2e4 depth 5 seldepth 9 time 5000 nodes 300000 "
         "nps 60000 hashfull 150 \n"},
        {"the first root move with tbhits", CBusqueda::ESTADO_PONDER, 500, 29, 3,
         "info currmovenumber 1 currmove e2e4 depth 5 seldepth 9 time 5000 nodes 300000 "
         "nps 60000 hashfull 150 tbhits 3\n"},
        {"analysing: not before 1 s", CBusqueda::ESTADO_ANALISIS, 99, 12, 0, ""},
        {"analysing: after 1 s", CBusqueda::ESTADO_ANALISIS, 100, 12, 0,
         "info currmove e2e4 currmovenumber 18 nodes 300000 hashfull 150 \n"},
        {"pondering waits 5 s", CBusqueda::ESTADO_PONDER, 100, 12, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        busqueda.estado = c.estado;
        busqueda.movsPendientes = c.pendientes;
        tablasFinales.aciertos = c.aciertos;
        const std::string linea = Calculo(25, 2, 0, 0, c.cs);
        EXPECT_EQ(linea, c.linea);
        // An empty result is right for the cases below the time limit, yet the grammar check
        // refuses an empty string, so it is skipped for them.
        if (!linea.empty()) {
            EXPECT_TRUE(LineaInfoUCI(linea, *pos));
        }
    }
    tablasFinales.aciertos = 3;
    const std::string nodos = Uci(25, SALIDA_NODOS, 0);
    EXPECT_EQ(nodos, "info nodes 300000 nps 200000 hashfull 150  tbhits 3\n");
    EXPECT_TRUE(LineaInfoUCI(nodos, *pos));
}

// "time" counts milliseconds of their own clock, and nps comes from the same
// reading; a start noted in centiseconds alone still gives 10 ms steps.
TEST_F(Salida, TiempoUCIEnMilisegundos) {
    consola->protocoloActual = CConsola::PROTOCOLO_UCI;
    // The speed is nodes * 1000 / ms, cut: 300000000 / 1234 = 243111 and 300000000 / 7 = 42857142.
    // At 0 ms the time is printed and the speed is not.
    const struct {
        uint64_t ms;
        std::string linea;
    } casos[] = {
        {1234,
         "info depth 5 seldepth 9 time 1234 score cp 25 nodes 300000 nps 243111 hashfull 150 pv "
         "e2e4 e7e5 g1f3 \n"},
        {7,
         "info depth 5 seldepth 9 time 7 score cp 25 nodes 300000 nps 42857142 hashfull 150 pv "
         "e2e4 e7e5 g1f3 \n"},
        {0,
         "info depth 5 seldepth 9 time 0 score cp 25 nodes 300000 hashfull 150 pv e2e4 e7e5 "
         "g1f3 \n"},
    };
    for (const auto& c : casos) {
        const std::string linea =
            ImprimeMs(c.ms, [] { busqueda.MostrarCalculoUCI(25, SALIDA_PV, 0); });
        EXPECT_EQ(linea, c.linea) << c.ms;
        EXPECT_TRUE(LineaInfoUCI(linea, *pos));
    }
    busqueda.estado = CBusqueda::ESTADO_ANALISIS;
    std::strcpy(busqueda.textoMovActual, "e2e4");
    busqueda.movsPendientes = 29;
    // 1234 ms is past the one-second limit of analysis, and 29 pending of 30 selects the long line
    // for the first root move, which must use the millisecond clock as well.
    EXPECT_EQ(ImprimeMs(1234, [] { busqueda.MostrarCalculo(25, 2, 0, 0); }),
              "info currmovenumber 1 currmove e2e4 depth 5 seldepth 9 time 1234 nodes 300000 "
              "nps 243111 hashfull 150 \n");
    // A millisecond start that is not this search's: the centisecond clock.
    for (;;) {
        const uint32_t ahora = CTiempo::Tiempo();
        busqueda.tiempoInicio = ahora - 150;
        // This start lies about 20 cs back while tiempoInicio lies 150 cs back, so the two
        // disagree. Trusting it would give some 1.5 million nodes per second rather than 200000.
        busqueda.inicioMs = (uint64_t{ahora} - 20) * 10 + 3;
        testing::internal::CaptureStdout();
        busqueda.MostrarCalculoUCI(25, SALIDA_NODOS, 0);
        const std::string linea = testing::internal::GetCapturedStdout();
        // The same retry as in ImprimeMs, but on the centisecond clock: if it ticked during the
        // call, the elapsed time may not be 150 and the text is not compared.
        if (CTiempo::Tiempo() != ahora) continue;
        EXPECT_EQ(linea, "info nodes 300000 nps 200000 hashfull 150 \n");
        break;
    }
}

TEST_F(Salida, LaGramaticaRechazaLoMalFormado) {
    // Each line breaks one rule: no move after pv, an illegal move, a score without its kind, a
    // value out of range, a missing value, a move for the side not on turn, an unknown key and no
    // leading "info". Without these a checker that accepted everything would go unnoticed.
    for (const char* mala :
         {"info pv \n", "info pv e2e5\n", "info score 25\n", "info hashfull 1001\n", "info depth\n",
          "info currmove e7e5\n", "info foo 1\n", "depth 3\n"})
        EXPECT_FALSE(LineaInfoUCI(mala, *pos)) << mala;
}

}  // namespace
