// The evaluation hash: a direct-mapped cache of whole evaluations, keyed by the
// position key; each full evaluation overwrites its slot.
#pragma once

#include <cstdint>
#include <memory>

#include "base/HashTamano.h"

struct CEntradaEHash {
    // The position key with the castlings made mixed in (the evaluation reads
    // them, the position key lacks them); 0 in an entry never filled.
    uint64_t clave;
    int16_t puntaje;  // centipawns from the side to move's view
};

class CTablaEHash : public CArrayHashDirecto<CEntradaEHash> {
  public:
    // The entry size the table is sized by, whatever the compiler pads to.
    static constexpr uint32_t BYTES_ENTRADA = 12;

    // (Re)allocates from CConfig::maxEHash, clears and logs the size. A table
    // that cannot be had ends the engine.
    void Alojar();
    void Limpiar();
};

extern CTablaEHash tablaEHash;
