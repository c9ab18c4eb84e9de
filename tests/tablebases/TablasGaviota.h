// Test helpers for the endgame tables: where Debian puts the Gaviota files,
// and an adapter of the test's own that lets go of the library afterwards.
#pragma once

#include <string>

#include "tablebases/Nalimov.h"
#include "tablebases/NalimovSondeo.h"

// The package gaviotatb: the 3-men tables in one folder per compression scheme.
inline std::string DirGaviota(int esquema = 4) {
    return "/usr/share/gaviotatb/gtb" + std::to_string(esquema);
}

// Puts a probing layer in for its lifetime and the real one back after.
class SondeoPuesto {
  public:
    explicit SondeoPuesto(const COperacionesSondeo& ops) { sondeo = ops; }
    ~SondeoPuesto() { sondeo = SONDEO_GAVIOTA; }
    SondeoPuesto(const SondeoPuesto&) = delete;
    SondeoPuesto& operator=(const SondeoPuesto&) = delete;
};
