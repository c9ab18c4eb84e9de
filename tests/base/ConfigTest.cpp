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
    // Built once, on the first call, yet each entry is a function that reads its setting when
    // called, so the map gives the values then in force. Flags come out as "1" or "0". A new
    // setting needs an entry here and a place in Guardar, or the fixture cannot restore it.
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
        // Restore first, compare after: the loop below tests Guardar itself. A setting listed in
        // Ajustes but forgotten in Guardar fails here as soon as a test changes it.
        guardados_();
        // The restore writes the piece values straight into the fields, past the reader, so the
        // material table built from them must be built again, or later tests would find this
        // test's values in it.
        CEval::IniciarMaterial();
        for (const auto& [nombre, leer] : Ajustes()) EXPECT_EQ(leer(), antes_[nombre]) << nombre;
    }

    // Copies the settings now in force and returns a function that writes them back. Calling it
    // does not use up the copies, so tests call it between rows as well as at the end.
    static std::function<void()> Guardar() {
        const auto h = CConfig::maxHash, ph = CConfig::maxPHash, eh = CConfig::maxEHash;
        const auto tb = CConfig::maxTBCache;
        const auto libro = CConfig::nombreLibro, dir = CConfig::dirEGTB, log = CConfig::carpetaLog;
        // The order must match that of bd below: the values go back by position, so a flag added
        // or moved in one list alone would end up in the wrong setting.
        const bool b[] = {CConfig::abandonar,      CConfig::logging,      CConfig::logArchivoUnico,
                          CConfig::logDivPartidas, CConfig::usarLibro,    CConfig::extraInfo,
                          CConfig::usarLE,         CConfig::usarNullMove, CConfig::usarFutility,
                          CConfig::usarDeltaPrune, CConfig::usarIID};
        // Paired by position with nd, like the flags. The pointers there are int16_t*, so a
        // setting of another type cannot join this list and needs a line of its own.
        const int16_t n[] = {CConfig::ventanaAsp,   CConfig::nullRedMin,    CConfig::nullRedMax,
                             CConfig::extJaque,     CConfig::extRecap,      CConfig::extRespUnica,
                             CConfig::extAmenaza,   CConfig::extAvancePeon, CConfig::valorPeon,
                             CConfig::valorCaballo, CConfig::valorAlfil,    CConfig::valorTorre,
                             CConfig::valorDama};
        const auto resign = CConfig::puntAbandono;
        const auto variante = CConfig::variante;
        // Captures by copy, arrays included, since the locals are gone when the closure runs.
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

    // at() throws for a name missing from the map, so a misspelt setting fails the test instead of
    // comparing an empty text.
    std::string Ajuste(const std::string& nombre) { return Ajustes().at(nombre)(); }

    std::map<std::string, std::string> antes_;
    std::function<void()> guardados_;
};

struct Fila {
    std::vector<std::string> lineas;  // read in order, from the defaults
    const char* ajuste;
    const char* esperado;
};

