// The console: the one object through which every part of the engine reads its
// input, prints its output and writes its log. It also runs the protocol-switch
// loop and owns the running protocol driver. Reached through the global pointer
// `consola`, which main sets once.
#pragma once

#include <string>

class CConsolaLog;

// What the console asks of the running protocol driver: the lines its input poll
// finds, and the end of input. The drivers implement it; the console owns the
// one running and deletes it through this.
class CReceptorEntrada {
  public:
    virtual ~CReceptorEntrada() = default;
    // Executes one input line as read (its newline included).
    virtual void ProcesarEntrada(const char* linea) = 0;
    // No command can come any more. Called once.
    virtual void EntradaTerminada() {}
};

class CConsola {
  public:
    // Running protocol; also the numbers a driver stores in `protocoloNuevo`.
    static constexpr int PROTOCOLO_NINGUNO = 0;
    static constexpr int PROTOCOLO_CONSOLA = 1;
    static constexpr int PROTOCOLO_UCI = 2;
    static constexpr int PROTOCOLO_WB = 3;

    int protocoloActual = PROTOCOLO_NINGUNO;  // the search chooses its output form by it
    int protocoloNuevo = PROTOCOLO_NINGUNO;   // set with the driver's `salir`
    CConsolaLog* log = nullptr;               // owned
    CReceptorEntrada* protocolo = nullptr;    // owned; empty while a driver is being built

    CConsola();
    ~CConsola();
    CConsola(const CConsola&) = delete;
    CConsola& operator=(const CConsola&) = delete;

    // Reads one whole line of standard input, newline included when there was
    // one, whatever its length, and copies it to the log as received. Returns
    // false, with an empty line, once the input has ended (or failed); from then
    // on FinEntrada() answers true and every later read returns false at once.
    bool LeerEntrada(std::string& linea);

    // Whether standard input has ended. A search that may run without limit
    // reads it to stop as by the protocol's own stop command.
    bool FinEntrada() const { return finEntrada; }

    // printf-style. Outside text (a GUI line, a FEN, a file's content) goes
    // through "%s", never as the format itself.
    // To standard output, flushed, and the same text to the log when it is active.
    void Mostrar(const char* formato, ...) const __attribute__((format(printf, 2, 3)));
    // "## " and the text to the log only; nothing when the log is inactive.
    void EscribirLog(const char* formato, ...) const __attribute__((format(printf, 2, 3)));

    // Splits a line into words at spaces and tabs. A newline ends the last word
    // and is never part of one, nor are the carriage returns before it; "\n"
    // alone is one empty word, as is the end of a line whose newline follows a
    // blank. The list ends with a null pointer; a line of blanks only gives an
    // empty list. Free it with LimpiarTablaCadenas.
    char** DividirCadena(const char* linea) const;
    void LimpiarTablaCadenas(char** palabras) const;

    // The input poll of a running search: when a line is waiting, reads it and
    // hands it to the running driver's ProcesarEntrada, and answers true; the end
    // of input goes to its EntradaTerminada, once. Never waits while no input is
    // waiting, and hands nothing on after the end.
    bool ChequeoEntrada();
    // Whether a line (or the end of input) is waiting to be read.
    bool EntradaDisponible() const;
    // The engine always talks to a pipe here.
    bool EnConexionGUI() const { return true; }

    // Runs the current driver and replaces it when it asks for another protocol;
    // main calls it once. Defined with the drivers it builds, like the banner
    // (protocol/ConsolaNucleo.cpp).
    [[noreturn]] void Nucleo();
    // The banner. Nothing prints it now: start-up prints nothing before the
    // first command, and no command asks for it.
    void Presentacion() const;

  private:
    bool finEntrada = false;
};

extern CConsola* consola;

// Destroys the console (its driver, then its log) and ends the process with
// `estado`: 0 after "quit" or the end of input, 1 after a fatal error.
[[noreturn]] void CerrarMotor(int estado);
