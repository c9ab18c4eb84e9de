// "evaltest": pairs of lines, each a position and its colour-mirrored twin, for
// which the static evaluation must give the same score to the side to move.
#include <cstdio>
#include <string>

#include "eval/Evaluacion.h"
#include "protocol/ProtocoloEx.h"
#include "protocol/ProtocoloExEpd.h"

namespace {

// A longer line ends the test, as the end of the file does.
constexpr size_t LARGO_MAXIMO = 1999;

bool LeerLineaPar(FILE* archivo, std::string& linea) {
    return LeerLineaArchivo(archivo, linea) && linea.size() <= LARGO_MAXIMO;
}

}  // namespace

void CProtocoloEx::CmdExtraEPDTestEval() {
    const std::string nombre = Preguntar("EPD Filename: ");
    FILE* archivo = AbrirArchivoLectura(nombre);
    if (archivo == nullptr) {
        pConsola->Mostrar("I couldn't open the file %s!\n", nombre.c_str());
        return;
    }
    std::string primera, segunda;
    while (LeerLineaPar(archivo, primera) && LeerLineaPar(archivo, segunda)) {
        gPos.LeerFen(primera.c_str());
        pConsola->Mostrar("%s\n", primera.c_str());
        const long eval1 = CEval::Eval(gPos, -32767, 32767);
        gPos.LeerFen(segunda.c_str());
        pConsola->Mostrar("%s\n", segunda.c_str());
        const long eval2 = CEval::Eval(gPos, -32767, 32767);
        pConsola->Mostrar("Eval1: %ld - Eval2: %ld - %s\n", eval1, eval2,
                          eval1 == eval2 ? "GOOD" : "WRONG");
    }
    pConsola->Mostrar("\n");
    std::fclose(archivo);
}
