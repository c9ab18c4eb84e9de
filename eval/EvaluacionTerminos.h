// The terms the evaluation's driver sums besides those of Evaluacion.h, each
// giving White's view.
#pragma once

#include "board/Posicion.h"
#include "eval/PHash.h"

int EvalTorresSeptima(const CPosicion& pos);     // rooks on the enemy's two back ranks
int EvalAlfilesAtrapados(const CPosicion& pos);  // a bishop shut in by a defended pawn
int EvalAlfiles(const CPosicion& pos);           // the pair, or the lone bishop's pawns
// Placement, mobility, files and outposts of rooks, bishops, knights and queens.
int EvalPiezas(const CPosicion& pos, const CEntradaPHash& e);
// King placement and safety.
int EvalReyes(const CPosicion& pos, const CEntradaPHash& e, bool final);
