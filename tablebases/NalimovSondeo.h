// Our probing layer in place of the Nalimov code: the six operations the
// tablebase adapter calls, answered from Gaviota tables through Debian's
// libgaviotatb. Squares a1 = 0 .. h8 = 63; side 0 White, 1 Black; piece counts
// White's pawns, knights, bishops, rooks, queens, then Black's; square lists of
// 16 slots per side (pawns from 0, knights 3, bishops 6, rooks 9, queens 12, the
// king in 15); en-passant square 127 for none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using INDEX = uint64_t;
// The index function of one table: the first and second square lists, the
// en-passant square and the invert flag (1: the colours reversed, the board
// mirrored).
using PfnCalcIndex = INDEX (*)(int* primera, int* segunda, int alPaso, int invertir);

constexpr int SIN_VALOR_TB = 32767;    // L_TbtProbeTable: no value
constexpr int SIN_AL_PASO_TB = 127;    // no en-passant square
constexpr int SLOT_REY_TB = 15;        // the king's slot of a square list
constexpr int SLOTS_POR_CLASE_TB = 3;  // slots of each kind but the king's

// Scans the list of directories, split at "," or ";" (empty: the working
// directory), and loads the tables found; the most men of them, 0 when none.
// A damaged file (ArchivosTbDanados) is neither loaded nor ever opened by the
// library. A second call loads the new list in place of the old.
int IInitializeTb(char* directorios);
// The table files of the list's directories, as folder/name, whose header or
// block index does not hold together: the files a scan leaves out.
std::vector<std::string> ArchivosTbDanados(const std::string& lista);
// Sizes the library's cache; non-zero when done. Sizes below 32 bytes are
// refused and leave the cache as it was. The buffer is not kept, so the caller
// may free or move it at any time.
int FTbSetCacheSize(void* buffer, std::size_t bytes);
// The id of the table for the ten piece counts; its negation when only the
// colour-reversed table exists; 0 without a table or before a scan.
int IDescFindFromCounters(int* cuentas);
// Whether the table's file for that side to move is there.
int FRegisteredFun(int id, int lado);
// The table's index function (nullptr for an unknown id).
PfnCalcIndex PfnIndCalcFun(int id, int lado);
// 32767: no value; 0: draw; v > 0: the side to move mates in 32767 - v moves;
// v < 0: it is mated in v + 32766 moves.
int L_TbtProbeTable(int id, int lado, INDEX indice);
// Unloads the tables and ends the library (tables, cache, paths).
void TerminarTb();

// The adapter calls the layer through this table, so that tests can put a
// recording double in its place.
struct COperacionesSondeo {
    int (*IInitializeTb)(char*);
    int (*FTbSetCacheSize)(void*, std::size_t);
    int (*IDescFindFromCounters)(int*);
    int (*FRegisteredFun)(int, int);
    PfnCalcIndex (*PfnIndCalcFun)(int, int);
    int (*L_TbtProbeTable)(int, int, INDEX);
    void (*TerminarTb)();
};
constexpr COperacionesSondeo SONDEO_GAVIOTA = {
    IInitializeTb,   FTbSetCacheSize, IDescFindFromCounters, FRegisteredFun, PfnIndCalcFun,
    L_TbtProbeTable, TerminarTb};
extern COperacionesSondeo sondeo;
