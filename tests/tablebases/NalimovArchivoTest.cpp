// The check of a Gaviota file before the library sees it, and a scan of
// folders that hold damaged files among good ones.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/Consola.h"
#include "tablebases/Nalimov.h"
#include "tablebases/NalimovSondeo.h"
#include "tablebases/NalimovSondeoArchivo.h"
#include "tests/base/CarpetaTemporal.h"
#include "tests/base/LogCapturado.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/tablebases/TablasGaviota.h"

namespace {

namespace fs = std::filesystem;

std::string Original(const char* tabla = "krk") {
    return LeerArchivo(DirGaviota() + "/" + tabla + ".gtb.cp4");
}

void PonerPalabra(std::string& texto, std::size_t donde, uint32_t palabra) {
    for (int i = 0; i < 4; i++) texto[donde + i] = static_cast<char>(palabra >> (8 * i) & 0xff);
}

uint32_t Palabra(const std::string& texto, std::size_t donde) {
    uint32_t palabra = 0;
    for (int i = 3; i >= 0; i--)
        palabra = palabra << 8 | static_cast<unsigned char>(texto[donde + i]);
    return palabra;
}

std::string Aleatorio(std::size_t bytes) {
    std::mt19937 azar(27);
    std::string texto(bytes, '\0');
    for (char& c : texto) c = static_cast<char>(azar() & 0xff);
    return texto;
}

TEST(NalimovArchivo, CadaArchivoDeDebianPasa) {
    int vistos = 0;
    for (int esquema = 1; esquema <= 4; esquema++)
        for (const fs::directory_entry& e : fs::directory_iterator(DirGaviota(esquema))) {
            EXPECT_TRUE(ArchivoTbIntacto(e.path().string())) << e.path();
            vistos++;
        }
    EXPECT_EQ(vistos, 20);
}

TEST(NalimovArchivo, LosDanadosNoPasan) {
    CarpetaTemporal carpeta;
    const std::string bueno = Original();
    const uint32_t inicio = Palabra(bueno, 32);  // the header's ninth word
    ASSERT_EQ(inicio, 60u);
    auto cambiado = [&](std::size_t donde, uint32_t palabra) {
        std::string t = bueno;
        PonerPalabra(t, donde, palabra);
        return t;
    };
    std::string desordenado = bueno;  // the second and third offsets swapped
    PonerPalabra(desordenado, 44, Palabra(bueno, 48));
    PonerPalabra(desordenado, 48, Palabra(bueno, 44));
    const std::vector<std::pair<const char*, std::string>> casos = {
        {"empty", ""},
        {"random bytes", Aleatorio(5000)},
        {"cut in the header", bueno.substr(0, 39)},
        {"only the header", bueno.substr(0, 40)},
        {"cut in the index", bueno.substr(0, 50)},
        {"cut at the data", bueno.substr(0, inicio)},
        {"one byte short", bueno.substr(0, bueno.size() - 1)},
        {"one byte more", bueno + '\0'},
        {"data start past the end", cambiado(32, static_cast<uint32_t>(bueno.size()) + 4)},
        {"data start between words", cambiado(32, inicio + 2)},
        {"no index", cambiado(32, 40)},
        {"first offset not the data start", cambiado(40, inicio + 4)},
        {"last offset not the size", cambiado(inicio - 4, Palabra(bueno, inicio - 4) - 1)},
        {"offsets out of order", desordenado},
        {"a block of no bytes", cambiado(44, inicio)},
    };
    for (const auto& [caso, texto] : casos) {
        EscribirArchivo("krk.gtb.cp4", texto);
        EXPECT_FALSE(ArchivoTbIntacto("krk.gtb.cp4")) << caso;
    }
    EscribirArchivo("krk.gtb.cp4", bueno);
    EXPECT_TRUE(ArchivoTbIntacto("krk.gtb.cp4"));
    EXPECT_FALSE(ArchivoTbIntacto("nosuch.gtb.cp4"));
    EXPECT_FALSE(ArchivoTbIntacto("."));
}

// Folder a: an empty KQK, a cut-off KPK and a good KRK; folder b: a good KQK.
// The scan takes KRK from a and KQK from b, and the library never gets to
// read a's broken files (it would take a's KQK, the first of that name).
TEST(NalimovArchivo, LosDanadosQuedanFueraYLosDemasSeSondean) {
    CarpetaTemporal carpeta;
    fs::create_directory("a");
    fs::create_directory("b");
    EscribirArchivo("a/kqk.gtb.cp4", "");
    EscribirArchivo("a/kpk.gtb.cp4", Original("kpk").substr(0, 5000));
    EscribirArchivo("a/krk.gtb.cp4", Original("krk"));
    EscribirArchivo("b/kqk.gtb.cp4", Original("kqk"));
    EXPECT_EQ(ArchivosTbDanados("a;b"),
              (std::vector<std::string>{"a/kpk.gtb.cp4", "a/kqk.gtb.cp4"}));
    EXPECT_EQ(ArchivosTbDanados("b"), std::vector<std::string>{});

    LogCapturado log;
    CTablasFinales tablas;
    tablas.Iniciar(carpeta.Ruta() + "/a;" + carpeta.Ruta() + "/b", 1u << 20);
    EXPECT_EQ(tablas.hombres, 3);
    auto pos = NuevaPosicion();
    int puntaje = 0;
    Montar(*pos, "k7/1Q6/1K6/8/8/8/8/8", 0);  // Black to move is mated
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, -32766);
    Montar(*pos, "k7/8/1K6/8/8/8/8/7R", 1);  // Rh8 mates
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, 32765);
    Montar(*pos, "8/8/8/8/8/2k5/4P3/4K3", 1);
    EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(sondeo.IDescFindFromCounters(std::array<int, 10>{1}.data()), 0);

    // Without a scratch folder for the view, a folder holding a damaged file is
    // left out whole: KRK goes with it, KQK still comes from b.
    const char* temporal = std::getenv("TMPDIR");
    const std::string anterior = temporal != nullptr ? temporal : "";
    setenv("TMPDIR", "/no/such/dir", 1);
    tablas.Iniciar(carpeta.Ruta() + "/a;" + carpeta.Ruta() + "/b;", 1u << 20);
    if (temporal != nullptr)
        setenv("TMPDIR", anterior.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_EQ(tablas.hombres, 3);
    Montar(*pos, "k7/1Q6/1K6/8/8/8/8/8", 0);
    ASSERT_TRUE(tablas.LeerTablas(*pos, 1, puntaje));
    EXPECT_EQ(puntaje, -32766);
    Montar(*pos, "k7/8/1K6/8/8/8/8/7R", 1);
    EXPECT_FALSE(tablas.LeerTablas(*pos, 1, puntaje));

    // Only damaged files: no tables, and the log says so.
    fs::remove(carpeta.Ruta() + "/a/krk.gtb.cp4");
    tablas.Iniciar(carpeta.Ruta() + "/a", 1u << 20);
    EXPECT_EQ(tablas.hombres, 0);
    const std::string texto = log.Texto();
    EXPECT_NE(texto.find("Using 3-men Nalimov's Endgame Tablebases\n"), std::string::npos);
    EXPECT_NE(texto.find("The Endgames Tablebases were don't found\n"), std::string::npos);
}

}  // namespace
