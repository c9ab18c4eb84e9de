// The material tables by piece code, which the position's material sums and the
// exchange evaluation read as well as the evaluation. They sit apart from the
// evaluation's interface so that the board's inlined make and unmake do not
// depend on it.
//
// CEval is a namespace rather than a class of static members: it holds no
// instances, and a namespace can be opened again by Evaluacion.h.
#pragma once

#include <cstdint>

namespace CEval {

// Centipawns by piece code 0..13 (kings 50000, index 13 no piece). All zero
// until IniciarMaterial has run, so it must run before any position is set up.
extern int32_t valorMaterial[14];

// Weights of the pieces other than pawns and kings: knight and bishop 3,
// rook 5, queen 9.
inline constexpr int32_t valorPiezas[14] = {0, 0, 0, 3, 3, 0, 0, 5, 5, 9, 9, 3, 3, 0};

// Rebuilds valorMaterial from CConfig's piece values.
void IniciarMaterial();

}  // namespace CEval
