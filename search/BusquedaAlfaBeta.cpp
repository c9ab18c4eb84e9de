// The alpha-beta search of one iteration: the root over its move list, then every
// interior node. Both are principal-variation searches (a null window for every
// move after the first, searched again when it lands inside the window), with
// depths in sixteenths of a ply; a remaining depth of 15 or less goes to the
// quiescence search.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Config.h"
#include "base/Consola.h"
#include "board/PosicionHacer.h"
#include "eval/Estadisticas.h"
#include "eval/Evaluacion.h"
#include "search/Busqueda.h"
#include "search/BusquedaNulo.h"
#include "search/Hash.h"
#include "tablebases/Nalimov.h"

namespace {

constexpr CMove MOV_CAPTURA_O_PROMOCION = 0xFF0000;

constexpr bool EsTranquilo(CMove m) {
    return PiezaCapturada(m) == VACIA;
}

bool PeonEnSeptima(const CPosicion& p, int casilla) {
    const int c = p.tablero[casilla];
    return (c == PEON_B && casilla >= 8 && casilla <= 15) ||
           (c == PEON_N && casilla >= 48 && casilla <= 55);
}

// Knights, bishops, rooks and queens of either colour.
constexpr bool EsPieza(int codigo) {
    return codigo == CABALLO_B || codigo == CABALLO_N || codigo >= TORRE_B;
}

int Hombres(const CPosicion& p) {
    return p.numPeones[0] + p.numPeones[1] + p.numPiezas[0] + p.numPiezas[1];
}

// The move made `atras` plies before the current position, NO_MOV before the
// start of the game line.
CMove MovAnterior(const CPosicion& p, int atras) {
    const int i = p.numHistoria - atras;
    return i >= p.inicioHistoria ? p.historiaJugadas[i].mov : NO_MOV;
}

bool EnProtocolo(int protocolo) {
    return consola != nullptr && consola->protocoloActual == protocolo;
}

}  // namespace

