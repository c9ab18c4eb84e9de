// The opening book: the file lookup on sound and broken files, the weights and
// log lines of the choice, the random draw against its formula, repetitions
// and positions in check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "book/Libro.h"
#include "tests/base/LogCapturado.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/book/LibroPrueba.h"

namespace {

// Writes small book files, lets CLibro choose from them and checks the move, the log text and the
// untouched position. The fixture replaces the book's seed source with one that returns
// semillaFija, so a draw can be repeated and compared with Formula, which recomputes it from the
// same rand() sequence. Tests write the book first, set the seed, then call Elegir, which opens
// the file through a new CLibro each time. The seed source is static and outlives a test, so the
// fixture restores it.
unsigned semillaFija = 0;
// Reads the variable when called, so a test changes the seed between choices without installing
// the source again.
unsigned SemillaFija() {
    return semillaFija;
}

class Libro : public ::testing::Test {
  protected:
    void SetUp() override { CLibro::fuenteSemilla = SemillaFija; }
    // Runs after a failed ASSERT too, so the fixed seed does not leak into other tests.
    void TearDown() override { CLibro::fuenteSemilla = fuente; }

    // The book's move from the position, the position checked unchanged.
    CMove Elegir(const std::string& archivo = "libro.bin") {
        // contadorLibro is not among the fields ExpectMismaPosicion compares, so a choice may
        // change it unnoticed here; the repetition test checks it separately.
        auto antes = std::make_unique<CPosicion>(*pos);
        CLibro libro(archivo);
        const CMove m = libro.ElegirMov(*pos);
        ExpectMismaPosicion(*pos, *antes);
        return m;
    }
    std::string Coord(CMove m) { return pos->Mov2Coord(m); }

    // The legal moves in the order the book walks them.
    std::vector<CMove> Legales() {
        CMove lista[MAX_MOVS_LISTA];
        const bool jaque = pos->EnJaque();
        const int n = pos->GenerarMovimientos(lista, jaque);
        std::vector<CMove> v;
        // In check the generated list is taken as it is; otherwise ProbarMov drops the moves that
        // are not legal. The order is kept because the draw depends on it.
        for (int i = 0; i < n; i++)
            if (jaque || pos->ProbarMov(lista, i)) v.push_back(lista[i]);
        return v;
    }

