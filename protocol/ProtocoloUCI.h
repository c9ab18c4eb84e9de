// The Universal Chess Interface driver.
#pragma once

#include <string>
#include <vector>

#include "board/Posicion.h"
#include "protocol/Protocolo.h"

class CProtocoloUCI : public CProtocolo {
  public:
    explicit CProtocoloUCI(CConsola* consola);
    ~CProtocoloUCI() override;

    void ProcesarEntrada(const char* linea) override;
    void Nucleo() override;
    // Taken as "stop": the answer is printed, then the loop ends the engine.
    void EntradaTerminada() override;

    // The identification, the option list with the settings in force as
    // defaults, and "uciok".
    void MostrarOpcionesUCI();

    // The commands that take words after their first. Each runs only while idle.
    void cmdPosition(char** palabras, const char* linea);
    // Searches and answers "bestmove"; after "infinite" or "ponder" the answer
    // waits for "stop" or "ponderhit".
    void cmdGo(char** palabras, const char* linea);
    void cmdSetOption(char** palabras, const char* linea);

    // What the commands above do before any answer, driver-free so that the
    // tests can call them: set up gPos from a "position" line; set the limits,
    // clocks and state of a "go" line; apply a "setoption" line, returning the
    // words of its "info string" answer, a line each: why it cannot, or what is
    // worth knowing about a value taken (none for most lines carried out).
    static void FijarPosicion(char** palabras);
    static void FijarLimitesGo(char** palabras);
    static std::vector<std::string> FijarOpcion(char** palabras);

    // A move as the answer names it: its coordinates, "0000" for none.
    static std::string TextoRespuesta(CMove m);

  private:
    void CmdUci(char** palabras, const char* linea);
    void CmdIsready(char** palabras, const char* linea);
    void CmdUcinewgame(char** palabras, const char* linea);
    void CmdStop(char** palabras, const char* linea);
    void CmdPonderhit(char** palabras, const char* linea);
    void CmdQuit(char** palabras, const char* linea);
    void CmdXboard(char** palabras, const char* linea);

    static const CComando<CProtocoloUCI> comandos[];
};
