// The UCI "position" command: the start position, then the game's moves, as
// many as the GUI sends.
#include <cstring>
#include <string>

#include "protocol/ProtocoloUCI.h"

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
        gPos.HacerSitioJugada();
        gPos.Hacer(&m, 0);
    }
    gPos.MostrarTablero();
}
