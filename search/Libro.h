// The opening book: a binary file of fixed-size records sorted by position
// key. One object per search, made for the file named by the settings; the
// file is opened by the first lookup and closed with the object.
#pragma once

#include <string>

#include "board/Posicion.h"

class CLibro {
  public:
    explicit CLibro(std::string archivo) : nombreArchivo(std::move(archivo)) {}
    CLibro(const CLibro&) = delete;
    CLibro& operator=(const CLibro&) = delete;

    // A book move for the position, or NO_MOV.
    CMove ElegirMov(CPosicion& pos);

  private:
    std::string nombreArchivo;
};
