// The UCI driver's commands without a search: the "go" words and the fields
// they set, the options and what they reach, long move lists, and Chess960
// castling written as king takes rook.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Config.h"
#include "base/Consola.h"
#include "board/Posicion.h"
#include "eval/EHash.h"
#include "eval/Evaluacion.h"
#include "eval/PHash.h"
#include "protocol/ConfigOpciones.h"
#include "protocol/ProtocoloUCI.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"
#include "tests/base/LogCapturado.h"

namespace {

// A command line split as the driver splits it; freed with the object.
class Palabras {
  public:
    explicit Palabras(const std::string& linea) : p_(consola->DividirCadena(linea.c_str())) {}
    ~Palabras() { consola->LimpiarTablaCadenas(p_); }
    Palabras(const Palabras&) = delete;
    Palabras& operator=(const Palabras&) = delete;
    operator char**() const { return p_; }

  private:
    char** p_;
};

void Go(const std::string& linea) {
    CProtocoloUCI::FijarLimitesGo(Palabras(linea + "\n"));
}
// The words of the "info string" answer, its lines joined by newlines; empty
// when the line was carried out without a word.
std::string SetOption(const std::string& linea) {
    std::string texto;
    for (const std::string& aviso : CProtocoloUCI::FijarOpcion(Palabras(linea + "\n")))
        texto += (texto.empty() ? "" : "\n") + aviso;
    return texto;
}
void Position(const std::string& linea) {
    CProtocoloUCI::FijarPosicion(Palabras(linea + "\n"));
}

// Every setting an option reaches, saved and put back around each test.
class Ajustes : public ::testing::Test {
  protected:
    void SetUp() override {
        g_ = {CConfig::maxHash,      CConfig::maxPHash,      CConfig::maxEHash,
              CConfig::maxTBCache,   CConfig::dirEGTB,       CConfig::usarLibro,
              busqueda.ponder,       CConfig::variante,      CConfig::usarLE,
              CConfig::usarNullMove, CConfig::valorDama,     CConfig::valorTorre,
              CConfig::valorAlfil,   CConfig::valorCaballo,  CConfig::valorPeon,
              CConfig::nullRedMin,   CConfig::nullRedMax,    CConfig::ventanaAsp,
              CConfig::extJaque,     CConfig::extRecap,      CConfig::extRespUnica,
              CConfig::extAmenaza,   CConfig::extAvancePeon, CConfig::nombreLibro};
    }
    void TearDown() override {
        CConfig::maxHash = g_.maxHash, CConfig::maxPHash = g_.maxPHash;
        CConfig::maxEHash = g_.maxEHash, CConfig::maxTBCache = g_.maxTBCache;
        CConfig::dirEGTB = g_.dirEGTB, CConfig::usarLibro = g_.usarLibro;
        busqueda.ponder = g_.ponder, CConfig::variante = g_.variante;
        CConfig::usarLE = g_.usarLE, CConfig::usarNullMove = g_.usarNullMove;
        CConfig::valorDama = g_.dama, CConfig::valorTorre = g_.torre;
        CConfig::valorAlfil = g_.alfil, CConfig::valorCaballo = g_.caballo;
        CConfig::valorPeon = g_.peon;
        CConfig::nullRedMin = g_.nullMin, CConfig::nullRedMax = g_.nullMax;
        CConfig::ventanaAsp = g_.ventana, CConfig::extJaque = g_.extJaque;
        CConfig::extRecap = g_.extRecap, CConfig::extRespUnica = g_.extRespUnica;
        CConfig::extAmenaza = g_.extAmenaza, CConfig::extAvancePeon = g_.extAvancePeon;
        CConfig::nombreLibro = g_.libro;
        CEval::IniciarMaterial();
        busqueda.estado = CBusqueda::ESTADO_INACTIVO;
        controlTiempo.Resetear();
        CConfig::enroqueReyTomaTorre = false;
        gPos.NuevaPartida();
    }

