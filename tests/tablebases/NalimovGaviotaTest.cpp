// The adapter's start-up on the Gaviota files Debian installs, its log lines
// and cache, and probes through the real layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "base/Consola.h"
#include "tablebases/Nalimov.h"
#include "tests/base/LogCapturado.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/tablebases/TablasGaviota.h"

namespace {

int Contar(const std::string& texto, const std::string& linea) {
    int n = 0;
    for (std::size_t p = texto.find(linea); p != std::string::npos; p = texto.find(linea, p + 1))
        n++;
    return n;
}

// Black to move is mated, and White to move mates in one: the tables give
// -(32767 - ply) and 32767 - ply - 1.
void ExpectProbando(CTablasFinales& tablas) {
    auto pos = NuevaPosicion();
    int puntaje = 0;
    Montar(*pos, "k7/1Q6/1K6/8/8/8/8/8", 0);
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, -32766);
    Montar(*pos, "k7/8/1K6/8/8/8/7Q/8", 1);
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, 32765);
    Montar(*pos, "8/8/8/8/8/2k5/8/K1N5", 1);  // KNK: drawn
    ASSERT_TRUE(tablas.LeerTablas(*pos, 3, puntaje));
    EXPECT_EQ(puntaje, 0);
}

TEST(NalimovInicio, MismoDirectorioUnaSolaVez) {
    LogCapturado log;
    CTablasFinales tablas;
    tablas.Iniciar(DirGaviota(), 4096);
    EXPECT_EQ(tablas.hombres, 3);
    EXPECT_EQ(tablas.tamCache, 4096u);
    tablas.Iniciar(DirGaviota(), 8192);  // the size is ignored too
    EXPECT_EQ(tablas.tamCache, 4096u);
    const std::string texto = log.Texto();
    EXPECT_EQ(Contar(texto, "Checking for endgame tablebases in " + DirGaviota() + "\n"), 1)
        << texto;
    EXPECT_EQ(Contar(texto, "Using 3-men Nalimov's Endgame Tablebases\n"), 1);
    EXPECT_EQ(Contar(texto, "Allocated 4096 bytes for EGTB cache\n"), 1);
    ExpectProbando(tablas);
}

TEST(NalimovInicio, CadaEsquemaDeCompresion) {
    for (int esquema = 1; esquema <= 4; esquema++) {
        SCOPED_TRACE(DirGaviota(esquema));
        CTablasFinales tablas;
        tablas.Iniciar(DirGaviota(esquema), 1u << 20);
        EXPECT_EQ(tablas.hombres, 3);
        ExpectProbando(tablas);
    }
}

TEST(NalimovInicio, UnCambioDeDirectorioVuelveACargar) {
    LogCapturado log;
    CTablasFinales tablas;
    tablas.Iniciar(DirGaviota(1), 1u << 20);
    ExpectProbando(tablas);
    tablas.Iniciar(DirGaviota(3), 1u << 20);
    EXPECT_EQ(tablas.hombres, 3);
    ExpectProbando(tablas);
    EXPECT_EQ(Contar(log.Texto(), "Checking for endgame tablebases in "), 2);
}

TEST(NalimovInicio, ListaConUnDirectorioQueFaltaYUnoReal) {
    for (const std::string& lista :
         {"/no/such/dir;" + DirGaviota(2), DirGaviota(2) + ",/no/such/dir", ";;" + DirGaviota(2)}) {
        SCOPED_TRACE(lista);
        CTablasFinales tablas;
        tablas.Iniciar(lista, 1u << 20);
        EXPECT_EQ(tablas.hombres, 3);
        ExpectProbando(tablas);
    }
}

TEST(NalimovInicio, SinTablas) {
    LogCapturado log;
    CTablasFinales tablas;
    tablas.Iniciar("/no/such/dir", 1u << 20);
    EXPECT_EQ(tablas.hombres, 0);
    EXPECT_EQ(tablas.cache, nullptr);
    EXPECT_NE(log.Texto().find("The Endgames Tablebases were don't found\n"), std::string::npos);
    auto pos = NuevaPosicion();
    Montar(*pos, "k7/1Q6/1K6/8/8/8/8/8", 0);
    int puntaje = 5;
    EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, 5);
    // Tables found before are dropped when the new list has none.
    tablas.Iniciar(DirGaviota(), 1u << 20);
    tablas.Iniciar("/no/such/dir", 1u << 20);
    EXPECT_EQ(tablas.hombres, 0);
    EXPECT_EQ(sondeo.IDescFindFromCounters(std::array<int, 10>{0, 0, 0, 1}.data()), 0);
}