// Two conversions explain the expected numbers. The tablebase cache goes from megabytes to bytes,
// 8 to 8 * 1048576 = 8388608, while the hash sizes stay in megabytes. Extensions and null-move
// reductions go from percent to sixteenths, cut toward zero: 150 gives 150 * 16 / 100 = 24, 10
// gives 1 (from 1.6) and 5 gives 0 (from 0.8).
TEST_F(Config, UnaLineaPorFila) {
    // A refused value leaves the one in force, not the nearest limit. HashMB: 0 alone cannot show
    // that, as the default and the lower limit are both 1, so another row sets 64 first and still
    // expects 64 after the 0. EGTBDir, unlike HashMB, takes an empty value: after /t it becomes
    // empty.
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
        {{"CreateLog: true", "CreateLog: false"}, "logging", "0"},
        {{"Resign: FaLsE"}, "abandonar", "0"},
        {{"UniqueLogPerGame: true"}, "logDivPartidas", "1"},
        {{"ExtraInfo: false"}, "extraInfo", "0"},
        {{"LazyEval: True"}, "usarLE", "1"},
        {{"DeltaPrune: true"}, "usarDeltaPrune", "1"},
        {{"IID: false"}, "usarIID", "0"},
        {{"CheckExtension: 100"}, "extJaque", "16"},
        {{"NullMoveMin: 150"}, "nullRedMin", "24"},
        {{"NullMoveMax: 50"}, "nullRedMax", "8"},
        {{"RecapExtension: 75"}, "extRecap", "12"},
        {{"SingleRepCheckExtension: 10"}, "extRespUnica", "1"},
        {{"MateThreatExtension: 0"}, "extAmenaza", "0"},
        {{"PawnPushExtension: 5"}, "extAvancePeon", "0"},
        {{"AspirationWindow: 25"}, "ventanaAsp", "25"},
        {{"ResignValue: -600"}, "puntAbandono", "-600"},
        {{"ResignValue: +7"}, "puntAbandono", "7"},
        {{"Variant: FRC"}, "variante", "1"},
        {{"Variant: fischerandom"}, "variante", "1"},
        {{"Variant: NoCastle"}, "variante", "2"},
        {{"Variant: frc", "Variant: normal"}, "variante", "0"},
        {{"EGTBDir: /Tablas/Nalimov"}, "dirEGTB", "/Tablas/Nalimov"},
        {{"EGTBDir: /Tablas/De Gaviota , /otras "}, "dirEGTB", "/Tablas/De Gaviota , /otras"},
        {{"EGTBDir: /t", "EGTBDir:"}, "dirEGTB", ""},
        {{"LogFolder: Registros/"}, "carpetaLog", "Registros/"},
        {{"PawnValue: 120"}, "valorPeon", "120"},
        {{"KnightValue: 325"}, "valorCaballo", "325"},
        {{"BishopValue: 335"}, "valorAlfil", "335"},
        {{"RookValue: 510"}, "valorTorre", "510"},
        {{"QueenValue: -900"}, "valorDama", "-900"},
        // Blanks around the colon or an equals sign, and keys in any case.
        {{"HashMB:64"}, "maxHash", "64"},
        {{"HashMB :64"}, "maxHash", "64"},
        {{"HashMB = 64"}, "maxHash", "64"},
        {{"HashMB=64"}, "maxHash", "64"},
        {{"Hashmb: 128"}, "maxHash", "128"},
        {{"hashmb: 64"}, "maxHash", "64"},
        {{"  \tHashMB:\t 32  "}, "maxHash", "32"},
        {{"HashMB: 32\r"}, "maxHash", "32"},
        // Lines that say nothing.
        {{"; HashMB: 64"}, "maxHash", "1"},
        {{"# HashMB: 64"}, "maxHash", "1"},
        {{"[HashMB: 64"}, "maxHash", "1"},
        // Lines not taken keep the setting in force.
        {{"HashMB 64"}, "maxHash", "1"},
        {{"HashMB:"}, "maxHash", "1"},
        {{"HashMB: 32 and more words"}, "maxHash", "1"},
        {{"Hash MB: 32"}, "maxHash", "1"},
        {{"CreateLog: true", "CreateLog: yes"}, "logging", "1"},
        {{"CreateLog: true", "CreateLog: 1"}, "logging", "1"},
        {{"ResignValue: 12abc"}, "puntAbandono", "-850"},
        {{"ResignValue: abc"}, "puntAbandono", "-850"},
        {{"ResignValue: -"}, "puntAbandono", "-850"},
        {{"Variant: frc", "Variant: atomic"}, "variante", "1"},
        {{"RecapExtension: -75"}, "extRecap", "12"},

        // The book's name keeps its case: Linux file names are case-sensitive.
        {{"OPNBookFile: Libros/Grande.BIN"}, "nombreLibro", "Libros/Grande.BIN"},

        // Values out of range keep the value in force: the UCI options' ranges.
        {{"HashMB: 1024"}, "maxHash", "1024"},
        {{"HashMB: 64", "HashMB: 1025"}, "maxHash", "64"},
        {{"HashMB: 2000"}, "maxHash", "1"},
        {{"HashMB: -1"}, "maxHash", "1"},
        {{"PHashMB: 64"}, "maxPHash", "64"},
        {{"PHashMB: 65"}, "maxPHash", "1"},
        {{"EHashMB: 512"}, "maxEHash", "512"},
        {{"EHashMB: 513"}, "maxEHash", "1"},
        {{"EGTBCacheMB: 64"}, "maxTBCache", "67108864"},
        {{"EGTBCacheMB: 65"}, "maxTBCache", "1048576"},
        {{"EGTBCacheMB: 4096"}, "maxTBCache", "1048576"},
        {{"NullMoveMin: 600"}, "nullRedMin", "96"},
        {{"NullMoveMin: 601"}, "nullRedMin", "32"},
        {{"CheckExtension: 501"}, "extJaque", "16"},
        {{"AspirationWindow: 9001"}, "ventanaAsp", "35"},
        {{"PawnValue: 2001"}, "valorPeon", "100"},
        {{"QueenValue: -2000"}, "valorDama", "-2000"},
        {{"ResignValue: -32767"}, "puntAbandono", "-32767"},
        {{"ResignValue: 32768"}, "puntAbandono", "-850"},

        // Numbers never overflow: a longer one is out of every range.
        {{"ResignValue: 99999999999999999999"}, "puntAbandono", "-850"},
        {{"CheckExtension: -99999999999"}, "extJaque", "16"},
        {{"HashMB: 99999999999"}, "maxHash", "1"},
    };
    // The refused rows write to standard error; their text is dropped here, since the wording has
    // its own test.
    testing::internal::CaptureStderr();
    for (const Fila& f : filas) {
        guardados_();
        for (const std::string& l : f.lineas) CConfig::LeerLinea(l, 1);
        EXPECT_EQ(Ajuste(f.ajuste), f.esperado) << f.lineas.back();
    }
    testing::internal::GetCapturedStderr();
    guardados_();
}

