// Every weight and table of the evaluation, together. Square tables read from
// White's side, rank 8 first (squares 0..7) and rank 1 last (56..63); a Black
// man looks up the square that ESPEJO gives for his own.
#pragma once

#include <array>
#include <cstdint>

namespace pesos {

// clang-format off
constexpr int32_t T_PEON[64] = {
     0,   0,   0,   0,   0,   0,   0,   0,
    12,  15,  18,  21,  21,  18,  15,  12,
     9,  12,  15,  18,  18,  15,  12,   9,
     6,   9,  14,  17,  17,  14,   9,   6,
     3,   6,  11,  15,  15,  11,   6,   3,
     0,   3,   8,  11,  11,   8,   3,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
};

constexpr int32_t T_CABALLO[64] = {
   -20, -12, -10, -10, -10, -10, -12, -20,
   -14,  -8,   0,   3,   3,   0,  -8, -14,
   -13,  -2,   5,   5,   5,   5,  -2, -13,
   -12,  -2,   5,  10,  10,   5,  -2, -12,
   -12,  -2,   5,  10,  10,   5,  -2, -12,
   -13,  -2,   5,   5,   5,   5,  -2, -13,
   -14,  -8,   0,   3,   3,   0,  -8, -14,
   -20, -12, -10, -10, -10, -10, -12, -20,
};

constexpr int32_t T_ALFIL[64] = {
    -2,  -2,  -2,  -2,  -2,  -2,  -2,  -2,
    -2,   8,   5,   5,   5,   5,   8,  -2,
    -2,   3,   3,   5,   5,   3,   3,  -2,
    -2,   2,   5,   4,   4,   5,   2,  -2,
    -2,   2,   5,   4,   4,   5,   2,  -2,
    -2,   3,   3,   5,   5,   3,   3,  -2,
    -2,   8,   5,   5,   5,   5,   8,  -2,
    -2,  -2,  -2,  -2,  -2,  -2,  -2,  -2,
};

constexpr int32_t T_TORRE[64] = {
     0,   0,   4,   6,   6,   4,   0,   0,
     0,   0,   4,   6,   6,   4,   0,   0,
     0,   0,   4,   6,   6,   4,   0,   0,
     0,   0,   4,   6,   6,   4,   0,   0,
     0,   0,   4,   6,   6,   4,   0,   0,
     0,   0,   4,   6,   6,   4,   0,   0,
     0,   0,   4,   6,   6,   4,   0,   0,
     0,   0,   4,   6,   6,   4,   0,   0,
};

constexpr int32_t T_DAMA[64] = {
   -10,  -8,  -4,   0,   0,  -4,  -8, -10,
   -12,  -2,   4,   5,   5,   4,  -2, -12,
    -2,   2,   4,   8,   8,   4,   2,  -2,
    -2,   2,   6,  10,  10,   6,   2,  -2,
   -10,   2,   6,  10,  10,   6,   2, -10,
   -10,  -6,   4,   8,   8,   4,  -6, -10,
   -10,   2,   8,   8,   8,   8,   2, -10,
   -10,  -8,  -4,   0,   0,  -4,  -8, -10,
};

// The king in the middle game.
constexpr int32_t T_REY[64] = {
   -55, -55, -89, -89, -89, -89, -55, -55,
   -34, -34, -55, -55, -55, -55, -34, -34,
   -21, -21, -34, -34, -34, -34, -21, -21,
   -13, -13, -21, -21, -21, -21, -13, -13,
    -8,  -8, -13, -13, -13, -13,  -8,  -8,
    -5,  -5,  -8,  -8,  -8,  -8,  -5,  -5,
    -3,  -5,  -6,  -6,  -6,  -6,  -5,  -3,
     2,  14,   0,   0,   0,   0,  14,   2,
};

constexpr int32_t T_REY_FINALES[64] = {
    -5,  -3,  -1,   0,   0,  -1,  -3,  -5,
    -3,  10,  10,  10,  10,  10,  10,  -3,
    -1,  10,  25,  25,  25,  25,  10,  -1,
     0,  10,  25,  30,  30,  25,  10,   0,
     0,  10,  25,  30,  30,  25,  10,   0,
    -1,  10,  25,  25,  25,  25,  10,  -1,
    -3,  10,  10,  10,  10,  10,  10,  -3,
    -5,  -3,  -1,   0,   0,  -1,  -3,  -5,
};

// Outpost bonus of bishops and knights.
constexpr int32_t AVANZADO[64] = {
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   1,   2,   2,   1,   0,   0,
     0,   0,   3,   6,   6,   3,   0,   0,
     0,   0,   2,   5,   5,   2,   0,   0,
     0,   0,   0,   2,   2,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
     0,   0,   0,   0,   0,   0,   0,   0,
};

// The queen's square while the development term counts.
constexpr int32_t DESAR_DAMA[64] = {
  -200,-200,   0,   0,   0,   0,-200,-200,
  -200,-200,  10,  10,  10,  10,-200,-200,
  -200,-200,   0,   0,   0,   0,-200,-200,
  -200,-200,   0,   0,   0,   0,-200,-200,
  -200,-200,   0,   0,   0,   0,-200,-200,
  -200,-200,   0,   0,   0,   0,-200,-200,
  -200,-200,  10,  10,  10,  10,-200,-200,
  -200,-200,   0,   0,   0,   0,-200,-200,
};

// By the number of pawns of both sides; 16 or more read the last entry.
constexpr int32_t PAR_ALFILES[16] = {60, 60, 60, 60, 55, 40, 35, 30,
                                     30, 30, 30, 30, 30, 30, 30, 30};

// By the number of the side's rooks and queens on the two target ranks; any
// count from 3 on gives 300, and larger counts read the last entry.
constexpr int32_t TORRE_SEPTIMA[8] = {0, 25, 100, 300, 300, 300, 300, 300};

// By the number of squares a rook attacks (0 to 14 occur).
constexpr int32_t puntMovTorre[32] = {-15, -10, -5, 0,  1,  2,  3,  4,  6,  6,  7,
                                      7,   8,   8,  9,  9,  10, 10, 11, 11, 12, 12,
                                      13,  13,  14, 14, 15, 15, 16, 16, 16, 16};

// A row counted from Black's side.
constexpr int32_t revertir_filas[9] = {7, 6, 5, 4, 3, 2, 1, 0, 8};
// clang-format on

// The square mirrored across the board's middle: rank 8 to rank 1, files kept.
constexpr std::array<int32_t, 64> ESPEJO = [] {
    std::array<int32_t, 64> e{};
    for (int s = 0; s < 64; s++) e[s] = s ^ 56;
    return e;
}();

// Single terms.
constexpr int32_t ALFIL_ATRAPADO = 180;
constexpr int32_t PEON_COLOR_ALFIL = 4;   // per own pawn on the lone bishop's colour
constexpr int32_t MOVILIDAD_ALFIL = 3;    // per square reached
constexpr int32_t CABALLO_AVANZADO = 3;   // added to a knight's outpost bonus
constexpr int32_t TORRE_SEMIABIERTA = 8;  // no own pawn on the file, an enemy one
constexpr int32_t TORRE_ABIERTA = 3;      // no pawn on the file
constexpr int32_t TORRES_DOBLADAS = 10;   // a second own rook behind on an open file
constexpr int32_t PEON_BLOQUEADO = 5;     // d- or e-pawn on its start square, blocked
constexpr int32_t CABALLO_BLOQUEADO = 5;  // c-pawn behind Nc3 against d4/d5

constexpr int32_t IMBALANCE = 120;       // a piece up in a material imbalance
constexpr int32_t IMBALANCE_MENOR = 30;  // an extra minor against a major unit
constexpr int32_t DAMA_SOLA = 60;        // the only queen, everything else equal

constexpr int32_t PEON_RETRASADO = 5;
constexpr int32_t PEON_AISLADO = 3;       // more, when backward and isolated
constexpr int32_t RETRASADO_ABIERTO = 4;  // more, with no enemy pawn on the file
constexpr int32_t AISLADO_ABIERTO = 8;
constexpr int32_t PEON_PASADO = 15;  // more, unless isolated

constexpr int32_t REY_ENROCADO_CORTO = 24;
constexpr int32_t REY_ENROCADO_LARGO = 20;
constexpr int32_t REY_MOVIDO_CON_PEON = -7;
constexpr int32_t REY_MOVIDO_SIN_PEON = -15;
constexpr int32_t ESCUDO_COLUMNA = 8;          // per row of the king's own file
constexpr int32_t ESCUDO_VECINA = 7;           // per row of a neighbouring file
constexpr int32_t ESCUDO_FALTA = 12;           // a shield file without a pawn in front
constexpr int32_t ATAQUE_FILA = 3;             // per row a storm pawn has advanced
constexpr int32_t ATAQUE_COLUMNA_ABIERTA = 8;  // enemy king's file without own pawn
constexpr int32_t ATAQUE_VECINA_ABIERTA = 6;   // a neighbouring file without own pawn

}  // namespace pesos
