// The texts of the EPD suites: the names of the solving suite's two output
// files, the operations of a line and whether the engine's move solves it, and
// the answers typed at the suites' prompts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct CNombresEPD {
    std::string resultados;     // the report of every position, appended run after run
    std::string noEncontradas;  // the lines the engine did not solve
};

// Both names sit beside the EPD file: its directory, then its own name (the last
// path component) up to the first ".", then "-results.txt" or "-notfound.epd".
// "../s/wac.epd" gives "../s/wac-results.txt"; "suite" gives "suite-results.txt".
CNombresEPD NombresSalidaEPD(const std::string& nombreEPD);

// One operation of an EPD line: its opcode and its operands up to the ";". A
// quoted operand keeps its quotes, so that a string is never taken for a move.
struct COperacionEPD {
    std::string codigo;
    std::vector<std::string> operandos;
};

// The operations after the position: the four FEN fields, and the two move
// counters of a full FEN when they follow, are skipped. A last operation
// without its ";" ends with the line.
std::vector<COperacionEPD> LeerOperacionesEPD(const char* linea);

// Whether the SAN text names the operand's move: equal as whole texts once
// their check and mate signs are dropped, so "Nf3+" is "Nf3" and "e4" is not
// "Re4". Castling may be written with zeros ("0-0", "0-0-0") and a promotion
// without its "=" ("a8Q" is "a8=Q").
bool MismoSAN(const std::string& san, const std::string& operando);

// The solving rule on a SAN text: with a "bm" operation, the text names one of
// its moves; else with an "am" operation, it names none of them; else never.
// Opcodes are compared whole, so "bm" inside an id or a comment counts for
// nothing.
bool ResuelveEPD(const char* linea, const std::string& san);

// The results file's line for one search, without its line end: the score in
// pawns and the time in seconds, both with two decimals.
std::string LineaJugadaEPD(const std::string& san, int puntaje, int profundidad,
                           uint32_t centisegundos, uint64_t nodos);

// The leading decimal integer of a typed answer (spaces before it, a sign),
// 0 when there is none; its magnitude stops at `maximo` (below INT64_MAX / 10),
// so no text overflows.
int64_t LeerEnteroAcotado(const char* texto, int64_t maximo);

// Drops every CR and LF: a name or a file line typed or written on any system.
void QuitarFinesDeLinea(std::string& texto);

// A suite file opened for reading; null when it cannot be, a directory
// included (it opens, but reads as nothing).
FILE* AbrirArchivoLectura(const std::string& nombre);

// Reads one whole line of a file, however long, without its line end, a tab
// read as a blank (the FEN reader separates its fields by blanks only). False
// at the end of the file (or on a failed read) before any character.
bool LeerLineaArchivo(FILE* archivo, std::string& linea);
