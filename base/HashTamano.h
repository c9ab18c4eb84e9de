// What the three hash tables share: their sizing from a size in megabytes, the
// allocation of their arrays and its log lines.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "base/RestoRapido.h"

// How many entries a hash table of a given size in megabytes gets: the
// smallest power of two, from 2 up, whose entries take more than half of the
// megabytes. For a size that is itself a power of two that is exactly the size.
constexpr uint32_t EntradasParaMegas(uint32_t megas, uint32_t bytesPorEntrada) {
    const uint64_t mitad = uint64_t{megas} << 19;
    if (mitad == 0) return 1;
    uint64_t n = 2;
    while (bytesPorEntrada * n <= mitad) n *= 2;
    return static_cast<uint32_t>(n);
}

// How a table is sized and named in the log.
struct CFormaTabla {
    const char* nombre;            // "hash", "phash", "ehash" in the log line
    const char* lineaError;        // logged before the engine ends when no array can be had
    uint32_t bytesPorElemento;     // the size the table is counted by, whatever the padding
    uint32_t entradasPorElemento;  // entries the log line counts in one array element
    uint32_t megasMin, megasMax;   // the settings' range
};

// Logs "Allocated <n> <name> entries = <bytes> bytes".
void AvisarTablaAlojada(const CFormaTabla& forma, uint32_t elementos);
// Logs the table's error line and ends the engine with status 1.
[[noreturn]] void FallarAlojamiento(const CFormaTabla& forma);

// The array of a hash table and its allocation; the tables derive from it and
// add their slot rules and their clearing.
template <class Elemento>
class CArrayHash {
  public:
    std::unique_ptr<Elemento[]> entradas;  // none before the first allocation
    uint32_t numEntradas = 0;              // elements, a power of two

    void Liberar() {
        entradas.reset();
        numEntradas = 0;
    }

  protected:
    // Replaces the array with one sized for `megas` and logs its size; the
    // caller clears it. The size is held in the settings' range here too, since
    // one outside it would wrap the sizing arithmetic.
    void Reservar(uint32_t megas, const CFormaTabla& forma) {
        Liberar();
        const uint32_t n = EntradasParaMegas(std::clamp(megas, forma.megasMin, forma.megasMax),
                                             forma.bytesPorElemento);
        entradas.reset(new (std::nothrow) Elemento[n]);
        if (!entradas) FallarAlojamiento(forma);
        numEntradas = n;
        AvisarTablaAlojada(forma, n);
    }
};

// A direct-mapped table: the slot of a key is its low 32 bits modulo
// (entries - 1), so the last entry is never used. The pawn and evaluation
// tables derive from it.
template <class Elemento>
class CArrayHashDirecto : public CArrayHash<Elemento> {
  public:
    // Only for an allocated table.
    Elemento& Entrada(uint64_t clave) { return this->entradas[Ranura(clave)]; }
    // Asks the memory for a key's slot ahead of the evaluation that reads it.
    void Precargar(uint64_t clave) const {
        if (this->entradas) __builtin_prefetch(&this->entradas[Ranura(clave)]);
    }
    // Sets the slot rule's multiplier for the current size; whoever sets
    // numEntradas calls it.
    void FijarRanuras() { multiplicador = MultiplicadorResto(this->numEntradas - 1); }

  private:
    uint64_t multiplicador = 0;  // of numEntradas - 1, for the slot's remainder
    uint32_t Ranura(uint64_t clave) const {
        return RestoRapido(static_cast<uint32_t>(clave), multiplicador, this->numEntradas - 1);
    }
};