int CBusqueda::BuscarRaiz(int alpha, int beta, int depth, int ply) {
    CPosicion& p = *posicion;
    int best = -INFINITO;
    int searched = 0;
    siguiendoPV = true;
    p.pv.longitud[ply] = ply;
    mejorMov = NO_MOV;

    // Under WinBoard the engine claims a repeated or dead position itself. Not
    // while pondering or analysing: those may not end the game.
    const bool wb = EnProtocolo(CConsola::PROTOCOLO_WB);
    if (wb && PuedeCerrarPartida()) {
        int arbol = 0, partida = 0;
        p.ConteoRepeticiones(0, &arbol, &partida);
        const int codigo = partida > 2                       ? RESULTADO_REPETICION
                           : p.TablasInsuficienciaMaterial() ? RESULTADO_MATERIAL
                                                             : RESULTADO_NINGUNO;
        if (codigo != RESULTADO_NINGUNO) {
            resultado = codigo;
            p.pv.longitud[ply] = 0;
            return 0;
        }
    }

    // The root takes only the move and the threat flag from the table.
    CMove hashMove = NO_MOV;
    int hs = 0, amenaza = 0, nullOk = 1;
    tablaHash.Leer(p.clave, ply, beta, depth, hashMove, hs, amenaza, nullOk);

    const bool inCheck = p.jaqueEnPly[ply];
    if (inCheck) {
        depth += CConfig::extJaque;
        estadisticas.extensionesJaque++;
    }
    profSelectiva = 1;
    movsPendientes = movsTotales = numMovsLegales;

    int scores[MAX_MOVS_LISTA], exchange[MAX_MOVS_LISTA];
    OrdenarMov(movsRaiz, scores, exchange, numMovsRaiz, hashMove, ply);

    int idx = 0;
    for (CMove m; (m = SiguienteMov(idx, movsRaiz, scores, numMovsRaiz)) != NO_MOV;) {
        const std::string texto = wb ? p.Mov2San(m) : p.Mov2Coord(m);
        std::snprintf(textoMovActual, sizeof textoMovActual, "%s", texto.c_str());

        p.HacerMov(m);
        if (!inCheck && p.MovedorEnJaque()) {
            p.DeshacerMov();
            continue;
        }
        const uint64_t nodosAntes = estadisticas.nodos;
        int e = 0;
        p.jaqueEnPly[ply + 1] = p.EnJaque();
        if (p.jaqueEnPly[ply + 1]) {
            e = CConfig::extJaque;
            estadisticas.extensionesJaque++;
        }
        if (PeonEnSeptima(p, Destino(m))) {
            e += CConfig::extAvancePeon;
            estadisticas.extensionesAvancePeon++;
        }
        movsPendientes--;
        MostrarCalculo(best, 2, 0, 0);

        const int nd = depth + e - 16;
        int v;
        if (searched == 0 || profIteracion == 1) {
            v = BuscarHijo(alpha, beta, nd, ply + 1, 0);
            if (!abortar && profIteracion > 2 && v <= alpha) falloBajo = true;
        } else {
            v = BuscarHijo(alpha, alpha + 1, nd, ply + 1, 0);
            if (alpha < v && v < beta && !abortar) {
                v = BuscarHijo(alpha, beta, nd, ply + 1, 0);
                if (v > alpha && !abortar) falloBajo = false;
            }
        }
        p.DeshacerMov();
        if (abortar) {
            if (searched == 0) mejorMov = NO_MOV;
            return best;
        }
        // The root always names a best move, also below alpha.
        if (v > best) {
            best = v;
            mejorMov = m;
        }
        searched++;
        if (v > alpha) {
            if (EsTranquilo(m)) PremiarCorte(m, depth, ply);
            alpha = best = v;
            mejorMov = m;
            tablaHash.Guardar(p.clave, ply, v, COTA_INFERIOR, m, amenaza, depth);
            p.ActualizarPV(ply, m);
            if (best >= beta) return best;
            MostrarCalculo(best, 0, 0, 0);
        }
        nodosRaiz[idx] = estadisticas.nodos - nodosAntes;
    }

    if (searched == 0) {
        if (PuedeCerrarPartida()) {
            if (inCheck)
                resultado = p.turno == 1 ? RESULTADO_GANAN_NEGRAS : RESULTADO_GANAN_BLANCAS;
            else
                resultado = RESULTADO_AHOGADO;
        }
        return best;
    }
    // Drawn by rule after all: the code is recorded, the move kept, so that the
    // driver still has one to play.
    if (PuedeCerrarPartida()) {
        const int codigo = p.regla50 > 100                   ? RESULTADO_50_MOVS
                           : p.TablasInsuficienciaMaterial() ? RESULTADO_MATERIAL
                                                             : RESULTADO_NINGUNO;
        if (codigo != RESULTADO_NINGUNO) {
            resultado = codigo;
            p.pv.longitud[ply] = 0;
            return 0;
        }
    }
    return best;
}

