// The WinBoard driver: construction, the command table, what a line does in
// each search state, and the commands that only set a flag or print.
#include "protocol/ProtocoloWB.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "base/Config.h"
#include "base/ConsolaLog.h"
#include "board/Posicion.h"
#include "eval/EHash.h"
#include "eval/Evaluacion.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"
#include "tablebases/NalimovSondeo.h"

using A = CProtocoloWB;

// One row a command, with what it does while the engine is idle, thinking on
// its move, pondering and analysing. A line that would act when idle is not lost
// while pondering: it ends the ponder search and is carried out afterwards. The
// clocks and the flags xboard sends while the engine is on move act at once.
const CProtocoloWB::CComandoWB CProtocoloWB::comandos[] = {
    // word        handler                idle       thinking       pondering        analysing
    {"uci", &A::CmdUci, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"quit", &A::CmdQuit, A::ACTUA, A::ACTUA, A::ACTUA, A::ACTUA},
    {"protover", &A::CmdProtover, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"accepted", &A::CmdNada, A::ACTUA, A::ERROR_LINEA, A::DESCARTA, A::DESCARTA},
    {"rejected", &A::CmdNada, A::ACTUA, A::ERROR_LINEA, A::DESCARTA, A::DESCARTA},
    {"random", &A::CmdNada, A::ACTUA, A::ERROR_LINEA, A::DESCARTA, A::DESCARTA},
    // Announced in the features or sent to every engine; nothing to do.
    {"name", &A::CmdNada, A::ACTUA, A::ACTUA, A::ACTUA, A::ACTUA},
    {"ics", &A::CmdNada, A::ACTUA, A::ACTUA, A::ACTUA, A::ACTUA},
    {"computer", &A::CmdNada, A::ACTUA, A::ACTUA, A::ACTUA, A::ACTUA},
    {"rating", &A::CmdNada, A::ACTUA, A::ACTUA, A::ACTUA, A::ACTUA},
    {"eval", &A::CmdEval, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"tbrep", &A::CmdTbrep, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"clearh", &A::CmdClearh, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"time", &A::CmdTime, A::ACTUA, A::ACTUA, A::ACTUA, A::DESCARTA},
    {"otim", &A::CmdOtim, A::ACTUA, A::ACTUA, A::ACTUA, A::DESCARTA},
    {"variant", &A::CmdVariant, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"level", &A::CmdLevel, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"st", &A::CmdSt, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"sd", &A::CmdSd, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"setboard", &A::CmdSetboard, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::TRAS_BUSQUEDA},
    {"hard", &A::CmdHard, A::ACTUA, A::ACTUA, A::ACTUA, A::DESCARTA},
    {"easy", &A::CmdEasy, A::ACTUA, A::ACTUA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"post", &A::CmdPost, A::ACTUA, A::ACTUA, A::ACTUA, A::DESCARTA},
    {"nopost", &A::CmdNopost, A::ACTUA, A::ACTUA, A::ACTUA, A::DESCARTA},
    {"undo", &A::CmdUndo, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::TRAS_BUSQUEDA},
    {"remove", &A::CmdRemove, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"white", &A::CmdWhite, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"black", &A::CmdBlack, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"board", &A::CmdBoard, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"go", &A::CmdGo, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"analyze", &A::CmdAnalyze, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"result", &A::CmdResult, A::ACTUA, A::ACTUA, A::TRAS_BUSQUEDA, A::DESCARTA},
    {"new", &A::CmdNew, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::TRAS_BUSQUEDA},
    {"force", &A::CmdForce, A::ACTUA, A::ACTUA, A::ACTUA, A::DESCARTA},
    // A pong while thinking would tell xboard the move is in: it follows the move.
    {"ping", &A::CmdPing, A::ACTUA, A::TRAS_JUGADA, A::ACTUA, A::ACTUA},
    {"?", &A::CmdMoverAhora, A::ERROR_LINEA, A::ACTUA, A::DESCARTA, A::DESCARTA},
    {".", &A::CmdEstado, A::ACTUA, A::ACTUA, A::DESCARTA, A::ACTUA},
    {"exit", &A::CmdExit, A::ACTUA, A::ERROR_LINEA, A::DESCARTA, A::ACTUA},
    {"usermove", &A::CmdJugada, A::ACTUA, A::ERROR_LINEA, A::ACTUA, A::TRAS_BUSQUEDA},
    {"perft", &A::CmdPerft, A::ACTUA, A::ERROR_LINEA, A::TRAS_BUSQUEDA, A::DESCARTA},
};

