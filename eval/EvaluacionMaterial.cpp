// The material imbalance term of the evaluation. The material tables themselves
// are the board's (board/EvaluacionMaterial.h), kept up by make and unmake.
#include "eval/Evaluacion.h"
#include "eval/EvaluacionPesos.h"

// The material imbalance: minor pieces (knights and bishops) against major
// units (a rook one, a queen two), in White's view.
int EvalIntercambios(const CPosicion& pos) {
    using namespace pesos;
    if (pos.sumaValorPiezas[1] <= 3 && pos.sumaValorPiezas[0] <= 3) return 0;
    const Bitboard* b = pos.bitboardPieza;
    const int mW = PopCount(b[CABALLO_B] | b[ALFIL_B]), mB = PopCount(b[CABALLO_N] | b[ALFIL_N]);
    const int MW = PopCount(b[TORRE_B]) + 2 * PopCount(b[DAMA_B]);
    const int MB = PopCount(b[TORRE_N]) + 2 * PopCount(b[DAMA_N]);
    if (mW != mB) {
        if (MW == MB) return mW > mB ? IMBALANCE : -IMBALANCE;
        if (MB == MW + 1) {
            if (mW >= mB + 2) return IMBALANCE;
            return mW == mB + 1 ? -IMBALANCE_MENOR : 0;
        }
        if (MW == MB + 1) {
            if (mB >= mW + 2) return -IMBALANCE;
            return mB == mW + 1 ? IMBALANCE_MENOR : 0;
        }
        if (MW == MB + 2 || MB == MW + 2) {
            if (mW >= mB + 3) return IMBALANCE;
            if (mB >= mW + 3) return -IMBALANCE;
        }
        return 0;
    }
    if (MW != MB) return MW > MB ? IMBALANCE : -IMBALANCE;
    const bool damaW = b[DAMA_B] != 0, damaB = b[DAMA_N] != 0;
    if (damaW && !damaB) return DAMA_SOLA;
    if (damaB && !damaW) return -DAMA_SOLA;
    return 0;
}
