// The evaluation hash's memory: sizing, allocation and clearing.
#include "search/EHash.h"

#include <algorithm>

#include "frontend/Config.h"
#include "frontend/Consola.h"
#include "search/HashTamano.h"

CTablaEHash tablaEHash;

void CTablaEHash::Alojar() {
    Liberar();
    // Held in range here too: a size that wraps the arithmetic to a one-entry
    // table would leave the slot rule dividing by zero.
    const uint32_t megas =
        std::clamp(CConfig::maxEHash, CConfig::EHASH_MB_MIN, CConfig::EHASH_MB_MAX);
    const uint32_t n = EntradasParaMegas(megas, BYTES_ENTRADA);
    AlojarEntradas(entradas, n, "Problem creating evaluation hash table!\n");
    numEntradas = n;
    if (consola != nullptr)
        consola->EscribirLog("Allocated %u ehash entries = %u bytes\n", n, BYTES_ENTRADA * n);
    Limpiar();
}

void CTablaEHash::Liberar() {
    entradas.reset();
    numEntradas = 0;
}

// Does nothing while no array is held. Otherwise each slot gets key 0, the state of an entry never
// filled.
void CTablaEHash::Limpiar() {
    if (entradas) std::fill_n(entradas.get(), numEntradas, CEntradaEHash{});
}
