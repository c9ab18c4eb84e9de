// Square names: "a8" is square 0 and "h1" square 63, files left to right and
// ranks from the eighth down, as the board array runs.
#pragma once

#include <string>

constexpr char LetraColumna(int casilla) {
    return static_cast<char>('a' + (casilla & 7));
}
constexpr char DigitoFila(int casilla) {
    return static_cast<char>('8' - (casilla >> 3));
}
inline std::string TextoCasilla(int casilla) {
    return {LetraColumna(casilla), DigitoFila(casilla)};
}
// The square of a name whose two characters were checked to be a file and a rank.
constexpr int CasillaDeTexto(const char* nombre) {
    return (nombre[0] - 'a') + 8 * ('8' - nombre[1]);
}
