// The tablebase probe: a position to the probing layer's lists, the table's
// value to a search score; and the per-move report.
#include <cstring>
#include <string>
#include <utility>

#include "base/Consola.h"
#include "board/Bitboards2.h"
#include "tablebases/Nalimov.h"
#include "tablebases/NalimovSondeo.h"

namespace {

constexpr int CLASES = 5;
// Piece codes of White's pawns, knights, bishops, rooks and queens; Black's
// are one higher.
constexpr int CODIGOS_CLASE[CLASES] = {PEON_B, CABALLO_B, ALFIL_B, TORRE_B, DAMA_B};

}  // namespace

bool CTablasFinales::LeerTablas(CPosicion& pos, int ply, int& puntaje) {
    consultas++;

    // Count first: the lists hold three men of a kind, and a position with
    // more men than the tables is answered without writing a slot.
    int cuentas[2 * CLASES];
    int hombresPos = 2;
    for (int lado = 0; lado < 2; lado++)
        for (int c = 0; c < CLASES; c++) {
            const int n = PopCount(pos.bitboardPieza[CODIGOS_CLASE[c] + lado]);
            if (n > SLOTS_POR_CLASE_TB) return false;
            cuentas[CLASES * lado + c] = n;
            hombresPos += n;
        }
    if (hombresPos > hombres) return false;

    int listas[2][SLOT_REY_TB + 1];
    std::memset(listas, 0, sizeof listas);
    for (int lado = 0; lado < 2; lado++)
        for (int c = 0; c < CLASES; c++) {
            int slot = SLOTS_POR_CLASE_TB * c;
            for (Bitboard b = pos.bitboardPieza[CODIGOS_CLASE[c] + lado]; b != 0; b &= b - 1)
                listas[lado][slot++] = Flip[MSB(b)];
        }

    int id = sondeo.IDescFindFromCounters(cuentas);
    if (id == 0) return false;
    listas[0][SLOT_REY_TB] = Flip[pos.reyB];
    listas[1][SLOT_REY_TB] = Flip[pos.reyN];

    const bool blancasMueven = pos.turno == 1;
    int* primera = listas[0];
    int* segunda = listas[1];
    int invertir = 0;
    int lado = blancasMueven ? 0 : 1;
    if (id < 0) {
        id = -id;
        std::swap(primera, segunda);
        invertir = 1;
        lado = 1 - lado;
    }
    if (sondeo.FRegisteredFun(id, lado) == 0) return false;

    int alPaso = SIN_AL_PASO_TB;
    if (pos.alPaso != SIN_AL_PASO) {
        // The mover's pawns that reach the square stand where a pawn of the
        // other colour on it would attack.
        const Bitboard atacantes = blancasMueven
                                       ? AtaquesPeonN[pos.alPaso] & pos.bitboardPieza[PEON_B]
                                       : AtaquesPeonB[pos.alPaso] & pos.bitboardPieza[PEON_N];
        if (atacantes != 0) alPaso = Flip[pos.alPaso];
    }

    const PfnCalcIndex indice = sondeo.PfnIndCalcFun(id, lado);
    if (indice == nullptr) return false;
    const int v = sondeo.L_TbtProbeTable(id, lado, indice(primera, segunda, alPaso, invertir));
    if (v == SIN_VALOR_TB) return false;
    aciertos++;
    if (v > 0)
        puntaje = 2 * v - ply - 32766;
    else if (v < 0)
        puntaje = 2 * v + ply + 32765;
    else
        puntaje = 0;
    return true;
}

void CTablasFinales::Reporte(CPosicion& pos) {
    CMove lista[MAX_MOVS_LISTA];
    const bool enJaque = pos.EnJaque();
    const int n = pos.GenerarMovimientos(lista, enJaque);
    for (int i = 0; i < n; i++) {
        const std::string texto = pos.Mov2Coord(lista[i]);
        pos.Hacer(lista, i);
        int valor = 0;
        // Evasions are legal as generated; other moves may leave the king attacked.
        const bool legal = enJaque || !pos.MovedorEnJaque();
        if (legal && LeerTablas(pos, 1, valor) && consola != nullptr)
            consola->Mostrar("%s -> %d\n", texto.c_str(), valor);
        pos.Deshacer();
    }
}
