// What the search and the time control do when a game line starts: the answer
// to the board's notice, registered as CPosicion::avisoNuevaPartida at start-up.
#pragma once

// A new game begins (reiniciarReloj) or a position is set up from a FEN (not):
// the last game result is forgotten, and only a new game resets the time control
// to its default, since a GUI sends its clocks before the position.
void AvisarNuevaPartida(bool reiniciarReloj);