// A line not taken as written gives one line on standard error and in the log:
// the file, the line number, the key, why, and the value kept.
TEST_F(Config, LineaNoTomadaLoDice) {
    // The value kept is printed in the file's unit, not the stored one: NullMoveMin keeps 200
    // where the setting holds 32, as 32 * 100 / 16 = 200, and EGTBCacheMB keeps 1 where it holds
    // 1048576. A known key is printed in its own spelling whatever the line's case, an unknown one
    // as written. Control bytes in a value come out as '?', and a long value is cut with three
    // dots.
    const std::pair<std::string, const char*> filas[] = {
        {"HashMB: 2000", "zelvar.ini:7: HashMB: 2000 is outside 1-1024, kept 1\n"},
        {"HashMB: 0", "zelvar.ini:7: HashMB: 0 is outside 1-1024, kept 1\n"},
        {"EGTBCacheMB: 4096", "zelvar.ini:7: EGTBCacheMB: 4096 is outside 1-64, kept 1\n"},
        {"hashmb: many", "zelvar.ini:7: HashMB: 'many' is no whole number, kept 1\n"},
        {"HashMB:", "zelvar.ini:7: HashMB: no value, kept 1\n"},
        {"Futility: yes", "zelvar.ini:7: Futility: 'yes' is neither true nor false, kept false\n"},
        {"NullMoveMin: 700", "zelvar.ini:7: NullMoveMin: 700 is outside 0-600, kept 200\n"},
        {"Variant: atomic", "zelvar.ini:7: Variant: 'atomic' is no variant, kept normal\n"},
        {"Hashsize: 64", "zelvar.ini:7: unknown key 'Hashsize', skipped\n"},
        {"HashMB 64", "zelvar.ini:7: HashMB: no ':' after the key, skipped\n"},
        // Taken, but a folder that does not exist is named (each of a list).
        {"EGTBDir: /nonexistent/a;.", "zelvar.ini:7: EGTBDir: no folder '/nonexistent/a'\n"},
        {"EGTBDir: .,/tmp,/nonexistent/b;", "zelvar.ini:7: EGTBDir: no folder '/nonexistent/b'\n"},
        {"HashMB: \x01\x1b" + std::string(60, 'x'),
         "zelvar.ini:7: HashMB: '??xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is no whole number, "
         "kept 1\n"},
    };
    for (const auto& [linea, aviso] : filas) {
        guardados_();
        std::string texto;
        {
            LogCapturado log;
            testing::internal::CaptureStderr();
            CConfig::LeerLinea(linea, 7);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), aviso) << linea;
            texto = log.Texto();
        }
        EXPECT_NE(texto.find(std::string("## ") + aviso), std::string::npos) << linea << texto;
    }
    // Lines that say nothing say nothing.
    testing::internal::CaptureStderr();
    // Quiet for different reasons: blank lines, comments and section headings carry no key,
    // HashMB: 8 is in range, and the EGTBDir lines name either no folder or folders that exist.
    // The value ";," is separators alone, so there is no folder to look for.
    for (const char* linea : {"", "   ", "; comment", "# comment", "[Zelvar]", "HashMB: 8",
                              "EGTBDir:", "EGTBDir: ;,", "EGTBDir: /tmp;."})
        CConfig::LeerLinea(linea, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    guardados_();
}

