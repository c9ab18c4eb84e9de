// The three hash tables' sizes, slots and clearing, and the log lines of their
// allocation.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <string>

#include "base/Config.h"
#include "base/HashTamano.h"
#include "eval/EHash.h"
#include "eval/PHash.h"
#include "search/Hash.h"
#include "tests/base/LogCapturado.h"

namespace {

TEST(TamanoHash, EntradasPorMegas) {
    const struct {
        uint32_t megas, bytesPorEntrada, entradas;
    } casos[] = {
        {1, 32, 32768},       {2, 32, 65536},  {3, 32, 65536},  // 3 MB take 2
        {1024, 32, 1u << 25}, {1, 68, 8192},   {64, 68, 1u << 19},
        {1, 12, 65536},       {2, 12, 131072}, {3, 12, 262144},       // not 16-byte padded entries
        {512, 12, 1u << 25},  {0, 12, 1},      {8192, 32, 1u << 28},  // the sum is taken in 64
                                                                      // bits: no wrap to a
                                                                      // one-entry table
    };
    for (const auto& c : casos)
        EXPECT_EQ(EntradasParaMegas(c.megas, c.bytesPorEntrada), c.entradas)
            << c.megas << " MB of " << c.bytesPorEntrada << "-byte entries";
}

class TablasHash : public ::testing::Test {
  protected:
    void SetUp() override { h = CConfig::maxHash, ph = CConfig::maxPHash, eh = CConfig::maxEHash; }
    void TearDown() override {
        CConfig::maxHash = h, CConfig::maxPHash = ph, CConfig::maxEHash = eh;
        tabla.Liberar(), ptabla.Liberar(), etabla.Liberar();
    }
    uint32_t h = 1, ph = 1, eh = 1;
    CTablaHash tabla;
    CTablaPHash ptabla;
    CTablaEHash etabla;
};

TEST_F(TablasHash, AlojarConLosTamanosPorDefectoYSuLog) {
    LogCapturado log;
    tabla.Alojar();
    ptabla.Alojar();
    etabla.Alojar();
    EXPECT_EQ(tabla.numEntradas, 32768u);
    EXPECT_EQ(ptabla.numEntradas, 8192u);
    EXPECT_EQ(etabla.numEntradas, 65536u);
    const std::string texto = log.Texto();
    EXPECT_NE(texto.find("## Allocated 65536 hash entries = 1048576 bytes\n"), std::string::npos)
        << texto;
    EXPECT_NE(texto.find("## Allocated 8192 phash entries = 557056 bytes\n"), std::string::npos);
    EXPECT_NE(texto.find("## Allocated 65536 ehash entries = 786432 bytes\n"), std::string::npos);
}

TEST_F(TablasHash, TamanoFueraDeRangoSeAcotaAlAlojar) {
    // Whatever reached the settings, a table always has room for its slot rule.
    CConfig::maxPHash = 8192;  // would wrap the 32-bit sum to 0 and leave one entry
    CConfig::maxEHash = 0;
    CConfig::maxHash = 0xFFFFFFFFu;  // a negative size read unchecked
    ptabla.Alojar();
    etabla.Alojar();
    EXPECT_EQ(ptabla.numEntradas, 1u << 19) << "held at 64 MB";
    EXPECT_EQ(etabla.numEntradas, 65536u) << "held at 1 MB";
    EXPECT_EQ(&ptabla.Entrada(8191), &ptabla.entradas[8191]);
    CConfig::maxHash = 2;
    tabla.Alojar();
    EXPECT_EQ(tabla.numEntradas, 65536u);
}

TEST_F(TablasHash, RanurasYLimpieza) {
    etabla.Alojar();
    ptabla.Alojar();
    const uint32_t n = etabla.numEntradas;
    // Low 32 bits modulo (entries - 1): the last entry is never used.
    EXPECT_EQ(&etabla.Entrada(n - 1), &etabla.entradas[0]);
    EXPECT_EQ(&etabla.Entrada(0xABCDEF0000000005ull), &etabla.entradas[5]);
    EXPECT_EQ(&etabla.Entrada(n - 2), &etabla.entradas[n - 2]);

    etabla.Entrada(77) = {77, -321};
    ptabla.Entrada(77).clave = 77;
    ptabla.Entrada(77).puntaje = 15;
    etabla.Limpiar();
    ptabla.Limpiar();
    EXPECT_EQ(etabla.Entrada(77).clave, 0u);
    EXPECT_EQ(etabla.Entrada(77).puntaje, 0);
    EXPECT_EQ(ptabla.Entrada(77).clave, 0u);
    EXPECT_EQ(ptabla.Entrada(77).puntaje, 0);

    // An empty pawn entry reads as the summary of no pawns at all, which is
    // what a position without pawns (pawn key 0) would be given.
    const CEntradaPHash& vacia = ptabla.Entrada(0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(vacia.filaAtrasB[i], 1) << i;
        EXPECT_EQ(vacia.filaAtrasN[i], 6) << i;
        EXPECT_EQ(vacia.cuentaColB[i] + vacia.cuentaColN[i], 0) << i;
    }
    EXPECT_EQ(vacia.ataquesB | vacia.ataquesN, 0u);
}

TEST_F(TablasHash, LimpiarGuardaLaEdad) {
    tabla.Alojar();
    tabla.edad = 5;
    tabla.entradas[3].clave1 = 42;
    tabla.ocupadasReemplazo = 9;
    tabla.ocupadasPorEdad[5] = 7;
    tabla.Limpiar();
    EXPECT_EQ(tabla.edad, 5);
    EXPECT_EQ(tabla.entradas[3].clave1, 0u);
    EXPECT_EQ(tabla.ocupadasReemplazo, 0u);
    EXPECT_EQ(tabla.ocupadasPorEdad[5], 0u);
    tabla.Liberar();
    EXPECT_EQ(tabla.entradas, nullptr);
    EXPECT_EQ(tabla.numEntradas, 0u);
}

TEST(TablasGlobales, SinMemoriaHastaElPrimerAlojar) {
    // Built before main with no array; the drivers allocate them.
    if (tablaHash.entradas == nullptr) {
        EXPECT_EQ(tablaHash.numEntradas, 0u);
    }
    EXPECT_EQ(CTablaHash().entradas, nullptr);
    EXPECT_EQ(CTablaPHash().numEntradas, 0u);
    EXPECT_EQ(CTablaEHash().numEntradas, 0u);
}

}  // namespace

namespace {

// A table that cannot be had ends the engine with status 1, after a log line.
// Address space is limited in a child process so the allocation fails; the
// sanitizers reserve far more address space than that, so not under them.
void SinMemoria() {
    const rlimit limite{256u << 20, 256u << 20};
    setrlimit(RLIMIT_AS, &limite);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kConSanitizador = true;
#else
constexpr bool kConSanitizador = false;
#endif

TEST(TablasHashDeathTest, SinMemoriaTerminaConEstado1) {
    if (kConSanitizador) GTEST_SKIP() << "the address sanitizer needs the address space";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const uint32_t h = CConfig::maxHash, e = CConfig::maxEHash;
    EXPECT_EXIT(
        {
            SinMemoria();
            CConfig::maxHash = 1024;
            CTablaHash t;
            t.Alojar();
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            SinMemoria();
            CConfig::maxEHash = 512;
            CTablaEHash t;
            t.Alojar();
        },
        ::testing::ExitedWithCode(1), "");
    CConfig::maxHash = h, CConfig::maxEHash = e;
}

}  // namespace
