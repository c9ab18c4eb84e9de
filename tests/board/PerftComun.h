// Test helpers for perft: counts of a FEN position through the search object's
// own perft, and a plain divide of our own to compare with another engine's.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/Config.h"
#include "board/Casillas.h"
#include "board/Posicion.h"
#include "search/Busqueda.h"
#include "search/Perft.h"

// Keeps CConfig::variante for the lifetime of a test and restores it.
class VarianteTemporal {
  public:
    explicit VarianteTemporal(int v) : anterior_(CConfig::variante) { CConfig::variante = v; }
    ~VarianteTemporal() { CConfig::variante = anterior_; }
    VarianteTemporal(const VarianteTemporal&) = delete;
    VarianteTemporal& operator=(const VarianteTemporal&) = delete;

  private:
    int anterior_;
};

// One row of a perft table: the position, the depth and the published count.
struct CasoPerft {
    const char* nombre;
    const char* fen;
    int variante;
    int profundidad;
    uint64_t nodos;
};

// Leaves at `profundidad` below the FEN position, counted by the search's perft on gPos.
inline uint64_t ContarPerft(const char* fen, int profundidad, int variante = 0) {
    VarianteTemporal v(variante);
    gPos.LeerFen(fen);
    return ContarPerft(gPos, profundidad);
}

// Legal move paths of length `profundidad` from pos, by the generator pattern
// the search uses; every leaf is made.
inline uint64_t PerftSimple(CPosicion& pos, int profundidad) {
    CMove lista[MAX_MOVS_LISTA];
    const bool jaque = pos.EnJaque();
    const int n = pos.GenerarMovimientos(lista, jaque);
    uint64_t total = 0;
    for (int i = 0; i < n; i++) {
        pos.Hacer(lista, i);
        if (jaque || !pos.MovedorEnJaque())
            total += profundidad <= 1 ? 1 : PerftSimple(pos, profundidad - 1);
        pos.Deshacer();
    }
    return total;
}

// Divide by coordinate text of the root move (Chess960 castling in the king-takes-
// rook form the other engine uses, when `reyTomaTorre`).
inline std::map<std::string, uint64_t> DivideSimple(CPosicion& pos, int profundidad,
                                                    bool reyTomaTorre) {
    std::map<std::string, uint64_t> resultado;
    CMove lista[MAX_MOVS_LISTA];
    const bool jaque = pos.EnJaque();
    const int n = pos.GenerarMovimientos(lista, jaque);
    for (int i = 0; i < n; i++) {
        const CMove m = lista[i];
        std::string texto;
        if (reyTomaTorre && TipoEnroque(m) != 0) {
            const bool blancas = pos.turno != 0;
            const int torre =
                (blancas ? pos.torreInicialB : pos.torreInicialN)[TipoEnroque(m) == 1 ? 1 : 0];
            texto = TextoCasilla(Origen(m)) + TextoCasilla(torre);
        } else {
            const int v = CConfig::variante;
            CConfig::variante = 0;
            texto = pos.Mov2Coord(m);
            CConfig::variante = v;
        }
        pos.Hacer(lista, i);
        if (jaque || !pos.MovedorEnJaque())
            resultado[texto] = profundidad <= 1 ? 1 : PerftSimple(pos, profundidad - 1);
        pos.Deshacer();
    }
    return resultado;
}
