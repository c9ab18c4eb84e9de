// The evaluation hash: a direct-mapped cache of whole evaluations, keyed by the
// position key; each full evaluation overwrites its slot.
#pragma once

#include <cstdint>
#include <memory>

#include "base/HashTamano.h"
#include "base/RestoRapido.h"

struct CEntradaEHash {
    // The position key with the castlings made mixed in (the evaluation reads
    // them, the position key lacks them); 0 in an entry never filled.
    uint64_t clave;
    int16_t puntaje;  // centipawns from the side to move's view
};

class CTablaEHash : public CArrayHash<CEntradaEHash> {
  public:
    // The entry size the table is sized by, whatever the compiler pads to.
    static constexpr uint32_t BYTES_ENTRADA = 12;

    // (Re)allocates from CConfig::maxEHash, clears and logs the size. A table
    // that cannot be had ends the engine.
    void Alojar();
    void Limpiar();

    // The slot of a key: its low 32 bits modulo (entries - 1), so the last entry
    // is never used. Only for an allocated table.
    CEntradaEHash& Entrada(uint64_t clave) { return entradas[Ranura(clave)]; }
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

extern CTablaEHash tablaEHash;
