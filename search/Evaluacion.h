// The static evaluation. For now: the material tables by piece code, which the
// position's material sums and the exchange evaluation read too.
#pragma once

#include <cstdint>

class CPosicion;

class CEval {
  public:
    // Centipawns by piece code 0..13 (kings 50000, index 13 no piece). All zero
    // until IniciarMaterial has run, so it must run before any position is set up.
    static int32_t valorMaterial[14];

    // Weights of the pieces other than pawns and kings: knight and bishop 3,
    // rook 5, queen 9.
    static constexpr int32_t valorPiezas[14] = {0, 0, 0, 3, 3, 0, 0, 5, 5, 9, 9, 3, 3, 0};

    // Rebuilds valorMaterial from CConfig's piece values.
    static void IniciarMaterial();

    static int32_t maxDifPos;
    static int Eval(const CPosicion& pos, int alpha, int beta);
};
