// Test helper: small opening books written with the engine's own keys. Each
// line is a sequence of moves (coordinate text) from a start position; the
// record is keyed by the position after the last one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/Posicion.h"

struct CRegistroPrueba {
    uint64_t clave;
    uint32_t ganaBlancas, ganaNegras, tablas, flag;
};

struct CLineaLibro {
    std::string movs;  // from the start position, e.g. "e2e4 e7e5"
    uint32_t ganaBlancas, ganaNegras, tablas, flag;
};

// The position after the moves; an empty FEN is the initial position. A move
// the position does not have leaves the key of the position before it.
inline uint64_t ClaveTras(const std::string& fen, const std::string& movs) {
    auto pos = std::make_unique<CPosicion>();
    if (fen.empty())
        pos->NuevaPartida();
    else
        pos->LeerFen(fen.c_str());
    std::istringstream palabras(movs);
    for (std::string m; palabras >> m;) {
        const CMove mov = pos->Coord2Mov(m.c_str());
        if (mov == NO_MOV) return pos->clave;
        pos->Hacer(&mov, 0);
    }
    return pos->clave;
}

// Records as the file holds them: 24 bytes each, little-endian, in the order
// given; `cola` is appended as it stands.
inline void EscribirRegistros(const std::string& nombre, const std::vector<CRegistroPrueba>& regs,
                              const std::string& cola = "") {
    std::ofstream f(nombre, std::ios::binary);
    auto poner = [&](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; i++) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    for (const CRegistroPrueba& r : regs) {
        poner(r.clave, 8);
        poner(r.ganaBlancas, 4);
        poner(r.ganaNegras, 4);
        poner(r.tablas, 4);
        poner(r.flag, 4);
    }
    f << cola;
}

// A book from lines played from `fen` (empty: the initial position), sorted by
// key as the engine reads it.
inline void EscribirLibro(const std::string& nombre, const std::vector<CLineaLibro>& lineas,
                          const std::string& fen = "") {
    std::vector<CRegistroPrueba> regs;
    for (const CLineaLibro& l : lineas)
        regs.push_back({ClaveTras(fen, l.movs), l.ganaBlancas, l.ganaNegras, l.tablas, l.flag});
    std::sort(regs.begin(), regs.end(),
              [](const CRegistroPrueba& a, const CRegistroPrueba& b) { return a.clave < b.clave; });
    EscribirRegistros(nombre, regs);
}

inline void EscribirArchivoBinario(const std::string& nombre, const std::string& bytes) {
    std::ofstream(nombre, std::ios::binary) << bytes;
}
