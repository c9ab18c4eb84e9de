// The book file: opening it and finding a position's record by bisection.
// Every seek and read is checked, so a short, truncated or foreign file ends
// a lookup with "not found" and never reads outside it.
#include "book/Libro.h"

#include <ctime>

#include "base/BytesLE.h"

namespace {

// Finds a position's record in a sorted file through one stream that stays open between lookups.
// AbrirLectura must have succeeded before BuscarEntrada can find anything; each lookup then
// measures the file and halves a range of record numbers, reading one record per step. The clock
// seed is only the default of a replaceable function pointer.
unsigned SemillaReloj() {
    return static_cast<unsigned>(std::time(nullptr));
}

}  // namespace

CLibro::FuenteSemilla CLibro::fuenteSemilla = SemillaReloj;

bool CLibro::AbrirLectura() {
    Cerrar();
    archivo.open(nombreArchivo, std::ios::in | std::ios::binary);
    if (!archivo.is_open()) return false;
    archivo.clear();
    archivo.seekg(0, std::ios::beg);
    return true;
}

void CLibro::Cerrar() {
    if (archivo.is_open()) archivo.close();
    archivo.clear();
}

bool CLibro::BuscarEntrada(CPosicion& pos, CEntradaLibro& rec) {
    if (!archivo.is_open()) return false;
    // A short read in an earlier lookup leaves the stream failed, and a seek on a failed stream
    // does nothing.
    archivo.clear();
    archivo.seekg(0, std::ios::end);
    const std::streamoff tam = archivo.tellg();
    if (!archivo || tam < 0) return false;
    // A 100-byte file gives n = 4 and its last 4 bytes are never read; an empty one gives hi = -1,
    // so the loop is skipped.
    const int64_t n = static_cast<int64_t>(tam) / TAM_REGISTRO_LIBRO;  // trailing bytes ignored

    int64_t lo = 0, hi = n - 1;
    while (lo <= hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        archivo.clear();
        archivo.seekg(static_cast<std::streamoff>(mid * TAM_REGISTRO_LIBRO), std::ios::beg);
        if (!archivo) return false;
        unsigned char b[TAM_REGISTRO_LIBRO];
        archivo.read(reinterpret_cast<char*>(b), TAM_REGISTRO_LIBRO);
        if (archivo.gcount() != TAM_REGISTRO_LIBRO) return false;
        const uint64_t clave = LeerLE<uint64_t>(b);
        if (clave == pos.clave) {
            rec.clave = clave;
            rec.ganaBlancas = LeerLE<uint32_t>(b + 8);
            rec.ganaNegras = LeerLE<uint32_t>(b + 12);
            rec.tablas = LeerLE<uint32_t>(b + 16);
            rec.flag = LeerLE<uint32_t>(b + 20);
            return true;
        }
        // Keys must ascend as unsigned numbers; each step leaves out mid itself, so the range
        // shrinks until the loop ends.
        if (clave < pos.clave)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return false;
}

std::string CLibro::Flag2Str(uint32_t flag) {
    switch (flag) {
        case LIBRO_MUY_BUENA:
            return "!!";
        case LIBRO_BUENA:
            return "!";
        case LIBRO_INTERESANTE:
            return "!?";
        case LIBRO_DUDOSA:
            return "?!";
        case LIBRO_MALA:
            return "?";
        case LIBRO_MUY_MALA:
            return "??";
        default:
            return " ";
    }
}
