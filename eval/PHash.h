// The pawn hash: a direct-mapped cache of pawn-structure summaries, keyed by
// the position's pawn key. What goes into an entry belongs to the evaluation.
#pragma once

#include <cstdint>
#include <memory>

#include "base/HashTamano.h"

struct CEntradaPHash {
    uint64_t clave;     // pawn key; 0 in an entry never filled
    uint64_t ataquesB;  // squares attacked by White's pawns
    uint64_t ataquesN;  // squares attacked by Black's pawns
    int16_t puntaje;    // centipawns, White minus Black
    // Per file at index file + 1; entries 0 and 9 stand for the missing
    // neighbours of files a and h.
    uint8_t cuentaColN[10];
    uint8_t cuentaColB[10];
    uint8_t filaAtrasB[10];  // row of the rearmost White pawn, 1 when none
    uint8_t filaAtrasN[10];  // row of the rearmost Black pawn, 6 when none
};

class CTablaPHash : public CArrayHashDirecto<CEntradaPHash> {
  public:
    // The entry size the table is sized by, whatever the compiler pads to.
    static constexpr uint32_t BYTES_ENTRADA = 68;

    // (Re)allocates from CConfig::maxPHash, clears and logs the size. A table
    // that cannot be had ends the engine.
    void Alojar();
    void Limpiar();
};

extern CTablaPHash tablaPHash;