// avisosPendientes is process-wide and other tests read lines without a log, so it is emptied
// first; leftovers would count toward the limit.
TEST_F(Config, AvisosEsperanHastaQueSeAbreElLog) {
    // As the WinBoard driver does: read the file, open the log, write the words.
    CConfig::avisosPendientes.clear();
    testing::internal::CaptureStderr();
    CConfig::LeerLinea("EHashMB: 600", 3);
    for (int i = 0; i < 500; ++i) CConfig::LeerLinea("HashMB: 2000", 4);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(CConfig::avisosPendientes.size(), 100u) << "a bounded number of words waits";
    LogCapturado log;
    CConfig::EscribirAvisos();
    EXPECT_TRUE(CConfig::avisosPendientes.empty());
    const std::string texto = log.Texto();
    // Of the 501 messages the very first must still be there: once the queue is full the newcomers
    // are dropped, not the oldest.
    EXPECT_NE(texto.find("## zelvar.ini:3: EHashMB: 600 is outside 1-512, kept 1\n"),
              std::string::npos)
        << texto;
}

// The README's table of the file's keys is the reader's own table: every key,
// the values it takes and its default, in the reader's order.
TEST_F(Config, ElReadmeListaCadaClave) {
    // The expected table is built as one text and looked up whole, so a missing key, a changed
    // order or a single extra space in the README fails the test.
    std::string tabla = "| Key | Values | Default | Sets |\n|-----|--------|---------|------|\n";
    // The default column is filled from the value now in force, which is the default only as long
    // as earlier tests have put the settings back.
    for (const CConfig::CClaveArchivo& c : CConfig::ClavesArchivo())
        tabla += "| `" + c.nombre + "` | " + c.valores + " | " +
                 (c.actual.empty() ? "(empty)" : "`" + c.actual + "`") + " | " + c.efecto + " |\n";
    std::ifstream readme(ZELVAR_SOURCE_DIR "/README.md", std::ios::binary);
    ASSERT_TRUE(readme.good());
    const std::string texto{std::istreambuf_iterator<char>(readme), {}};
    EXPECT_NE(texto.find(tabla), std::string::npos) << "the README's table should read:\n" << tabla;
    // Equal to the number of entries in Ajustes: a new key changes this count and needs an entry
    // there and in Guardar too.
    EXPECT_EQ(CConfig::ClavesArchivo().size(), 33u);
}

TEST_F(Config, ValoresPorDefecto) {
    EXPECT_EQ(CConfig::carpetaLog.size(), 5u) << "four letters and one backslash";
    EXPECT_EQ(CConfig::nombre, "Zelvar 4.0.3");
    EXPECT_EQ(CConfig::nombreLibro, "libro.bin");
    EXPECT_EQ(CConfig::dirEGTB, "");
    // The array is read by its full size, so no terminating zero is assumed; the fourteen letters
    // must fill it exactly.
    EXPECT_EQ(std::string(CConfig::letrasIdioma, sizeof CConfig::letrasIdioma), "XPPNNKKRRQQBBX");
    EXPECT_EQ(Ajuste("maxTBCache"), "1048576");
    EXPECT_EQ(Ajuste("puntAbandono"), "-850");
    EXPECT_EQ(Ajuste("extJaque"), "16");
}

