// "evaltest": pairs of lines, each a position and its colour-mirrored twin, for
// which the static evaluation must give the same score to the side to move.
#include <cstdio>
#include <string>

#include "base/Config.h"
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
    // A line that gives no position is named by its place in the file, and its
    // pair is not compared: an empty board would score alike on both sides.
    std::string primera, segunda;
    long long numeroLinea = 0;
    auto evaluar = [&](const std::string& linea, long& eval) {
        numeroLinea++;
        const bool leida = gPos.LeerFen(linea.c_str());
        pConsola->Mostrar("%s\n", linea.c_str());
        if (leida) {
            eval = CEval::Eval(gPos, -32767, 32767);
        } else {
            pConsola->Mostrar("Line %lld of %s gives no position: pair skipped\n", numeroLinea,
                              nombre.c_str());
        }
        return leida;
    };
    while (LeerLineaPar(archivo, primera) && LeerLineaPar(archivo, segunda)) {
        if (numeroLinea == 0) CConfig::QuitarMarcaOrden(primera);
        long eval1 = 0, eval2 = 0;
        const bool leida1 = evaluar(primera, eval1);
        if (!evaluar(segunda, eval2) || !leida1) continue;
        pConsola->Mostrar("Eval1: %ld - Eval2: %ld - %s\n", eval1, eval2,
                          eval1 == eval2 ? "GOOD" : "WRONG");
    }
    pConsola->Mostrar("\n");
    std::fclose(archivo);
}
