// Console mode: the protocol the engine starts in. It prints nothing and waits
// for "uci" or "xboard" (or "quit").
#pragma once

#include "frontend/Protocolo.h"

class CProtocoloEx : public CProtocolo {
  public:
    explicit CProtocoloEx(CConsola* consola);
    ~CProtocoloEx() override;

    void ProcesarEntrada(const char* linea) override;
    void Nucleo() override;

  private:
    void CmdQuit(char** palabras, const char* linea);
    void CmdXboard(char** palabras, const char* linea);
    void CmdUci(char** palabras, const char* linea);

    static const CComando<CProtocoloEx> comandos[];
};
