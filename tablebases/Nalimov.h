// The endgame tablebase adapter: initialises the probing layer on the
// configured directory list, gives it its cache, and turns positions into
// probes and the tables' values into search scores.
#pragma once

#include <cstdint>
#include <string>

#include "board/Posicion.h"

class CTablasFinales {
  public:
    int hombres = 0;         // most men (kings included) the tables found cover; 0 = none
    std::string dirTablas;   // the list the probing layer was last initialised with
    uint32_t tamCache = 0;   // bytes last handed to the probing layer
    uint32_t consultas = 0;  // probes; never reset
    uint32_t aciertos = 0;   // probes that gave a value; never reset
    void* cache = nullptr;   // owned, resized with realloc

    CTablasFinales() = default;
    ~CTablasFinales();
    CTablasFinales(const CTablasFinales&) = delete;
    CTablasFinales& operator=(const CTablasFinales&) = delete;

    // Scans `dir` unless it is the non-empty list already scanned (then `bytes`
    // is ignored too); sets up the cache when tables were found.
    void Iniciar(const std::string& dir, uint32_t bytes);
    // Resizes the cache, only while tables are known. A cache that cannot be had
    // ends the engine.
    void IniciarCache(uint32_t bytes);

    // The position's value from the tables, from the side to move's view and
    // already relative to `ply` plies from the root; false (score unchanged)
    // when the tables give none. Any position may be asked: more men than the
    // tables cover, or more than three of a kind, is simply false.
    bool LeerTablas(CPosicion& pos, int ply, int& puntaje);
    // Prints "move -> value" for every legal move whose position the tables
    // know, the value from the view of the side to move after it.
    void Reporte(CPosicion& pos);
};

extern CTablasFinales tablasFinales;