    // Initialised when the fixture is built, before SetUp overwrites the static, so it holds the
    // source to restore.
    CLibro::FuenteSemilla fuente = CLibro::fuenteSemilla;
    LogCapturado log;  // also the working directory the books are written in
    std::unique_ptr<CPosicion> pos = NuevaPosicion();
};

TEST_F(Libro, BuscarEntradaEnArchivosSanosYRotos) {
    // Sorted as unsigned numbers. Under a signed comparison the last two keys would be negative
    // and belong before 1, and the bisection would miss them.
    const std::vector<CRegistroPrueba> seis = {
        {1, 11, 12, 13, 1},
        {100, 21, 22, 23, 2},
        {200, 31, 32, 33, 4},
        {300, 41, 42, 43, 8},
        {0x8000000000000000ULL, 51, 52, 53, 16},
        {0xFFFFFFFFFFFFFFFFULL, 0xFFFFFFFFu, 0x01020304u, 0x80000000u, 0xDEADBEEFu},
    };
    EscribirRegistros("seis.bin", seis);
    EscribirRegistros("seis23.bin", seis, std::string(23, '\xFF'));
    EscribirRegistros("uno.bin", {{100, 5, 6, 7, 0}});
    EscribirRegistros("vacio.bin", {});
    // One byte short of a record. Its first eight bytes would read as the key 0x0101010101010101,
    // which the table below looks up and must not find.
    EscribirRegistros("corto.bin", {}, std::string(23, '\x01'));
    const struct {
        const char* archivo;
        uint64_t clave;
        bool hay;
        uint32_t blancas;
    } filas[] = {
        {"seis.bin", 0, false, 0},
        {"seis.bin", 1, true, 11},  // below, first
        {"seis.bin", 150, false, 0},
        {"seis.bin", 200, true, 31},
        {"seis.bin", 300, true, 41},
        {"seis.bin", 0x8000000000000000ULL, true, 51},           // unsigned order
        {"seis.bin", 0xFFFFFFFFFFFFFFFFULL, true, 0xFFFFFFFFu},  // last
        {"seis.bin", 0xFFFFFFFFFFFFFFFEULL, false, 0},
        {"seis23.bin", 0xFFFFFFFFFFFFFFFFULL, true, 0xFFFFFFFFu},  // trailing bytes ignored
        {"seis23.bin", 1, true, 11},
        {"seis23.bin", 0xFFFFFFFFFFFFFFFEULL, false, 0},
        {"uno.bin", 100, true, 5},
        {"uno.bin", 99, false, 0},
        {"uno.bin", 101, false, 0},
        {"vacio.bin", 0, false, 0},
        {"corto.bin", 0x0101010101010101ULL, false, 0},
        {"falta.bin", 1, false, 0},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(std::string(f.archivo) + " key " + std::to_string(f.clave));
        CLibro libro(f.archivo);
        // falta.bin is never written: opening fails, and the lookups that follow must still answer
        // false.
        EXPECT_EQ(libro.AbrirLectura(), std::string(f.archivo) != "falta.bin");
        // The lookup goes by the key alone, so the board need not match it.
        pos->clave = f.clave;
        CEntradaLibro rec{};
        ASSERT_EQ(libro.BuscarEntrada(*pos, rec), f.hay);
        if (f.hay) {
            EXPECT_EQ(rec.ganaBlancas, f.blancas);
        }
        // Two lookups in a row: the first's end of file does not spoil the second.
        EXPECT_EQ(libro.BuscarEntrada(*pos, rec), f.hay);
    }
    // Every field read little-endian.
    CLibro libro("seis.bin");
    ASSERT_TRUE(libro.AbrirLectura());
    pos->clave = 0xFFFFFFFFFFFFFFFFULL;
    CEntradaLibro rec{};
    ASSERT_TRUE(libro.BuscarEntrada(*pos, rec));
    EXPECT_EQ(rec.clave, 0xFFFFFFFFFFFFFFFFULL);
    // With its bytes reversed this would read 0x04030201; the all-ones key could not reveal a
    // wrong byte order.
    EXPECT_EQ(rec.ganaNegras, 0x01020304u);
    EXPECT_EQ(rec.tablas, 0x80000000u);
    EXPECT_EQ(rec.flag, 0xDEADBEEFu);
    // Not open: nothing found.
    CLibro cerrado("seis.bin");
    EXPECT_FALSE(cerrado.BuscarEntrada(*pos, rec));
}

TEST_F(Libro, SinArchivoVacioOSinJugadas) {
    EXPECT_EQ(Elegir("nolibro.bin"), NO_MOV);
    EXPECT_NE(log.Texto().find("I can't open file nolibro.bin!\n"), std::string::npos);
    EscribirRegistros("vacio.bin", {});
    EXPECT_EQ(Elegir("vacio.bin"), NO_MOV);
    EXPECT_EQ(Elegir("."), NO_MOV) << "a directory opens but gives no record";
    // These keys belong to positions two and three plies from the start, while the choice looks
    // one ply ahead, so the records match none of its moves.
    EscribirLibro("ajeno.bin", {{"e2e4 e7e5", 10, 0, 0, 0}, {"d2d4 d7d5 c2c4", 3, 0, 0, 0}});
    EXPECT_EQ(Elegir("ajeno.bin"), NO_MOV);
    const std::string texto = log.Texto();
    size_t n = 0;
    for (size_t p = texto.find("This position don't have moves in the book\n");
         p != std::string::npos;
         p = texto.find("This position don't have moves in the book\n", p + 1))
        n++;
    // The empty file, the directory and the foreign book each log this line once; the missing file
    // logs its own message instead.
    EXPECT_EQ(n, 3u) << texto;
}

TEST_F(Libro, ArchivosAlAzarODesordenados) {
    // A fixed seed gives the same bytes on every run. The sizes cover a partial last record, a few
    // records, less than one record and a large file.
    std::mt19937 azar(7);
    for (int tam : {24 * 5000 + 11, 24 * 3, 5, 24 * 100000}) {
        std::string bytes(tam, '\0');
        for (char& c : bytes) c = static_cast<char>(azar());
        EscribirArchivoBinario("azar.bin", bytes);
        const CMove m = Elegir("azar.bin");
        // A random key could match by chance, so no particular answer is required, only that a
        // move, if given, is legal.
        if (m != NO_MOV) {
            EXPECT_TRUE(pos->MovValidoLento(m));
        }
    }
    // The book's own records out of order: the bisection may miss them, no more.
    std::vector<CRegistroPrueba> regs;
    for (const char* l : {"e2e4", "d2d4", "g1f3", "c2c4", "b1c3", "f2f4"})
        regs.push_back({ClaveTras("", l), 50, 0, 0, 0});
    std::sort(regs.begin(), regs.end(), [](auto& a, auto& b) { return a.clave > b.clave; });
    // EscribirRegistros keeps the order given, whereas EscribirLibro would sort the records again.
    EscribirRegistros("desorden.bin", regs);
    const CMove m = Elegir("desorden.bin");
    if (m != NO_MOV) {
        EXPECT_TRUE(pos->MovValidoLento(m));
    }
}

TEST_F(Libro, PesosYLineasDelLog) {
    const struct {
        const char* previas;  // moves before the book position
        const char* mov;
        uint32_t w, b, d, flag;
        const char* linea;
    } filas[] = {
        {"", "e2e4", 10, 20, 9, 0, "(e2e4 ) +    10 -    20 =     9 score    -6\n"},
        {"", "e2e4", 10, 20, 9, LIBRO_MUY_BUENA, "(e2e4!!) +    10 -    20 =     9 score   -24\n"},
        {"", "e2e4", 10, 20, 9, LIBRO_MALA, "(e2e4?) +    10 -    20 =     9 score    -2\n"},
        // Played by Black: Black's wins count for the move.
        {"e2e4", "e7e5", 20, 10, 9, 0, "(e7e5 ) +    20 -    10 =     9 score    -6\n"},
        {"e2e4", "e7e5", 20, 10, 9, LIBRO_MUY_BUENA,
         "(e7e5!!) +    20 -    10 =     9 score   -24\n"},
        {"e2e4", "e7e5", 20, 10, 9, LIBRO_MALA, "(e7e5?) +    20 -    10 =     9 score    -2\n"},
        {"", "d2d4", 100, 0, 1, LIBRO_BUENA, "(d2d4!) +   100 -     0 =     1 score   300\n"},
        {"", "d2d4", 100, 0, 1, LIBRO_INTERESANTE,
         "(d2d4!?) +   100 -     0 =     1 score   200\n"},
        {"", "d2d4", 100, 0, 1, LIBRO_DUDOSA, "(d2d4?!) +   100 -     0 =     1 score    50\n"},
        {"", "d2d4", 100, 0, 1, LIBRO_MUY_MALA, "(d2d4?\?) +   100 -     0 =     1 score    25\n"},
        {"", "d2d4", 100, 0, 1, 64, "(d2d4 ) +   100 -     0 =     1 score   100\n"},
        {"", "d2d4", 100, 0, 1, LIBRO_BUENA | LIBRO_MALA,
         "(d2d4 ) +   100 -     0 =     1 score   100\n"},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.linea);
        const std::string previas = f.previas;
        // With no earlier moves the text starts with a space, which the word-by-word reading in
        // ClaveTras skips.
        EscribirLibro("libro.bin", {{previas + " " + f.mov, f.w, f.b, f.d, f.flag}});
        pos->NuevaPartida();
        if (!previas.empty()) {
            const CMove m = pos->Coord2Mov(f.previas);
            pos->Hacer(&m, 0);
        }
        // The log grows from row to row, so only the text added by this choice is searched.
        const size_t antes = log.Texto().size();
        EXPECT_EQ(Coord(Elegir()), f.mov);
        const std::string nuevo = log.Texto().substr(antes);
        EXPECT_NE(nuevo.find(f.linea), std::string::npos) << nuevo;
        // Widened before adding, so the sum does not wrap at 32 bits.
        const uint64_t partidas = uint64_t{f.w} + f.b + f.d;
        EXPECT_NE(
            nuevo.find("This position has been played " + std::to_string(partidas) + " times\n"),
            std::string::npos)
            << nuevo;
        EXPECT_NE(nuevo.find("and there are 1 possible moves in the book\n"), std::string::npos);
    }
    // Game sums past 32 bits.
    EscribirLibro("libro.bin",
                  {{"e2e4", 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0}, {"d2d4", 0xFFFFFFFFu, 0, 0, 0}});
    pos->NuevaPartida();
    Elegir();
    // Three counts of 4294967295 make 12884901885; a 32-bit sum would wrap to 4294967293.
    EXPECT_NE(log.Texto().find("This position has been played 12884901885 times\n"),
              std::string::npos);
}

