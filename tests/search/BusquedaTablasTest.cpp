// The search with the opening book and the endgame tables: a think answers from
// the book only when it may, and plays 3-men endings by the tables' exact values.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/Config.h"
#include "eval/EHash.h"
#include "eval/PHash.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"
#include "tests/base/LogCapturado.h"
#include "tests/book/LibroPrueba.h"
#include "tests/tablebases/TablasGaviota.h"

namespace {

class BusquedaConTablas : public ::testing::Test {
  protected:
    void SetUp() override {
        tablaHash.Alojar();
        tablaEHash.Alojar();
        tablaPHash.Alojar();
        // Other tests load other folders into the one library: load ours again.
        tablasFinales.dirTablas.clear();
        tablasFinales.Iniciar(DirGaviota(), 1u << 20);
        ASSERT_EQ(tablasFinales.hombres, 3);
        usarLibro = CConfig::usarLibro;
        mostrar = busqueda.mostrarPensamiento;
        busqueda.mostrarPensamiento = false;
    }
    void TearDown() override {
        CConfig::usarLibro = usarLibro;
        busqueda.mostrarPensamiento = mostrar;
        busqueda.estado = CBusqueda::ESTADO_INACTIVO;
        gPos.NuevaPartida();
    }

    CMove Pensar(int profundidad, int estado = CBusqueda::ESTADO_PENSANDO) {
        busqueda.profundidadMax = profundidad;
        busqueda.nodosMax = 0;
        busqueda.numMovsRaiz = 0;
        busqueda.movPonder = NO_MOV;
        busqueda.estado = estado;
        busqueda.tiempoInicio = CTiempo::Tiempo();
        testing::internal::CaptureStdout();
        const CMove m = busqueda.Pensar(gPos);
        testing::internal::GetCapturedStdout();
        busqueda.estado = CBusqueda::ESTADO_INACTIVO;
        return m;
    }

    // The value the tables give the position after `m`, from its mover's view.
    int ValorTras(CMove m) {
        int v = 0;
        gPos.Hacer(&m, 0);
        EXPECT_TRUE(tablasFinales.LeerTablas(gPos, 1, v));
        gPos.Deshacer();
        return v;
    }

    bool usarLibro = true, mostrar = true;
    LogCapturado log;  // the working directory is the log's own
};

// The same position with the colours exchanged and the board mirrored.
std::string Reflejar(const std::string& fen) {
    const std::string colocacion = fen.substr(0, fen.find(' '));
    std::string filas[8];
    int f = 0;
    for (char c : colocacion) {
        if (c == '/')
            f++;
        else
            filas[f] += std::isalpha(static_cast<unsigned char>(c))
                            ? static_cast<char>(std::isupper(static_cast<unsigned char>(c))
                                                    ? std::tolower(c)
                                                    : std::toupper(c))
                            : c;
    }
    std::string r;
    for (int i = 7; i >= 0; i--) r += filas[i] + (i > 0 ? "/" : "");
    return r + (fen[fen.find(' ') + 1] == 'w' ? " b" : " w") + " - - 0 1";
}

TEST_F(BusquedaConTablas, MatesExactosDeKQKYKRK) {
    // Positions and their distance in plies to mate, from the library; the
    // longest are the published longest mates (KQK 10 moves, KRK 16).
    const struct {
        const char* fen;
        int plies;
        bool gana;  // the side to move mates
    } filas[] = {
        {"8/8/8/5k2/8/8/1Q6/K7 w - - 0 1", 19, true}, {"8/8/8/8/4k3/8/1Q6/K7 b - - 0 1", 20, false},
        {"8/8/8/8/3Q4/8/2k5/K7 w - - 0 1", 5, true},  {"8/8/8/8/4Q3/8/8/K1k5 b - - 0 1", 8, false},
        {"8/8/8/8/8/2k5/1R6/K7 w - - 0 1", 31, true}, {"8/8/8/8/8/8/1Rk5/K7 b - - 0 1", 32, false},
        {"8/8/8/8/2R5/k7/8/1K6 w - - 0 1", 3, true},  {"8/8/8/8/8/3R4/8/k2K4 b - - 0 1", 8, false},
    };
    for (const auto& f : filas)
        for (const std::string& fen : {std::string(f.fen), Reflejar(f.fen)}) {
            SCOPED_TRACE(fen);
            gPos.LeerFen(fen.c_str());
            ASSERT_GT(gPos.ContarMovsLegales(), 1) << "a single reply is played unsearched";
            const CMove m = Pensar(4);
            ASSERT_NE(m, NO_MOV);
            const int exacto = 32767 - 1 - f.plies;
            EXPECT_EQ(busqueda.puntaje, f.gana ? exacto : -exacto);
            // The move keeps the distance: one ply less from the reply.
            EXPECT_EQ(ValorTras(m), f.gana ? -(exacto + 1) : exacto + 1) << gPos.Mov2Coord(m);
        }
}

TEST_F(BusquedaConTablas, KPKTablasDaCeroOUno) {
    for (const char* fen : {"8/8/8/8/8/k7/P7/3K4 w - - 0 1", "8/8/8/8/8/k7/P7/3K4 b - - 0 1"})
        for (const std::string& f : {std::string(fen), Reflejar(fen)}) {
            SCOPED_TRACE(f);
            gPos.LeerFen(f.c_str());
            ASSERT_NE(Pensar(4), NO_MOV);
            EXPECT_LE(std::abs(busqueda.puntaje), 1);
        }
}

TEST_F(BusquedaConTablas, LibroSoloCuandoPuede) {
    EscribirLibro("libro.bin", {{"e2e4", 100, 0, 0, 0}});
    gPos.NuevaPartida();
    EXPECT_EQ(gPos.Mov2Coord(Pensar(1)), "e2e4");
    EXPECT_TRUE(busqueda.movDeLibro);
    EXPECT_EQ(busqueda.puntaje, 0);
    EXPECT_EQ(busqueda.movPonder, NO_MOV);

    const struct {
        const char* caso;
        int estado;
        bool libro, fen;
    } filas[] = {
        {"pondering", CBusqueda::ESTADO_PONDER, true, false},
        {"analysing", CBusqueda::ESTADO_ANALISIS, true, false},
        {"book off", CBusqueda::ESTADO_PENSANDO, false, false},
        {"after a FEN", CBusqueda::ESTADO_PENSANDO, true, true},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.caso);
        CConfig::usarLibro = f.libro;
        gPos.NuevaPartida();
        if (f.fen) gPos.LeerFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        const size_t antes = log.Texto().size();
        Pensar(1, f.estado);
        EXPECT_FALSE(busqueda.movDeLibro);
        EXPECT_EQ(log.Texto().find("possible moves in the book", antes), std::string::npos);
    }
    CConfig::usarLibro = true;
}

}  // namespace
