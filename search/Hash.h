// The transposition table: a power-of-two array of buckets of two entries,
// keyed by the position's 64-bit key. The first entry of a bucket prefers deep
// results of the current search and carries its age; the second takes what the
// first refuses.
#pragma once

#include <cstdint>
#include <string>

#include "base/HashTamano.h"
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

class CTablaHash : public CArrayHash<CCubetaHash> {
  public:
    // What Leer answers besides a bound kind.
    static constexpr int SIN_ENTRADA = 0;
    static constexpr int POCO_PROFUNDA = 4;   // found, but searched shallower than asked
    static constexpr int PROF_MAXIMA = 1023;  // the depth field's width; deeper stores are clamped
    static constexpr int EDAD_MAXIMA = 7;

    uint8_t edad = 0;                  // age of the current search, 1..7; 0 before the first
    uint32_t ocupadasReemplazo = 0;    // second entries filled since the last clear
    uint32_t ocupadasPorEdad[8] = {};  // first entries stamped with each age; entry 0 unused

    // (Re)allocates from CConfig::maxHash, clears and logs the size. A table
    // that cannot be had ends the engine.
    void Alojar();
    // Empties every bucket and the counts; the age is kept.
    void Limpiar();
    // Once per search: 1, 2, ... 7, then 1 again.
    void ActualizarEdad();

    // Stores a result found `ply` plies from the root; a mate score is kept
    // relative to this node. Depth in sixteenths of a ply.
    void Guardar(uint64_t clave, int ply, int puntaje, TIPO_LIM cota, CMove mov, int amenaza,
                 int profundidad);
    // Probes for a node at `ply` that wants `profundidad`: SIN_ENTRADA,
    // POCO_PROFUNDA, or the bound kind with its score in `puntaje`. `mov` and
    // `amenaza` are always written; `nullOk` is cleared when a stored upper
    // bound below beta, nearly deep enough, says a null move would fail.
    int Leer(uint64_t clave, int ply, int beta, int profundidad, CMove& mov, int& puntaje,
             int& amenaza, int& nullOk);
    // The move stored for the position (either entry, any age), when it is
    // plausible on its board; else NO_MOV.
    CMove ObtenerMov(const CPosicion& pos) const;
    // Asks the memory for a key's bucket ahead of its probe, right after the
    // move that leads to it: the probe's miss is the table's whole cost.
    void Precargar(uint64_t clave) const {
        if (entradas) __builtin_prefetch(&Cubeta(clave));
    }
    // Appends the line the table holds from `pos` on, at most n - 1 moves:
    // format 1 coordinates, format 0 SAN with move numbers, each move framed by
    // " <" and "> " when `marcas`. Every move is checked by MovJugable first; the
    // walk also ends before a move that would repeat a position of the line
    // begun at history record `inicioLinea` (by default the walk's own start).
    // `pos` is as before on return.
    void ObtenerPV(CPosicion& pos, int n, std::string& texto, char marcas, int formato,
                   int inicioLinea = -1) const;

    // Whether a move word from outside the generator (a table, a PV row) may be
    // made on `pos` for a text: plausible, legal, and with undo room for it and
    // for the trial moves of its SAN.
    static bool MovJugable(CPosicion& pos, CMove m);

  private:
    CCubetaHash& Cubeta(uint64_t clave) const {
        return entradas[static_cast<uint32_t>(clave) & (numEntradas - 1)];
    }
};

extern CTablaHash tablaHash;
