// The principal-variation table and its text: the update rows, the exact SAN and
// coordinate texts with the table's continuation, and, over random games with
// random and damaged words in the rows and the table, texts that read back
// move by move as legal while the position stays as it was.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/Config.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "tests/board/JuegosComun.h"
#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

constexpr const char* kInicial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// The global table at its smallest, emptied for every test.
class TextoPV : public ::testing::Test {
  protected:
    void SetUp() override {
        megas_ = CConfig::maxHash;
        iteracion_ = busqueda.profIteracion;
        CConfig::maxHash = 1;
        tablaHash.Alojar();
        pos = NuevaPosicion();
        pos->pv = CPV{};
    }
    void TearDown() override {
        tablaHash.Liberar();
        CConfig::maxHash = megas_;
        busqueda.profIteracion = iteracion_;
    }

    // Row 1 of the table: the moves from the position as it is now.
    void Fila(const std::vector<const char*>& coords) { LlenarFilaPV(*pos, coords); }
    // Stores the line in the table: each move for the position it is played in,
    // starting `tras` moves into the line (those are only played).
    void Tabla(const std::vector<const char*>& coords, size_t tras = 0) {
        size_t k = 0;
        for (const char* c : coords) {
            const CMove m = pos->Coord2Mov(c);
            ASSERT_NE(m, NO_MOV) << c;
            if (k++ >= tras) tablaHash.Guardar(pos->clave, 0, 0, EXACTO, m, 0, 0);
            const CMove uno[1] = {m};
            pos->Hacer(uno, 0);
        }
        while (k-- > 0) pos->Deshacer();
    }
    std::string Texto(int modo) {
        const uint64_t clave = pos->clave;
        const int numHistoria = pos->numHistoria;
        std::string texto = "not cleared";
        pos->MostrarPV(texto, modo);
        EXPECT_EQ(pos->clave, clave);
        EXPECT_EQ(pos->numHistoria, numHistoria);
        ExpectIntegra(*pos, "after the text");
        return texto;
    }

    std::unique_ptr<CPosicion> pos;

  private:
    uint32_t megas_ = 1;
    int iteracion_ = 0;
};

