// Helpers of the evaluation tests: allocated hash tables, the colour-mirrored
// twin of a position, and the positions of seeded random games.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Config.h"
#include "board/Posicion.h"
#include "eval/EHash.h"
#include "eval/Evaluacion.h"
#include "eval/PHash.h"
#include "tests/board/JuegosComun.h"
#include "tests/board/PerftComun.h"

// The two evaluation tables allocated (at the given sizes, megabytes) and
// freed again afterwards, with the lazy cut off and its margin at 0.
class TablasEval {
  public:
    explicit TablasEval(uint32_t megasP = 1, uint32_t megasE = 1)
        : megasP_(CConfig::maxPHash), megasE_(CConfig::maxEHash), usarLE_(CConfig::usarLE) {
        CConfig::maxPHash = megasP;
        CConfig::maxEHash = megasE;
        CConfig::usarLE = false;
        CEval::maxDifPos = 0;
        tablaPHash.Alojar();
        tablaEHash.Alojar();
    }
    ~TablasEval() {
        tablaPHash.Liberar();
        tablaEHash.Liberar();
        CConfig::maxPHash = megasP_;
        CConfig::maxEHash = megasE_;
        CConfig::usarLE = usarLE_;
        CEval::maxDifPos = 0;
    }
    // Both tables replaced by empty ones of n entries each (a power of two);
    // with 2 every key shares slot 0.
    static void Diminutas(uint32_t n) {
        tablaPHash.entradas.reset(new CEntradaPHash[n]);
        tablaPHash.numEntradas = n;
        tablaPHash.FijarRanuras();
        tablaEHash.entradas.reset(new CEntradaEHash[n]);
        tablaEHash.numEntradas = n;
        tablaEHash.FijarRanuras();
        Vaciar();
    }
    // Both tables empty again.
    static void Vaciar() {
        tablaPHash.Limpiar();
        tablaEHash.Limpiar();
    }

  private:
    uint32_t megasP_, megasE_;
    bool usarLE_;
};

// The evaluation from empty tables; with the full window (or the lazy cut
// off) a full evaluation.
inline int EvalFresca(const CPosicion& pos, int alfa = -32767, int beta = 32767) {
    TablasEval::Vaciar();
    return CEval::Eval(pos, alfa, beta);
}

// The colour-mirrored twin: board turned top to bottom with the colours of all
// men swapped, the other side to move, and every field the evaluation reads
// mirrored with it (castling rights and castlings made, king and rook start
// squares, en passant); derived fields and keys rebuilt.
inline std::unique_ptr<CPosicion> Gemela(const CPosicion& p) {
    auto q = std::make_unique<CPosicion>(p);
    for (int s = 0; s < 64; s++) {
        const int c = p.tablero[s];
        q->tablero[s ^ 56] = c == VACIA ? VACIA : ((c & 1) ? c + 1 : c - 1);
    }
    q->turno = p.turno ^ 1;
    const int e = p.enroques;
    q->enroques = ((e & 0x30) << 2) | ((e & 0xC0) >> 2) | ((e & 0x3) << 2) | ((e & 0xC) >> 2);
    const auto espejo = [](int s) { return s < 0 || s > 63 ? s : s ^ 56; };
    q->reyInicial[0] = espejo(p.reyInicial[1]);
    q->reyInicial[1] = espejo(p.reyInicial[0]);
    for (int i = 0; i < 2; i++) {
        q->torreInicialB[i] = espejo(p.torreInicialN[i]);
        q->torreInicialN[i] = espejo(p.torreInicialB[i]);
    }
    q->alPaso = p.alPaso == SIN_AL_PASO ? SIN_AL_PASO : p.alPaso ^ 56;
    q->ResetearPiezasBitboards();
    q->clave = q->ComputarHash();
    q->claveP = q->ComputarPHash();
    return q;
}

// Calls visitar(pos, donde) in every position of `partidas` seeded standard
// games and as many Chess960 games (variant 1, set while they are played), up
// to 160 plies each.
template <typename Visitar>
void RecorrerJuegos(int partidas, Visitar visitar) {
    const auto jugar = [&](const std::string& fen, int variante, uint32_t semilla) {
        VarianteTemporal v(variante);
        auto pos = std::make_unique<CPosicion>();
        int ply = 0;
        JugarPartidaAleatoria(*pos, fen, semilla, 160, [&](CPosicion& p) {
            visitar(p, "variant " + std::to_string(variante) + " seed " + std::to_string(semilla) +
                           " ply " + std::to_string(ply++));
        });
    };
    for (int i = 1; i <= partidas; i++) {
        const uint32_t semilla = static_cast<uint32_t>(i);
        jugar("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, semilla);
        jugar(FenChess960(static_cast<int>(semilla * 137 % 960)), 1, 1000 + semilla);
    }
}