int CBusqueda::Buscar(int alpha, int beta, int depth, int ply, int nullOk, int recapture) {
    CPosicion& p = *posicion;
    estadisticas.nodos++;
    if (ChequeoFinTiempo()) return 0;
#ifdef ZELVAR_CHECKS
    ExigirNodoIntegro("Buscar");
#endif
    bool threat = false;
    int searched = 0;
    p.pv.longitud[ply] = ply;
    const bool inCheck = p.jaqueEnPly[ply];
    p.jaqueEnPly[ply + 1] = false;
    CMove bestMove = NO_MOV, hashMove = NO_MOV;

    if (ply > MAX_PLY_BUSCAR) return alpha;
    // Iteration 1 always completes, so that a node limit still gives a move.
    if (nodosMax != 0 && estadisticas.nodos >= nodosMax && profIteracion > 1) {
        abortar = true;
        return 0;
    }
    if (profIteracion > 2 && estado == ESTADO_ANALISIS && (estadisticas.nodos & 0xFFFFF) == 0 &&
        EnProtocolo(CConsola::PROTOCOLO_UCI))
        MostrarCalculoUCI(0, SALIDA_NODOS, 0);

    // Decided before anything can answer for the node: a cut-off, the table or
    // the null move would otherwise score a position the rule has drawn.
    if (p.regla50 > 100) return PuntajeRegla50(ply);
    if (EsTablasPorRepeticion(ply)) return PUNTAJE_TABLAS;
    const int men = Hombres(p);
    if (profIteracion >= ply &&
        static_cast<unsigned>(men) <= static_cast<unsigned>(tablasFinales.hombres)) {
        bool encontrado = false;
        const int s = SondearTablas(ply, encontrado);
        if (encontrado) return s;
    }
    if (men <= 3 && p.TablasInsuficienciaMaterial()) return PUNTAJE_TABLAS;

    int hs = 0, amenaza = 0;
    const int r = tablaHash.Leer(p.clave, ply, beta, depth, hashMove, hs, amenaza, nullOk);
    if ((r == COTA_SUPERIOR && hs <= alpha) || (r == COTA_INFERIOR && hs >= beta) || r == EXACTO)
        return hs;
    threat = amenaza != 0;

    const int alpha0 = alpha;
    const int npm = p.sumaValorPiezas[p.turno];
    if (CConfig::usarNullMove && nullOk && !inCheck && !threat && (npm > 5 || depth <= 111)) {
        const int v = MovNulo(beta, depth, ply, npm, threat);
        if (abortar) return 0;
        if (v >= beta) return v;
    }

    if (CConfig::usarIID && hashMove == NO_MOV && siguiendoPV && depth > 47 && nullOk) {
        bool abortada = false;
        hashMove = IteracionInterna(alpha, beta, depth, ply, abortada);
        if (abortada) return 0;
    }

    CMove moves[MAX_MOVS_LISTA];
    int scores[MAX_MOVS_LISTA], exchange[MAX_MOVS_LISTA];
    const int count = p.GenerarMovimientos(moves, inCheck);
    OrdenarMov(moves, scores, exchange, count, hashMove, ply);

    int idx = 0;
    for (CMove m; (m = SiguienteMov(idx, moves, scores, count)) != NO_MOV;) {
        p.HacerMov(m);
        // The child probes the table first and may evaluate.
        tablaHash.Precargar(p.clave);
        CEval::Precargar(p);
        if (!inCheck && p.MovedorEnJaque()) {
            estadisticas.nodos++;
            p.DeshacerMov();
            continue;
        }
        bool recaptured = false;
        int e = Extension(m, ply, count, searched, inCheck, threat, recapture, recaptured);

        int v;
        if (searched == 0) {
            v = BuscarHijo(alpha, beta, depth + e - 16, ply + 1, recaptured);
            estadisticas.busquedasPrimerMov++;
        } else {
            bool futil = false;
            if (CConfig::usarFutility && e == 0 && -32266 <= alpha && alpha <= 32266 && ply > 4 &&
                !inCheck) {
                const int bal = p.material[p.turno ^ 1] - p.material[p.turno];
                if (depth <= 47 && bal + MARGEN_FUTIL <= alpha) {
                    futil = true;
                    estadisticas.cortesFutiles++;
                } else if (depth >= 48 && depth <= 80 && bal + MARGEN_RAZOR <= alpha) {
                    e = -16;
                    estadisticas.reduccionesRazor++;
                }
            }
            const int nd = depth + e - 16;
            if (nd <= 15 || futil)
                v = -Qsearch(-alpha - 1, -alpha, ply + 1, true);
            else
                v = -Buscar(-alpha - 1, -alpha, nd, ply + 1, 1, recaptured);
            estadisticas.busquedasVentanaNula++;
            if (alpha < v && v < beta && !abortar) {
                estadisticas.reBusquedasPVS++;
                v = BuscarHijo(alpha, beta, nd, ply + 1, recaptured);
            }
        }
        searched++;
        p.DeshacerMov();
        if (abortar) return 0;
        if (v <= alpha) continue;
        if (v >= beta) {
            if (EsTranquilo(m)) PremiarCorte(m, depth, ply);
            tablaHash.Guardar(p.clave, ply, v, COTA_INFERIOR, m, threat, depth);
            estadisticas.cortes++;
            if (searched == 1) estadisticas.cortesPrimerMov++;
            return v;
        }
        alpha = v;
        bestMove = m;
        p.ActualizarPV(ply, m);
    }

    if (searched == 0) return inCheck ? ply - MATE : PUNTAJE_TABLAS;
    if (men <= 3 && p.TablasInsuficienciaMaterial()) return PUNTAJE_TABLAS;
    tablaHash.Guardar(p.clave, ply, alpha, alpha == alpha0 ? COTA_SUPERIOR : EXACTO, bestMove,
                      threat, depth);
    return alpha;
}

