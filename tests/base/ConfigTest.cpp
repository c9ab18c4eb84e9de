// The configuration file "zelvar.ini": one line at a time in a table, then
// whole files read from a temporary working directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Config.h"
#include "eval/Evaluacion.h"
#include "tests/base/LogCapturado.h"

namespace {

// Every setting the file can change, by name, as text.
const std::map<std::string, std::function<std::string()>>& Ajustes() {
    static const std::map<std::string, std::function<std::string()>> ajustes = {
        {"maxHash", [] { return std::to_string(CConfig::maxHash); }},
        {"maxPHash", [] { return std::to_string(CConfig::maxPHash); }},
        {"maxEHash", [] { return std::to_string(CConfig::maxEHash); }},
        {"maxTBCache", [] { return std::to_string(CConfig::maxTBCache); }},
        {"nombreLibro", [] { return CConfig::nombreLibro; }},
        {"dirEGTB", [] { return CConfig::dirEGTB; }},
        {"carpetaLog", [] { return CConfig::carpetaLog; }},
        {"abandonar", [] { return std::to_string(CConfig::abandonar); }},
        {"logging", [] { return std::to_string(CConfig::logging); }},
        {"logArchivoUnico", [] { return std::to_string(CConfig::logArchivoUnico); }},
        {"logDivPartidas", [] { return std::to_string(CConfig::logDivPartidas); }},
        {"usarLibro", [] { return std::to_string(CConfig::usarLibro); }},
        {"extraInfo", [] { return std::to_string(CConfig::extraInfo); }},
        {"usarLE", [] { return std::to_string(CConfig::usarLE); }},
        {"usarNullMove", [] { return std::to_string(CConfig::usarNullMove); }},
        {"usarFutility", [] { return std::to_string(CConfig::usarFutility); }},
        {"usarDeltaPrune", [] { return std::to_string(CConfig::usarDeltaPrune); }},
        {"usarIID", [] { return std::to_string(CConfig::usarIID); }},
        {"ventanaAsp", [] { return std::to_string(CConfig::ventanaAsp); }},
        {"puntAbandono", [] { return std::to_string(CConfig::puntAbandono); }},
        {"nullRedMin", [] { return std::to_string(CConfig::nullRedMin); }},
        {"nullRedMax", [] { return std::to_string(CConfig::nullRedMax); }},
        {"extJaque", [] { return std::to_string(CConfig::extJaque); }},
        {"extRecap", [] { return std::to_string(CConfig::extRecap); }},
        {"extRespUnica", [] { return std::to_string(CConfig::extRespUnica); }},
        {"extAmenaza", [] { return std::to_string(CConfig::extAmenaza); }},
        {"extAvancePeon", [] { return std::to_string(CConfig::extAvancePeon); }},
        {"valorPeon", [] { return std::to_string(CConfig::valorPeon); }},
        {"valorCaballo", [] { return std::to_string(CConfig::valorCaballo); }},
        {"valorAlfil", [] { return std::to_string(CConfig::valorAlfil); }},
        {"valorTorre", [] { return std::to_string(CConfig::valorTorre); }},
        {"valorDama", [] { return std::to_string(CConfig::valorDama); }},
        {"variante", [] { return std::to_string(CConfig::variante); }},
    };
    return ajustes;
}

// The settings are process-wide: each test starts from the defaults and
// leaves them as it found them.
class Config : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [nombre, leer] : Ajustes()) antes_[nombre] = leer();
        guardados_ = Guardar();
    }
    void TearDown() override {
        guardados_();
        CEval::IniciarMaterial();
        for (const auto& [nombre, leer] : Ajustes()) EXPECT_EQ(leer(), antes_[nombre]) << nombre;
    }

    static std::function<void()> Guardar() {
        const auto h = CConfig::maxHash, ph = CConfig::maxPHash, eh = CConfig::maxEHash;
        const auto tb = CConfig::maxTBCache;
        const auto libro = CConfig::nombreLibro, dir = CConfig::dirEGTB, log = CConfig::carpetaLog;
        const bool b[] = {CConfig::abandonar,      CConfig::logging,      CConfig::logArchivoUnico,
                          CConfig::logDivPartidas, CConfig::usarLibro,    CConfig::extraInfo,
                          CConfig::usarLE,         CConfig::usarNullMove, CConfig::usarFutility,
                          CConfig::usarDeltaPrune, CConfig::usarIID};
        const int16_t n[] = {CConfig::ventanaAsp,   CConfig::nullRedMin,    CConfig::nullRedMax,
                             CConfig::extJaque,     CConfig::extRecap,      CConfig::extRespUnica,
                             CConfig::extAmenaza,   CConfig::extAvancePeon, CConfig::valorPeon,
                             CConfig::valorCaballo, CConfig::valorAlfil,    CConfig::valorTorre,
                             CConfig::valorDama};
        const auto resign = CConfig::puntAbandono;
        const auto variante = CConfig::variante;
        return [=] {
            CConfig::maxHash = h, CConfig::maxPHash = ph, CConfig::maxEHash = eh;
            CConfig::maxTBCache = tb;
            CConfig::nombreLibro = libro, CConfig::dirEGTB = dir, CConfig::carpetaLog = log;
            bool* bd[] = {
                &CConfig::abandonar,      &CConfig::logging,      &CConfig::logArchivoUnico,
                &CConfig::logDivPartidas, &CConfig::usarLibro,    &CConfig::extraInfo,
                &CConfig::usarLE,         &CConfig::usarNullMove, &CConfig::usarFutility,
                &CConfig::usarDeltaPrune, &CConfig::usarIID};
            for (size_t i = 0; i < std::size(bd); ++i) *bd[i] = b[i];
            int16_t* nd[] = {
                &CConfig::ventanaAsp,   &CConfig::nullRedMin,    &CConfig::nullRedMax,
                &CConfig::extJaque,     &CConfig::extRecap,      &CConfig::extRespUnica,
                &CConfig::extAmenaza,   &CConfig::extAvancePeon, &CConfig::valorPeon,
                &CConfig::valorCaballo, &CConfig::valorAlfil,    &CConfig::valorTorre,
                &CConfig::valorDama};
            for (size_t i = 0; i < std::size(nd); ++i) *nd[i] = n[i];
            CConfig::puntAbandono = resign;
            CConfig::variante = variante;
        };
    }

    std::string Ajuste(const std::string& nombre) { return Ajustes().at(nombre)(); }

    std::map<std::string, std::string> antes_;
    std::function<void()> guardados_;
};

