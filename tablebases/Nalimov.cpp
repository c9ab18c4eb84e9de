// The tablebase adapter's start: scanning the directories and the cache.
#include "tablebases/Nalimov.h"

#include <cstdlib>
#include <vector>

#include "base/Consola.h"
#include "tablebases/NalimovSondeo.h"

CTablasFinales tablasFinales;

CTablasFinales::~CTablasFinales() {
    sondeo.TerminarTb();
    std::free(cache);
}

void CTablasFinales::Iniciar(const std::string& dir, uint32_t bytes) {
    if (!dirTablas.empty() && dirTablas == dir) return;
    dirTablas = dir;
    if (consola != nullptr)
        consola->EscribirLog("Checking for endgame tablebases in %s\n", dir.c_str());
    std::vector<char> copia(dir.begin(), dir.end());  // the layer may write into it
    copia.push_back('\0');
    hombres = sondeo.IInitializeTb(copia.data());
    if (hombres != 0) {
        if (consola != nullptr)
            consola->EscribirLog("Using %d-men Nalimov's Endgame Tablebases\n", hombres);
        IniciarCache(bytes);
    } else if (consola != nullptr) {
        consola->EscribirLog("The Endgames Tablebases were don't found\n");
    }
}

void CTablasFinales::IniciarCache(uint32_t bytes) {
    if (hombres == 0) return;
    tamCache = bytes;
    // The layer lets go of the old buffer first, so that it never holds a
    // pointer to memory moved or freed here.
    sondeo.FTbSetCacheSize(nullptr, 0);
    bool correcto;
    if (bytes == 0) {
        std::free(cache);
        cache = nullptr;
        correcto = true;  // none asked: the layer keeps the one it has
    } else {
        void* nuevo = std::realloc(cache, bytes);
        if (nuevo != nullptr) cache = nuevo;
        correcto = nuevo != nullptr && sondeo.FTbSetCacheSize(cache, bytes) != 0;
    }
    if (!correcto) {
        if (consola != nullptr) consola->EscribirLog("I couldn't allocate EGTB cache\n");
        CerrarMotor(1);
    }
    if (consola != nullptr && consola->protocoloActual != CConsola::PROTOCOLO_UCI)
        consola->EscribirLog("Allocated %u bytes for EGTB cache\n", bytes);
}
