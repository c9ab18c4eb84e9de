// The evaluation hash's memory: sizing, allocation and clearing.
#include "search/EHash.h"

#include <algorithm>

#include "frontend/Config.h"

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
    Limpiar();
}

void CTablaEHash::Limpiar() {
    if (entradas) std::fill_n(entradas.get(), numEntradas, CEntradaEHash{});
}
