// The static evaluation: the score of a position in centipawns from the side to
// move's view. Whole evaluations are kept in the evaluation hash and the pawn
// structure in the pawn hash, both of which must be allocated before the first
// call. The position is only read.
#pragma once

#include <cstdint>

#include "board/EvaluacionMaterial.h"
#include "board/Posicion.h"
#include "eval/PHash.h"

namespace CEval {

// The lazy cut's margin: the largest change the piece and king terms made to a
// full evaluation since the last reset. A search start sets it to 0.
extern int32_t maxDifPos;

// With CConfig::usarLE, a score already far outside (alfa, beta) returns early
// as a bound on the far side of the window, and is not stored.
int Eval(const CPosicion& pos, int alfa, int beta);

// Asks the memory for the evaluation- and pawn-hash slots Eval will read for
// pos, so that a caller that evaluates soon after a move overlaps their misses
// with its own work. Changes nothing.
void Precargar(const CPosicion& pos);

}  // namespace CEval

// The terms the evaluation is built from; each gives White's view or, for the
// B and N pairs, that side's own.
void EvalPeones(const CPosicion& pos, CEntradaPHash& e);  // refills e for pos's pawns
int EvalIntercambios(const CPosicion& pos);
int EvalDesarrolloB(const CPosicion& pos);
int EvalDesarrolloN(const CPosicion& pos);
int EvalSeguridadB(const CPosicion& pos, const CEntradaPHash& e, bool final);
int EvalSeguridadN(const CPosicion& pos, const CEntradaPHash& e, bool final);
