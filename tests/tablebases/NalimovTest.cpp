// The tablebase adapter's start-up: which driver starts rescan, what they log,
// and the cache.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <string>

#include "tablebases/Nalimov.h"
#include "tablebases/NalimovSondeo.h"
#include "tests/base/LogCapturado.h"

namespace {

// Counts matches anywhere in the text, not whole lines. A caller that ends the search string in a
// newline keeps "/tablas/a" from also matching a longer path that starts the same way.
int Cuenta(const std::string& texto, const std::string& linea) {
    int n = 0;
    for (size_t p = texto.find(linea); p != std::string::npos; p = texto.find(linea, p + 1)) ++n;
    return n;
}

// An empty directory never counts as already scanned, so two identical starts must log two scans
// and two failures.
TEST(TablasFinales, CadaArranqueConDirectorioVacioVuelveAExplorar) {
    LogCapturado log;
    CTablasFinales tf;
    tf.Iniciar("", 1048576);
    tf.Iniciar("", 1048576);
    const std::string texto = log.Texto();
    EXPECT_EQ(Cuenta(texto, "## Checking for endgame tablebases in \n"), 2) << texto;
    EXPECT_EQ(Cuenta(texto, "## The Endgames Tablebases were don't found\n"), 2);
    EXPECT_EQ(tf.hombres, 0);
    EXPECT_EQ(tf.cache, nullptr) << "no tables: the cache is left alone";
}

TEST(TablasFinales, MismoDirectorioNoSeExploraDosVeces) {
    LogCapturado log;
    CTablasFinales tf;
    tf.Iniciar("/tablas/a", 1048576);
    // Only the size differs here, and the single count for /tablas/a below shows that a new size
    // alone causes no rescan.
    tf.Iniciar("/tablas/a", 8388608);
    tf.Iniciar("/tablas/b", 1048576);
    const std::string texto = log.Texto();
    EXPECT_EQ(Cuenta(texto, "## Checking for endgame tablebases in /tablas/a\n"), 1) << texto;
    EXPECT_EQ(Cuenta(texto, "## Checking for endgame tablebases in /tablas/b\n"), 1);
    // The last directory asked for is remembered even when the scan finds nothing in it.
    EXPECT_EQ(tf.dirTablas, "/tablas/b");
}

TEST(TablasFinales, CacheSoloConTablas) {
    LogCapturado log;
    CTablasFinales tf;
    // With hombres still 0 the request must leave both the pointer and the size untouched.
    tf.IniciarCache(4096);
    EXPECT_EQ(tf.cache, nullptr);
    EXPECT_EQ(tf.tamCache, 0u);

    // As if tables had been found: the cache is sized, resized and may be 0.
    tf.hombres = 5;
    tf.IniciarCache(4096);
    ASSERT_NE(tf.cache, nullptr);
    EXPECT_EQ(tf.tamCache, 4096u);
    tf.IniciarCache(1 << 20);
    EXPECT_EQ(tf.tamCache, 1u << 20);
    // Size 0 drops the buffer yet is still logged.
    tf.IniciarCache(0);
    EXPECT_EQ(tf.cache, nullptr);
    const std::string texto = log.Texto();
    EXPECT_NE(texto.find("## Allocated 4096 bytes for EGTB cache\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find("## Allocated 0 bytes for EGTB cache\n"), std::string::npos);
}

TEST(TablasFinales, CapaDeSondeo) {
    char dir[] = "/no/such/dir";
    EXPECT_EQ(IInitializeTb(dir), 0) << "no tables there";
    char buffer[64];
    EXPECT_NE(FTbSetCacheSize(buffer, sizeof buffer), 0);
    EXPECT_EQ(FTbSetCacheSize(buffer, 31), 0) << "below 32 bytes is refused";
    // Having no cache also returns 0, the same value as a refusal, so the result alone can't tell
    // the two apart.
    EXPECT_EQ(FTbSetCacheSize(nullptr, 0), 0);
}

}  // namespace

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kConSanitizador = true;
#else
constexpr bool kConSanitizador = false;
#endif

// Address space is limited in the child process so the allocation fails.
void SinMemoria() {
    // Soft and hard limits are both 256 MiB and last for the life of the process, so this belongs
    // only in a child.
    const rlimit limite{256u << 20, 256u << 20};
    setrlimit(RLIMIT_AS, &limite);
}

TEST(TablasFinalesDeathTest, CacheImposibleTerminaConEstado1) {
    if (kConSanitizador) GTEST_SKIP() << "the address sanitizer needs the address space";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Setting hombres to 5 gets past the no-tables check; the 1 GiB request then can't fit in 256
    // MiB. The empty pattern accepts any stderr output.
    EXPECT_EXIT(
        {
            SinMemoria();
            CTablasFinales tf;
            tf.hombres = 5;
            tf.IniciarCache(1u << 30);
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
