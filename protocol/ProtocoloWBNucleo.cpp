// The WinBoard driver's game loop: it thinks when the engine is to move,
// ponders on the opponent's time and analyses in analysis mode, and after the
// engine's move checks whether the game is over.
#include <string>

#include "base/Config.h"
#include "board/Posicion.h"
#include "protocol/ProtocoloWB.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"

namespace {

const char* LineaResultado(int resultado) {
    switch (resultado) {
        case CBusqueda::RESULTADO_AHOGADO:
            return "1/2-1/2 {Stalemate}\n";
        case CBusqueda::RESULTADO_GANAN_NEGRAS:
            return "0-1 {Black mates}\n";
        case CBusqueda::RESULTADO_GANAN_BLANCAS:
            return "1-0 {White mates}\n";
        case CBusqueda::RESULTADO_50_MOVS:
            return "1/2-1/2 {Fifty moves rule}\n";
        case CBusqueda::RESULTADO_REPETICION:
            return "1/2-1/2 {Three fold repetition}\n";
        case CBusqueda::RESULTADO_MATERIAL:
            return "1/2-1/2 {Insufficient material}\n";
        default:
            return nullptr;
    }
}

// The draws the search records for the position it was given: claimed as they
// stand, before any move.
bool EsTablasDeRaiz(int resultado) {
    return resultado == CBusqueda::RESULTADO_50_MOVS ||
           resultado == CBusqueda::RESULTADO_REPETICION ||
           resultado == CBusqueda::RESULTADO_MATERIAL;
}

constexpr int MAX_FIFTY = 100;  // plies without capture or pawn move before the claim

}  // namespace

void CProtocoloWB::Nucleo() {
    while (!salir) {
        if (!pendientes.empty()) {
            EjecutarPendientes();
        } else if (modoAnalisis) {
            if (!analisisPendiente) {
                LeerYEjecutar();
                continue;
            }
            analisisPendiente = false;
            pConsola->EscribirLog("Starting analysis\n");
            busqueda.estado = CBusqueda::ESTADO_ANALISIS;
            Buscar();
        } else if (modoForzado || partidaTerminada) {
            LeerYEjecutar();
        } else if (gPos.turno == colorMotor) {
            busqueda.estado = CBusqueda::ESTADO_PENSANDO;
            Buscar();
        } else if (EmpezarPonder()) {
            Buscar();
        } else {
            LeerYEjecutar();
        }
    }
}

void CProtocoloWB::LeerYEjecutar() {
    std::string linea;
    if (!pConsola->LeerEntrada(linea)) CerrarMotor(0);
    ProcesarEntrada(linea.c_str());
}

// One line held back during the last search, carried out as if it arrived now;
// one at a time, so that a protocol switch leaves the rest to the loop's end.
void CProtocoloWB::EjecutarPendientes() {
    const std::string linea = pendientes.front();
    pendientes.pop_front();
    ProcesarEntrada(linea.c_str());
}

// Pondering needs an expected reply that is legal here; it is noted with the
// key of the game position, which the end of pondering restores.
bool CProtocoloWB::EmpezarPonder() {
    const CMove m = busqueda.movPonder;
    if (!busqueda.ponder || m == NO_MOV || gPos.numHistoria == 0) return false;
    if (!gPos.MovValidoLento(m)) {
        busqueda.movPonder = NO_MOV;
        return false;
    }
    textoPonder = gPos.Mov2Coord(m);
    // The search makes the expected reply as a game move: on a hit it stays.
    gPos.HacerSitioJugada();
    busqueda.estado = CBusqueda::ESTADO_PONDER;
    pConsola->EscribirLog("Starting pondering -> Hint: %s\n", textoPonder.c_str());
    busqueda.hashPonder = gPos.clave;
    strMovDuranteBusqueda[0] = '\0';
    return true;
}

void CProtocoloWB::Buscar() {
    for (CMove& m : busqueda.movsRaiz) m = NO_MOV;
    busqueda.numMovsRaiz = 0;
    descartarJugada = false;
    // An analysis looks at the position whatever the game's end code says; the
    // code stays for the game. Its depth starts at 0: a position answered
    // without a search (no move, or one) would report the last search's depth.
    const int resultadoPartida = busqueda.resultado;
    if (busqueda.estado == CBusqueda::ESTADO_ANALISIS) {
        busqueda.resultado = CBusqueda::RESULTADO_NINGUNO;
        busqueda.profIteracion = 0;
    }
    // Every WinBoard game has a clock; "sd" only caps the depth under it.
    busqueda.limiteConReloj = true;
    busqueda.tiempoInicio = CTiempo::Tiempo();
    if (hayLlegadaJugada && busqueda.estado == CBusqueda::ESTADO_PENSANDO)
        busqueda.tiempoInicio = llegadaJugada;
    hayLlegadaJugada = false;
    const CMove m = busqueda.Pensar(gPos);
    busqueda.limiteConReloj = false;

    switch (busqueda.estado) {
        case CBusqueda::ESTADO_PONDER:
            FinPonder();
            break;
        case CBusqueda::ESTADO_ANALISIS:
            // Ended for a line held back: the analysis goes on after it.
            if (!pendientes.empty()) analisisPendiente = true;
            busqueda.resultado = resultadoPartida;
            busqueda.estado = CBusqueda::ESTADO_INACTIVO;
            break;
        default:
            busqueda.estado = CBusqueda::ESTADO_INACTIVO;
            if (!descartarJugada) JugadaMotor(m);
            break;
    }
}