struct Fila {
    std::vector<std::string> lineas;  // read in order, from the defaults
    const char* ajuste;
    const char* esperado;
};

TEST_F(Config, UnaLineaPorFila) {
    const Fila filas[] = {
        // The reader's own cases.
        {{"HashMB: 64"}, "maxHash", "64"},
        {{"PHashMB: 8"}, "maxPHash", "8"},
        {{"EHashMB: 16"}, "maxEHash", "16"},
        {{"HashMB: 0"}, "maxHash", "1"},
        {{"HashMB: 64", "HashMB: 0"}, "maxHash", "64"},
        {{"EGTBCacheMB: 0"}, "maxTBCache", "1048576"},
        {{"EGTBCacheMB: 8"}, "maxTBCache", "8388608"},
        {{"CreateLog: TRUE"}, "logging", "1"},
        {{"CreateLog: true", "CreateLog: yes"}, "logging", "0"},
        {{"CreateLog: true", "CreateLog: 1"}, "logging", "0"},
        {{"Resign: FaLsE"}, "abandonar", "0"},
        {{"UniqueLogPerGame: true"}, "logDivPartidas", "1"},
        {{"ExtraInfo: off"}, "extraInfo", "0"},
        {{"LazyEval: True"}, "usarLE", "1"},
        {{"DeltaPrune: true"}, "usarDeltaPrune", "1"},
        {{"IID: false"}, "usarIID", "0"},
        {{"CheckExtension: 100"}, "extJaque", "16"},
        {{"NullMoveMin: 150"}, "nullRedMin", "24"},
        {{"NullMoveMax: 50"}, "nullRedMax", "8"},
        {{"RecapExtension: -75"}, "extRecap", "-12"},
        {{"SingleRepCheckExtension: 10"}, "extRespUnica", "1"},
        {{"MateThreatExtension: 0"}, "extAmenaza", "0"},
        {{"PawnPushExtension: 5"}, "extAvancePeon", "0"},
        {{"AspirationWindow: 25"}, "ventanaAsp", "25"},
        {{"ResignValue: -600"}, "puntAbandono", "-600"},
        {{"Variant: FRC"}, "variante", "1"},
        {{"Variant: fischerandom"}, "variante", "0"},
        {{"Variant: NoCastle"}, "variante", "2"},
        {{"Variant: frc", "Variant: normal"}, "variante", "0"},
        {{"EGTBDir: /Tablas/Nalimov"}, "dirEGTB", "/Tablas/Nalimov"},
        {{"LogFolder: Registros/"}, "carpetaLog", "Registros/"},
        {{"PawnValue: 120"}, "valorPeon", "120"},
        {{"KnightValue: 325"}, "valorCaballo", "325"},
        {{"BishopValue: 335"}, "valorAlfil", "335"},
        {{"RookValue: 510"}, "valorTorre", "510"},
        {{"QueenValue: -900"}, "valorDama", "-900"},
        // Keys are exact and case-sensitive, colon included; only two words count.
        {{"hashmb: 64"}, "maxHash", "1"},
        {{"HashMB 64"}, "maxHash", "1"},
        {{"HashMB:"}, "maxHash", "1"},
        {{"; HashMB: 64"}, "maxHash", "1"},
        {{"[HashMB: 64"}, "maxHash", "1"},
        {{"  \tHashMB:\t 32   and more words"}, "maxHash", "32"},
        {{"HashMB: 32\r"}, "maxHash", "32"},
        {{"ResignValue: 12abc"}, "puntAbandono", "12"},
        {{"ResignValue: abc"}, "puntAbandono", "0"},
        {{"ResignValue: +7"}, "puntAbandono", "7"},
        {{"ResignValue: -"}, "puntAbandono", "0"},

        // The book's name keeps its case: Linux file names are case-sensitive.
        {{"OPNBookFile: Libros/Grande.BIN"}, "nombreLibro", "Libros/Grande.BIN"},

        // Sizes the tables cannot take keep the value in force.
        {{"HashMB: 1024"}, "maxHash", "1024"},
        {{"HashMB: 64", "HashMB: 1025"}, "maxHash", "64"},
        {{"HashMB: 8192"}, "maxHash", "1"},
        {{"HashMB: -1"}, "maxHash", "1"},
        {{"PHashMB: 64"}, "maxPHash", "64"},
        {{"PHashMB: 65"}, "maxPHash", "1"},
        {{"PHashMB: 8192"}, "maxPHash", "1"},
        {{"EHashMB: 512"}, "maxEHash", "512"},
        {{"EHashMB: 513"}, "maxEHash", "1"},
        {{"EHashMB: -5"}, "maxEHash", "1"},
        {{"EGTBCacheMB: 64"}, "maxTBCache", "67108864"},
        {{"EGTBCacheMB: 65"}, "maxTBCache", "1048576"},
        {{"EGTBCacheMB: 4096"}, "maxTBCache", "1048576"},
        {{"EGTBCacheMB: -1"}, "maxTBCache", "1048576"},

        // Numbers never overflow: they are held at the edge of their member.
        {{"ResignValue: 99999999999999999999"}, "puntAbandono", "2147483647"},
        {{"ResignValue: -99999999999999999999"}, "puntAbandono", "-2147483648"},
        {{"AspirationWindow: 70000"}, "ventanaAsp", "32767"},
        {{"QueenValue: -40000"}, "valorDama", "-32768"},
        {{"CheckExtension: 300000000"}, "extJaque", "32767"},
        {{"CheckExtension: -99999999999"}, "extJaque", "-32768"},
        {{"HashMB: 99999999999"}, "maxHash", "1"},
    };
    for (const Fila& f : filas) {
        guardados_();
        for (const std::string& l : f.lineas) CConfig::LeerLinea(l);
        EXPECT_EQ(Ajuste(f.ajuste), f.esperado) << f.lineas.back();
    }
    guardados_();
}

