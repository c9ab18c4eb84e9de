// The search's null move: the side to move passes. The whole undo record is
// written, as for a real move (with the empty move in it), so that neither the
// repetition scan nor the recapture and tablebase tests read what a sibling line
// left there; both keys change by the null-move constant alone.
#pragma once

#include "board/Posicion.h"

inline void HacerMovNulo(CPosicion& p) {
    p.historiaJugadas[p.numHistoria] = {NO_MOV,   p.alPaso,  p.enroques, p.regla50, p.clave,
                                        p.claveP, p.ocupR90, p.ocupL45,  p.ocupR45};
    p.clave ^= CPosicion::hashNullMove;
    p.claveP ^= CPosicion::hashNullMove;
    p.numHistoria++;
    p.regla50++;
    p.turno ^= 1;
    p.alPaso = SIN_AL_PASO;
}

inline void DeshacerMovNulo(CPosicion& p) {
    p.numHistoria--;
    p.alPaso = p.historiaJugadas[p.numHistoria].alPaso;
    p.regla50--;
    p.clave ^= CPosicion::hashNullMove;
    p.claveP ^= CPosicion::hashNullMove;
    p.turno ^= 1;
}
