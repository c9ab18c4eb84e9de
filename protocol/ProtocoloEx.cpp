// The parts every driver shares, and console mode.
#include "protocol/ProtocoloEx.h"

#include <cstdio>

#include "base/Config.h"
#include "eval/EHash.h"
#include "eval/PHash.h"
#include "protocol/ProtocoloExEpd.h"
#include "search/Hash.h"
#include "tablebases/Nalimov.h"

void CProtocolo::BucleLectura() {
    std::string linea;
    // The flag is looked at only between lines, so a command that asks for another protocol still
    // finishes its own line first.
    while (!salir) {
        // Relies on CerrarMotor not returning; otherwise the line below would execute without
        // fresh input.
        if (!pConsola->LeerEntrada(linea)) CerrarMotor(0);
        ProcesarEntrada(linea.c_str());
    }
}

// Sizes and path come from CConfig, so a driver that reads the configuration file must do so
// before calling this.
void CProtocolo::PrepararTablas() {
    // Each allocation ends the engine itself when the memory cannot be had.
    tablaHash.Alojar();
    tablaEHash.Alojar();
    tablaPHash.Alojar();
    tablasFinales.Iniciar(CConfig::dirEGTB, CConfig::maxTBCache);
}

// Every row allows all states, which is why ProcesarEntrada below does not test them.
const CComando<CProtocoloEx> CProtocoloEx::comandos[] = {
    {"quit", &CProtocoloEx::CmdQuit, EN_TODOS},
    {"xboard", &CProtocoloEx::CmdXboard, EN_TODOS},
    {"uci", &CProtocoloEx::CmdUci, EN_TODOS},
    {"evaltest", &CProtocoloEx::CmdEvalTest, EN_TODOS},
    {"epdtest", &CProtocoloEx::CmdEpdTest, EN_TODOS},
};

CProtocoloEx::CProtocoloEx(CConsola* consola) : CProtocolo(consola) {
    PrepararTablas();
    // Output to a pipe is normally held until a buffer fills; unbuffered, each reply leaves at
    // once.
    setbuf(stdout, nullptr);
    setvbuf(stdout, nullptr, _IONBF, 0);
    if (pConsola->EnConexionGUI()) {
        setbuf(stdin, nullptr);
        setvbuf(stdin, nullptr, _IONBF, 0);
    }
    fflush(nullptr);
    pConsola->EscribirLog("Extra support started\n");
    pConsola->EscribirLog(pConsola->EnConexionGUI() ? "Conected with pipe\n" : "Console Mode\n");
}

CProtocoloEx::~CProtocoloEx() {
    // The base destructor, which sets pConsola to null, runs after this body, so the console is
    // still reachable here.
    if (pConsola != nullptr) pConsola->EscribirLog("Extra support closed\n");
}

void CProtocoloEx::Nucleo() {
    BucleLectura();
}

void CProtocoloEx::ProcesarEntrada(const char* linea) {
    // This word table must be released on every way out: below for ordinary commands, in CmdQuit
    // for the one that does not come back.
    char** palabras = pConsola->DividirCadena(linea);
    pConsola->EscribirLog("Extra Received: %s\n", linea);
    // Console mode answers nothing it does not know, nor lines without words.
    if (palabras[0] != nullptr) {
        if (const CComando<CProtocoloEx>* comando = BuscarComando(comandos, palabras[0]))
            (this->*comando->manejador)(palabras, linea);
    }
    pConsola->LimpiarTablaCadenas(palabras);
}

void CProtocoloEx::CmdQuit(char** palabras, const char*) {
    pConsola->LimpiarTablaCadenas(palabras);
    CerrarMotor(0);
}

void CProtocoloEx::CmdXboard(char**, const char*) {
    PedirProtocolo(CConsola::PROTOCOLO_WB);
}

void CProtocoloEx::CmdUci(char**, const char*) {
    PedirProtocolo(CConsola::PROTOCOLO_UCI);
}

void CProtocoloEx::CmdEvalTest(char**, const char*) {
    // One flag covers both suites, so neither can start inside the other's search.
    if (pruebaEnCurso) return;
    pruebaEnCurso = true;
    CmdExtraEPDTestEval();
    pruebaEnCurso = false;
    // Drops whatever position the suite left in gPos.
    gPos.NuevaPartida();
}

void CProtocoloEx::CmdEpdTest(char**, const char*) {
    if (pruebaEnCurso) return;
    pruebaEnCurso = true;
    CmdExtraEPDTest();
    pruebaEnCurso = false;
    gPos.NuevaPartida();
}

std::string CProtocoloEx::Preguntar(const char* pregunta) {
    pConsola->Mostrar("%s", pregunta);
    std::string respuesta;
    if (!pConsola->LeerEntrada(respuesta)) CerrarMotor(0);
    // Without this the line end would become part of the answer, such as a file name.
    QuitarFinesDeLinea(respuesta);
    return respuesta;
}
