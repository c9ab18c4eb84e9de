// The UCI driver: handshake, options and the command table.
#include "frontend/ProtocoloUCI.h"

#include "board/Posicion.h"
#include "frontend/Config.h"
#include "frontend/ConsolaLog.h"
#include "frontend/Zelvar.h"
#include "search/Busqueda.h"

namespace {

// The text goes straight into the "default" field of a check option, where UCI expects exactly
// these lowercase words. Both are string literals, so the pointer stays valid for the caller's
// printf-style call.
const char* Booleano(bool valor) {
    return valor ? "true" : "false";
}

// Extensions and reductions are held in sixteenths of a ply and shown in
// hundredths.
int Centesimos(int16_t dieciseisavos) {
    // The product is computed as int, so no int16_t value overflows it. Division truncates toward
    // zero: 16 gives 100 (one ply), 12 gives 75, and 5 gives 31 rather than 31.25.
    return dieciseisavos * 100 / 16;
}

}  // namespace

// In a running search only the rows marked for it act; the rest are dropped.
const CComando<CProtocoloUCI> CProtocoloUCI::comandos[] = {
    {"xboard", &CProtocoloUCI::CmdXboard, EN_INACTIVO},
    {"quit", &CProtocoloUCI::CmdQuit, EN_TODOS},
};

// Constructing the driver sends the whole UCI identification, ending in "uciok", before Nucleo can
// start reading commands. The consola pointer must be valid, as it is used here without a check.
CProtocoloUCI::CProtocoloUCI(CConsola* consola) : CProtocolo(consola) {
    PrepararTablas();
    pConsola->EscribirLog("UCI support started\n");
    pConsola->EscribirLog(pConsola->EnConexionGUI() ? "Conected with pipe\n" : "Console Mode\n");
    MostrarOpcionesUCI();
    gPos.NuevaPartida();
}

CProtocoloUCI::~CProtocoloUCI() {
    if (pConsola != nullptr) pConsola->EscribirLog("UCI support closed\n");
}

void CProtocoloUCI::Nucleo() {
    BucleLectura();
}

// Defaults are read from the live settings at the time of the call, so a setting changed earlier
// is announced with its new value. The min and max figures are only text sent to the GUI; nothing
// here clamps a value to them.
void CProtocoloUCI::MostrarOpcionesUCI() {
    const CConsola& c = *pConsola;
    c.Mostrar("id name %s\n", CConfig::nombre.c_str());
    c.Mostrar("id author The Zelvar developers\n");
    c.Mostrar("option name Hash type spin default %u min 1 max 1024\n", CConfig::maxHash);
    c.Mostrar("option name Clear Hash type button\n");
    c.Mostrar("option name OwnBook type check default %s\n", Booleano(CConfig::usarLibro));
    c.Mostrar("option name NalimovPath type string default %s\n", CConfig::dirEGTB.c_str());
    // The cache size is held in bytes and shown in whole megabytes: 8388608 >> 20 prints 8.
    c.Mostrar("option name NalimovCache type spin default %u min 1 max 64\n",
              CConfig::maxTBCache >> 20);
    c.Mostrar("option name Ponder type check default %s\n", Booleano(busqueda.ponder));
    c.Mostrar("option name PlayFRC type check default %s\n", Booleano(CConfig::variante == 1));
    c.Mostrar("option name UseLazyEval type check default %s\n", Booleano(CConfig::usarLE));
    c.Mostrar("option name UseNullMove type check default %s\n", Booleano(CConfig::usarNullMove));
    c.Mostrar("option name EvaluationHash type spin default %u min 1 max 512\n", CConfig::maxEHash);
    c.Mostrar("option name PawnHash type spin default %u min 1 max 64\n", CConfig::maxPHash);
    c.Mostrar("option name QueenValue type spin default %d min -2000 max 2000\n",
              CConfig::valorDama);
    c.Mostrar("option name RookValue type spin default %d min -2000 max 2000\n",
              CConfig::valorTorre);
    c.Mostrar("option name BishopValue type spin default %d min -2000 max 2000\n",
              CConfig::valorAlfil);
    c.Mostrar("option name KnightValue type spin default %d min -2000 max 2000\n",
              CConfig::valorCaballo);
    c.Mostrar("option name PawnValue type spin default %d min -2000 max 2000\n",
              CConfig::valorPeon);
    // The limits of these options are in hundredths of a ply too: 600 is six plies, or 96 in the
    // stored sixteenths.
    c.Mostrar("option name NullMoveMin type spin default %d min 0 max 600\n",
              Centesimos(CConfig::nullRedMin));
    c.Mostrar("option name NullMoveMax type spin default %d min 0 max 600\n",
              Centesimos(CConfig::nullRedMax));
    c.Mostrar("option name AspirationWindow type spin default %d min 0 max 9000\n",
              CConfig::ventanaAsp);
    c.Mostrar("option name CheckExtension type spin default %d min 0 max 500\n",
              Centesimos(CConfig::extJaque));
    c.Mostrar("option name RecaptureExtension type spin default %d min 0 max 500\n",
              Centesimos(CConfig::extRecap));
    c.Mostrar("option name OneReplyCheckExtension type spin default %d min 0 max 500\n",
              Centesimos(CConfig::extRespUnica));
    c.Mostrar("option name MateThreatExtension type spin default %d min 0 max 500\n",
              Centesimos(CConfig::extAmenaza));
    c.Mostrar("option name PawnPushExtension type spin default %d min 0 max 500\n",
              Centesimos(CConfig::extAvancePeon));
    c.Mostrar("option name BookFile type string default %s\n", CConfig::nombreLibro.c_str());
    // The log object may be absent, so the pointer is tested before its flag is read; no log
    // counts as false.
    c.Mostrar("option name CreateLog type check default %s\n",
              Booleano(c.log != nullptr && c.log->activo));
    // This must stay the last line sent, since a GUI takes it as the end of the option list.
    c.Mostrar("uciok\n");
}

// The split words belong to this call: handlers borrow them, and the table is released at the end
// whether or not a command matched. A line without words gives a null first entry and is only
// logged.
void CProtocoloUCI::ProcesarEntrada(const char* linea) {
    char** palabras = pConsola->DividirCadena(linea);
    pConsola->EscribirLog("UCI Received: %s\n", linea);
    // Unknown commands, and commands that do not fit the search state, get no reply.
    if (palabras[0] != nullptr) {
        const CComando<CProtocoloUCI>* comando = BuscarComando(comandos, palabras[0]);
        // The row's states form a bit set tested against the current search state, so "quit"
        // passes in every state while "xboard" passes only when idle.
        if (comando != nullptr && (comando->estados & BitEstado(busqueda.estado)) != 0)
            (this->*comando->manejador)(palabras, linea);
    }
    pConsola->LimpiarTablaCadenas(palabras);
}

void CProtocoloUCI::CmdQuit(char** palabras, const char*) {
    // Releases the words before shutdown is requested, because the release in ProcesarEntrada
    // comes only after a handler returns.
    pConsola->LimpiarTablaCadenas(palabras);
    CerrarMotor(0);
}

// Control returns to ProcesarEntrada, which still uses pConsola to release the words, so this
// driver has to outlive the request.
void CProtocoloUCI::CmdXboard(char**, const char*) {
    PedirProtocolo(CConsola::PROTOCOLO_WB);
}