// The draw: weights above a fifteenth of the best get a random term of up to
// 1.2 times the best, in single precision, on the rand() values that follow
// the seed.
CMove Formula(const std::vector<std::pair<CMove, int64_t>>& candidatos, unsigned semilla) {
    // Restarts the sequence the book draws from. One rand() is used for each candidate in the draw
    // and none for those cut, so both the order of the candidates and the cut must match the
    // book's.
    std::srand(semilla);
    int64_t max = -32767;
    for (auto& c : candidatos) max = std::max(max, c.second);
    CMove elegido = NO_MOV;
    // Starts far below zero so that a lone losing move is still chosen: at weight -6, 15 x -6 =
    // -90 is not above -6, the weight becomes 0, and 0 beats -32767.
    int64_t mejor = -32767;
    for (auto [m, w] : candidatos) {
        if (15 * w > max)
            w += static_cast<int64_t>(static_cast<float>(std::rand()) * (1.0f / 2147483648.0f) *
                                      (static_cast<float>(max) * 1.2f));
        else
            w = 0;
        // Strictly greater, so on equal weights the earlier candidate stays.
        if (w > mejor) mejor = w, elegido = m;
    }
    return elegido;
}

TEST_F(Libro, EleccionIgualALaFormula) {
    const struct {
        const char* mov;
        int64_t w;
    } pesos[] = {{"e2e4", 100}, {"d2d4", 90}, {"g1f3", 80}, {"c2c4", 7}, {"b2b3", 6}};
    std::vector<CLineaLibro> lineas;
    // Wins only and no mark, so the weight is the win count itself, as Formula is given it.
    for (auto& p : pesos) lineas.push_back({p.mov, static_cast<uint32_t>(p.w), 0, 0, 0});
    EscribirLibro("libro.bin", lineas);
    std::vector<std::pair<CMove, int64_t>> candidatos;  // in generation order
    // Walks the legal moves rather than the table, since each rand() value goes to the next
    // candidate in generation order.
    for (CMove m : Legales())
        for (auto& p : pesos)
            if (Coord(m) == p.mov) candidatos.push_back({m, p.w});
    ASSERT_EQ(candidatos.size(), 5u);
    std::set<std::string> vistas;
    for (unsigned s = 0; s < 200; s++) {
        semillaFija = s;
        const CMove m = Elegir();
        EXPECT_EQ(m, Formula(candidatos, s)) << "seed " << s;
        vistas.insert(Coord(m));
    }
    // 15 x 7 = 105 is in the draw, 15 x 6 = 90 is not.
    EXPECT_EQ(vistas, (std::set<std::string>{"e2e4", "d2d4", "g1f3", "c2c4"}));
}

