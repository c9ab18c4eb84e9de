// The UCI driver: handshake, the command table and the commands without words.
#include "protocol/ProtocoloUCI.h"

#include <algorithm>
#include <cstring>

#include "base/Config.h"
#include "protocol/ConfigOpciones.h"
#include "search/Busqueda.h"

// In a running search (and while "bestmove" waits for "stop" or "ponderhit")
// only the rows marked for it act; the rest are dropped. Unknown words get no
// reply in any state.
const CComando<CProtocoloUCI> CProtocoloUCI::comandos[] = {
    {"uci", &CProtocoloUCI::CmdUci, EN_INACTIVO},
    {"isready", &CProtocoloUCI::CmdIsready, EN_TODOS},
    {"ucinewgame", &CProtocoloUCI::CmdUcinewgame, EN_INACTIVO},
    {"setoption", &CProtocoloUCI::cmdSetOption, EN_INACTIVO},
    {"position", &CProtocoloUCI::cmdPosition, EN_INACTIVO},
    {"go", &CProtocoloUCI::cmdGo, EN_INACTIVO},
    {"stop", &CProtocoloUCI::CmdStop, EN_BUSQUEDA},
    {"ponderhit", &CProtocoloUCI::CmdPonderhit, EN_PONDER},
    {"quit", &CProtocoloUCI::CmdQuit, EN_TODOS},
    {"xboard", &CProtocoloUCI::CmdXboard, EN_INACTIVO},
};

CProtocoloUCI::CProtocoloUCI(CConsola* consola) : CProtocolo(consola) {
    PrepararTablas();
    CConfig::enroqueReyTomaTorre = true;
    pConsola->EscribirLog("UCI support started\n");
    pConsola->EscribirLog(pConsola->EnConexionGUI() ? "Conected with pipe\n" : "Console Mode\n");
    MostrarOpcionesUCI();
    gPos.NuevaPartida();
}

CProtocoloUCI::~CProtocoloUCI() {
    CConfig::enroqueReyTomaTorre = false;
    if (pConsola != nullptr) pConsola->EscribirLog("UCI support closed\n");
}

void CProtocoloUCI::Nucleo() {
    BucleLectura();
}

void CProtocoloUCI::MostrarOpcionesUCI() {
    const CConsola& c = *pConsola;
    c.Mostrar("id name %s\n", CConfig::nombre.c_str());
    c.Mostrar("id author The Zelvar developers\n");
    for (const COpcionUCI& opcion : COpcionesUCI())
        c.Mostrar("%s", COpcionesUCI::Linea(opcion).c_str());
    c.Mostrar("uciok\n");
}

void CProtocoloUCI::ProcesarEntrada(const char* linea) {
    char** palabras = pConsola->DividirCadena(linea);
    pConsola->EscribirLog("UCI Received: %s\n", linea);
    if (palabras[0] != nullptr) {
        const CComando<CProtocoloUCI>* comando = BuscarComando(comandos, palabras[0]);
        if (comando != nullptr && (comando->estados & BitEstado(busqueda.estado)) != 0)
            (this->*comando->manejador)(palabras, linea);
    }
    pConsola->LimpiarTablaCadenas(palabras);
}

void CProtocoloUCI::EntradaTerminada() {
    if (busqueda.estado % 2 != 0) CmdStop(nullptr, nullptr);
}

std::string CProtocoloUCI::TextoRespuesta(CMove m) {
    return m == NO_MOV ? "0000" : gPos.Mov2Coord(m);
}

// A GUI that repeats the handshake waits for "uciok" again.
void CProtocoloUCI::CmdUci(char**, const char*) {
    MostrarOpcionesUCI();
}

void CProtocoloUCI::CmdIsready(char**, const char*) {
    pConsola->Mostrar("readyok\n");
}

void CProtocoloUCI::CmdUcinewgame(char**, const char*) {
    gPos.NuevaPartida();
    pConsola->EscribirLog("New game ready\n");
}

void CProtocoloUCI::CmdStop(char**, const char*) {
    busqueda.estado = CBusqueda::ESTADO_INACTIVO;
    busqueda.abortar = true;
    pConsola->EscribirLog("Search stopped\n");
}

// The search goes on as a normal one, its budget counted from the "go".
void CProtocoloUCI::CmdPonderhit(char**, const char*) {
    busqueda.estado = CBusqueda::ESTADO_PENSANDO;
    pConsola->EscribirLog("Search mode switched to normal\n");
}

void CProtocoloUCI::CmdQuit(char** palabras, const char*) {
    pConsola->LimpiarTablaCadenas(palabras);
    CerrarMotor(0);
}

void CProtocoloUCI::CmdXboard(char**, const char*) {
    PedirProtocolo(CConsola::PROTOCOLO_WB);
}

void CProtocoloUCI::cmdSetOption(char** palabras, const char*) {
    for (const std::string& aviso : FijarOpcion(palabras))
        pConsola->Mostrar("info string %s\n", aviso.c_str());
}

namespace {

// The words from `p` up to the end (or up to "value" when `hastaValue`), joined
// with single blanks; the empty word of a line that ends in a blank is no part
// of them.
std::string Unir(char**& p, bool hastaValue) {
    std::string texto;
    for (; *p != nullptr && !(hastaValue && std::strcmp(*p, "value") == 0); ++p) {
        if (**p == '\0') continue;
        if (!texto.empty()) texto += ' ';
        texto += *p;
    }
    return texto;
}

}  // namespace

// "setoption name <name> [value <value>]": a name may have several words ("Clear
// Hash"); a string value is all the words after "value" ("<empty>" for none),
// any other value the first of them. A line that cannot be carried out changes
// nothing and says why, naming the option: a GUI shows the words to its user.
std::vector<std::string> CProtocoloUCI::FijarOpcion(char** palabras) {
    if (palabras[1] == nullptr || std::strcmp(palabras[1], "name") != 0)
        return {"setoption needs: name <option> [value <value>]"};
    char** p = palabras + 2;
    const std::string nombre = Unir(p, true);
    if (nombre.empty()) return {"setoption names no option"};
    const COpcionUCI* opcion = COpcionesUCI::Buscar(nombre);
    if (opcion == nullptr) return {"no option named " + nombre};
    if (opcion->tipo == TipoOpcion::BUTTON) {
        const std::string motivo = COpcionesUCI::Aplicar(*opcion, "");
        if (motivo.empty()) return {};
        return {motivo};
    }
    std::string valor;
    if (*p != nullptr) valor = Unir(++p, false);
    // UCI interfaces send an empty string as "<empty>".
    if (opcion->tipo == TipoOpcion::STRING && valor == "<empty>") valor.clear();
    if (opcion->tipo != TipoOpcion::STRING) {
        if (valor.empty()) return {std::string(opcion->nombre) + ": no value given"};
        valor.resize(std::min(valor.find(' '), valor.size()));
    }
    const std::string motivo = COpcionesUCI::Aplicar(*opcion, valor);
    if (!motivo.empty()) return {std::string(opcion->nombre) + ": " + motivo + ", not changed"};
    std::vector<std::string> avisos;
    if (opcion->notas != nullptr)
        for (const std::string& nota : opcion->notas(valor))
            avisos.push_back(std::string(opcion->nombre) + ": " + nota);
    return avisos;
}

void CProtocoloUCI::cmdPosition(char** palabras, const char*) {
    FijarPosicion(palabras);
}
