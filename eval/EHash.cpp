// The evaluation hash's memory: sizing, allocation and clearing.
#include "eval/EHash.h"

#include <algorithm>

#include "base/Config.h"

// Sizes the table from the configured maximum and empties its slots, so allocating again also
// drops the stored evaluations.
CTablaEHash tablaEHash;

namespace {
constexpr CFormaTabla kForma{"ehash",
                             "Problem creating evaluation hash table!\n",
                             CTablaEHash::BYTES_ENTRADA,
                             1,
                             CConfig::EHASH_MB_MIN,
                             CConfig::EHASH_MB_MAX};
}  // namespace

void CTablaEHash::Alojar() {
    Reservar(CConfig::maxEHash, kForma);
    FijarRanuras();
    Limpiar();
}

void CTablaEHash::Limpiar() {
    // Without an allocation there is nothing to clear. A cleared slot has key 0 and score 0.
    if (entradas) std::fill_n(entradas.get(), numEntradas, CEntradaEHash{});
}
