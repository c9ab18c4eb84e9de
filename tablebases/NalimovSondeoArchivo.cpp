// The check of a compressed Gaviota file's header and block index.
#include "tablebases/NalimovSondeoArchivo.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "base/BytesLE.h"

namespace {

constexpr int PALABRAS_CABECERA = 10;
constexpr int PALABRA_INICIO_DATOS = 8;
constexpr uint64_t BYTES_CABECERA = 4 * PALABRAS_CABECERA;

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool LeerPalabra(std::FILE* f, uint32_t& palabra) {
    unsigned char b[4];
    if (std::fread(b, 1, sizeof b, f) != sizeof b) return false;
    palabra = LeerLE<uint32_t>(b);
    return true;
}

}  // namespace

bool ArchivoTbIntacto(const std::string& ruta) {
    std::error_code error;
    // The error_code overload reports a missing file through error instead of throwing.
    const uint64_t tamano = std::filesystem::file_size(ruta, error);
    if (error || tamano < BYTES_CABECERA) return false;
    const std::unique_ptr<std::FILE, CerrarArchivo> f(std::fopen(ruta.c_str(), "rb"));
    if (f == nullptr) return false;

    uint32_t inicio = 0;
    for (int i = 0; i < PALABRAS_CABECERA; i++) {
        uint32_t palabra = 0;
        if (!LeerPalabra(f.get(), palabra)) return false;
        if (i == PALABRA_INICIO_DATOS) inicio = palabra;
    }
    // At least one block: two offsets.
    if (inicio < BYTES_CABECERA + 8 || (inicio - BYTES_CABECERA) % 4 != 0 || inicio > tamano)
        return false;

    uint64_t anterior = 0;
    // The header loop left the stream at byte 40, so p only keeps step with the reads. With inicio
    // 48 two offsets are read, at 40 and 44: the first must be 48, the second greater.
    for (uint64_t p = BYTES_CABECERA; p < inicio; p += 4) {
        uint32_t desplazamiento = 0;
        if (!LeerPalabra(f.get(), desplazamiento)) return false;
        if (p == BYTES_CABECERA ? desplazamiento != inicio : desplazamiento <= anterior)
            return false;
        anterior = desplazamiento;
    }
    // With ascending order already checked, equality here also keeps each offset within the file.
    return anterior == tamano;
}
