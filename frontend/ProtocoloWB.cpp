// The WinBoard driver: construction, the command table and the game loop.
#include "frontend/ProtocoloWB.h"

#include "board/Posicion.h"
#include "frontend/Config.h"
#include "frontend/ConsolaLog.h"
#include "frontend/Zelvar.h"
#include "search/Busqueda.h"

// A row acts in the states it names. Elsewhere a line is answered with the
// error line while the engine is idle or thinking, and dropped while it
// ponders or analyses.
const CComando<CProtocoloWB> CProtocoloWB::comandos[] = {
    {"uci", &CProtocoloWB::CmdUci, EN_INACTIVO},
    {"quit", &CProtocoloWB::CmdQuit, EN_TODOS},
};

CProtocoloWB::CProtocoloWB(CConsola* consola) : CProtocolo(consola) {
    // Before anything slow: xboard waits for the features while this is pending.
    pConsola->Mostrar("feature done=0\n");
    CConfig::Leer();
    pConsola->log->Activar();
    CConfig::EscribirAvisos();  // the file's rejected lines, now that the log is open
    PrepararTablas();
    pConsola->EscribirLog("WB support started\n");
    pConsola->EscribirLog(pConsola->EnConexionGUI() ? "Conected with pipe\n" : "Console Mode\n");
    gPos.NuevaPartida();
}

CProtocoloWB::~CProtocoloWB() {
    if (pConsola != nullptr) pConsola->EscribirLog("WB support closed\n");
}

void CProtocoloWB::Nucleo() {
    // Thinking, pondering and analysing join this loop with the search.
    BucleLectura();
}

void CProtocoloWB::ProcesarEntrada(const char* linea) {
    char** palabras = pConsola->DividirCadena(linea);
    pConsola->EscribirLog("WB Received: %s\n", linea);
    if (palabras[0] != nullptr) {
        const unsigned estado = BitEstado(busqueda.estado);
        const CComando<CProtocoloWB>* comando = BuscarComando(comandos, palabras[0]);
        if (comando != nullptr && (comando->estados & estado) != 0)
            (this->*comando->manejador)(palabras, linea);
        else if ((estado & (EN_INACTIVO | EN_PENSANDO)) != 0)
            pConsola->Mostrar("Error (Unknown command): %s\n", linea);
    }
    pConsola->LimpiarTablaCadenas(palabras);
}

void CProtocoloWB::CmdQuit(char** palabras, const char*) {
    pConsola->LimpiarTablaCadenas(palabras);
    CerrarMotor(0);
}

void CProtocoloWB::CmdUci(char**, const char*) {
    PedirProtocolo(CConsola::PROTOCOLO_UCI);
}