// A first word that reads as a move in coordinates.
const CProtocoloWB::CComandoWB CProtocoloWB::jugada = {
    "", &A::CmdJugada, A::ACTUA, A::ERROR_LINEA, A::ACTUA, A::TRAS_BUSQUEDA};

namespace {

// Any other word.
const CProtocoloWB::CComandoWB desconocido = {
    "", nullptr, A::ERROR_LINEA, A::ERROR_LINEA, A::DESCARTA, A::DESCARTA};

CProtocoloWB::Accion AccionEnEstado(const CProtocoloWB::CComandoWB& c, int estado) {
    switch (estado) {
        case CBusqueda::ESTADO_PENSANDO:
            return c.pensando;
        case CBusqueda::ESTADO_PONDER:
            return c.ponder;
        case CBusqueda::ESTADO_ANALISIS:
            return c.analisis;
        default:
            return estado % 2 == 0 ? c.inactivo : c.pensando;
    }
}

// Past the digits at `p`, and with `fraccion` past a point and more digits;
// null when there is not one digit.
const char* SaltarDecimal(const char* p, bool fraccion) {
    const char* inicio = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    size_t digitos = static_cast<size_t>(p - inicio);
    if (fraccion && *p == '.') {
        const char* decimales = ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
        digitos += static_cast<size_t>(p - decimales);
    }
    return digitos > 0 ? p : nullptr;
}

// The whole word a number; an exponent, "inf" or "nan" is none (xboard sends
// none of them).
bool EsNumeroWB(const char* texto, bool fraccion) {
    if (texto == nullptr) return false;
    const char* p = texto + (*texto == '+' || *texto == '-');
    p = SaltarDecimal(p, fraccion);
    return p != nullptr && *p == '\0';
}

}  // namespace

bool ArgumentoEnteroWB(const char* texto, int& valor) {
    if (!EsNumeroWB(texto, false)) return false;
    // strtoll saturates at its own bounds, then the int's.
    valor =
        static_cast<int>(std::clamp<long long>(std::strtoll(texto, nullptr, 10), INT_MIN, INT_MAX));
    return true;
}

bool ArgumentoRealWB(const char* texto, double& valor) {
    if (!EsNumeroWB(texto, true)) return false;
    valor = std::strtod(texto, nullptr);
    return true;
}

bool TieneArgumentos(char** palabras, int n) {
    for (int i = 1; i <= n; ++i)
        if (palabras[i] == nullptr || palabras[i][0] == '\0') return false;
    return true;
}

