// The pawn structure: the per-file summary that the pieces and the king read,
// and the pawns' own score.
#include <algorithm>

#include "eval/Estadisticas.h"
#include "eval/Evaluacion.h"
#include "eval/EvaluacionLado.h"

using namespace pesos;

namespace {

// One side's pawns, from the filled summary.
template <bool blanco>
int PuntajePeones(const CPosicion& pos, const CEntradaPHash& e) {
    using L = Lado<blanco>;
    int v = 0;
    for (Bitboard b = pos.bitboardPieza[L::PEON]; b; b &= b - 1) {
        const int s = MSB(b);
        const int i = (s & 7) + 1;  // the file's index in the summary
        const int r = L::FilaRel(s);
        const int tabla = T_PEON[L::Rel(s)];
        v += tabla;
        // Backward: no own pawn on a neighbouring file level with it or behind.
        // A neighbour without pawns reads rearmost row 1, so a pawn on the
        // seventh is never backward.
        const bool retrasado = L::FilaAtras(e, i - 1) < r && L::FilaAtras(e, i + 1) < r;
        const bool aislado = retrasado && L::Cuenta(e, i - 1) == 0 && L::Cuenta(e, i + 1) == 0;
        if (retrasado) v -= PEON_RETRASADO;
        if (aislado) v -= PEON_AISLADO;
        const bool sinEnemigo = L::CuentaEnemiga(e, i) == 0;
        if (sinEnemigo) {
            if (retrasado) v -= RETRASADO_ABIERTO;
            if (aislado) v -= AISLADO_ABIERTO;
        }
        const int n = L::Cuenta(e, i);
        if (n >= 2) v -= 2 * n - 2;
        if (sinEnemigo && L::FilaAtrasEnemiga(e, i - 1) >= r && L::FilaAtrasEnemiga(e, i + 1) >= r)
            v += 2 * tabla + (aislado ? 0 : PEON_PASADO);
    }
    return v;
}

}  // namespace

void EvalPeones(const CPosicion& pos, CEntradaPHash& e) {
    estadisticas.guardadosPHash++;
    std::fill(std::begin(e.cuentaColN), std::end(e.cuentaColN), uint8_t{0});
    std::fill(std::begin(e.cuentaColB), std::end(e.cuentaColB), uint8_t{0});
    std::fill(std::begin(e.filaAtrasB), std::end(e.filaAtrasB), uint8_t{1});
    std::fill(std::begin(e.filaAtrasN), std::end(e.filaAtrasN), uint8_t{6});
    e.clave = pos.claveP;
    e.ataquesB = e.ataquesN = 0;
    for (Bitboard b = pos.bitboardPieza[PEON_B]; b; b &= b - 1) {
        const int s = MSB(b), i = (s & 7) + 1;
        e.cuentaColB[i]++;
        e.ataquesB |= AtaquesPeonB[s];
        e.filaAtrasB[i] = std::max<uint8_t>(e.filaAtrasB[i], s >> 3);
    }
    for (Bitboard b = pos.bitboardPieza[PEON_N]; b; b &= b - 1) {
        const int s = MSB(b), i = (s & 7) + 1;
        e.cuentaColN[i]++;
        e.ataquesN |= AtaquesPeonN[s];
        e.filaAtrasN[i] = std::min<uint8_t>(e.filaAtrasN[i], s >> 3);
    }
    e.puntaje = static_cast<int16_t>(PuntajePeones<true>(pos, e) - PuntajePeones<false>(pos, e));
}
