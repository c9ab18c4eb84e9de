// The WinBoard (xboard) protocol driver, version 2 features.
#pragma once

#include "frontend/Protocolo.h"

class CProtocoloWB : public CProtocolo {
  public:
    explicit CProtocoloWB(CConsola* consola);
    ~CProtocoloWB() override;

    void ProcesarEntrada(const char* linea) override;
    void Nucleo() override;

    int versionProtocolo = 1;
    int colorMotor = 0;  // 1 White, 0 Black
    int contadorAbandono = 0;
    bool modoForzado = false;
    bool partidaTerminada = false;
    char strMovDuranteBusqueda[256] = {};
    // The variant in force once the configuration file is read: each "new"
    // returns to it, since xboard names a variant only for games that have one.
    int varianteInicial = 0;

  private:
    void CmdUci(char** palabras, const char* linea);
    void CmdQuit(char** palabras, const char* linea);
    // Game and position set-up: protover, new, force, variant, setboard, perft.
    void CmdProtover(char** palabras, const char* linea);
    void CmdNew(char** palabras, const char* linea);
    void CmdForce(char** palabras, const char* linea);
    void CmdVariant(char** palabras, const char* linea);
    void CmdSetboard(char** palabras, const char* linea);
    void CmdPerft(char** palabras, const char* linea);

    static const CComando<CProtocoloWB> comandos[];
};
