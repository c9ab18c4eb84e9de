// The pawn hash's memory: sizing, allocation and clearing.
#include "search/PHash.h"

#include <algorithm>

#include "frontend/Config.h"
#include "frontend/Consola.h"
#include "search/HashTamano.h"

CTablaPHash tablaPHash;

void CTablaPHash::Alojar() {
    Liberar();
    // Held in range here too: a size that wraps the arithmetic to a one-entry
    // table would leave the slot rule dividing by zero.
    const uint32_t megas =
        std::clamp(CConfig::maxPHash, CConfig::PHASH_MB_MIN, CConfig::PHASH_MB_MAX);
    const uint32_t n = EntradasParaMegas(megas, BYTES_ENTRADA);
    AlojarEntradas(entradas, n, "Problem creating pawn hash table!\n");
    numEntradas = n;
    if (consola != nullptr)
        consola->EscribirLog("Allocated %u phash entries = %u bytes\n", n, BYTES_ENTRADA * n);
    Limpiar();
}

void CTablaPHash::Liberar() {
    entradas.reset();
    numEntradas = 0;
}

void CTablaPHash::Limpiar() {
    // An empty entry has key 0, which is also the pawn key of every position
    // without pawns; so it holds what the evaluation computes for no pawns (no
    // pawn on any file: rearmost rows 1 and 6), and such a position reads the
    // same summary whether its slot was filled or not.
    CEntradaPHash sinPeones{};
    std::fill(std::begin(sinPeones.filaAtrasB), std::end(sinPeones.filaAtrasB), uint8_t{1});
    std::fill(std::begin(sinPeones.filaAtrasN), std::end(sinPeones.filaAtrasN), uint8_t{6});
    if (entradas) std::fill_n(entradas.get(), numEntradas, sinPeones);
}
