// The WinBoard driver's game state: new games and set-ups, whose side the
// engine plays, the opponent's moves, takebacks, results and analysis mode.
#include <string>

#include "base/Config.h"
#include "board/Posicion.h"
#include "protocol/ProtocoloWB.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"

// Every change of the game position other than the engine's own move: the
// expected reply belongs to another position now, and an analysis starts again.
void CProtocoloWB::PosicionNueva() {
    busqueda.movPonder = NO_MOV;
    if (modoAnalisis) analisisPendiente = true;
}

// A new game resets the time control to its default and the variant to the one
// the engine started with (a Chess960 game must not leave the next normal game
// reading "e1g1" as a king step); pondering, the thinking output and the node
// limit stay. In analysis mode the engine goes on analysing.
void CProtocoloWB::CmdNew(char**, const char*) {
    CConfig::variante = varianteInicial;
    contadorAbandono = 0;
    partidaTerminada = false;
    modoForzado = false;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    colorMotor = 0;
    gPos.NuevaPartida();
    PosicionNueva();
}

// While thinking the search stops and its move is dropped: in force mode the
// engine makes no move of its own. While pondering the ponder search ends.
void CProtocoloWB::CmdForce(char**, const char*) {
    modoForzado = true;
    if (busqueda.estado == CBusqueda::ESTADO_PENSANDO) descartarJugada = true;
    if (busqueda.estado % 2 != 0) busqueda.abortar = true;
}

void CProtocoloWB::CmdGo(char**, const char*) {
    modoForzado = false;
    colorMotor = gPos.turno;
}

// The position alone: GUIs send "level" or "st" before "setboard", so the time
// control is not reset here (reading a FEN keeps it). A set-up starts a game
// line of its own: a game that ended before it, by a result or a resignation,
// no longer keeps the engine from playing.
void CProtocoloWB::CmdSetboard(char** palabras, const char*) {
    if (palabras[1] == nullptr) return;
    std::string fen;
    for (int i = 1; palabras[i] != nullptr; i++) (fen += palabras[i]) += ' ';
    gPos.LeerFen(fen.c_str());
    modoForzado = true;
    partidaTerminada = false;
    contadorAbandono = 0;
    PosicionNueva();
}

// A takeback reopens a finished game: the engine plays on from there instead
// of claiming the old result again.
void CProtocoloWB::Retroceder(int jugadas) {
    bool retrocedio = false;
    for (int i = 0; i < jugadas && gPos.numHistoria > gPos.inicioHistoria; i++) {
        gPos.Deshacer();
        retrocedio = true;
    }
    if (!retrocedio) return;
    partidaTerminada = false;
    busqueda.resultado = CBusqueda::RESULTADO_NINGUNO;
    PosicionNueva();
}

void CProtocoloWB::CmdUndo(char**, const char*) {
    Retroceder(1);
}

void CProtocoloWB::CmdRemove(char**, const char*) {
    Retroceder(2);
}

// The side to move as "white" and "black" set it. A real change also changes
// the key's side part and ends an en-passant right, so that repetitions and the
// hash tables see the position as it is. The moves before it were made with the
// other side to move and cannot be taken back from here: the game line starts
// again, as at a set-up. A side cannot be given the move while it attacks the
// other king: the search would take the king.
void CProtocoloWB::CambiarTurno(int turno) {
    if (gPos.turno == turno) return;
    if (turno ? gPos.EsAtacado(gPos.reyN, 1) : gPos.EsAtacado(gPos.reyB, 0)) {
        pConsola->EscribirLog("Side to move not changed: the other king is attacked\n");
        return;
    }
    gPos.turno = turno;
    gPos.alPaso = SIN_AL_PASO;
    gPos.clave = gPos.ComputarHash();
    gPos.inicioHistoria = gPos.numHistoria;
    gPos.historiaJugadas[gPos.numHistoria].clave = gPos.clave;
    PosicionNueva();
}

void CProtocoloWB::CmdWhite(char**, const char*) {
    colorMotor = 0;
    CambiarTurno(1);
}

void CProtocoloWB::CmdBlack(char**, const char*) {
    colorMotor = 1;
    CambiarTurno(0);
}

// While thinking the search stops and nothing is played.
void CProtocoloWB::CmdResult(char**, const char*) {
    partidaTerminada = true;
    if (busqueda.estado == CBusqueda::ESTADO_PENSANDO) {
        descartarJugada = true;
        busqueda.abortar = true;
    }
}

// Analysis also of a finished game; it lasts until "exit".
void CProtocoloWB::CmdAnalyze(char**, const char*) {
    modoAnalisis = true;
    analisisPendiente = true;
    modoForzado = false;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
}

// xboard enters analysis from force mode and expects it back: leaving never
// makes the engine play.
void CProtocoloWB::CmdExit(char**, const char* linea) {
    if (!modoAnalisis) {
        LineaInutil(linea);
        return;
    }
    if (busqueda.estado == CBusqueda::ESTADO_ANALISIS) busqueda.abortar = true;
    modoAnalisis = false;
    analisisPendiente = false;
    modoForzado = true;
}

// "usermove M" or a bare move; "usermove" alone is the illegal move "usermove".
void CProtocoloWB::CmdJugada(char** palabras, const char*) {
    const char* texto = palabras[1] != nullptr ? palabras[1] : palabras[0];
    if (busqueda.estado == CBusqueda::ESTADO_PONDER)
        ChequeoPonder(texto);
    else
        JugadaOponente(texto);
}

// Made when legal in the game position, however long the game.
void CProtocoloWB::JugadaOponente(const char* texto) {
    const CMove m = gPos.Coord2Mov(texto);
    if (!gPos.MovValidoLento(m)) {
        pConsola->Mostrar("Illegal move: %s\n", texto);
        return;
    }
    gPos.HacerSitioJugada();
    gPos.Hacer(&m, 0);
    PosicionNueva();
}

// The opponent's move while pondering: the expected reply turns the ponder
// search into the engine's own search, which keeps its start time; any other
// ends it, to be made once the predicted move is taken back.
void CProtocoloWB::ChequeoPonder(const char* texto) {
    std::snprintf(strMovDuranteBusqueda, sizeof strMovDuranteBusqueda, "%s", texto);
    if (textoPonder != texto) {
        busqueda.abortar = true;
        llegadaJugada = CTiempo::Tiempo();
        hayLlegadaJugada = true;
        return;
    }
    pConsola->EscribirLog("Search mode switched to normal\n");
    controlTiempo.tiempoAsignado = controlTiempo.AsignarTiempo();
    pConsola->EscribirLog("Left time: %u Thinking time: %u\n", controlTiempo.tiempoRestante,
                          controlTiempo.tiempoAsignado);
    busqueda.estado = CBusqueda::ESTADO_PENSANDO;
    strMovDuranteBusqueda[0] = '\0';
}
