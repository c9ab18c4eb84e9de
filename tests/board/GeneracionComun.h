// Test helpers: a generator's list as coordinate texts joined by blanks.
#pragma once

#include <string>

#include "board/Posicion.h"

// Turns one generator call into text or into a single move word, so tests can state expected moves
// as strings. Lista prints the chosen generator's moves in the order written, and Buscar finds one
// move by its coordinate text. Both read the result through pos.numMovs, which stays changed in
// the caller's position.
enum class Generador { Capturas, NoCapturas, Ambos, Evasiones, Jaques };

inline std::string Lista(CPosicion& pos, Generador g) {
    CMove lista[MAX_MOVS_LISTA];
    switch (g) {
        case Generador::Capturas:
            pos.GenerarCapturas(lista);
            break;
        case Generador::NoCapturas:
            // The quiet generator appends at numMovs, so an old count would leave unset entries in
            // front.
            pos.numMovs = 0;
            pos.GenerarNoCapturas(lista);
            break;
        case Generador::Ambos:
            pos.GenerarCapturas(lista);
            pos.GenerarNoCapturas(lista);
            break;
        case Generador::Evasiones:
            pos.GenerarEvasionesJaque(lista);
            break;
        case Generador::Jaques:
            pos.numMovs = 0;
            pos.GenerarNoCapturasJaque(lista);
            break;
    }
    std::string texto;
    for (int i = 0; i < pos.numMovs; i++) texto += (i ? " " : "") + pos.Mov2Coord(lista[i]);
    return texto;
}

inline CMove Buscar(CPosicion& pos, Generador g, const std::string& coord) {
    CMove lista[MAX_MOVS_LISTA];
    // Every other generator value searches captures and quiet moves together.
    if (g == Generador::Evasiones) {
        pos.GenerarEvasionesJaque(lista);
    } else {
        pos.GenerarCapturas(lista);
        pos.GenerarNoCapturas(lista);
    }
    for (int i = 0; i < pos.numMovs; i++)
        if (pos.Mov2Coord(lista[i]) == coord) return lista[i];
    return NO_MOV;
}
