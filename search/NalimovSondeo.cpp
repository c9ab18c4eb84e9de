// The probing layer: no table format is read yet.
#include "search/NalimovSondeo.h"

namespace {

void* cacheActual = nullptr;
std::size_t bytesCache = 0;

}  // namespace

int IInitializeTb(char* directorios) {
    (void)directorios;
    return 0;
}

int FTbSetCacheSize(void* buffer, std::size_t bytes) {
    cacheActual = nullptr;
    bytesCache = 0;
    if (buffer == nullptr || bytes < 32) return 0;
    cacheActual = buffer;
    bytesCache = bytes;
    return 1;
}