// The search's answer. A draw it found in the position it was given is
// claimed as it stands; otherwise its move is played, then the game-end checks.
void CProtocoloWB::JugadaMotor(CMove m) {
    if (EsTablasDeRaiz(busqueda.resultado)) {
        AnunciarResultado();
        return;
    }
    if (m != NO_MOV) {
        pConsola->Mostrar("\nmove %s\n\n", gPos.Mov2Coord(m).c_str());
        gPos.HacerSitioJugada();
        gPos.Hacer(&m, 0);
        if (CConfig::abandonar && busqueda.ConvieneAbandonar()) {
            contadorAbandono++;
            pConsola->EscribirLog("Increased resign counter (%d)\n", busqueda.puntaje);
        }
    }
    FinPartidaTrasJugada();
    if (busqueda.resultado == CBusqueda::RESULTADO_NINGUNO && contadorAbandono > 5) {
        partidaTerminada = true;
        pConsola->Mostrar(colorMotor == 1 ? "0-1 {White resigns}\n" : "1-0 {Black resigns}\n");
        return;
    }
    if (busqueda.resultado != CBusqueda::RESULTADO_NINGUNO) AnunciarResultado();
}

// After the engine's move, or an empty answer: a mate the search announced stands; otherwise the
// opponent without a move, a third occurrence, the fifty-move rule and bare
// material end the game, in that order.
void CProtocoloWB::FinPartidaTrasJugada() {
    if (busqueda.resultado != CBusqueda::RESULTADO_NINGUNO) return;
    CMove lista[MAX_MOVS_LISTA];
    int ultimo = 0;
    const int n = gPos.GenerarMovimientos(lista);
    int arbol = 0, partida = 0;
    gPos.ConteoRepeticiones(0, &arbol, &partida);
    if (gPos.ContarMovsLegales(lista, n, ultimo) == 0) {
        if (!gPos.EnJaque())
            busqueda.resultado = CBusqueda::RESULTADO_AHOGADO;
        else
            busqueda.resultado = gPos.turno == 0 ? CBusqueda::RESULTADO_GANAN_BLANCAS
                                                 : CBusqueda::RESULTADO_GANAN_NEGRAS;
    } else if (partida > 2) {
        busqueda.resultado = CBusqueda::RESULTADO_REPETICION;
    } else if (gPos.regla50 > MAX_FIFTY) {
        busqueda.resultado = CBusqueda::RESULTADO_50_MOVS;
    } else if (gPos.TablasInsuficienciaMaterial()) {
        busqueda.resultado = CBusqueda::RESULTADO_MATERIAL;
    }
}

void CProtocoloWB::AnunciarResultado() {
    const char* linea = LineaResultado(busqueda.resultado);
    if (linea == nullptr) return;
    partidaTerminada = true;
    pConsola->Mostrar("%s", linea);
}

// The ponder search returned while still pondering: the opponent played
// another move, "force" or another line ended it, or it ended by itself. The
// game position comes back, then the opponent's move is made.
void CProtocoloWB::FinPonder() {
    busqueda.estado = CBusqueda::ESTADO_INACTIVO;
    if (gPos.clave != busqueda.hashPonder) {
        gPos.Deshacer();
        if (gPos.clave != busqueda.hashPonder) pConsola->EscribirLog("Problem with hashPonder\n");
    }
    pConsola->EscribirLog("strMovDuranteBusqueda: %s\n", strMovDuranteBusqueda);
    // Pondering the same position again (after "force", another line, or a
    // search that ended by itself) would only end the same way.
    busqueda.movPonder = NO_MOV;
    if (strMovDuranteBusqueda[0] == '\0') {
        hayLlegadaJugada = false;
        return;
    }
    const std::string texto = strMovDuranteBusqueda;
    strMovDuranteBusqueda[0] = '\0';
    const CMove m = gPos.Coord2Mov(texto.c_str());
    if (gPos.MovValidoLento(m)) {
        gPos.HacerSitioJugada();
        gPos.Hacer(&m, 0);
        return;  // the think that follows counts from the move's arrival
    }
    hayLlegadaJugada = false;
    pConsola->EscribirLog("Illegal move (ponder): %s\n", texto.c_str());
    pConsola->Mostrar("Illegal move: %s\n", texto.c_str());
}
