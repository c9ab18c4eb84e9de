// The search object and one full think: book, the answers that need no search,
// the time budget, then iterative deepening inside an aspiration window, and the
// expected reply.
#include "search/Busqueda.h"

#include <string>

#include "base/Config.h"
#include "base/Consola.h"
#include "book/Libro.h"
#include "eval/Estadisticas.h"
#include "eval/Evaluacion.h"
#include "search/Hash.h"
#include "search/Tiempo.h"
#include "tablebases/Nalimov.h"

CBusqueda busqueda;

namespace {

bool SondearConsola() {
    return consola != nullptr && consola->ChequeoEntrada();
}

CMove ConsultarLibro(CLibro& libro, CPosicion& pos) {
    return libro.ElegirMov(pos);
}

bool LeerTablasFinales(CPosicion& pos, int ply, int& puntaje) {
    return tablasFinales.LeerTablas(pos, ply, puntaje);
}

int Protocolo() {
    return consola != nullptr ? consola->protocoloActual : CConsola::PROTOCOLO_NINGUNO;
}

}  // namespace

CFuentesBusqueda CFuentesBusqueda::Predeterminadas() {
    return {CTiempo::Tiempo, SondearConsola, ConsultarLibro, LeerTablasFinales};
}

CBusqueda::CBusqueda() {
    tiempoInicio = CTiempo::Tiempo();
    posicion = &gPos;
    estado = ESTADO_INACTIVO;
    ponder = true;
    mostrarPensamiento = true;
}

CMove CBusqueda::Pensar(CPosicion& pos) {
    CLibro libro(CConfig::nombreLibro);
    PrepararPensar(pos);
    CPosicion& p = *posicion;

    if (CConfig::usarLibro && estado != ESTADO_ANALISIS && estado != ESTADO_PONDER &&
        p.contadorLibro <= 59) {
        // A book file may hold anything: only a move the generator would write here counts.
        const CMove m = fuentes.consultarLibro(libro, p);
        if (m != NO_MOV && p.MovValidoLento(m)) {
            if (Protocolo() == CConsola::PROTOCOLO_WB)
                consola->Mostrar("0 1 0 0 %s (Book move)\n", p.Mov2San(m).c_str());
            puntaje = 0;
            movDeLibro = true;
            movPonder = NO_MOV;
            return m;
        }
    }

    if (!PrepararPonder()) return NO_MOV;
    p.jaqueEnPly[1] = p.EnJaque();
    GenerarRaiz();
    // The root's counts for the progress lines from here on, also for an answer
    // without a search: the last think's would name another position.
    movsTotales = movsPendientes = numMovsLegales;
    textoMovActual[0] = '\0';

    // Answers without a search.
    if (estado != ESTADO_PONDER && numMovsLegales == 1) {
        movPonder = NO_MOV;
        return PrimerMovLegal();
    }
    if (numMovsLegales == 0) {
        if (PuedeCerrarPartida()) {
            if (p.jaqueEnPly[1])
                resultado = p.turno == 0 ? RESULTADO_GANAN_BLANCAS : RESULTADO_GANAN_NEGRAS;
            else
                resultado = RESULTADO_AHOGADO;
        }
        return NO_MOV;
    }

    AsignarTiempo();
    LimpiarTablas();
    CMove mejor = Iterar();
    // Never the empty move while one is legal: an abort in the first root move,
    // or a game-end code before any iteration was recorded.
    if (mejor == NO_MOV) mejor = PrimerMovLegal();
    CalcularRespuesta(mejor);

    if (puntaje == MATE - 2 && PuedeCerrarPartida()) {
        movPonder = NO_MOV;
        resultado = p.turno == 1 ? RESULTADO_GANAN_BLANCAS : RESULTADO_GANAN_NEGRAS;
    }
    if (Protocolo() != CConsola::PROTOCOLO_UCI)
        estadisticas.Mostrar(gPos, CEstadisticas::EstNormal);
    return mejor;
}

void CBusqueda::PrepararPensar(CPosicion& pos) {
    if (&pos != posicion) *posicion = pos;
    estadisticas.Borrar();
    CEval::maxDifPos = 0;
    movDeLibro = false;
    extensionPermitida = true;
    abortar = false;
#ifdef ZELVAR_CHECKS
    desvioClave = desvioClaveP = 0;
#endif
}

