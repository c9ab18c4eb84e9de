// Test helpers for the search: hash tables ready, the search's outside sources
// replaced by a clock the test sets and input lines the test scripts, and one
// think on gPos with the fields a driver sets.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "base/Config.h"
#include "base/Consola.h"
#include "board/Posicion.h"
#include "eval/EHash.h"
#include "eval/Estadisticas.h"
#include "eval/PHash.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "search/Tiempo.h"

namespace prueba_busqueda {

// What the replaced sources answer. Plain globals: the sources are plain
// function pointers.
inline uint32_t reloj = 0;                                 // centiseconds
inline std::deque<std::string> lineas;                     // waiting input, one line each
inline std::function<void(const std::string&)> manejador;  // the driver's handler
inline int sondeos = 0;                                    // polls that found a line
inline int consultas = 0;                                  // input polls in all
inline int esperarConsultas = 0;  // the lines arrive only after this many polls
inline CMove movLibro = NO_MOV;
inline bool tablasEncuentran = false;
inline int puntajeTablas = 0;
inline int consultasTablas = 0;

inline uint32_t Reloj() {
    return reloj;
}
inline bool Sondear() {
    consultas++;
    if (consultas <= esperarConsultas || lineas.empty()) return false;
    const std::string linea = lineas.front();
    lineas.pop_front();
    sondeos++;
    if (manejador) manejador(linea);
    return true;
}
inline CMove Libro(CLibro&, CPosicion&) {
    return movLibro;
}
inline bool Tablas(CPosicion&, int, int& s) {
    consultasTablas++;
    if (tablasEncuentran) s = puntajeTablas;
    return tablasEncuentran;
}

// For its lifetime the search runs on the scripted sources, with tables and
// settings as a driver leaves them; everything is put back afterwards.
class FuentesGuionadas {
  public:
    FuentesGuionadas() : anterior_(busqueda.fuentes), protocolo_(consola->protocoloActual) {
        if (tablaHash.numEntradas == 0) tablaHash.Alojar();
        if (tablaPHash.numEntradas == 0) tablaPHash.Alojar();
        if (tablaEHash.numEntradas == 0) tablaEHash.Alojar();
        tablaHash.Limpiar();
        reloj = 0;
        lineas.clear();
        manejador = nullptr;
        sondeos = consultas = consultasTablas = esperarConsultas = 0;
        movLibro = NO_MOV;
        tablasEncuentran = false;
        puntajeTablas = 0;
        busqueda.fuentes = {Reloj, Sondear, Libro, Tablas};
        busqueda.mostrarPensamiento = true;
        busqueda.ponder = true;
        busqueda.nodosMax = 0;
        busqueda.movPonder = NO_MOV;
    }
    ~FuentesGuionadas() {
        busqueda.fuentes = anterior_;
        consola->protocoloActual = protocolo_;
        busqueda.estado = CBusqueda::ESTADO_INACTIVO;
        busqueda.resultado = CBusqueda::RESULTADO_NINGUNO;
        busqueda.nodosMax = 0;
        busqueda.numMovsRaiz = 0;
        busqueda.movPonder = NO_MOV;
        busqueda.abortar = false;
        manejador = nullptr;
        controlTiempo.Resetear();
    }
    FuentesGuionadas(const FuentesGuionadas&) = delete;
    FuentesGuionadas& operator=(const FuentesGuionadas&) = delete;

  private:
    CFuentesBusqueda anterior_;
    int protocolo_;
};

// One think on gPos as a driver starts it.
inline CMove Pensar(int estado, int profundidad, int protocolo = CConsola::PROTOCOLO_UCI) {
    consola->protocoloActual = protocolo;
    busqueda.profundidadMax = profundidad;
    busqueda.numMovsRaiz = 0;
    busqueda.estado = estado;
    busqueda.tiempoInicio = reloj;
    return busqueda.Pensar(gPos);
}

// The move of a coordinate text on gPos, or NO_MOV when it is not legal there.
inline CMove Mov(const char* texto) {
    return gPos.Coord2Mov(texto);
}

}  // namespace prueba_busqueda
