// TEMPORARY until the evaluation lands.
#include "board/Posicion.h"
#include "search/Busqueda.h"
#include "search/Estadisticas.h"
#include "search/Evaluacion.h"

int32_t CEval::maxDifPos = 0;

int CEval::Eval(const CPosicion& pos, int, int) {
    // Material balance alone, seen by the side to move: 900 against 500 gives 400 or -400.
    const int t = pos.material[1] - pos.material[0];
    return pos.turno == 1 ? t : -t;
}