// Under WinBoard the search ponders on the position after the expected reply,
// which it makes and leaves made. A reply after which the engine has no move
// is not pondered: the driver would ask for the same ponder again at once.
bool CBusqueda::PrepararPonder() {
    CPosicion& p = *posicion;
    if (estado != ESTADO_PONDER || Protocolo() == CConsola::PROTOCOLO_UCI ||
        !p.MovValidoLento(movPonder))
        return true;
    const std::string san = p.Mov2San(movPonder);
    p.Hacer(&movPonder, 0);
    if (p.ContarMovsLegales() == 0) {
        p.Deshacer();
        movPonder = NO_MOV;
        return false;
    }
    consola->Mostrar("Hint: %s\n", san.c_str());
    return true;
}

void CBusqueda::GenerarRaiz() {
    CPosicion& p = *posicion;
    const bool enJaque = p.jaqueEnPly[1];
    if (Protocolo() == CConsola::PROTOCOLO_UCI && numMovsRaiz > 0) {
        // A list from the driver is kept, but only its moves that are legal here:
        // the root takes every move as legal when in check.
        int n = 0;
        for (int i = 0; i < std::min(numMovsRaiz, MAX_MOVS_LISTA); i++)
            if (p.MovValidoLento(movsRaiz[i])) movsRaiz[n++] = movsRaiz[i];
        for (int i = n; i < MAX_MOVS_LISTA; i++) movsRaiz[i] = NO_MOV;
        numMovsRaiz = n;
        numMovsLegales = n;
        return;
    }
    numMovsRaiz = 0;
    std::fill(std::begin(movsRaiz), std::end(movsRaiz), NO_MOV);
    numMovsRaiz = p.GenerarMovimientos(movsRaiz, enJaque);
    if (enJaque) {
        numMovsLegales = numMovsRaiz;
    } else {
        int ultimo = 0;
        numMovsLegales = p.ContarMovsLegales(movsRaiz, numMovsRaiz, ultimo);
    }
}

CMove CBusqueda::PrimerMovLegal() {
    CPosicion& p = *posicion;
    for (int i = 0; i < numMovsRaiz; i++)
        if (p.jaqueEnPly[1] || p.ProbarMov(movsRaiz, i)) return movsRaiz[i];
    return NO_MOV;
}

void CBusqueda::AsignarTiempo() {
    if (estado == ESTADO_ANALISIS || !PorReloj()) {
        controlTiempo.tiempoAsignado = 0;
        return;
    }
    if (Protocolo() == CConsola::PROTOCOLO_WB && controlTiempo.modo == CControlTiempo::MODO_TORNEO)
        controlTiempo.CalcularMovsSigCT(posicion->PliesPartida());
    else
        controlTiempo.movsRestantes = 0;
    controlTiempo.tiempoAsignado = controlTiempo.AsignarTiempo();
    if (estado != ESTADO_PONDER)
        consola->Mostrar("## (Think) Left time: %u Thinking time: %u\n",
                         static_cast<unsigned>(controlTiempo.tiempoRestante),
                         static_cast<unsigned>(controlTiempo.tiempoAsignado));
}

// History, killers and root node counts carry over from one iteration to the
// next; they start afresh with every think.
void CBusqueda::LimpiarTablas() {
    CPosicion& p = *posicion;
    tablaHash.ActualizarEdad();
    for (auto& fila : p.pv.movs) std::fill(std::begin(fila), std::end(fila), NO_MOV);
    std::fill(std::begin(p.pv.longitud), std::end(p.pv.longitud), 0);
    std::fill(std::begin(nodosRaiz), std::end(nodosRaiz), 0);
    for (auto& fila : p.tablaHistoria) std::fill(std::begin(fila), std::end(fila), 0);
    std::fill(std::begin(p.killers1), std::end(p.killers1), NO_MOV);
    std::fill(std::begin(p.killers2), std::end(p.killers2), NO_MOV);
    puntaje = 0;
    profIteracion = 1;
}

