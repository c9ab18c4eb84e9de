// Reading standard input: whole lines, the input poll of a running search, and
// splitting a line into words.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/Consola.h"
#include "base/ConsolaLog.h"
#include "base/Plataforma.h"

namespace {

// Reads up to and including the next newline, however long the line: a long
// "position ... moves" line stays one command. Standard input is unbuffered, so
// stdio takes byte by byte and leaves every later line in the descriptor, where
// the input poll sees it. Byte by byte here too, so that a stray NUL cannot hide
// a newline. False when the input ended before any character of a line.
bool LeerLineaEntera(std::string& linea) {
    linea.clear();
    for (;;) {
        const int c = getc(stdin);
        if (c == EOF) {
            if (ferror(stdin) && errno == EINTR) {
                clearerr(stdin);
                continue;
            }
            // A last line without its newline is still a line.
            return !linea.empty();
        }
        linea.push_back(static_cast<char>(c));
        if (c == '\n') return true;
    }
}

}  // namespace

bool CConsola::LeerEntrada(std::string& linea) {
    if (finEntrada || !LeerLineaEntera(linea)) {
        finEntrada = true;
        linea.clear();
        return false;
    }
    if (log != nullptr) log->EscribirTexto(linea);
    return true;
}

bool CConsola::EntradaDisponible() const {
    return !finEntrada && Bioskey() == 1;
}

bool CConsola::ChequeoEntrada() {
    if (!EntradaDisponible()) return false;
    std::string linea;
    // A ready descriptor with nothing left to read is the end of input: note it,
    // tell the driver, and from then on the poll reports nothing.
    if (!LeerEntrada(linea)) {
        if (protocolo != nullptr) protocolo->EntradaTerminada();
        return true;
    }
    if (protocolo != nullptr) protocolo->ProcesarEntrada(linea.c_str());
    return true;
}

namespace {

// Blanks between words: GUIs may use tabs as well as spaces.
bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

char** CConsola::DividirCadena(const char* linea) const {
    // The text that counts ends at the first newline; the newline itself is a
    // character of the last run, so "go \n" gives "go" and one empty word. A
    // line written with CR LF ends the same: its carriage returns are dropped.
    const size_t finLinea = std::strcspn(linea, "\n");
    const bool conNuevaLinea = linea[finLinea] == '\n';
    size_t largo = finLinea;
    while (largo > 0 && linea[largo - 1] == '\r') --largo;

    // Count first, so the list has exactly the room its words need.
    size_t cuenta = 0;
    for (size_t i = 0; i < largo;) {
        while (i < largo && EsBlanco(linea[i])) ++i;
        if (i == largo) break;
        ++cuenta;
        while (i < largo && !EsBlanco(linea[i])) ++i;
    }
    const bool vaciaFinal = conNuevaLinea && (largo == 0 || EsBlanco(linea[largo - 1]));
    if (vaciaFinal) ++cuenta;

    char** palabras = new char*[cuenta + 1];
    size_t n = 0;
    for (size_t i = 0; i < largo;) {
        while (i < largo && EsBlanco(linea[i])) ++i;
        if (i == largo) break;
        const size_t inicio = i;
        while (i < largo && !EsBlanco(linea[i])) ++i;
        char* palabra = new char[i - inicio + 1];
        std::memcpy(palabra, linea + inicio, i - inicio);
        palabra[i - inicio] = '\0';
        palabras[n++] = palabra;
    }
    if (vaciaFinal) palabras[n++] = new char[1]{'\0'};
    palabras[n] = nullptr;
    return palabras;
}

void CConsola::LimpiarTablaCadenas(char** palabras) const {
    if (palabras == nullptr) return;
    for (char** p = palabras; *p != nullptr; ++p) delete[] * p;
    delete[] palabras;
}