TEST_F(Config, TamanoRechazadoDejaUnaLineaEnElLog) {
    LogCapturado log;
    CConfig::LeerLinea("HashMB: 64");
    CConfig::LeerLinea("HashMB: 5000");
    CConfig::LeerLinea("PHashMB: -3");
    CConfig::LeerLinea("EGTBCacheMB: 4096");
    CConfig::LeerLinea("EHashMB: 0");  // 0 keeps the value without a word
    const std::string texto = log.Texto();
    EXPECT_NE(texto.find("## Config: HashMB: 5000 is outside 1-1024, kept 64\n"), std::string::npos)
        << texto;
    EXPECT_NE(texto.find("## Config: PHashMB: -3 is outside 1-64, kept 1\n"), std::string::npos);
    EXPECT_NE(texto.find("## Config: EGTBCacheMB: 4096 is outside 1-64, kept 1\n"),
              std::string::npos);
    EXPECT_EQ(texto.find("EHashMB"), std::string::npos);
    EXPECT_EQ(CConfig::maxHash, 64u);
}

TEST_F(Config, AvisosEsperanHastaQueSeAbreElLog) {
    // As the WinBoard driver does: read the file, open the log, write the words.
    CConfig::avisosPendientes.clear();
    CConfig::LeerLinea("EHashMB: 600");
    for (int i = 0; i < 500; ++i) CConfig::LeerLinea("HashMB: 2000");
    ASSERT_EQ(CConfig::avisosPendientes.size(), 100u) << "a bounded number of words waits";
    LogCapturado log;
    CConfig::EscribirAvisos();
    EXPECT_TRUE(CConfig::avisosPendientes.empty());
    const std::string texto = log.Texto();
    EXPECT_NE(texto.find("## Config: EHashMB: 600 is outside 1-512, kept 1\n"), std::string::npos)
        << texto;
}

