// The transposition table: a power-of-two array of buckets of two entries,
// keyed by the position's 64-bit key. The first entry of a bucket prefers deep
// results of the current search; the second takes what the first refuses.
#pragma once

#include <cstdint>
#include <memory>

#include "board/Posicion.h"

enum TIPO_LIM { COTA_SUPERIOR = 1, COTA_INFERIOR = 2, EXACTO = 3 };

// One bucket. A key of 0 marks an entry never filled. The word packs the bound
// (bits 0-1), the threat flag (2), the age (3-5, first entry only), the depth in
// sixteenths of a ply (6-15) and the signed score (16-31).
struct CCubetaHash {
    uint64_t clave1;
    uint64_t clave2;
    CMove mov1;
    uint32_t info1;
    CMove mov2;
    uint32_t info2;
};
static_assert(sizeof(CCubetaHash) == 32, "a bucket is 32 bytes");

class CTablaHash {
  public:
    std::unique_ptr<CCubetaHash[]> entradas;  // none before the first Alojar
    uint32_t numEntradas = 0;                 // buckets, a power of two
    uint8_t edad = 0;                         // age of the current search, 1..7
    uint32_t ocupadasReemplazo = 0;           // second entries filled since the last clear
    uint32_t ocupadasPorEdad[8] = {};         // first entries by age; entry 0 unused

    // (Re)allocates from CConfig::maxHash, clears and logs the size. A table
    // that cannot be had ends the engine.
    void Alojar();
    void Liberar();
    // Empties every bucket and the counts; the age is kept.
    void Limpiar();

    void ActualizarEdad();
    void Guardar(uint64_t& clave, int ply, int puntaje, TIPO_LIM tipo, CMove mov, int amenaza,
                 int depth);
    int Leer(uint64_t& clave, int ply, int beta, int depth, CMove& mov, int& puntaje, int& amenaza,
             int& nullOk);
    CMove ObtenerMov(CPosicion& pos);
};

extern CTablaHash tablaHash;
