// Log files: which file a log opens, its header, and that its text is what the
// console printed or read.
#include <dirent.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "base/Config.h"
#include "base/Consola.h"
#include "base/ConsolaLog.h"
#include "tests/base/CarpetaTemporal.h"

namespace {

// Each test makes a console log into a temporary directory and then reads the files back by name.
// The static CConfig flags decide whether Activar opens anything and which kind of file; Mostrar
// and EscribirLog then add text. The header carries the time of activation, so it is matched by a
// pattern, or read back first and used as a literal prefix.
const char* const CABECERA =
    "\\+-{27}\n"
    "\\+ Zelvar 4\\.0\\.3 LogFile\n"
    "\\+ Info: Release\n"
    "\\+ (Mon|Tue|Wed|Thu|Fri|Sat|Sun) [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} "
    "[0-9]{4}\n"
    "\\+-{27}\n\n";

// Counts directory entries, so ".", ".." and the descriptor opendir itself holds are included.
// Only the difference between two calls means anything.
int DescriptoresAbiertos() {
    int cuenta = 0;
    if (DIR* carpeta = opendir("/proc/self/fd")) {
        while (readdir(carpeta) != nullptr) ++cuenta;
        closedir(carpeta);
    }
    return cuenta;
}

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CConfig::logging = true;
        CConfig::logArchivoUnico = false;
    }
    // The flags are static and outlive the fixture; left on, they would reach the next test in the
    // process.
    void TearDown() override {
        CConfig::logging = false;
        CConfig::logArchivoUnico = false;
    }

    // Declared before the console, so destroyed after it: the directory outlasts the log that
    // writes there.
    CarpetaTemporal carpeta;
    CConsola consolaPropia;  // its log, in the temporary folder
    CConsolaLog& log = *consolaPropia.log;
};

TEST_F(LogTest, NumberedLogTakesTheLowestFreeNumber) {
    struct Caso {
        std::vector<int> existentes;
        int creado;
    };
    const Caso casos[] = {{{}, 0}, {{0, 1}, 2}, {{1}, 0}, {{0, 2}, 1}};
    for (const Caso& caso : casos) {
        // A fresh directory per case, since logs left by the previous case would occupy numbers.
        CarpetaTemporal propia;
        for (int n : caso.existentes) EscribirArchivo(CConsolaLog::NombreNumerado(n), "old\n");
        log.Activar();
        log.Desactivar();
        // regex_match must cover the whole file: one header and nothing after it.
        EXPECT_TRUE(std::regex_match(LeerArchivo(CConsolaLog::NombreNumerado(caso.creado)),
                                     std::regex(CABECERA)))
            << "log " << caso.creado;
        // Existing logs are never touched.
        for (int n : caso.existentes)
            EXPECT_EQ(LeerArchivo(CConsolaLog::NombreNumerado(n)), "old\n");
    }
}

TEST_F(LogTest, EachActivationOpensANewNumberedLog) {
    log.Activar();
    log.Activar();  // already active: nothing
    log.Desactivar();
    log.Activar();
    log.Desactivar();
    EXPECT_TRUE(std::regex_match(LeerArchivo("log00000.txt"), std::regex(CABECERA)));
    EXPECT_TRUE(std::regex_match(LeerArchivo("log00001.txt"), std::regex(CABECERA)));
    // Had the repeated Activar opened log 1, the last activation would have taken number 2 and
    // left a header here.
    EXPECT_EQ(LeerArchivo("log00002.txt"), "");
}

TEST_F(LogTest, SingleFileGrowsByOneHeaderPerActivation) {
    CConfig::logArchivoUnico = true;
    log.Activar();
    consolaPropia.EscribirLog("first\n");
    log.Desactivar();
    log.Activar();
    consolaPropia.EscribirLog("second\n");
    log.Desactivar();
    const std::string cabecera = CABECERA;
    EXPECT_TRUE(std::regex_match(LeerArchivo(CConsolaLog::ARCHIVO_UNICO),
                                 std::regex(cabecera + "## first\n" + cabecera + "## second\n")));
    EXPECT_EQ(LeerArchivo("log00000.txt"), "");
}

TEST_F(LogTest, LoggingDisabledWritesNoFile) {
    CConfig::logging = false;
    log.Activar();
    EXPECT_FALSE(log.activo);
    consolaPropia.EscribirLog("nothing\n");
    EXPECT_TRUE(std::filesystem::is_empty(carpeta.Ruta()));
}

TEST_F(LogTest, ReactivarClosesTheOldFileFirst) {
    const int antes = DescriptoresAbiertos();
    log.Activar();
    consolaPropia.EscribirLog("one\n");
    log.Reactivar();
    consolaPropia.EscribirLog("two\n");
    // Counted while the second log is open: antes + 2 would mean that Reactivar had kept the first
    // file's descriptor.
    EXPECT_EQ(DescriptoresAbiertos(), antes + 1);
    log.Desactivar();
    EXPECT_EQ(DescriptoresAbiertos(), antes);
    EXPECT_NE(LeerArchivo("log00000.txt").find("## one\n"), std::string::npos);
    EXPECT_NE(LeerArchivo("log00001.txt").find("## two\n"), std::string::npos);
}

TEST_F(LogTest, NoFreeNumberLeavesNoFileOpen) {
    for (int n = 0; n <= 2; ++n) EscribirArchivo(CConsolaLog::NombreNumerado(n), "old\n");
    const int antes = DescriptoresAbiertos();
    // Numbers 0, 1 and 2 are taken, so a bound of 2 leaves none to create.
    EXPECT_EQ(CConsolaLog::CrearNumerado(2), nullptr);
    EXPECT_EQ(DescriptoresAbiertos(), antes);
    for (int n = 0; n <= 2; ++n) EXPECT_EQ(LeerArchivo(CConsolaLog::NombreNumerado(n)), "old\n");
}

TEST_F(LogTest, TextReachesTheFileAtOnceAndVerbatim) {
    log.Activar();
    // Read while the log is still open, so the header too must already be written out.
    const std::string cabecera = LeerArchivo("log00000.txt");
    // Outside text with conversion specifications goes through "%s": the log
    // holds it as typed. Each write is on disk before the next call, so a
    // killed engine leaves its last lines.
    testing::internal::CaptureStdout();
    consolaPropia.Mostrar("%s|%d|%s\n", "go %s%n", 42, std::string(5000, 'x').c_str());
    const std::string impreso = testing::internal::GetCapturedStdout();
    EXPECT_EQ(impreso, "go %s%n|42|" + std::string(5000, 'x') + "\n");
    EXPECT_EQ(LeerArchivo("log00000.txt"), cabecera + impreso);
    consolaPropia.EscribirLog("WB Received: %s\n", "usermove %n%s\n");
    // EscribirLog puts "## " in front, which Mostrar does not. The two newlines are the argument's
    // own and the format's.
    EXPECT_EQ(LeerArchivo("log00000.txt"),
              cabecera + impreso + "## WB Received: usermove %n%s\n\n");
}

// Logging is enabled by SetUp here, but Activar is not called: the flag alone opens no file.
TEST_F(LogTest, InactiveLogTakesNothing) {
    testing::internal::CaptureStdout();
    consolaPropia.Mostrar("shown %d\n", 1);
    consolaPropia.EscribirLog("hidden\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown 1\n");
    EXPECT_TRUE(std::filesystem::is_empty(carpeta.Ruta()));
}

}  // namespace
