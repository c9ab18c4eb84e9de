// A protocol driver: console mode, UCI or WinBoard. The console owns exactly
// one, runs its loop, hands it the lines that arrive during a search, and
// replaces it when it asks for another protocol.
#pragma once

#include <cstring>
#include <string>

#include "base/Consola.h"

class CProtocolo : public CReceptorEntrada {
  public:
    CConsola* pConsola;  // the owning console; not owned
    bool salir = false;  // ends the driver's loop

    explicit CProtocolo(CConsola* consola) : pConsola(consola) {}
    ~CProtocolo() override { pConsola = nullptr; }
    CProtocolo(const CProtocolo&) = delete;
    CProtocolo& operator=(const CProtocolo&) = delete;

    // Executes one input line as read (its newline included). Runs nested inside
    // a search when the input poll finds a line.
    virtual void ProcesarEntrada(const char* linea) = 0;
    // The driver's loop; returns only after a request for another protocol.
    virtual void Nucleo() = 0;
    // The input poll of a running search found the end of input: no command to
    // stop the search can come any more. Called once.
    virtual void EntradaTerminada() {}

  protected:
    // Asks the console for another protocol; the switch happens when the loop
    // returns.
    void PedirProtocolo(int protocolo) {
        pConsola->protocoloNuevo = protocolo;
        salir = true;
    }

    // Reads and executes lines until `salir` is set. The end of input ends the
    // engine as "quit" does: nothing can arrive any more.
    void BucleLectura();

    // What every driver's construction begins with: the three hash tables with
    // the sizes in CConfig, then the endgame tablebases.
    void PrepararTablas();
};

// A driver's commands: the first word of a line, compared exactly and
// case-sensitively, leads to one handler. Each driver keeps one table of these;
// a row names the search states in which its handler runs. In the other states
// the driver answers by its own rule (drops the line, or prints an error).
enum EstadosComando : unsigned {
    EN_INACTIVO = 1u << 0,
    EN_PENSANDO = 1u << 1,
    EN_PONDER = 1u << 2,
    EN_ANALISIS = 1u << 3,
    EN_BUSQUEDA = EN_PENSANDO | EN_PONDER | EN_ANALISIS,
    EN_TODOS = EN_INACTIVO | EN_BUSQUEDA,
};

// The bit of a search state (`CBusqueda::estado`): even is idle, odd a search.
constexpr unsigned BitEstado(int estado) {
    if (estado % 2 == 0) return EN_INACTIVO;
    if (estado == 3) return EN_PONDER;
    if (estado == 5) return EN_ANALISIS;
    return EN_PENSANDO;
}

template <class Driver>
struct CComando {
    const char* palabra;
    // The line's words (at least one) and the line as read.
    void (Driver::*manejador)(char** palabras, const char* linea);
    unsigned estados;
};

template <class Driver, size_t N>
const CComando<Driver>* BuscarComando(const CComando<Driver> (&tabla)[N], const char* palabra) {
    for (const CComando<Driver>& comando : tabla)
        if (std::strcmp(comando.palabra, palabra) == 0) return &comando;
    return nullptr;
}
