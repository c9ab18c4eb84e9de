// The evaluation's driver: the hashes, the terms in their order, and the lazy
// cut between the cheap terms and the piece loops.
#include "eval/Evaluacion.h"

#include <cstdint>
#include <cstdlib>

#include "base/Config.h"
#include "eval/EHash.h"
#include "eval/Estadisticas.h"
#include "eval/EvaluacionTerminos.h"

int32_t CEval::maxDifPos = 0;

namespace {

constexpr Bitboard FILA_1 = 0xFF00000000000000ull, FILA_8 = 0xFFull;

// The king safety reads the castlings made (bits 0-3 of the castling word),
// which the position key lacks; they are mixed into the key of the slot so
// that a king that castled and one that walked do not share a score.
constexpr uint64_t ClaveEHash(const CPosicion& pos) {
    return pos.clave ^ (static_cast<uint64_t>(pos.enroques & 15) * 0xD6E8FEB86659FD93ull);
}

// The cheap terms, White's view: material, imbalance, development, pawns,
// rooks on the seventh, trapped bishops and the bishops.
int TerminosBaratos(const CPosicion& pos, const CEntradaPHash& peones) {
    const Bitboard* b = pos.bitboardPieza;
    int t = pos.material[1] - pos.material[0] + EvalIntercambios(pos);
    if ((pos.enroques & DERECHO_ECB) || ((b[CABALLO_B] | b[ALFIL_B]) & FILA_1))
        t += EvalDesarrolloB(pos);
    if ((pos.enroques & DERECHO_ECN) || ((b[CABALLO_N] | b[ALFIL_N]) & FILA_8))
        t -= EvalDesarrolloN(pos);
    t += peones.puntaje;
    t += EvalTorresSeptima(pos);
    t += EvalAlfilesAtrapados(pos);
    t += EvalAlfiles(pos);
    return t;
}

// The pawn hash's entry for the position, refilled when it holds another
// pawn configuration.
const CEntradaPHash& EntradaPeones(const CPosicion& pos) {
    CEntradaPHash& e = tablaPHash.Entrada(pos.claveP);
    estadisticas.sondeosPHash++;
    if (e.clave == pos.claveP)
        estadisticas.aciertosPHash++;
    else
        EvalPeones(pos, e);
    return e;
}

}  // namespace

void CEval::Precargar(const CPosicion& pos) {
    tablaEHash.Precargar(ClaveEHash(pos));
    tablaPHash.Precargar(pos.claveP);
}

int CEval::Eval(const CPosicion& pos, int alfa, int beta) {
    const uint64_t clave = ClaveEHash(pos);
    CEntradaEHash& ranura = tablaEHash.Entrada(clave);
    estadisticas.sondeosEHash++;
    if (ranura.clave == clave) {
        estadisticas.aciertosEHash++;
        return ranura.puntaje;
    }

    const bool final = !(pos.sumaValorPiezas[1] > 14 && pos.sumaValorPiezas[0] > 14);
    const CEntradaPHash& peones = EntradaPeones(pos);
    const int parcial = TerminosBaratos(pos, peones);

    if (CConfig::usarLE) {
        const int s = pos.turno ? parcial : -parcial;
        if (s + maxDifPos < alfa) {
            estadisticas.evalPerezosas++;
            return s + maxDifPos;
        }
        if (s - maxDifPos > beta) {
            estadisticas.evalPerezosas++;
            return s - maxDifPos;
        }
    }
    estadisticas.evalCompletas++;

    const int t = parcial + EvalPiezas(pos, peones) + EvalReyes(pos, peones, final);
    // The margin covers the most the piece and king terms have moved a score.
    const int dif = std::abs(t - parcial);
    if (dif > maxDifPos) maxDifPos = dif;

    const int s = pos.turno ? t : -t;
    // A score that does not fit the slot is returned, not stored.
    if (s >= INT16_MIN && s <= INT16_MAX) {
        ranura.clave = clave;
        ranura.puntaje = static_cast<int16_t>(s);
        estadisticas.guardadosEHash++;
    }
    return s;
}
