// The transposition table's memory: sizing, allocation and clearing.
#include "search/Hash.h"

#include <algorithm>

#include "frontend/Config.h"
#include "frontend/Consola.h"
#include "search/HashTamano.h"

CTablaHash tablaHash;

void CTablaHash::Alojar() {
    Liberar();
    // The settings' sources keep the size in range; held here too, since a size
    // outside it would wrap the sizing arithmetic.
    const uint32_t megas = std::clamp(CConfig::maxHash, CConfig::HASH_MB_MIN, CConfig::HASH_MB_MAX);
    const uint32_t n = EntradasParaMegas(megas, sizeof(CCubetaHash));
    AlojarEntradas(entradas, n, "Problem creating main hash table!\n");
    numEntradas = n;
    if (consola != nullptr)
        consola->EscribirLog("Allocated %u hash entries = %u bytes\n", 2 * n,
                             static_cast<uint32_t>(sizeof(CCubetaHash)) * n);
    Limpiar();
}

void CTablaHash::Liberar() {
    entradas.reset();
    numEntradas = 0;
}

void CTablaHash::Limpiar() {
    if (entradas) std::fill_n(entradas.get(), numEntradas, CCubetaHash{});
    ocupadasReemplazo = 0;
    std::fill(std::begin(ocupadasPorEdad), std::end(ocupadasPorEdad), 0u);
}
