// The opening book. No lookup yet: every position is out of book.
#include "search/Libro.h"

CMove CLibro::ElegirMov(CPosicion&) { return NO_MOV; }
