// The opening book: a binary file of 24-byte records sorted by position key,
// each telling for a position reached by a book move how many games White won,
// Black won and drew from it, and an annotation. One object per search, made
// for the file named by the settings; the file is opened by the first lookup
// and closed with the object. The file is bisected in place, never loaded.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "board/Posicion.h"

// Annotations of a book move.
enum FLAG_LIBRO : uint32_t {
    LIBRO_MUY_BUENA = 1,    // "!!"
    LIBRO_BUENA = 2,        // "!"
    LIBRO_INTERESANTE = 4,  // "!?"
    LIBRO_DUDOSA = 8,       // "?!"
    LIBRO_MALA = 16,        // "?"
    LIBRO_MUY_MALA = 32,    // "??"
};

// One record as the file holds it: the key of the position after the book
// move, then White's wins, Black's wins, draws and the annotation, all
// little-endian.
struct CEntradaLibro {
    uint64_t clave;
    uint32_t ganaBlancas;
    uint32_t ganaNegras;
    uint32_t tablas;
    uint32_t flag;
};
constexpr int TAM_REGISTRO_LIBRO = 24;

class CLibro {
  public:
    CLibro() = default;
    explicit CLibro(std::string archivo) : nombreArchivo(std::move(archivo)) {}
    CLibro(const CLibro&) = delete;
    CLibro& operator=(const CLibro&) = delete;

    // (Re)opens the file for reading from its start; true when it is open.
    bool AbrirLectura();
    void Cerrar();
    // The open file's record for the position's key. False when the file is
    // not open, holds no such record, or a record cannot be read.
    bool BuscarEntrada(CPosicion& pos, CEntradaLibro& rec);
    // Opens the file and counts the legal moves that reach a book position not
    // already seen twice: the number of such moves and the sums of their wins
    // and draws; returns the games over them. On an unopenable file, 0 and the
    // counts untouched.
    int64_t ContarRespuestas(CPosicion& pos, int& numRespuestas, int64_t& sumaBlancas,
                             int64_t& sumaNegras, int64_t& sumaTablas);
    // A book move for the position, chosen by the results with a random term,
    // or NO_MOV. A legal move that would repeat a position for the third time
    // ends the book for the game (`contadorLibro` 70).
    CMove ElegirMov(CPosicion& pos);
    static std::string Flag2Str(uint32_t flag);

    // The seed of the random choice; the calendar time in the engine. Tests
    // put a fixed one in to repeat a choice.
    using FuenteSemilla = unsigned (*)();
    static FuenteSemilla fuenteSemilla;

  private:
    std::ifstream archivo;
    std::string nombreArchivo;
};