// Files are read from the working directory: each test gets its own.
class ConfigArchivo : public Config {
  protected:
    // The base comes first so that the settings are saved before anything else. An ASSERT that
    // fails in SetUp leaves the test body unrun, though TearDown still runs.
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
    // The order matters: the file is removed by its relative name while its directory is still
    // current, and rmdir comes after leaving it and deletes only an empty directory. A test that
    // writes another file here must remove it itself.
    void TearDown() override {
        std::remove("zelvar.ini");
        EXPECT_EQ(chdir(anterior_.c_str()), 0);
        rmdir(dir_.c_str());
        Config::TearDown();
    }
    // Writes to whatever directory is current and replaces an earlier file. Binary mode keeps line
    // ends and zero bytes as given, and the temporary stream closes at the end of the statement,
    // so a following Leer finds the full text.
    static void Escribir(const std::string& contenido) {
        std::ofstream("zelvar.ini", std::ios::binary) << contenido;
    }

    std::string dir_, anterior_;
};

TEST_F(ConfigArchivo, ArchivoDePruebaDeExtremoAExtremo) {
    std::ifstream fuente(ZELVAR_SOURCE_DIR "/tests/base/data/zelvar.ini", std::ios::binary);
    ASSERT_TRUE(fuente.good());
    Escribir(std::string(std::istreambuf_iterator<char>(fuente), {}));
    testing::internal::CaptureStderr();
    CConfig::Leer();
    // A message does not mean the value was refused: the EGTBDir folder is reported as missing and
    // still taken, as the list below expects. The 2 kept for HashMB is an earlier line's value,
    // not the default 1.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zelvar.ini:9: EGTBDir: no folder '/Tablas/Nalimov'\n"
              "zelvar.ini:18: HashMB: no ':' after the key, skipped\n"
              "zelvar.ini:26: unknown key 'KeyAlone', skipped\n"
              "zelvar.ini:28: HashMB: 99999 is outside 1-1024, kept 2\n"
              "zelvar.ini:30: Resign: 'no' is neither true nor false, kept false\n");

    const std::pair<const char*, const char*> esperado[] = {
        {"maxHash", "2"},  // the lower-case key counts; 99999 is out of range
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
        {"logDivPartidas", "1"},
        {"extraInfo", "1"},  // untouched
    };
    for (const auto& [ajuste, valor] : esperado) EXPECT_EQ(Ajuste(ajuste), valor) << ajuste;
    // The test does not call IniciarMaterial between Leer and this check, so reading the lines
    // must have done the rebuilding.
    EXPECT_EQ(CEval::valorMaterial[1], 120) << "each piece value rebuilds the material table";
    EXPECT_EQ(CEval::valorMaterial[10], 950);
}

TEST_F(ConfigArchivo, LineaDemasiadoLargaSeSaltaYSigueLeyendo) {
    const std::string larga = "; " + std::string(CConfig::MAX_LINEA, 'x');
    // Blanks between colon and value bring the line to the limit: 12 characters of key and colon,
    // MAX_LINEA - 16 blanks and the 4 of "-700". For 4095 that is 12 + 4079 + 4.
    const std::string limite = "ResignValue:" + std::string(CConfig::MAX_LINEA - 16, ' ') + "-700";
    ASSERT_EQ(limite.size(), static_cast<size_t>(CConfig::MAX_LINEA));
    // The line of 5000 nines is over the limit too and must leave HashMB at 16. The last line has
    // no newline, so a line ended by the end of the file must be taken as well.
    Escribir("HashMB: 16\n" + larga + "\nPHashMB: 4\nHashMB: " + std::string(5000, '9') + "\n" +
             limite + "\nEHashMB: 32");
    testing::internal::CaptureStderr();
    CConfig::Leer();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Ajuste("maxHash"), "16");
    EXPECT_EQ(Ajuste("maxPHash"), "4") << "the line after the long one is read";
    EXPECT_EQ(Ajuste("puntAbandono"), "-700") << "a line of exactly the limit is read";
    EXPECT_EQ(Ajuste("maxEHash"), "32");
}