TEST_F(Libro, MilSemillasSoloJugadasDelSorteo) {
    // The best weight is 100. For g1f3, 15 x 6 = 90 is not above it, and e2e3 has only losses, so
    // both get weight 0 and can never beat e2e4.
    EscribirLibro("libro.bin", {{"e2e4", 100, 0, 0, 0},
                                {"d2d4", 60, 0, 0, 0},
                                {"g1f3", 6, 0, 0, 0},
                                {"e2e3", 0, 50, 0, 0}});
    std::set<std::string> vistas;
    for (unsigned s = 0; s < 1000; s++) {
        semillaFija = s * 7919u;
        vistas.insert(Coord(Elegir()));
    }
    EXPECT_EQ(vistas, (std::set<std::string>{"e2e4", "d2d4"}));
}

TEST_F(Libro, CienContraCinco) {
    // 15 x 5 = 75 is not above 100, so d2d4 gets no random term and e2e4 wins with every seed.
    EscribirLibro("libro.bin", {{"e2e4", 100, 0, 0, 0}, {"d2d4", 5, 0, 0, 0}});
    for (unsigned s = 0; s < 300; s++) {
        semillaFija = s;
        EXPECT_EQ(Coord(Elegir()), "e2e4");
    }
}

TEST_F(Libro, TodoCeroDaLaPrimera) {
    // Equal wins and losses weigh 0, even under a mark that multiplies. 15 x 0 is not above 0, so
    // nothing is random and the first move generated wins the tie.
    EscribirLibro("libro.bin",
                  {{"e2e4", 5, 5, 1, 0}, {"d2d4", 0, 0, 0, 0}, {"g1f3", 3, 3, 0, LIBRO_MUY_BUENA}});
    std::string primera;
    for (CMove m : Legales())
        if (primera.empty() && (Coord(m) == "e2e4" || Coord(m) == "d2d4" || Coord(m) == "g1f3"))
            primera = Coord(m);
    for (unsigned s = 0; s < 20; s++) {
        semillaFija = s;
        EXPECT_EQ(Coord(Elegir()), primera);
    }
}