// The child at `ply` with the remaining depth nd, searched with the window
// (alpha, beta) of its parent; the result is from the parent's side.
int CBusqueda::BuscarHijo(int alpha, int beta, int nd, int ply, int recapture) {
    if (nd > 15) return -Buscar(-beta, -alpha, nd, ply, 1, recapture);
    return -Qsearch(-beta, -alpha, ply, true);
}

// Near the root a draw needs the position for the third time; deeper, one
// earlier occurrence is enough, since the side could repeat it again.
bool CBusqueda::EsTablasPorRepeticion(int ply) const {
    int arbol = 0, partida = 0;
    posicion->ConteoRepeticiones(ply, &arbol, &partida);
    if (ply <= 2) return arbol + partida > 2;
    return arbol > 1 || arbol + partida > 1;
}

// Past the fifty moves a node is drawn unless its side to move is mated: a mate
// given on the last ply still counts. Every evasion is legal, so any one found
// is a reply.
int CBusqueda::PuntajeRegla50(int ply) {
    CPosicion& p = *posicion;
    if (!p.EnJaque()) return PUNTAJE_TABLAS;
    CMove evasiones[MAX_MOVS_LISTA];
    p.GenerarEvasionesJaque(evasiones);
    return p.numMovs == 0 ? ply - MATE : PUNTAJE_TABLAS;
}

// The tables are asked near the root, or right after the side to move's own last
// move changed the material; a tablebase draw leans to the side with more
// material, so that the search still prefers keeping it.
int CBusqueda::SondearTablas(int ply, bool& encontrado) {
    CPosicion& p = *posicion;
    encontrado = false;
    if (ply > 2 && (MovAnterior(p, 2) & MOV_CAPTURA_O_PROMOCION) == 0) return 0;
    int s = 0;
    if (!fuentes.leerTablas(p, ply, s)) return 0;
    encontrado = true;
    if (s != 0) return s;
    const int propio = p.material[p.turno], rival = p.material[p.turno ^ 1];
    return propio > rival ? 1 : propio < rival ? -1 : 0;
}

// The side to move passes; when even then the opponent cannot reach beta, the
// node is cut off.
int CBusqueda::MovNulo(int beta, int depth, int ply, int npm, bool& amenaza) {
    CPosicion& p = *posicion;
    const bool reduccionMax = depth > 96 && npm > 8;
    const int R = reduccionMax ? CConfig::nullRedMax : CConfig::nullRedMin;
    if (reduccionMax)
        estadisticas.nullIntentosMax++;
    else
        estadisticas.nullIntentosMin++;

    HacerMovNulo(p);
#ifdef ZELVAR_CHECKS
    const uint64_t desvioAntes = desvioClave, desvioAntesP = desvioClaveP;
    desvioClave = p.clave ^ p.ComputarHash();
    desvioClaveP = p.claveP ^ p.ComputarPHash();
#endif

    const int nd = depth - R - 16;
    const int v = nd > 15 ? -Buscar(-beta, 1 - beta, nd, ply + 1, 0, 0)
                          : -Qsearch(-beta, 1 - beta, ply + 1, true);

    DeshacerMovNulo(p);
#ifdef ZELVAR_CHECKS
    desvioClave = desvioAntes;
    desvioClaveP = desvioAntesP;
#endif

    if (abortar) return 0;
    if (v >= beta) {
        if (R == CConfig::nullRedMax)
            estadisticas.nullCortesMax++;
        else
            estadisticas.nullCortesMin++;
        tablaHash.Guardar(p.clave, ply, v, COTA_INFERIOR, NO_MOV, amenaza, depth);
        return v;
    }
    // Passing gets the side mated: a threat that extends every move here.
    if (v <= -UMBRAL_MATE - 1) amenaza = true;
    return v;
}

