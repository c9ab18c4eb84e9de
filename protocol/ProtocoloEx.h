// Console mode: the protocol the engine starts in. It prints nothing and waits
// for "uci" or "xboard" (or "quit"), or runs a test suite: "epdtest" searches
// the positions of an EPD file, "evaltest" compares the evaluations of pairs of
// positions.
#pragma once

#include <string>

#include "board/Posicion.h"
#include "protocol/Protocolo.h"

class CProtocoloEx : public CProtocolo {
  public:
    explicit CProtocoloEx(CConsola* consola);
    ~CProtocoloEx() override;

    // Also runs nested inside a suite's search: "quit" ends the engine at once,
    // "uci" and "xboard" take effect once the suite is over, and a further test
    // command is dropped.
    void ProcesarEntrada(const char* linea) override;
    void Nucleo() override;

    // The suites (ProtocoloExEpd.cpp, ProtocoloExEval.cpp); each asks
    // for its file and answers on the console.
    void CmdExtraEPDTest();
    void CmdExtraEPDTestEval();
    // Whether m, played in pos, solves the EPD line (its "bm" or "am" operation).
    static bool CmdExtraCheqSolEPD(CPosicion& pos, const char* linea, CMove m);

  private:
    void CmdQuit(char** palabras, const char* linea);
    void CmdXboard(char** palabras, const char* linea);
    void CmdUci(char** palabras, const char* linea);
    void CmdEvalTest(char** palabras, const char* linea);
    void CmdEpdTest(char** palabras, const char* linea);

    // Prints the question and reads the answer without its line end. The end of
    // input ends the engine: no answer can come any more.
    std::string Preguntar(const char* pregunta);

    static const CComando<CProtocoloEx> comandos[];
    bool pruebaEnCurso = false;  // a suite runs: a further test command is dropped
};
