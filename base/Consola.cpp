// The console's life and its output: standard output and the log.
#include "base/Consola.h"

#include <csignal>
#include <cstdarg>
#include <cstdio>

#include "base/ConsolaLog.h"

CConsola* consola = nullptr;

CConsola::CConsola() {
    log = new CConsolaLog(this);
    // Unbuffered both ways: the GUI sees every answer at once, and every line not
    // yet read stays in the descriptor that the input poll looks at (a buffered
    // stdin could swallow "stop" where select no longer sees it).
    setbuf(stdout, nullptr);
    setvbuf(stdout, nullptr, _IONBF, 0);
    setbuf(stdin, nullptr);
    setvbuf(stdin, nullptr, _IONBF, 0);
    fflush(nullptr);
    // xboard interrupts its engines with SIGINT unless told otherwise; the
    // engine ends only on "quit" or at the end of its input.
    signal(SIGINT, SIG_IGN);
    signal(SIGTERM, SIG_IGN);
}

CConsola::~CConsola() {
    // The driver first: its closing line still goes to the log.
    delete protocolo;
    protocolo = nullptr;
    delete log;
    log = nullptr;
}

void CConsola::Mostrar(const char* formato, ...) const {
    va_list argumentos;
    va_start(argumentos, formato);
    // The same arguments are formatted twice, so the log gets its own copy.
    va_list copia;
    va_copy(copia, argumentos);
    vfprintf(stdout, formato, argumentos);
    fflush(stdout);
    if (log != nullptr && log->activo) log->Escribir(formato, copia);
    va_end(copia);
    va_end(argumentos);
}

void CConsola::EscribirLog(const char* formato, ...) const {
    if (log == nullptr || !log->activo) return;
    log->EscribirTexto("## ");
    va_list argumentos;
    va_start(argumentos, formato);
    log->Escribir(formato, argumentos);
    va_end(argumentos);
}