TEST_F(ConfigArchivo, LineaDemasiadoLargaDejaUnaLineaEnElLog) {
    std::string texto;
    {
        LogCapturado log;  // works in a directory of its own, where the file goes too
        // One character over the limit is the shortest line refused. The file goes into the
        // capture's directory, so the capture must exist before Escribir runs.
        Escribir("HashMB: 16\n" + std::string(CConfig::MAX_LINEA + 1, 'x') + "\nPHashMB: 4\n");
        testing::internal::CaptureStderr();
        CConfig::Leer();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zelvar.ini:2: longer than 4095 characters, skipped\n");
        // TearDown removes the file only from the fixture's own directory, so this one is removed
        // while the capture's directory is still current.
        std::remove("zelvar.ini");
        texto = log.Texto();
    }
    EXPECT_NE(texto.find("## zelvar.ini:2: longer than 4095 characters, skipped\n"),
              std::string::npos)
        << texto;
    EXPECT_EQ(Ajuste("maxPHash"), "4");
}

TEST_F(ConfigArchivo, SinArchivoNadaCambia) {
    CConfig::Leer();
    for (const auto& [nombre, leer] : Ajustes()) EXPECT_EQ(leer(), antes_[nombre]) << nombre;
}

// Windows editors begin a UTF-8 file with a byte-order mark: the first key is
// read as written. Only at the file's start is it one.
TEST_F(ConfigArchivo, MarcaDeOrdenDeBytesAlPrincipio) {
    // The second case is a mark with nothing after it, which must give neither a setting nor a
    // message. In the last the mark begins the second line and so becomes part of an unknown key,
    // and maxHash stays 1. A hex escape takes in every hex digit that follows, so \xBF can stand
    // right before HashMB, but a key beginning with A to F would need a split literal.
    const struct {
        std::string contenido;
        const char* hash;
        const char* avisos;
    } casos[] = {
        {"\xEF\xBB\xBFHashMB: 4\r\nPHashMB: 2\r\n", "4", ""},
        {"\xEF\xBB\xBF", "1", ""},
        {"\xEF\xBB\xBF; comment\nHashMB: 8", "8", ""},
        {"PHashMB: 2\n\xEF\xBB\xBFHashMB: 4\n", "1",
         "zelvar.ini:2: unknown key '\xEF\xBB\xBFHashMB', skipped\n"},
    };
    for (const auto& c : casos) {
        // Without this the 4 of the first case would still be in force in the second, which
        // expects the default 1.
        guardados_();
        Escribir(c.contenido);
        testing::internal::CaptureStderr();
        CConfig::Leer();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.avisos) << c.contenido;
        EXPECT_EQ(Ajuste("maxHash"), c.hash) << c.contenido;
    }
    guardados_();
}

TEST_F(ConfigArchivo, ArchivoVacioYBytesRaros) {
    // Zero bytes stand before a key, between colon and value, and after a value; none of these
    // lines may count as a setting. In particular the 2 followed by a zero byte is refused, not
    // read as 2.
    const char bytes[] = "\0\0HashMB: 8\n\xff\xfe\n\nHashMB:\0 9\nPHashMB: 2\0\n";
    // The explicit length keeps the zero bytes: built from the pointer alone, the string would
    // stop at the first byte and be empty. The 1 taken off is the literal's own terminator.
    Escribir(std::string(bytes, sizeof bytes - 1));
    testing::internal::CaptureStderr();
    CConfig::Leer();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Ajuste("maxHash"), "1");
    EXPECT_EQ(Ajuste("maxPHash"), "1") << "a byte that is no digit makes no number";
}

}  // namespace
