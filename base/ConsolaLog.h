// The log file: when logging is enabled and the log has been activated, every
// input line, every text the console prints and every diagnostic line ("## ")
// goes to a text file in the working directory. Either one fixed file to which
// each activation appends, or a new numbered file per activation.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

class CConsola;

class CConsolaLog {
  public:
    static constexpr const char* ARCHIVO_UNICO = "zelvarlog.txt";
    static constexpr int ULTIMO_NUMERO = 99999;  // numbered names "log00000.txt" .. "log99999.txt"

    bool activo = false;
    FILE* archivo = nullptr;
    CConsola* pConsola = nullptr;  // not owned; prints the log's own error messages

    explicit CConsolaLog(CConsola* consola) : pConsola(consola) {}
    ~CConsolaLog();
    CConsolaLog(const CConsolaLog&) = delete;
    CConsolaLog& operator=(const CConsolaLog&) = delete;

    // Opens the log when logging is enabled and it is not active yet.
    void Activar();
    // Closes the file; a later Activar opens anew.
    void Desactivar();
    // Closes the file and activates again: a new numbered file, or the fixed
    // file again, each with its own header.
    void Reactivar();
    void ImprimirCabecera();

    // Writes to the file while active and flushes, so that a log survives the
    // engine being killed; a GUI kills a hung engine, which is when a log matters.
    void Escribir(const char* formato, va_list argumentos);
    void EscribirTexto(const std::string& texto);

    // Name of numbered log `numero`.
    static std::string NombreNumerado(int numero);
    // Creates the lowest numbered log 0..ultimo that does not exist yet, never
    // opening an existing one, so that two engines starting in one folder each
    // get their own file. Null when all exist or none can be created.
    static FILE* CrearNumerado(int ultimo);

  private:
    void Avisar(const char* texto) const;
};
