// How many entries a hash table of a given size in megabytes gets: the
// smallest power of two, from 2 up, whose entries take more than half of the
// megabytes. For a size that is itself a power of two that is exactly the size.
#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "frontend/Consola.h"
#include "frontend/Zelvar.h"

constexpr uint32_t EntradasParaMegas(uint32_t megas, uint32_t bytesPorEntrada) {
    const uint64_t mitad = uint64_t{megas} << 19;
    if (mitad == 0) return 1;
    uint64_t n = 2;
    while (bytesPorEntrada * n <= mitad) n *= 2;
    return static_cast<uint32_t>(n);
}

// Replaces a table's array with a new one of `n` entries. A table that
// cannot be had ends the engine, after the table's own log line.
template <class Entrada>
void AlojarEntradas(std::unique_ptr<Entrada[]>& entradas, uint32_t n, const char* lineaError) {
    entradas.reset(new (std::nothrow) Entrada[n]);
    if (!entradas) {
        if (consola != nullptr) consola->EscribirLog("%s", lineaError);
        CerrarMotor(1);
    }
}