CProtocoloWB::CProtocoloWB(CConsola* consola) : CProtocolo(consola) {
    // Before anything slow: xboard waits for the features while this is pending.
    pConsola->Mostrar("feature done=0\n");
    CConfig::Leer(ArchivosTbDanados);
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

void CProtocoloWB::ProcesarEntrada(const char* linea) {
    pConsola->EscribirLog("WB Received: %s\n", linea);
    char** palabras = pConsola->DividirCadena(linea);
    if (palabras[0] == nullptr) {
        pConsola->LimpiarTablaCadenas(palabras);
        return;
    }
    const CComandoWB* c = nullptr;
    for (const CComandoWB& fila : comandos)
        if (std::strcmp(fila.palabra, palabras[0]) == 0) c = &fila;
    if (c == nullptr) c = gPos.EsMovCoord(palabras[0]) ? &jugada : &desconocido;

    const int estado = busqueda.estado;
    Accion accion = AccionEnEstado(*c, estado);
    // Once a ponder or analysis search is ending, every line but "quit" that
    // does something waits behind the one that ended it, so that all are carried
    // out in arrival order.
    const bool terminando =
        (estado == CBusqueda::ESTADO_PONDER && PonderTerminando()) ||
        (estado == CBusqueda::ESTADO_ANALISIS && (busqueda.abortar || !pendientes.empty()));
    if (terminando && accion != DESCARTA && c->manejador != &A::CmdQuit) accion = TRAS_JUGADA;

    switch (accion) {
        case ACTUA:
            (this->*c->manejador)(palabras, linea);
            break;
        case ERROR_LINEA:
            LineaInutil(linea);
            break;
        case DESCARTA:
            break;
        case TRAS_BUSQUEDA:
            busqueda.abortar = true;
            pendientes.emplace_back(linea);
            break;
        case TRAS_JUGADA:
            pendientes.emplace_back(linea);
            break;
    }
    pConsola->LimpiarTablaCadenas(palabras);
}

void CProtocoloWB::LineaInutil(const char* linea) {
    pConsola->Mostrar("Error (Unknown command): %s\n", linea);
}

bool CProtocoloWB::ArgumentoEntero(char** palabras, const char* linea, int& valor) {
    if (!TieneArgumentos(palabras, 1)) return false;
    if (ArgumentoEnteroWB(palabras[1], valor)) return true;
    LineaInutil(linea);
    return false;
}

bool CProtocoloWB::ArgumentoReal(char** palabras, const char* linea, double& valor) {
    if (!TieneArgumentos(palabras, 1)) return false;
    if (ArgumentoRealWB(palabras[1], valor)) return true;
    LineaInutil(linea);
    return false;
}

bool CProtocoloWB::PonderTerminando() const {
    return busqueda.abortar || !pendientes.empty() || strMovDuranteBusqueda[0] != '\0';
}

void CProtocoloWB::EntradaTerminada() {
    CerrarMotor(0);
}

void CProtocoloWB::CmdQuit(char** palabras, const char*) {
    pConsola->LimpiarTablaCadenas(palabras);
    CerrarMotor(0);
}

void CProtocoloWB::CmdUci(char**, const char*) {
    PedirProtocolo(CConsola::PROTOCOLO_UCI);
}

void CProtocoloWB::CmdProtover(char** palabras, const char* linea) {
    if (!ArgumentoEntero(palabras, linea, versionProtocolo)) return;
    if (versionProtocolo != 2) return;
    pConsola->Mostrar(
        "feature ping=1 setboard=1 usermove=1 draw=0 ics=1 name=1 sigint=0 sigterm=0 "
        "myname=\"%s\"",
        CConfig::nombre.c_str());
    pConsola->Mostrar(" variants=\"normal,fischerandom,nocastle\"");
    pConsola->Mostrar(" done=1\n");
}

void CProtocoloWB::CmdNada(char**, const char*) {}

void CProtocoloWB::CmdVariant(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    if (std::strcmp(palabras[1], "nocastle") == 0) {
        // xboard sends the variant after "new": the rights the new game gave go.
        CConfig::variante = 2;
        gPos.QuitarEnroques();
    } else if (std::strcmp(palabras[1], "fischerandom") == 0)
        CConfig::variante = 1;
}

void CProtocoloWB::CmdHard(char**, const char*) {
    busqueda.ponder = true;
}

void CProtocoloWB::CmdEasy(char**, const char*) {
    busqueda.ponder = false;
}

void CProtocoloWB::CmdPost(char**, const char*) {
    busqueda.mostrarPensamiento = true;
}

void CProtocoloWB::CmdNopost(char**, const char*) {
    busqueda.mostrarPensamiento = false;
}

void CProtocoloWB::CmdClearh(char**, const char*) {
    tablaHash.Limpiar();
    tablaEHash.Limpiar();
}

// The static score for the side to move.
void CProtocoloWB::CmdEval(char**, const char*) {
    pConsola->Mostrar("Eval: %d\n", CEval::Eval(gPos, -CBusqueda::INFINITO, CBusqueda::INFINITO));
}

void CProtocoloWB::CmdTbrep(char**, const char*) {
    tablasFinales.Reporte(gPos);
}

void CProtocoloWB::CmdBoard(char**, const char*) {
    gPos.MostrarTablero();
}

void CProtocoloWB::CmdPerft(char** palabras, const char* linea) {
    int profundidad = 0;
    if (!ArgumentoEntero(palabras, linea, profundidad)) return;
    busqueda.CalcularPerft(gPos, profundidad);
}

void CProtocoloWB::CmdPing(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    pConsola->Mostrar("pong %s\n", palabras[1]);
}

// While thinking: the search ends and its best move is played at once.
void CProtocoloWB::CmdMoverAhora(char**, const char*) {
    busqueda.abortar = true;
}

// The search's progress on request. xboard's periodic "." may still come just
// after "exit", so while idle it gets no answer; in analysis mode it reports the
// last analysis, which is of the position as it stands: a new position is
// analysed before the next line is read.
void CProtocoloWB::CmdEstado(char**, const char*) {
    if (busqueda.estado % 2 == 0 && !modoAnalisis) return;
    busqueda.MostrarInfoStat01();
}