TEST_F(Libro, TerceraRepeticionCierraElLibro) {
    const char* partida[] = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1"};
    std::string linea;
    // Plays the moves on the board and collects them as text, so the book record below starts from
    // the same line.
    for (const char* m : partida) {
        const CMove mov = pos->Coord2Mov(m);
        ASSERT_NE(mov, NO_MOV) << m;
        pos->Hacer(&mov, 0);
        linea += std::string(m) + " ";
    }
    // Black's e7e5 is in the book, but f6g8 would stand the start position a
    // third time.
    EscribirLibro("libro.bin", {{linea + "e7e5", 0, 50, 0, 0}});
    EXPECT_EQ(pos->contadorLibro, 0);
    EXPECT_EQ(Elegir(), NO_MOV);
    // The refusal shows in this counter as well as in the missing move; a normal answer leaves it
    // at 0, as checked further down.
    EXPECT_EQ(pos->contadorLibro, 70);
    // One repetition less: the book answers.
    pos->Deshacer();
    pos->contadorLibro = 0;
    EscribirLibro("libro.bin", {{"g1f3 g8f6 f3g1 f6g8 g1f3 g8f6 b1c3", 50, 0, 0, 0}});
    EXPECT_EQ(Coord(Elegir()), "b1c3");
    EXPECT_EQ(pos->contadorLibro, 0);
}

TEST_F(Libro, EnJaqueSoloEvasiones) {
    const char* fen = "4k3/8/8/8/4r3/8/8/R3K2R w KQ - 0 1";
    pos->LeerFen(fen);
    ASSERT_TRUE(pos->EnJaque());
    // Castling out of check and a move that ignores the check are never
    // considered, however good their records.
    auto copia = std::make_unique<CPosicion>(*pos);
    // Built by hand, because ClaveTras returns the key of the position before a move it cannot
    // find, and castling out of check is such a move.
    const CMove enroque = CrearMov(Sq("e1"), Sq("g1"), REY_B, 0, 0, MOV_ENROQUE_CORTO);
    copia->Hacer(&enroque, 0);
    const uint64_t claveEnroque = copia->clave;
    // The copy must be back at the start before the rook move, or its key would include the
    // castling.
    copia->Deshacer();
    const CMove torre = CrearMov(Sq("a1"), Sq("a2"), TORRE_B);
    copia->Hacer(&torre, 0);
    const uint64_t claveTorre = copia->clave;
    // If either strong record were counted, e1d1 would drop out of the draw, as 15 x 10 = 150 is
    // far below 1000.
    std::vector<CRegistroPrueba> regs = {
        {claveEnroque, 1000, 0, 0, LIBRO_MUY_BUENA},
        {claveTorre, 1000, 0, 0, LIBRO_MUY_BUENA},
        {ClaveTras(fen, "e1d1"), 10, 0, 0, 0},
    };
    std::sort(regs.begin(), regs.end(), [](auto& a, auto& b) { return a.clave < b.clave; });
    EscribirRegistros("libro.bin", regs);
    for (unsigned s = 0; s < 20; s++) {
        semillaFija = s;
        EXPECT_EQ(Coord(Elegir()), "e1d1");
    }
    // The illegal moves are missing from the count too, not merely outweighed.
    EXPECT_NE(log.Texto().find("and there are 1 possible moves in the book\n"), std::string::npos);
}

TEST(LibroFlag, Textos) {
    // A mark is given only for exactly one known bit. Two bits together (3), an unknown one (64)
    // or none give a single space.
    const struct {
        uint32_t flag;
        const char* texto;
    } filas[] = {{1, "!!"},  {2, "!"}, {4, "!?"}, {8, "?!"}, {16, "?"},
                 {32, "??"}, {0, " "}, {3, " "},  {64, " "}, {0xFFFFFFFFu, " "}};
    for (const auto& f : filas) EXPECT_EQ(CLibro::Flag2Str(f.flag), f.texto) << f.flag;
}

}  // namespace
