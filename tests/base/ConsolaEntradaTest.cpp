// Reading standard input: whole lines, the input poll of a running search, and
// the end of input. Standard input is a pipe the test writes to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/Config.h"
#include "base/Consola.h"
#include "base/ConsolaLog.h"
#include "tests/base/CarpetaTemporal.h"

namespace {

// A driver that only notes the lines the poll hands it, and the end.
class CDriverRegistro : public CReceptorEntrada {
  public:
    void ProcesarEntrada(const char* linea) override { lineas.emplace_back(linea); }
    void EntradaTerminada() override { ++finales; }
    std::vector<std::string> lineas;
    int finales = 0;
};

class EntradaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        int extremos[2];
        ASSERT_EQ(pipe(extremos), 0);
        entradaOriginal = dup(STDIN_FILENO);
        dup2(extremos[0], STDIN_FILENO);
        close(extremos[0]);
        escritura = extremos[1];
        clearerr(stdin);
        driver = new CDriverRegistro();
        consolaPropia.protocolo = driver;  // the console deletes it
    }
    void TearDown() override {
        CerrarEscritura();
        dup2(entradaOriginal, STDIN_FILENO);
        close(entradaOriginal);
        clearerr(stdin);
        CConfig::logging = false;
    }

    void Escribir(const std::string& texto) {
        ASSERT_EQ(write(escritura, texto.data(), texto.size()), ssize_t(texto.size()));
    }
    void CerrarEscritura() {
        if (escritura >= 0) close(escritura);
        escritura = -1;
    }

    CConsola consolaPropia;
    CDriverRegistro* driver = nullptr;
    int entradaOriginal = -1;
    int escritura = -1;
};

TEST_F(EntradaTest, PollWithNothingWaitingReadsNothing) {
    EXPECT_FALSE(consolaPropia.EntradaDisponible());
    EXPECT_FALSE(consolaPropia.ChequeoEntrada());
    EXPECT_TRUE(driver->lineas.empty());
    EXPECT_FALSE(consolaPropia.FinEntrada());
}

TEST_F(EntradaTest, PollHandsOnEachOfSeveralLinesThatArriveTogether) {
    // One write, as a GUI sends "stop" and "quit" back to back: nothing may stay
    // hidden in a stdio buffer where the readiness test cannot see it.
    Escribir("stop\nisready\nquit\n");
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    EXPECT_FALSE(consolaPropia.ChequeoEntrada());
    EXPECT_EQ(driver->lineas, (std::vector<std::string>{"stop\n", "isready\n", "quit\n"}));
}

TEST_F(EntradaTest, LongLineIsReadWhole) {
    const std::string larga = "position startpos moves" + std::string(20000, 'x') + "\n";
    Escribir(larga + "next\n");
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    std::string linea;
    EXPECT_TRUE(consolaPropia.LeerEntrada(linea));
    EXPECT_EQ(linea, "next\n");
    EXPECT_EQ(driver->lineas, std::vector<std::string>{larga});
}

TEST_F(EntradaTest, StrayNulByteDoesNotJoinTwoLines) {
    Escribir(std::string("foo\0bar\n", 8) + "quit\n");
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    EXPECT_EQ(driver->lineas, (std::vector<std::string>{"foo", "quit\n"}));
}

TEST_F(EntradaTest, EndOfInputIsRecordedAndNothingStaleFollows) {
    Escribir("go infinite\nlast words");
    CerrarEscritura();
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());  // a last line without newline counts
    EXPECT_FALSE(consolaPropia.FinEntrada());
    // The descriptor stays "ready" at its end; the poll learns the end once,
    // hands it to the driver, and from then on answers at once without reading.
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(consolaPropia.ChequeoEntrada());
    EXPECT_EQ(driver->finales, 1);
    EXPECT_TRUE(consolaPropia.FinEntrada());
    EXPECT_FALSE(consolaPropia.EntradaDisponible());
    std::string linea = "stale";
    EXPECT_FALSE(consolaPropia.LeerEntrada(linea));
    EXPECT_EQ(linea, "");
    EXPECT_EQ(driver->lineas, (std::vector<std::string>{"go infinite\n", "last words"}));
}

TEST_F(EntradaTest, ReaderReportsTheEnd) {
    CerrarEscritura();
    std::string linea;
    EXPECT_FALSE(consolaPropia.LeerEntrada(linea));
    EXPECT_TRUE(consolaPropia.FinEntrada());
    EXPECT_FALSE(consolaPropia.ChequeoEntrada());
}

TEST_F(EntradaTest, InputLinesAreLoggedAsReceived) {
    CarpetaTemporal carpeta;
    CConfig::logging = true;
    consolaPropia.log->Activar();
    const std::string cabecera = LeerArchivo("log00000.txt");
    const std::string larga(9000, 'y');
    Escribir("usermove %s%n\n" + larga + "\nping 1\n");
    std::string linea;
    EXPECT_TRUE(consolaPropia.LeerEntrada(linea));
    EXPECT_TRUE(consolaPropia.LeerEntrada(linea));
    EXPECT_TRUE(consolaPropia.ChequeoEntrada());
    consolaPropia.log->Desactivar();
    EXPECT_EQ(LeerArchivo("log00000.txt"), cabecera + "usermove %s%n\n" + larga + "\nping 1\n");
}

}  // namespace
