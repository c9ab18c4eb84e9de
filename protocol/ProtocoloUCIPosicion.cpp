// The UCI "position" command: the start position, then the game's moves, as
// many as the GUI sends.
#include <algorithm>
#include <cstring>
#include <string>

#include "protocol/ProtocoloUCI.h"

void CProtocoloUCI::RebasarPartida(CPosicion& pos) {
    // Older records can hold no repetition of a later position. The cap leaves
    // room for half a game line after the move, even with the fifty-move
    // counter run far past its limit.
    const int n = pos.numHistoria;
    const int guardar =
        std::clamp(std::min(pos.regla50, n - pos.inicioHistoria), 0, MAX_JUGADAS_PARTIDA / 2);
    // The record after the last holds the current key; it moves along.
    std::memmove(&pos.historiaJugadas[0], &pos.historiaJugadas[n - guardar],
                 sizeof(CEntradaHistoria) * static_cast<size_t>(guardar + 1));
    pos.numHistoria = guardar;
    pos.inicioHistoria = 0;
}

void CProtocoloUCI::FijarPosicion(char** palabras) {
    if (palabras[1] == nullptr) return;
    char** resto = palabras + 2;
    if (std::strcmp(palabras[1], "startpos") == 0) {
        gPos.NuevaPartida();
    } else if (std::strcmp(palabras[1], "fen") == 0) {
        std::string fen;
        for (; *resto != nullptr && std::strcmp(*resto, "moves") != 0; ++resto)
            (fen += *resto) += ' ';
        if (!fen.empty()) gPos.LeerFen(fen.c_str());
        gPos.MostrarTablero();
    }
    if (*resto == nullptr || std::strcmp(*resto, "moves") != 0) return;
    // A word that names no legal move is skipped and the later ones are tried.
    for (char** p = resto + 1; *p != nullptr; ++p) {
        const CMove m = gPos.Coord2Mov(*p);
        if (m == NO_MOV) continue;
        if (!gPos.AdmiteJugadaPartida()) RebasarPartida(gPos);
        gPos.Hacer(&m, 0);
    }
    gPos.MostrarTablero();
}
