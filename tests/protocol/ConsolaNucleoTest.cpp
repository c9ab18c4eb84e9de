// The protocol-switch loop, run in a child process because it ends the engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "base/Consola.h"
#include "protocol/Protocolo.h"

namespace {

// Ends its loop once without a request (the console must run it again, with
// its flag cleared), then asks for a protocol that does not exist.
class CDriverDesconocido : public CProtocolo {
  public:
    explicit CDriverDesconocido(CConsola* consola) : CProtocolo(consola) {}
    void ProcesarEntrada(const char*) override {}
    void Nucleo() override {
        if (++vueltas == 2) {
            if (salir) std::_Exit(7);  // would have spun forever
            PedirProtocolo(4);
        }
        salir = true;
    }
    int vueltas = 0;
};

TEST(NucleoDeathTest, UnknownProtocolEndsWithStatus1) {
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);  // the message goes to standard output
            consola->protocolo = new CDriverDesconocido(consola);
            consola->Nucleo();
        },
        ::testing::ExitedWithCode(1), "^Error: unknown protocol\n$");
}

}  // namespace
