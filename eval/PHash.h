// The pawn hash: a direct-mapped cache of pawn-structure summaries, keyed by
// the position's pawn key. What goes into an entry belongs to the evaluation.
#pragma once

#include <cstdint>
#include <memory>

#include "base/HashTamano.h"
#include "base/RestoRapido.h"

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

class CTablaPHash : public CArrayHash<CEntradaPHash> {
  public:
    // The entry size the table is sized by, whatever the compiler pads to.
    static constexpr uint32_t BYTES_ENTRADA = 68;

    // (Re)allocates from CConfig::maxPHash, clears and logs the size. A table
    // that cannot be had ends the engine.
    void Alojar();
    void Limpiar();

    // The slot of a key: its low 32 bits modulo (entries - 1), so the last entry
    // is never used. Only for an allocated table.
    CEntradaPHash& Entrada(uint64_t clave) { return entradas[Ranura(clave)]; }
    // Asks the memory for a key's slot ahead of the evaluation that reads it.
    void Precargar(uint64_t clave) const {
        if (entradas) __builtin_prefetch(&entradas[Ranura(clave)]);
    }
    // Sets the slot rule's multiplier for the current size; whoever sets
    // numEntradas calls it.
    void FijarRanuras() { multiplicador = MultiplicadorResto(numEntradas - 1); }

  private:
    uint64_t multiplicador = 0;  // of numEntradas - 1, for the slot's remainder
    uint32_t Ranura(uint64_t clave) const {
        return RestoRapido(static_cast<uint32_t>(clave), multiplicador, numEntradas - 1);
    }
};

extern CTablaPHash tablaPHash;