  private:
    struct Guardados {
        uint32_t maxHash, maxPHash, maxEHash, maxTBCache;
        std::string dirEGTB;
        bool usarLibro, ponder;
        int variante;
        bool usarLE, usarNullMove;
        int16_t dama, torre, alfil, caballo, peon, nullMin, nullMax, ventana;
        int16_t extJaque, extRecap, extRespUnica, extAmenaza, extAvancePeon;
        std::string libro;
    } g_;
};

// --- "go" -------------------------------------------------------------------

struct CasoGo {
    const char* fen;  // null: the initial position (White to move)
    const char* linea;
    // Own clock, opponent's, own increment, opponent's, moves to go, fixed time
    // (centiseconds), the iteration limit, the node limit, the state.
    uint32_t propio, oponente, inc, incOponente, movs, fijo;
    int profundidad;
    uint64_t nodos;
    int estado;
};

constexpr uint32_t MAX32 = std::numeric_limits<uint32_t>::max();
constexpr const char* NEGRAS = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
constexpr int PENSANDO = CBusqueda::ESTADO_PENSANDO, PONDER = CBusqueda::ESTADO_PONDER,
              ANALISIS = CBusqueda::ESTADO_ANALISIS, RELOJ = CBusqueda::PROF_RELOJ;

TEST_F(Ajustes, GoWordsSetTheClocksLimitsAndState) {
    const CasoGo casos[] = {
        {NEGRAS, "go wtime 9000 btime 6000 winc 500 binc 300", 600, 900, 30, 50, 0, 0, RELOJ, 0,
         PENSANDO},
        {nullptr, "go wtime 9000 btime 6000 winc 500 binc 300", 900, 600, 50, 30, 0, 0, RELOJ, 0,
         PENSANDO},
        {nullptr, "go wtime 1234.9", 123, 0, 0, 0, 0, 0, RELOJ, 0, PENSANDO},
        {nullptr, "go wtime 1.5e4", 1500, 0, 0, 0, 0, 0, RELOJ, 0, PENSANDO},
        {nullptr, "go movetime 5000", 0, 0, 0, 0, 0, 500, RELOJ, 0, PENSANDO},
        // A fixed time clears what came before it.
        {nullptr, "go wtime 9000 movetime 5000", 0, 0, 0, 0, 0, 500, RELOJ, 0, PENSANDO},
        {nullptr, "go depth 6", 0, 0, 0, 0, 0, 0, 6, 0, PENSANDO},
        {nullptr, "go nodes 20000", 0, 0, 0, 0, 0, 0, RELOJ, 20000, PENSANDO},
        {nullptr, "go movestogo 12 wtime 100", 10, 0, 0, 0, 12, 0, RELOJ, 0, PENSANDO},
        {nullptr, "go ponder wtime 4000 btime 4000", 400, 400, 0, 0, 0, 0, RELOJ, 0, PONDER},
        // "infinite" ends the reading: the depth after it is not read.
        {nullptr, "go infinite depth 3", 0, 0, 0, 0, 0, 0, RELOJ, 0, ANALISIS},
        {nullptr, "go depth 3 infinite", 0, 0, 0, 0, 0, 0, 3, 0, ANALISIS},
        // A word missing its argument is skipped and ends the reading.
        {nullptr, "go depth", 0, 0, 0, 0, 0, 0, RELOJ, 0, PENSANDO},
        {nullptr, "go wtime 500 btime", 50, 0, 0, 0, 0, 0, RELOJ, 0, PENSANDO},
        // Unknown words, and the moves after "searchmoves", are skipped alone.
        {nullptr, "go searchmoves e2e4 d2d4 depth 2 frobnicate", 0, 0, 0, 0, 0, 0, 2, 0, PENSANDO},
        // Out-of-range numbers: negative clocks read 0, huge ones are clamped, not
        // a number reads 0; integers saturate, and text without digits is 0.
        {nullptr, "go wtime -100 btime 1e30", 0, MAX32, 0, 0, 0, 0, RELOJ, 0, PENSANDO},
        {nullptr, "go wtime nan btime inf winc -5", 0, MAX32, 0, 0, 0, 0, RELOJ, 0, PENSANDO},
        {nullptr, "go depth 99999999999999999999", 0, 0, 0, 0, 0, 0,
         std::numeric_limits<int>::max(), 0, PENSANDO},
        {nullptr, "go depth abc", 0, 0, 0, 0, 0, 0, 0, 0, PENSANDO},
        {nullptr, "go depth -3 nodes -7", 0, 0, 0, 0, 0, 0, 0, 0, PENSANDO},
        {nullptr, "go movetime 1e30", 0, 0, 0, 0, 0,
         static_cast<uint32_t>(std::numeric_limits<int>::max()), RELOJ, 0, PENSANDO},
        {nullptr, "go", 0, 0, 0, 0, 0, 0, RELOJ, 0, PENSANDO},
    };
    for (const CasoGo& c : casos) {
        SCOPED_TRACE(std::string(c.fen ? c.fen : "startpos") + " / " + c.linea);
        if (c.fen != nullptr)
            gPos.LeerFen(c.fen);
        else
            gPos.NuevaPartida();
        busqueda.nodosMax = 77;
        Go(c.linea);
        const CControlTiempo& t = controlTiempo;
        EXPECT_EQ(t.tiempoRestante, c.propio);
        EXPECT_EQ(t.tiempoOponente, c.oponente);
        EXPECT_EQ(t.incremento, c.inc);
        EXPECT_EQ(t.incrementoOponente, c.incOponente);
        EXPECT_EQ(t.movsRestantes, c.movs);
        EXPECT_EQ(t.tiempoFijo, c.fijo);
        EXPECT_EQ(t.modo, c.fijo != 0 ? CControlTiempo::MODO_FIJO : CControlTiempo::MODO_LIMPIO);
        EXPECT_EQ(busqueda.profundidadMax, c.profundidad);
        EXPECT_EQ(static_cast<uint64_t>(busqueda.nodosMax), c.nodos);
        EXPECT_EQ(busqueda.estado, c.estado);
    }
}

TEST_F(Ajustes, GoWithANegativeClockStillHasAClockGiven) {
    // The budget must not read as "no limit": the engine answers at once.
    Go("go wtime -100 btime -100");
    EXPECT_TRUE(controlTiempo.relojDado);
    Go("go depth 3");
    EXPECT_FALSE(controlTiempo.relojDado);
}

// --- options ------------------------------------------------------------------

std::string Valor(const char* nombre) {
    const COpcionUCI* opcion = COpcionesUCI::Buscar(nombre);
    return opcion == nullptr ? "?" : opcion->actual();
}

TEST_F(Ajustes, EveryListedLineComesFromItsRow) {
    // The bounds of the size options are the ones the configuration file keeps.
    EXPECT_EQ(COpcionesUCI::Linea(*COpcionesUCI::Buscar("Hash")),
              "option name Hash type spin default 1 min " + std::to_string(CConfig::HASH_MB_MIN) +
                  " max " + std::to_string(CConfig::HASH_MB_MAX) + "\n");
    EXPECT_EQ(COpcionesUCI::Linea(*COpcionesUCI::Buscar("Clear Hash")),
              "option name Clear Hash type button\n");
    EXPECT_EQ(COpcionesUCI::Cantidad(), 27u);
    // UCI names are not case-sensitive; the letters are all that may differ.
    EXPECT_EQ(COpcionesUCI::Buscar("hASH"), COpcionesUCI::Buscar("Hash"));
    EXPECT_EQ(COpcionesUCI::Buscar("clear hash"), COpcionesUCI::Buscar("Clear Hash"));
    for (const char* otro : {"Has", "Hash ", "Hashh", "ClearHash", ""})
        EXPECT_EQ(COpcionesUCI::Buscar(otro), nullptr) << otro;
}

struct CasoOpcion {
    const char* linea;
    const char* nombre;
    const char* valor;  // as the list then shows it
};

TEST_F(Ajustes, SetOptionKeepsEveryRangeOnTheWholeNumber) {
    const CasoOpcion casos[] = {
        {"setoption name NullMoveMin value 250", "NullMoveMin", "250"},
        {"setoption name NullMoveMin value 600", "NullMoveMin", "600"},
        {"setoption name NullMoveMin value 601", "NullMoveMin", "600"},
        // Its low 16 bits are 100: still out of range.
        {"setoption name NullMoveMin value 65636", "NullMoveMin", "600"},
        {"setoption name NullMoveMin value 0", "NullMoveMin", "0"},
        {"setoption name NullMoveMin value -1", "NullMoveMin", "0"},
        {"setoption name NullMoveMin value 99999999999", "NullMoveMin", "0"},
        {"setoption name NullMoveMin value abc", "NullMoveMin", "0"},
        {"setoption name PawnValue value -2000", "PawnValue", "-2000"},
        {"setoption name PawnValue value -2001", "PawnValue", "-2000"},
        {"setoption name PawnValue value 2000", "PawnValue", "2000"},
        {"setoption name PawnValue value 2001", "PawnValue", "2000"},
        {"setoption name PawnValue value 67536", "PawnValue", "2000"},
        {"setoption name AspirationWindow value 9000", "AspirationWindow", "9000"},
        {"setoption name AspirationWindow value 9001", "AspirationWindow", "9000"},
        {"setoption name CheckExtension value 75", "CheckExtension", "75"},
        {"setoption name CheckExtension value 501", "CheckExtension", "75"},
        {"setoption name CheckExtension value 5", "CheckExtension", "0"},
        // The upper ends of the two large tables are left out: a gigabyte each.
        {"setoption name Hash value 2", "Hash", "2"},
        {"setoption name Hash value 1025", "Hash", "2"},
        {"setoption name Hash value 1", "Hash", "1"},
        {"setoption name Hash value 0", "Hash", "1"},
        {"setoption name Hash value 4294967297", "Hash", "1"},
        {"setoption name PawnHash value 64", "PawnHash", "64"},
        {"setoption name PawnHash value 65", "PawnHash", "64"},
        {"setoption name PawnHash value 1", "PawnHash", "1"},
        {"setoption name EvaluationHash value 2", "EvaluationHash", "2"},
        {"setoption name EvaluationHash value 513", "EvaluationHash", "2"},
        {"setoption name EvaluationHash value 1", "EvaluationHash", "1"},
        {"setoption name NalimovCache value 64", "NalimovCache", "64"},
        {"setoption name NalimovCache value 65", "NalimovCache", "64"},
        {"setoption name NalimovCache value 1", "NalimovCache", "1"},
        // Checks: "true" or "false" in any case; any other value changes nothing.
        {"setoption name UseLazyEval value true", "UseLazyEval", "true"},
        {"setoption name UseLazyEval value False", "UseLazyEval", "false"},
        {"setoption name UseLazyEval value True", "UseLazyEval", "true"},
        {"setoption name UseLazyEval value 0", "UseLazyEval", "true"},
        {"setoption name UseLazyEval value FALSE", "UseLazyEval", "false"},
        {"setoption name UseLazyEval value 1", "UseLazyEval", "false"},
        {"setoption name OwnBook value false", "OwnBook", "false"},
        {"setoption name OwnBook value TRUE", "OwnBook", "true"},
        {"setoption name OwnBook value yes", "OwnBook", "true"},
        {"setoption name Ponder value false", "Ponder", "false"},
        // A spin value is a whole word of digits: neither its start nor its
        // whole part is taken.
        {"setoption name CheckExtension value 150", "CheckExtension", "150"},
        {"setoption name CheckExtension value 12abc", "CheckExtension", "150"},
        {"setoption name CheckExtension value 2.5", "CheckExtension", "150"},
        {"setoption name CheckExtension value +50", "CheckExtension", "50"},
        // One setting under two names.
        {"setoption name UCI_Chess960 value true", "PlayFRC", "true"},
        {"setoption name PlayFRC value false", "UCI_Chess960", "false"},
        // Strings: every word after "value", joined with single blanks.
        {"setoption name NalimovPath value /Data/Gaviota\t TB ", "NalimovPath", "/Data/Gaviota TB"},
        {"setoption name BookFile value other.bin", "BookFile", "libro.bin"},
        // Malformed lines change nothing.
        {"setoption name Hash", "Hash", "1"},
        {"setoption name Hash 8", "Hash", "1"},
        {"setoption Hash value 8", "Hash", "1"},
        {"setoption name Hash value", "Hash", "1"},
    };
    for (const CasoOpcion& c : casos) {
        SetOption(c.linea);
        EXPECT_EQ(Valor(c.nombre), c.valor) << c.linea;
    }
    EXPECT_EQ(CConfig::nullRedMin, 0);
    SetOption("setoption name NullMoveMin value 250");
    EXPECT_EQ(CConfig::nullRedMin, 40) << "250 hundredths are 40 sixteenths";
}

TEST_F(Ajustes, NalimovPathChangeRescansTheDirectories) {
    LogCapturado log;
    SetOption("setoption name NalimovPath value /Tablas/De Gaviota");
    SetOption("setoption name NalimovPath value /Tablas/De  Gaviota");  // the same path
    EXPECT_EQ(tablasFinales.dirTablas, "/Tablas/De Gaviota");
    const std::string texto = log.Texto();
    const std::string linea = "## Checking for endgame tablebases in /Tablas/De Gaviota\n";
    EXPECT_NE(texto.find(linea), std::string::npos) << texto;
    EXPECT_EQ(texto.find(linea), texto.rfind(linea)) << "scanned once";
    SetOption("setoption name NalimovPath value ");
    EXPECT_EQ(CConfig::dirEGTB, "");
}

TEST_F(Ajustes, HashOptionsReallocateTheirTableOnlyInRange) {
    struct Caso {
        const char* linea;
        uint64_t* (*entrada)();  // the key of the table's first entry
        bool vaciada;
    };
    tablaHash.Alojar();
    tablaPHash.Alojar();
    tablaEHash.Alojar();
    const Caso casos[] = {
        {"setoption name Hash value 99999", [] { return &tablaHash.entradas[0].clave1; }, false},
        {"setoption name Hash value 2000", [] { return &tablaHash.entradas[0].clave1; }, false},
        {"setoption name Hash value x", [] { return &tablaHash.entradas[0].clave1; }, false},
        {"setoption name Hash value 2", [] { return &tablaHash.entradas[0].clave1; }, true},
        {"setoption name hash value 2", [] { return &tablaHash.entradas[0].clave1; }, true},
        {"setoption name PawnHash value 0", [] { return &tablaPHash.entradas[0].clave; }, false},
        {"setoption name PawnHash value 1", [] { return &tablaPHash.entradas[0].clave; }, true},
        {"setoption name EvaluationHash value 99999999999",
         [] { return &tablaEHash.entradas[0].clave; }, false},
        {"setoption name EvaluationHash value 1", [] { return &tablaEHash.entradas[0].clave; },
         true},
    };
    for (const Caso& c : casos) {
        *c.entrada() = 12345;
        SetOption(c.linea);
        EXPECT_EQ(*c.entrada(), c.vaciada ? 0u : 12345u) << c.linea;
        *c.entrada() = 0;
    }
    EXPECT_EQ(tablaHash.numEntradas, 2u * 1024 * 1024 / sizeof(CCubetaHash));
    CConfig::maxHash = 1;
    tablaHash.Alojar();
}

TEST_F(Ajustes, SetOptionSaysWhyItChangesNothing) {
    const struct {
        const char* linea;
        const char* aviso;  // empty: carried out
    } casos[] = {
        {"setoption name Hash value 48", ""},
        {"setoption name hash value 48", ""},
        {"setoption name HASH value 48", ""},
        {"setoption name clear hash", ""},
        {"setoption name Hsh value 3", "no option named Hsh"},
        {"setoption name Clear Hash Now", "no option named Clear Hash Now"},
        {"setoption name Hash value 99999",
         "Hash: value 99999 is out of range 1..1024, not changed"},
        {"setoption name Hash value 0", "Hash: value 0 is out of range 1..1024, not changed"},
        {"setoption name pawnvalue value -2001",
         "PawnValue: value -2001 is out of range -2000..2000, not changed"},
        {"setoption name Hash value abc", "Hash: value abc is not a whole number, not changed"},
        {"setoption name Hash value 12abc", "Hash: value 12abc is not a whole number, not changed"},
        {"setoption name Hash value 2.5", "Hash: value 2.5 is not a whole number, not changed"},
        {"setoption name OwnBook value 1",
         "OwnBook: value 1 is neither true nor false, not changed"},
        {"setoption name Ponder value maybe",
         "Ponder: value maybe is neither true nor false, not changed"},
        {"setoption name Hash value", "Hash: no value given"},
        {"setoption name Hash", "Hash: no value given"},
        {"setoption name", "setoption names no option"},
        {"setoption Hash value 8", "setoption needs: name <option> [value <value>]"},
        {"setoption", "setoption needs: name <option> [value <value>]"},
        // Checks in any case; a tablebase folder that does not exist is named
        // (an empty list is the working directory), a book that does not open
        // is refused.
        {"setoption name ponder value TRUE", ""},
        {"setoption name NalimovPath value", ""},
        {"setoption name NalimovPath value <empty>", ""},
        {"setoption name NalimovPath value /nonexistent/a , . ;\t/nonexistent/b ",
         "NalimovPath: no folder /nonexistent/a\nNalimovPath: no folder /nonexistent/b"},
        {"setoption name BookFile value /nonexistent/x.bin",
         "BookFile: value /nonexistent/x.bin cannot be opened (No such file or directory), not "
         "changed"},
        {"setoption name NalimovPath value /nonexistent/a;.,/nonexistent/b;;",
         "NalimovPath: no folder /nonexistent/a\nNalimovPath: no folder /nonexistent/b"},
        {"setoption name NalimovPath value .", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(SetOption(c.linea), c.aviso) << c.linea;
    EXPECT_EQ(CConfig::maxHash, 48u);
    CConfig::maxHash = 1;
    tablaHash.Alojar();
}

TEST_F(Ajustes, ClearHashEmptiesTheMainAndEvaluationTablesNotThePawnTable) {
    tablaHash.Alojar();
    tablaPHash.Alojar();
    tablaEHash.Alojar();
    tablaHash.entradas[5].clave2 = 1;
    tablaEHash.entradas[5].clave = 2;
    tablaPHash.entradas[5].clave = 3;
    SetOption("setoption name Clear Hash");
    EXPECT_EQ(tablaHash.entradas[5].clave2, 0u);
    EXPECT_EQ(tablaEHash.entradas[5].clave, 0u);
    EXPECT_EQ(tablaPHash.entradas[5].clave, 3u);
    tablaPHash.Limpiar();
}

TEST_F(Ajustes, NalimovCacheResizesTheCacheOnlyInRange) {
    // The cache is kept only while tables are known.
    const int hombres = tablasFinales.hombres;
    tablasFinales.hombres = 5;
    SetOption("setoption name NalimovCache value 3");
    EXPECT_EQ(tablasFinales.tamCache, 3u << 20);
    EXPECT_NE(tablasFinales.cache, nullptr);
    // A size noted by hand shows whether the cache was set up again.
    tablasFinales.tamCache = 7;
    SetOption("setoption name NalimovCache value 70");
    EXPECT_EQ(tablasFinales.tamCache, 7u);
    EXPECT_EQ(CConfig::maxTBCache, 3u << 20);
    SetOption("setoption name NalimovCache value 1");
    EXPECT_EQ(tablasFinales.tamCache, 1u << 20);
    tablasFinales.hombres = hombres;
}

TEST_F(Ajustes, PawnValueCountsAtOnce) {
    gPos.NuevaPartida();
    const int antes = gPos.material[1];
    SetOption("setoption name PawnValue value 120");
    EXPECT_EQ(CEval::valorMaterial[PEON_B], 120);
    // A "go" may follow without a new position: its sums must match the board.
    EXPECT_EQ(gPos.material[1], antes + 8 * 20);
    std::string diferencia;
    EXPECT_TRUE(gPos.ComprobarIntegridadTablero(&diferencia)) << diferencia;
    Position("position startpos");
    EXPECT_EQ(gPos.material[1], antes + 8 * 20);
    Position("position fen 4k3/8/8/8/8/8/3P4/4K3 w - - 0 1");
    EXPECT_EQ(gPos.material[1], 120);
}

TEST_F(Ajustes, CreateLogOpensAndClosesTheLog) {
    // Through the whole driver: see the protocol tests. Here the setting alone.
    LogCapturado log;
    SetOption("setoption name CreateLog value false");
    EXPECT_EQ(Valor("CreateLog"), "false");
    EXPECT_FALSE(CConfig::logging);
    SetOption("setoption name CreateLog value true");
    EXPECT_EQ(Valor("CreateLog"), "true");
    CConfig::logging = true;  // as the log helper had it
}

// --- "position" ------------------------------------------------------------------

// The first n fields of a FEN.
std::string Campos(const std::string& fen, int n) {
    size_t fin = 0;
    for (int i = 0; i < n && fin != std::string::npos; i++) fin = fen.find(' ', fin + 1);
    return fen.substr(0, fin);
}

// The knights go out and back: a line as long as wanted, no capture, no pawn move.
std::string Vaivenes(int plies) {
    static const char* const ciclo[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    std::string movs;
    for (int i = 0; i < plies; i++) (movs += ' ') += ciclo[i % 4];
    return movs;
}

TEST_F(Ajustes, ALineLongerThanTheGameRecordsIsPlayedToItsEnd) {
    // 2 + 1100 plies: the position is the one after 1.e4 e5 and a knight dance,
    // the counter counts every dance move, and the repetitions still count.
    Position("position startpos moves e2e4 e7e5" + Vaivenes(1100));
    EXPECT_EQ(Campos(gPos.GenerarFen(), 5),
              "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 1100");
    EXPECT_EQ(gPos.regla50, 1100);
    EXPECT_TRUE(gPos.AdmiteJugadaPartida());
    EXPECT_TRUE(gPos.ComprobarIntegridad());
    int arbol = 0, partida = 0;
    gPos.ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_GE(partida, 3);
}

TEST_F(Ajustes, RebasingKeepsTheLineSinceTheSetUpWhenShorterThanHalfTheRecords) {
    // A FEN at move 500: the records hold its plies and the ten after it.
    Position("position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 500 moves e2e4 e8d8" +
             std::string(" e1d1 d8e8 d1e1 e8d8") + " e1d1 d8e8 d1e1 e8d8");
    const int n = gPos.numHistoria;
    const std::string fen = gPos.GenerarFen();
    int arbol = 0, antes = 0, despues = 0;
    gPos.ConteoRepeticiones(0, &arbol, &antes);
    gPos.RebasarPartida();
    // The move number (and the moves to a time control) still count every ply.
    EXPECT_EQ(gPos.GenerarFen(), fen);
    gPos.ConteoRepeticiones(0, &arbol, &despues);
    EXPECT_EQ(antes, 3);
    EXPECT_EQ(despues, antes);
    EXPECT_EQ(gPos.numHistoria, n - 998);
    EXPECT_EQ(gPos.inicioHistoria, 0);
    EXPECT_TRUE(gPos.ComprobarIntegridad());
    // Taking back reaches the set-up, and stops there.
    for (int i = 0; i < 20; i++) gPos.Deshacer();
    EXPECT_EQ(gPos.numHistoria, 0);
    EXPECT_EQ(Campos(gPos.GenerarFen(), 6), "4k3/8/8/8/8/8/4P3/4K3 w - - 0 500");
}

TEST_F(Ajustes, RebasingKeepsTheLastHalfOfTheRecordsWhateverTheyHold) {
    // The 1025th ply finds the records full, two plies after a pawn move: the
    // 512 plies before it stay, back into the dance before the pawn moves.
    Position("position startpos moves" + Vaivenes(1020) + " e2e4 e7e5 g1f3 b8c6 f3g1");
    EXPECT_EQ(gPos.numHistoria, 513);
    EXPECT_EQ(gPos.regla50, 3);
    EXPECT_EQ(Campos(gPos.GenerarFen(), 6),
              "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 3 513");
    for (int i = 0; i < 5; i++) gPos.Deshacer();
    EXPECT_EQ(Campos(gPos.GenerarFen(), 6),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 1020 511");
    for (int i = 0; i < 600; i++) gPos.Deshacer();
    EXPECT_EQ(gPos.numHistoria, 0);
    EXPECT_EQ(Campos(gPos.GenerarFen(), 6),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 512 257");
    EXPECT_TRUE(gPos.ComprobarIntegridad());
}

TEST_F(Ajustes, MovesPastAFenNearMove512AreAllMade) {
    std::string movs;
    for (int i = 0; i < 15; i++) movs += " e1d1 e8d8 d1e1 d8e8";
    Position("position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 500 moves" + movs + " e2e4");
    EXPECT_EQ(Campos(gPos.GenerarFen(), 5), "4k3/8/8/8/4P3/8/8/4K3 b - - 0");
    // An illegal word in the middle is skipped; the later ones are made.
    Position("position startpos moves e2e4 e2e4 e7e5 zz g1f3");
    EXPECT_EQ(gPos.GenerarFen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
}

// --- Chess960 castling under UCI ---------------------------------------------------

struct CasoEnroque {
    const char* fen;
    const char* texto;  // under UCI
    const char* winboard;
};

TEST_F(Ajustes, Chess960CastlingIsTheKingTakingItsRookUnderUci) {
    CConfig::variante = 1;
    const CasoEnroque casos[] = {
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1h1", "O-O"},
        {"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1a1", "O-O-O"},
        // The king stays on g1; the rook stays on f1; king and rook swap; the
        // rook passes the king; the king passes the rook.
        {"6k1/8/8/8/8/8/8/6KR w H - 0 1", "g1h1", "O-O"},
        {"4k3/8/8/8/8/8/8/4KR2 w K - 0 1", "e1f1", "O-O"},
        {"3k4/8/8/8/8/8/8/2RK4 w C - 0 1", "d1c1", "O-O-O"},
        {"1k6/8/8/8/8/8/8/RK6 w A - 0 1", "b1a1", "O-O-O"},
        {"1k6/8/8/8/8/8/8/1KR5 w C - 0 1", "b1c1", "O-O"},
        {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8a8", "O-O-O"},
        {"5rk1/8/8/8/8/8/8/6K1 b f - 0 1", "g8f8", "O-O-O"},
    };
    for (const CasoEnroque& c : casos) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.texto);
        gPos.LeerFen(c.fen);
        CConfig::enroqueReyTomaTorre = true;
        const CMove m = gPos.Coord2Mov(c.texto);
        ASSERT_NE(m, NO_MOV);
        EXPECT_NE(TipoEnroque(m), 0);
        EXPECT_EQ(gPos.Mov2Coord(m), c.texto);
        CConfig::enroqueReyTomaTorre = false;
        EXPECT_EQ(gPos.Mov2Coord(m), c.winboard);
        EXPECT_EQ(gPos.Coord2Mov(c.texto), NO_MOV) << "WinBoard reads O-O only";
    }
    // Standard chess keeps the king's own move under UCI too.
    CConfig::variante = 0;
    CConfig::enroqueReyTomaTorre = true;
    gPos.LeerFen("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1");
    EXPECT_EQ(gPos.Mov2Coord(gPos.Coord2Mov("e1g1")), "e1g1");
    EXPECT_EQ(gPos.Coord2Mov("e1h1"), NO_MOV);
}

TEST(RespuestaUCI, TheEmptyMoveIsFourZeros) {
    EXPECT_EQ(CProtocoloUCI::TextoRespuesta(NO_MOV), "0000");
    gPos.NuevaPartida();
    EXPECT_EQ(CProtocoloUCI::TextoRespuesta(gPos.Coord2Mov("e2e4")), "e2e4");
}

}  // namespace
