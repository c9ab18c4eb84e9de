// The WinBoard (xboard) protocol driver, version 2 features. It conducts whole
// games itself: its loop thinks when the engine is to move, ponders on the
// opponent's time and analyses on request; the lines that arrive meanwhile reach
// ProcesarEntrada through the search's input poll.
#pragma once

#include <deque>
#include <string>

#include "board/Posicion.h"
#include "protocol/Protocolo.h"

class CProtocoloWB : public CProtocolo {
  public:
    explicit CProtocoloWB(CConsola* consola);
    ~CProtocoloWB() override;

    void ProcesarEntrada(const char* linea) override;
    void Nucleo() override;
    // The GUI is gone: no move, analysis or ponder search can be of use any more.
    void EntradaTerminada() override;

    int versionProtocolo = 1;
    int colorMotor = 0;  // 1 White, 0 Black
    int contadorAbandono = 0;
    bool modoForzado = false;
    bool partidaTerminada = false;
    char strMovDuranteBusqueda[256] = {};
    // The variant in force once the configuration file is read: each "new"
    // returns to it, since xboard names a variant only for games that have one.
    int varianteInicial = 0;

    // What a line does in one search state (a column of the command table).
    enum Accion : unsigned char {
        ACTUA,          // the handler runs now
        ERROR_LINEA,    // "Error (Unknown command): ..."
        DESCARTA,       // dropped without a word
        TRAS_BUSQUEDA,  // ends the search; carried out once it has returned
        TRAS_JUGADA,    // carried out once the search has returned, which goes on
    };

    struct CComandoWB {
        const char* palabra;
        void (CProtocoloWB::*manejador)(char** palabras, const char* linea);
        Accion inactivo, pensando, ponder, analisis;
    };

  private:
    // --- the game loop (ProtocoloWBNucleo.cpp)
    void Buscar();
    void JugadaMotor(CMove m);
    void FinPartidaTrasJugada();
    void AnunciarResultado();
    void FinPonder();
    bool EmpezarPonder();
    void EjecutarPendientes();
    void LeerYEjecutar();
    // Whether a ponder search is already on its way out: every later line then
    // waits its turn behind the one that ended it.
    bool PonderTerminando() const;
    // The answer to a line that cannot be carried out (unknown, or a number
    // argument that is none); the line is quoted as received.
    void LineaInutil(const char* linea);
    // A command's one number argument: false when it is missing (the line is
    // dropped) or is no number (the line gets the error line).
    bool ArgumentoEntero(char** palabras, const char* linea, int& valor);
    bool ArgumentoReal(char** palabras, const char* linea, double& valor);

    // --- set-up and flags (ProtocoloWB.cpp)
    void CmdUci(char** palabras, const char* linea);
    void CmdQuit(char** palabras, const char* linea);
    void CmdProtover(char** palabras, const char* linea);
    void CmdNada(char** palabras, const char* linea);
    void CmdVariant(char** palabras, const char* linea);
    void CmdHard(char** palabras, const char* linea);
    void CmdEasy(char** palabras, const char* linea);
    void CmdPost(char** palabras, const char* linea);
    void CmdNopost(char** palabras, const char* linea);
    void CmdClearh(char** palabras, const char* linea);
    void CmdEval(char** palabras, const char* linea);
    void CmdTbrep(char** palabras, const char* linea);
    void CmdBoard(char** palabras, const char* linea);
    void CmdPerft(char** palabras, const char* linea);
    void CmdPing(char** palabras, const char* linea);

    // --- game state and moves (ProtocoloWBPartida.cpp)
    void CmdNew(char** palabras, const char* linea);
    void CmdForce(char** palabras, const char* linea);
    void CmdGo(char** palabras, const char* linea);
    void CmdSetboard(char** palabras, const char* linea);
    void CmdUndo(char** palabras, const char* linea);
    void CmdRemove(char** palabras, const char* linea);
    void CmdWhite(char** palabras, const char* linea);
    void CmdBlack(char** palabras, const char* linea);
    void CmdResult(char** palabras, const char* linea);
    void CmdAnalyze(char** palabras, const char* linea);
    void CmdExit(char** palabras, const char* linea);
    void CmdMoverAhora(char** palabras, const char* linea);
    void CmdEstado(char** palabras, const char* linea);
    void CmdJugada(char** palabras, const char* linea);
    void JugadaOponente(const char* texto);
    void ChequeoPonder(const char* texto);
    void CambiarTurno(int turno);
    void Retroceder(int jugadas);
    void PosicionNueva();

    // --- clocks and limits (ProtocoloWBReloj.cpp)
    void CmdLevel(char** palabras, const char* linea);
    void CmdSt(char** palabras, const char* linea);
    void CmdSd(char** palabras, const char* linea);
    void CmdTime(char** palabras, const char* linea);
    void CmdOtim(char** palabras, const char* linea);

    static const CComandoWB comandos[];
    static const CComandoWB jugada;  // "usermove" and bare moves

    // Lines held back until the running search has returned, in arrival order.
    std::deque<std::string> pendientes;
    // Analysis mode ("analyze" until "exit"), and whether the position changed
    // since the last analysis search, which must then run again.
    bool modoAnalisis = false;
    bool analisisPendiente = false;
    // "force" or "result" arrived while thinking: the search's move is dropped.
    bool descartarJugada = false;
    // The expected reply in coordinates, noted when pondering starts.
    std::string textoPonder;
    // When the move that ended a ponder search arrived: the engine's clock runs
    // from then, not from when the search has unwound.
    uint32_t llegadaJugada = 0;
    bool hayLlegadaJugada = false;
};

// A number argument as xboard sends it: the whole word a decimal number with an
// optional sign, a whole one or one that may have a fraction ("0.5"). False,
// with `valor` unchanged, for any other word, an empty one or none (null). A
// whole number beyond an int saturates; a real beyond a double reads as an
// infinity, for the field it goes into to clamp.
bool ArgumentoEnteroWB(const char* texto, int& valor);
bool ArgumentoRealWB(const char* texto, double& valor);
// Whether words 1 to n of a command are there: a command without its arguments
// is dropped. The empty word a line ending in a blank gives is none.
bool TieneArgumentos(char** palabras, int n);
