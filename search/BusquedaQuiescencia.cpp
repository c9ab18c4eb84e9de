// The quiescence search: below the nominal depth only captures and promotions
// are searched, and the side to move may always stand on its static score. It
// does not look at check, so it finds no mate but the one that overrides the
// fifty-move draw.
#include <algorithm>

#include "base/Config.h"
#include "board/PosicionHacer.h"
#include "eval/Estadisticas.h"
#include "eval/Evaluacion.h"
#include "search/Busqueda.h"

int CBusqueda::Qsearch(int alpha, int beta, int ply, bool checkRepetition) {
    CPosicion& p = *posicion;
    estadisticas.nodos++;
    estadisticas.qnodos++;
    if (ChequeoFinTiempo()) return 0;
#ifdef ZELVAR_CHECKS
    ExigirNodoIntegro("Qsearch");
#endif
    int searched = 0;
    p.pv.longitud[ply] = ply;
    profSelectiva = std::max(profSelectiva, ply);
    // A quiet move at the horizon may spend the fifty moves. Only the first node
    // of a quiescence search can see it: the captures and promotions below it
    // start the count afresh.
    if (p.regla50 > 100) return PuntajeRegla50(ply);
    if (checkRepetition && EsTablasPorRepeticion(ply)) return PUNTAJE_TABLAS;
    if (ply > MAX_PLY_QUIES) return beta;

    const int standPat = CEval::Eval(p, alpha, beta);
    if (standPat > alpha) {
        if (standPat >= beta) return standPat;
        alpha = standPat;
    }

    CMove moves[MAX_MOVS_LISTA];
    int scores[MAX_MOVS_LISTA], exchange[MAX_MOVS_LISTA];
    p.GenerarCapturas(moves);
    const int count = p.numMovs;
    OrdenarMov(moves, scores, exchange, count, NO_MOV, ply);

    int idx = 0;
    for (CMove m; (m = SiguienteMov(idx, moves, scores, count)) != NO_MOV;) {
        // Captures that lose material by the exchange are never searched.
        if (exchange[idx] < 0) {
            estadisticas.cortesSEE++;
            continue;
        }
        if (CConfig::usarDeltaPrune && exchange[idx] < alpha - standPat) {
            estadisticas.cortesDelta++;
            continue;
        }
        p.HacerMov(m);
        CEval::Precargar(p);
        if (p.MovedorEnJaque()) {
            p.DeshacerMov();
            continue;
        }
        searched++;
        const int v = -Qsearch(-beta, -alpha, ply + 1, false);
        p.DeshacerMov();
        if (v >= beta) return v;
        if (v > alpha) {
            alpha = v;
            p.ActualizarPV(ply, m);
        }
    }
    return searched != 0 ? alpha : standPat;
}