// One root search per iteration inside a window around the last score; a score
// outside it is searched again with the window opened on that side (and fully
// when the re-search turns the other way).
CMove CBusqueda::Iterar() {
    CMove mejor = NO_MOV;
    const int limite = IteracionesLimite(profundidadMax);
    for (profIteracion = 1; profIteracion <= limite; profIteracion++) {
        const int d = profIteracion;
        const int depth = 16 * d + 8;
        falloBajo = false;
        int alpha = -INFINITO, beta = INFINITO;
        if (d > 1) {
            alpha = puntaje - CConfig::ventanaAsp;
            beta = puntaje + CConfig::ventanaAsp;
        }
        int v = BuscarRaiz(alpha, beta, depth, 1);
        if (resultado != RESULTADO_NINGUNO) {
            // The end-of-list draws keep the root's move; an old code lets the
            // first root search finish and stops after it.
            if (mejorMov != NO_MOV) {
                mejor = mejorMov;
                puntaje = v;
            }
            break;
        }
        if (v <= alpha && !abortar) {
            falloBajo = true;
            estadisticas.reBusquedas++;
            MostrarCalculo(v, 0, 2, 0);
            int w = BuscarRaiz(-FUERA_VENTANA, v + 1, depth, 1);
            if (!abortar) falloBajo = false;
            if (resultado != RESULTADO_NINGUNO) break;
            if (w >= v + 1 && !abortar) {
                falloBajo = false;
                estadisticas.reBusquedas++;
                MostrarCalculo(w, 0, 1, 0);
                w = BuscarRaiz(-INFINITO, INFINITO, depth, 1);
            }
            v = w;
        } else if (v >= beta && !abortar) {
            estadisticas.reBusquedas++;
            mejor = mejorMov;
            falloBajo = false;
            puntaje = v;
            MostrarCalculo(v, 0, 1, 0);
            int w = BuscarRaiz(v - 1, FUERA_VENTANA, depth, 1);
            if (resultado != RESULTADO_NINGUNO) break;
            if (w <= v - 1 && !abortar) {
                falloBajo = true;
                estadisticas.reBusquedas++;
                MostrarCalculo(w, 0, 2, 0);
                w = BuscarRaiz(-INFINITO, INFINITO, depth, 1);
                if (!abortar) falloBajo = false;
            }
            v = w;
        }
        // Also after an abort: the best move of a partly searched iteration
        // counts when its first move did not fail low.
        if (mejorMov != NO_MOV && !falloBajo) {
            mejor = mejorMov;
            puntaje = v;
            nodosIteracion[d] = estadisticas.nodos;
            const float ramificacion = nodosIteracion[d - 1] != 0
                                           ? static_cast<float>(nodosIteracion[d]) /
                                                 static_cast<float>(nodosIteracion[d - 1])
                                           : 0.0f;
            if (!abortar) MostrarCalculo(puntaje, 1, 0, ramificacion);
            if (puntaje > 9000 && MATE - puntaje < d) break;
        }
        if (abortar) break;
        if (controlTiempo.tiempoAsignado != 0 && controlTiempo.modo != CControlTiempo::MODO_FIJO &&
            estado != ESTADO_PONDER && estado != ESTADO_ANALISIS && d > 2 &&
            static_cast<double>(fuentes.reloj() - tiempoInicio) >
                2.0 * controlTiempo.tiempoAsignado / 3.0)
            break;
    }
    return mejor;
}

// The reply the table expects after the best move, kept only when it is legal
// there (the table's test does not look at the king).
void CBusqueda::CalcularRespuesta(CMove mejor) {
    movPonder = NO_MOV;
    if (estado == ESTADO_PONDER || !ponder || profIteracion <= 2 || puntaje <= -UMBRAL_MATE ||
        puntaje > UMBRAL_MATE - 1 || mejor == NO_MOV)
        return;
    CPosicion& p = *posicion;
    p.Hacer(&mejor, 0);
    CMove respuesta = tablaHash.ObtenerMov(p);
    if (respuesta != NO_MOV && !p.MovValidoLento(respuesta)) respuesta = NO_MOV;
    movPonder = respuesta;
    if (movPonder != NO_MOV)
        consola->EscribirLog("Ponder move: %s - Current score: %d\n",
                             p.Mov2Coord(movPonder).c_str(), puntaje);
    p.Deshacer();
}
