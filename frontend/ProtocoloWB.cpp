// The WinBoard driver: construction, the command table and the game loop.
#include "frontend/ProtocoloWB.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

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
    {"protover", &CProtocoloWB::CmdProtover, EN_INACTIVO},
    {"new", &CProtocoloWB::CmdNew, EN_INACTIVO},
    {"force", &CProtocoloWB::CmdForce, EN_INACTIVO | EN_PENSANDO | EN_PONDER},
    {"variant", &CProtocoloWB::CmdVariant, EN_INACTIVO},
    {"setboard", &CProtocoloWB::CmdSetboard, EN_INACTIVO},
    {"perft", &CProtocoloWB::CmdPerft, EN_INACTIVO},
};

CProtocoloWB::CProtocoloWB(CConsola* consola) : CProtocolo(consola) {
    // Before anything slow: xboard waits for the features while this is pending.
    pConsola->Mostrar("feature done=0\n");
    CConfig::Leer();
    varianteInicial = CConfig::variante;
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

// A number argument as an int: out-of-range text saturates instead of overflowing,
// and text that is no number reads as 0.
static int ArgumentoEntero(const char* texto) {
    errno = 0;
    const long valor = std::strtol(texto, nullptr, 10);
    if (valor > INT_MAX) return INT_MAX;
    if (valor < INT_MIN) return INT_MIN;
    return static_cast<int>(valor);
}

void CProtocoloWB::CmdProtover(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    versionProtocolo = ArgumentoEntero(palabras[1]);
    if (versionProtocolo != 2) return;
    pConsola->Mostrar(
        "feature ping=1 setboard=1 usermove=1 draw=0 ics=1 name=1 sigint=0 sigterm=0 "
        "myname=\"%s\"",
        CConfig::nombre.c_str());
    pConsola->Mostrar(" variants=\"normal,fischerandom,nocastle\"");
    pConsola->Mostrar(" done=1\n");
}

// A new game resets the time control to its default and the variant to the one
// the engine started with (a Chess960 game must not leave the next normal game
// reading "e1g1" as a king step); pondering, the thinking output and the node
// limit stay.
void CProtocoloWB::CmdNew(char**, const char*) {
    CConfig::variante = varianteInicial;
    contadorAbandono = 0;
    partidaTerminada = false;
    modoForzado = false;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    colorMotor = 0;
    gPos.NuevaPartida();
}

// During a search also stops it: the move found so far is still played.
void CProtocoloWB::CmdForce(char**, const char*) {
    modoForzado = true;
    if (busqueda.estado % 2 != 0) busqueda.abortar = true;
}

void CProtocoloWB::CmdVariant(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    if (std::strcmp(palabras[1], "nocastle") == 0)
        CConfig::variante = 2;
    else if (std::strcmp(palabras[1], "fischerandom") == 0)
        CConfig::variante = 1;
}

// The position alone: GUIs send "level" or "st" before "setboard", so the time
// control is not reset here (reading a FEN keeps it).
void CProtocoloWB::CmdSetboard(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    std::string fen;
    for (int i = 1; palabras[i] != nullptr; i++) (fen += palabras[i]) += ' ';
    gPos.LeerFen(fen.c_str());
    modoForzado = true;
}

void CProtocoloWB::CmdPerft(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    busqueda.CalcularPerft(gPos, ArgumentoEntero(palabras[1]));
}