TEST_F(TextoPV, EjemplosExactos) {
    const struct {
        const char* nombre;
        const char* fen;
        std::vector<const char*> fila;
        std::vector<const char*> tabla;  // the line the table holds from the position
        size_t tras;                     // moves of that line played before the table takes it
        int iteracion;
        const char* san;
        const char* coords;
    } casos[] = {
        // clang-format off
        {"variation then table", kInicial, {"e2e4", "e7e5", "g1f3"},
         {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, 3, 3,
         "1. e4 e5 2. Nf3  <Nc6> 3. <Bb5> ", "e2e4 e7e5 g1f3 b8c6 f1b5 "},
        {"the continuation holds at most the iteration's number of moves", kInicial,
         {"e2e4", "e7e5", "g1f3"}, {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, 3, 1,
         "1. e4 e5 2. Nf3  <Nc6> ", "e2e4 e7e5 g1f3 b8c6 "},
        {"Black first", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1",
         {"e7e5", "g1f3"}, {}, 0, 3,
         "1. ... e5 2. Nf3 ", "e7e5 g1f3 "},
        {"the walk alone", kInicial, {}, {"e2e4", "e7e5", "g1f3"}, 0, 5,
         "1. <e4>  <e5> 2. <Nf3> ", "e2e4 e7e5 g1f3 "},
        {"the full-move number of a FEN", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 12",
         {"e2e4", "e8d7"}, {}, 0, 3,
         "12. e4 Kd7 ", "e2e4 e8d7 "},
        {"Black's walk move, then White's number", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 12",
         {}, {"e8d7", "e2e4"}, 0, 3,
         " <Kd7> 13. <e4> ", "e8d7 e2e4 "},
        {"promotion", "8/4P3/8/8/8/8/k7/7K w - - 0 1", {"e7e8q"}, {}, 0, 3,
         "1. e8=Q ", "e7e8q "},
        {"empty variation and table", kInicial, {}, {}, 0, 3, "", ""},
        {"a table line back to the root stops before it", kInicial, {},
         {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"}, 0, 20,
         "1. <Nf3>  <Nf6> 2. <Ng1> ", "g1f3 g8f6 f3g1 "},
        {"the walk repeats no position of the variation either", kInicial, {"g1f3", "g8f6"},
         {"g1f3", "g8f6", "f3g1", "f6g8"}, 2, 20,
         "1. Nf3 Nf6 2. <Ng1> ", "g1f3 g8f6 f3g1 "},
        // clang-format on
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        tablaHash.Limpiar();
        pos->LeerFen(c.fen);
        pos->pv = CPV{};
        Fila(c.fila);
        Tabla(c.tabla, c.tras);
        busqueda.profIteracion = c.iteracion;
        EXPECT_EQ(Texto(0), c.san);
        EXPECT_EQ(Texto(1), c.coords);
        EXPECT_EQ(Texto(2), "") << "any other mode";
        EXPECT_EQ(Texto(-1), "");
    }
}

TEST_F(TextoPV, ChessNovecientosSesentaEnroca) {
    VarianteTemporal v(1);
    pos->LeerFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    Fila({"O-O", "O-O-O"});
    busqueda.profIteracion = 3;
    EXPECT_EQ(Texto(0), "1. O-O O-O-O ");
    EXPECT_EQ(Texto(1), "O-O O-O-O ");
}

TEST_F(TextoPV, UnaPalabraQueNoEncajaCortaElTexto) {
    const CMove e2e4 = pos->Coord2Mov("e2e4");
    const struct {
        const char* nombre;
        CMove segunda;  // the second word of the row
        const char* san;
    } casos[] = {
        {"a pawn that is not there", CrearMov(Sq("d7"), Sq("d5"), PEON_B), "1. e4 "},
        {"a knight step no knight can make", CrearMov(Sq("g8"), Sq("g6"), CABALLO_N), "1. e4 "},
        {"the empty word", NO_MOV, "1. e4 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        pos->pv = CPV{};
        pos->pv.movs[1][1] = e2e4;
        pos->pv.movs[1][2] = c.segunda;
        pos->pv.movs[1][3] = e2e4;
        pos->pv.longitud[1] = 4;
        Tabla({"e2e4", "e7e5"}, 1);  // the table would go on behind e4: not after a bad word
        busqueda.profIteracion = 5;
        EXPECT_EQ(Texto(0), c.san);
        EXPECT_EQ(Texto(1), "e2e4 ");
    }
    // Lengths beyond the row or below it read as no more than the row holds.
    pos->pv.longitud[1] = 100000;
    Texto(0);
    pos->pv.longitud[1] = -5;
    tablaHash.Limpiar();
    Tabla({"e2e4", "e7e5"});
    EXPECT_EQ(Texto(1), "e2e4 e7e5 ") << "the table alone";
}

TEST_F(TextoPV, SinSitioEnLaHistoriaNoSeSigue) {
    Tabla({"g1f3", "g8f6", "b1c3", "b8c6"});
    busqueda.profIteracion = 10;
    // Records beyond the game's are the search's and the writers'; fill them to
    // three short of the end: the move and SAN's two trial moves must fit.
    pos->numHistoria = TAM_HISTORIA - 4;
    EXPECT_EQ(Texto(1), "g1f3 g8f6 ");
    pos->numHistoria = TAM_HISTORIA - 2;
    EXPECT_EQ(Texto(1), "");
}

TEST_F(TextoPV, ActualizarPV) {
    const CMove a = 0x111, b = 0x222, c = 0x333, m = 0x444;
    const struct {
        int ply;
        std::vector<CMove> hija;  // row ply + 1, from index ply + 1
        std::vector<CMove> fila;  // row ply afterwards, from index ply
    } casos[] = {
        {1, {}, {m}},
        {1, {a, b, c}, {m, a, b, c}},
        {5, {a}, {m, a}},
        {126, {a}, {m, a}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.ply);
        CPV& pv = pos->pv;
        pv = CPV{};
        for (int i = 0; i <= k.ply + 1; i++) pv.movs[k.ply][i] = 0xDEAD;  // stale row
        pv.longitud[k.ply] = k.ply + 5;
        pv.longitud[k.ply + 1] = k.ply + 1 + static_cast<int>(k.hija.size());
        for (size_t i = 0; i < k.hija.size(); i++) pv.movs[k.ply + 1][k.ply + 1 + i] = k.hija[i];
        pos->ActualizarPV(k.ply, m);
        ASSERT_EQ(pv.longitud[k.ply], k.ply + static_cast<int>(k.fila.size()));
        for (size_t i = 0; i < k.fila.size(); i++)
            EXPECT_EQ(pv.movs[k.ply][k.ply + i], k.fila[i]) << i;
    }
}

// ---------------------------------------------------------------------------
// Random games with random and damaged words
// ---------------------------------------------------------------------------

// A word that looks like the move: one bit of the legal word flipped.
CMove Danada(CMove m, std::mt19937& azar) {
    return m ^ (1u << (azar() % 28));
}

// One word for the line: mostly legal, sometimes damaged or random.
CMove Palabra(CPosicion& pos, std::mt19937& azar) {
    const std::vector<CMove> legales = MovsLegales(pos);
    if (legales.empty()) return static_cast<CMove>(azar());
    const CMove m = legales[azar() % legales.size()];
    switch (azar() % 8) {
        case 0:
            return Danada(m, azar);
        case 1:
            return static_cast<CMove>(azar());
        default:
            return m;
    }
}

// A reversible move back, when the last one was a quiet piece step.
CMove Vuelta(CPosicion& pos, CMove m) {
    const int pieza = PiezaMovida(m);
    if (pieza == PEON_B || pieza == PEON_N || PiezaCapturada(m) != 0 || TipoEnroque(m) != 0)
        return NO_MOV;
    for (CMove r : MovsLegales(pos))
        if (Origen(r) == Destino(m) && Destino(r) == Origen(m) && PiezaCapturada(r) == 0) return r;
    return NO_MOV;
}

// Fills the PV row from the position and stores words in the table along a line
// that goes on behind it, sometimes one that comes back to where it started.
void Llenar(CPosicion& pos, std::mt19937& azar) {
    const int filas = static_cast<int>(azar() % 12);
    int hechas = 0;
    for (int i = 1; i <= filas; i++) {
        const CMove m = Palabra(pos, azar);
        pos.pv.movs[1][i] = m;
        if (pos.MovValidoLento(m)) {
            const CMove uno[1] = {m};
            pos.Hacer(uno, 0);
            hechas++;
        }
    }
    pos.pv.longitud[1] = azar() % 10 == 0 ? static_cast<int>(azar() % 3) : filas + 1;
    const int pasos = static_cast<int>(azar() % 16);
    CMove anterior[2] = {NO_MOV, NO_MOV};
    for (int k = 0; k < pasos; k++) {
        CMove m = Palabra(pos, azar);
        // Now and then the step back, so that the table holds a cycle.
        if (azar() % 3 == 0 && anterior[1] != NO_MOV) {
            const CMove v = Vuelta(pos, anterior[1]);
            if (v != NO_MOV) m = v;
        }
        tablaHash.Guardar(pos.clave, 0, 0, EXACTO, m, 0, static_cast<int>(azar() % 64));
        if (!pos.MovValidoLento(m)) break;
        anterior[1] = anterior[0];
        anterior[0] = m;
        const CMove uno[1] = {m};
        pos.Hacer(uno, 0);
        hechas++;
    }
    while (hechas-- > 0) pos.Deshacer();
}

std::vector<std::string> Palabras(const std::string& texto) {
    std::istringstream in(texto);
    std::vector<std::string> v;
    for (std::string w; in >> w;) v.push_back(w);
    return v;
}

// Reads a text back on the position: every move legal, in order, and no move
// of the table walk (the marked ones in SAN) returning to a position of the
// line. Returns the coordinate texts of the moves read; the position is put back.
std::vector<std::string> Releer(CPosicion& pos, const std::string& texto, int modo,
                                const std::string& donde) {
    EXPECT_TRUE(texto.empty() || texto.back() == ' ') << donde << ": " << texto;
    std::vector<std::string> coords;
    std::vector<uint64_t> linea = {pos.clave};
    int hechas = 0;
    for (std::string w : Palabras(texto)) {
        bool marcada = false;
        if (modo == 0) {
            if (w == "...") continue;
            while (!w.empty() && std::isdigit(static_cast<unsigned char>(w[0]))) w.erase(0, 1);
            if (!w.empty() && w[0] == '.') w.erase(0, 1);
            if (w.empty()) continue;  // a move number on its own
            if (w.front() == '<') {
                marcada = true;
                EXPECT_EQ(w.back(), '>') << donde << ": " << texto;
                w = w.substr(1, w.size() - 2);
            }
        }
        CMove m = NO_MOV;
        const bool leida =
            modo == 0 ? pos.ChequearSAN(w.c_str(), &m) : (m = pos.Coord2Mov(w.c_str())) != NO_MOV;
        if (!leida) {
            ADD_FAILURE() << donde << ": '" << w << "' is not legal in " << pos.GenerarFen()
                          << "; text " << texto;
            break;
        }
        coords.push_back(pos.Mov2Coord(m));
        const CMove uno[1] = {m};
        pos.Hacer(uno, 0);
        hechas++;
        if (marcada) {
            for (uint64_t k : linea)
                EXPECT_NE(k, pos.clave) << donde << ": the walk repeats a position: " << texto;
        }
        linea.push_back(pos.clave);
    }
    while (hechas-- > 0) pos.Deshacer();
    return coords;
}

TEST_F(TextoPV, PartidasAleatoriasConPalabrasDanadas) {
    std::mt19937 azar(2024);
    int posiciones = 0;
    auto visitar = [&](CPosicion& p) {
        const std::string donde = p.GenerarFen();
        busqueda.profIteracion = 1 + static_cast<int>(azar() % 40);
        Llenar(p, azar);
        const auto antes = std::make_unique<CPosicion>(p);
        std::string san, coord;
        p.MostrarPV(san, 0);
        p.MostrarPV(coord, 1);
        ExpectMismaPosicion(p, *antes);
        const std::vector<std::string> deSan = Releer(p, san, 0, donde);
        EXPECT_EQ(Releer(p, coord, 1, donde), deSan) << donde << ": " << san << " / " << coord;
        posiciones++;
        // Now and then the table starts over, so that old words and fresh ones mix.
        if (azar() % 200 == 0) tablaHash.Limpiar();
    };
    for (uint32_t semilla = 1; semilla <= 12; semilla++)
        JugarPartidaAleatoria(*pos, kInicial, semilla, 120, visitar);
    {
        VarianteTemporal v(1);
        for (uint32_t semilla = 1; semilla <= 12; semilla++)
            JugarPartidaAleatoria(*pos, FenChess960(static_cast<int>(semilla * 89 % 960)), semilla,
                                  120, visitar);
    }
    EXPECT_GT(posiciones, 2000);
}

}  // namespace
