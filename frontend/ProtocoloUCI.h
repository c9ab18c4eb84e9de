// The Universal Chess Interface driver.
#pragma once

#include "frontend/Protocolo.h"

class CProtocoloUCI : public CProtocolo {
  public:
    explicit CProtocoloUCI(CConsola* consola);
    ~CProtocoloUCI() override;

    void ProcesarEntrada(const char* linea) override;
    void Nucleo() override;

    // The identification, the option list with the settings in force as
    // defaults, and "uciok".
    void MostrarOpcionesUCI();

  private:
    void CmdQuit(char** palabras, const char* linea);
    void CmdXboard(char** palabras, const char* linea);

    static const CComando<CProtocoloUCI> comandos[];
};