// Without a move from the table, a search two plies shallower at the same node
// finds one; it leaves its best move at the head of this ply's variation row.
CMove CBusqueda::IteracionInterna(int alpha, int beta, int depth, int ply, bool& abortada) {
    CPosicion& p = *posicion;
    estadisticas.busquedasIID++;
    const int v = Buscar(alpha, beta, depth - 32, ply, 1, 0);
    if (abortar) {
        abortada = true;
        return NO_MOV;
    }
    if (v <= alpha) {
        estadisticas.busquedasIID++;
        Buscar(-INFINITO, beta, depth - 32, ply, 1, 0);
        if (abortar) {
            abortada = true;
            return NO_MOV;
        }
    }
    return p.pv.movs[ply][ply];
}

// The extension of a move just made, capped at one ply and scaled down far from
// the root. Also records whether the child is in check.
int CBusqueda::Extension(CMove m, int ply, int count, int searched, bool inCheck, bool threat,
                         int recapture, bool& recaptured) {
    CPosicion& p = *posicion;
    int e = 0;
    p.jaqueEnPly[ply + 1] = p.EnJaque();
    if (p.jaqueEnPly[ply + 1]) {
        e = CConfig::extJaque;
        estadisticas.extensionesJaque++;
    }
    if (threat) {
        e += CConfig::extAmenaza;
        estadisticas.extensionesAmenaza++;
    }
    recaptured = false;
    const int capturada = PiezaCapturada(m);
    const CMove previo = MovAnterior(p, 2);
    if (recapture == 0 && e == 0 && capturada != VACIA && Destino(m) == Destino(previo) &&
        CEval::valorMaterial[PiezaCapturada(previo)] == CEval::valorMaterial[capturada]) {
        e += CConfig::extRecap;
        estadisticas.extensionesRecaptura++;
        recaptured = true;
    } else if (PiezaPromocion(m) != VACIA) {
        e += CConfig::extRecap;
        estadisticas.extensionesRecaptura++;
        recaptured = true;
    }
    if (PeonEnSeptima(p, Destino(m))) {
        e += CConfig::extAvancePeon;
        estadisticas.extensionesAvancePeon++;
    }
    if (EsPieza(capturada) && p.numPiezas[0] + p.numPiezas[1] == 2) {
        e += CConfig::extCapFinPeon;
        estadisticas.extensionesCapFinPeon++;
    }
    if (searched == 0 && inCheck && count == 1) {
        e += CConfig::extRespUnica;
        estadisticas.extensionesRespUnica++;
    }
    return EscalarExtension(std::min(e, 16), ply, profIteracion);
}

// A quiet move that raised alpha or cut off: first killer of its ply, and its
// history count grows by the plies left (saturating, so no ordering sum can
// overflow).
void CBusqueda::PremiarCorte(CMove m, int depth, int ply) {
    CPosicion& p = *posicion;
    if (m != p.killers1[ply]) {
        p.killers2[ply] = p.killers1[ply];
        p.killers1[ply] = m;
    }
    int& h = p.tablaHistoria[p.tablero[Origen(m)]][Destino(m)];
    h = std::min(h + depth / 16, MAX_HISTORIA);
}

#ifdef ZELVAR_CHECKS
void CBusqueda::ExigirNodoIntegro(const char* donde) const {
    const CPosicion& p = *posicion;
    std::string diferencia;
    bool integra = p.ComprobarIntegridadTablero(&diferencia);
    if (integra && (p.clave ^ desvioClave) != p.ComputarHash()) {
        integra = false;
        diferencia = "clave";
    }
    if (integra && (p.claveP ^ desvioClaveP) != p.ComputarPHash()) {
        integra = false;
        diferencia = "claveP";
    }
    if (!integra) {
        std::fprintf(stderr, "%s: position inconsistent at a node: %s\n", donde,
                     diferencia.c_str());
        std::abort();
    }
}
#endif
