// The pawn hash's memory: sizing, allocation and clearing.
#include "eval/PHash.h"

#include <algorithm>

#include "base/Config.h"

CTablaPHash tablaPHash;

namespace {
constexpr CFormaTabla kForma{"phash",
                             "Problem creating pawn hash table!\n",
                             CTablaPHash::BYTES_ENTRADA,
                             1,
                             CConfig::PHASH_MB_MIN,
                             CConfig::PHASH_MB_MAX};
}  // namespace

void CTablaPHash::Alojar() {
    Reservar(CConfig::maxPHash, kForma);
    FijarRanuras();
    Limpiar();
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