// An empty setting is the working directory, scanned at every start.
TEST(NalimovInicio, AjusteVacioEsElDirectorioDeTrabajo) {
    LogCapturado log;  // the log's own temporary directory is the working one
    for (const char* t : {"kqk", "krk", "kbk", "knk", "kpk"})
        std::filesystem::create_symlink(DirGaviota() + "/" + t + ".gtb.cp4",
                                        std::string(t) + ".gtb.cp4");
    CTablasFinales tablas;
    tablas.Iniciar("", 1u << 20);
    tablas.Iniciar("", 1u << 20);
    EXPECT_EQ(tablas.hombres, 3);
    EXPECT_EQ(Contar(log.Texto(), "Checking for endgame tablebases in \n"), 2);
    ExpectProbando(tablas);
    for (const char* t : {"kqk", "krk", "kbk", "knk", "kpk"})
        std::filesystem::remove(std::string(t) + ".gtb.cp4");
}

TEST(NalimovInicio, CacheCeroSigueProbando) {
    LogCapturado log;
    CTablasFinales tablas;
    tablas.Iniciar(DirGaviota(), 0);
    EXPECT_EQ(tablas.cache, nullptr);
    EXPECT_NE(log.Texto().find("Allocated 0 bytes for EGTB cache\n"), std::string::npos);
    ExpectProbando(tablas);
    tablas.IniciarCache(1u << 16);
    ExpectProbando(tablas);
    tablas.IniciarCache(0);
    ExpectProbando(tablas);
}

TEST(NalimovInicio, ColoresInvertidosYAlPaso) {
    CTablasFinales tablas;
    tablas.Iniciar(DirGaviota(), 1u << 20);
    auto pos = NuevaPosicion();
    int puntaje = 0;
    // Black's queen: only the colour-reversed file exists. White is mated.
    Montar(*pos, "8/8/8/8/8/1k6/1q6/K7", 1);
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, -32766);
    Montar(*pos, "8/8/8/8/8/1k6/7q/K7", 0);
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, 32765);
    // KPK with an en-passant square no pawn of the mover reaches.
    Montar(*pos, "8/8/8/4P3/8/8/k7/4K3", 0, 0, Sq("e6"));
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_LT(puntaje, -32000) << "Black is lost";
}

TEST(NalimovInicio, MuchasDamasOTorresEnElReporte) {
    CTablasFinales tablas;
    tablas.Iniciar(DirGaviota(), 1u << 20);
    auto pos = NuevaPosicion();
    for (const char* colocacion :
         {"6k1/8/8/8/8/8/8/QQQQQK2", "k7/8/8/8/8/8/1RRRRRRR/1RK5", "qqqqqk2/8/8/8/8/8/8/4K3"}) {
        Montar(*pos, colocacion, 1);
        int puntaje = 1;
        EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));
        tablas.hombres = 32;  // as if larger tables were there: the kind count holds
        EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));
        testing::internal::CaptureStdout();
        tablas.Reporte(*pos);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << colocacion;
        tablas.hombres = 3;
        ExpectIntegra(*pos, colocacion);
    }
}

TEST(NalimovInicio, ReporteDeKRK) {
    CTablasFinales tablas;
    tablas.Iniciar(DirGaviota(), 1u << 20);
    auto pos = NuevaPosicion();
    // Ra8 mates at once; a king move that leaves the rook en prise draws.
    Montar(*pos, "2k5/8/2K5/8/8/8/8/R7", 1);
    testing::internal::CaptureStdout();
    tablas.Reporte(*pos);
    const std::string texto = testing::internal::GetCapturedStdout();
    EXPECT_NE(texto.find("a1a8 -> -32766\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("a1a2 -> "), std::string::npos) << texto;
}

// A cache the layer refuses ends the engine, after its log line.
TEST(NalimovInicioDeathTest, CacheRechazadaTerminaConEstado1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CTablasFinales tablas;
            tablas.Iniciar(DirGaviota(), 1u << 20);
            tablas.IniciarCache(16);
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