TEST_F(Config, ValoresPorDefecto) {
    EXPECT_EQ(CConfig::carpetaLog.size(), 5u) << "four letters and one backslash";
    EXPECT_EQ(CConfig::nombre, "Zelvar 4.0.3");
    EXPECT_EQ(CConfig::nombreLibro, "libro.bin");
    EXPECT_EQ(CConfig::dirEGTB, "");
    EXPECT_EQ(std::string(CConfig::letrasIdioma, sizeof CConfig::letrasIdioma), "XPPNNKKRRQQBBX");
    EXPECT_EQ(Ajuste("maxTBCache"), "1048576");
    EXPECT_EQ(Ajuste("puntAbandono"), "-850");
    EXPECT_EQ(Ajuste("extJaque"), "16");
}

// Files are read from the working directory: each test gets its own.
class ConfigArchivo : public Config {
  protected:
    void SetUp() override {
        Config::SetUp();
        char plantilla[] = "/tmp/zelvar-config-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        dir_ = plantilla;
        char actual[4096];
        ASSERT_NE(getcwd(actual, sizeof actual), nullptr);
        anterior_ = actual;
        ASSERT_EQ(chdir(dir_.c_str()), 0);
    }
    void TearDown() override {
        std::remove("zelvar.ini");
        EXPECT_EQ(chdir(anterior_.c_str()), 0);
        rmdir(dir_.c_str());
        Config::TearDown();
    }
    static void Escribir(const std::string& contenido) {
        std::ofstream("zelvar.ini", std::ios::binary) << contenido;
    }

    std::string dir_, anterior_;
};

TEST_F(ConfigArchivo, ArchivoDePruebaDeExtremoAExtremo) {
    std::ifstream fuente(ZELVAR_SOURCE_DIR "/tests/base/data/zelvar.ini", std::ios::binary);
    ASSERT_TRUE(fuente.good());
    Escribir(std::string(std::istreambuf_iterator<char>(fuente), {}));
    CConfig::Leer();

    const std::pair<const char*, const char*> esperado[] = {
        {"maxHash", "64"},  // the later 99999 is out of range and the lower-case key is ignored
        {"maxPHash", "8"},
        {"maxEHash", "16"},
        {"maxTBCache", "8388608"},
        {"nombreLibro", "Libros/Grande.BIN"},
        {"dirEGTB", "/Tablas/Nalimov"},
        {"logging", "1"},
        {"logArchivoUnico", "1"},
        {"abandonar", "0"},
        {"usarLibro", "0"},
        {"usarNullMove", "0"},
        {"usarFutility", "1"},
        {"puntAbandono", "-1200"},
        {"ventanaAsp", "50"},
        {"extJaque", "12"},
        {"nullRedMin", "24"},
        {"valorPeon", "120"},
        {"valorDama", "950"},
        {"variante", "1"},
        {"usarLE", "1"},
        {"logDivPartidas", "1"},  // the last line, without a newline
        {"extraInfo", "1"},       // untouched
    };
    for (const auto& [ajuste, valor] : esperado) EXPECT_EQ(Ajuste(ajuste), valor) << ajuste;
    EXPECT_EQ(CEval::valorMaterial[1], 120) << "each piece value rebuilds the material table";
    EXPECT_EQ(CEval::valorMaterial[10], 950);
}

TEST_F(ConfigArchivo, LineaDemasiadoLargaSeSaltaYSigueLeyendo) {
    const std::string larga = "; " + std::string(CConfig::MAX_LINEA, 'x');
    const std::string limite = "ResignValue: -700 " + std::string(CConfig::MAX_LINEA - 18, 'y');
    ASSERT_EQ(limite.size(), static_cast<size_t>(CConfig::MAX_LINEA));
    Escribir("HashMB: 16\n" + larga + "\nPHashMB: 4\nHashMB: " + std::string(5000, '9') + "\n" +
             limite + "\nEHashMB: 32");
    CConfig::Leer();
    EXPECT_EQ(Ajuste("maxHash"), "16");
    EXPECT_EQ(Ajuste("maxPHash"), "4") << "the line after the long one is read";
    EXPECT_EQ(Ajuste("puntAbandono"), "-700") << "a line of exactly the limit is read";
    EXPECT_EQ(Ajuste("maxEHash"), "32");
}

TEST_F(ConfigArchivo, LineaDemasiadoLargaDejaUnaLineaEnElLog) {
    std::string texto;
    {
        LogCapturado log;  // works in a directory of its own, where the file goes too
        Escribir("HashMB: 16\n" + std::string(CConfig::MAX_LINEA + 1, 'x') + "\nPHashMB: 4\n");
        CConfig::Leer();
        std::remove("zelvar.ini");
        texto = log.Texto();
    }
    EXPECT_NE(texto.find("## Config: line 2 is longer than 4095 characters, skipped\n"),
              std::string::npos)
        << texto;
    EXPECT_EQ(Ajuste("maxPHash"), "4");
}

TEST_F(ConfigArchivo, SinArchivoNadaCambia) {
    CConfig::Leer();
    for (const auto& [nombre, leer] : Ajustes()) EXPECT_EQ(leer(), antes_[nombre]) << nombre;
}

TEST_F(ConfigArchivo, ArchivoVacioYBytesRaros) {
    const char bytes[] = "\0\0HashMB: 8\n\xff\xfe\n\nHashMB:\0 9\nPHashMB: 2\0\n";
    Escribir(std::string(bytes, sizeof bytes - 1));
    CConfig::Leer();
    EXPECT_EQ(Ajuste("maxHash"), "1");
    EXPECT_EQ(Ajuste("maxPHash"), "2") << "a number stops at the first byte that is no digit";
}

}  // namespace
