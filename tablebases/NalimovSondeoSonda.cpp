// The probing layer's lookups: a material to its table, the index that carries
// a position to the probe, and the library's answer in the Nalimov values.
#include <gtb-probe.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "tablebases/NalimovSondeo.h"
#include "tablebases/NalimovSondeoTablas.h"

namespace {

constexpr int BITS_CASILLA = 6;
constexpr int BITS_AL_PASO = 7;
constexpr int ESPEJO = 56;  // rank mirror of an a1 = 0 square
constexpr int MATE_TB = 32767;
constexpr int MATEADO_TB = 32766;
constexpr unsigned MAX_PLIES_TB = 1000;

const CMaterialTb* Material(int id) {
    const std::vector<CMaterialTb>& m = MaterialesTb();
    return id >= 1 && static_cast<std::size_t>(id) <= m.size() ? &m[id - 1] : nullptr;
}

// The men of the first list, then of the second, each kind in slot order and
// the king last, six bits a square; the en-passant square in the low seven
// bits. Under the invert flag every square is mirrored.
INDEX Empaquetar(const CMaterialTb& t, const int* primera, const int* segunda, int alPaso,
                 int invertir) {
    const int espejo = invertir != 0 ? ESPEJO : 0;
    INDEX indice = 0;
    auto poner = [&](int casilla) {
        indice = (indice << BITS_CASILLA) | static_cast<INDEX>((casilla ^ espejo) & 63);
    };
    for (int lado = 0; lado < 2; lado++) {
        const int* lista = lado == 0 ? primera : segunda;
        for (int clase = 0; clase < CLASES_TB; clase++)
            for (int k = 0; k < t.cuentas[CLASES_TB * lado + clase]; k++)
                poner(lista[SLOTS_POR_CLASE_TB * clase + k]);
        poner(lista[SLOT_REY_TB]);
    }
    const int ep = alPaso == SIN_AL_PASO_TB ? SIN_AL_PASO_TB : (alPaso ^ espejo) & 63;
    return (indice << BITS_AL_PASO) | static_cast<INDEX>(ep);
}

// The index function takes no id, so each table has one of its own.
template <std::size_t N>
INDEX IndiceTabla(int* primera, int* segunda, int alPaso, int invertir) {
    const CMaterialTb* t = Material(static_cast<int>(N) + 1);
    return t != nullptr ? Empaquetar(*t, primera, segunda, alPaso, invertir) : 0;
}

template <std::size_t... N>
constexpr std::array<PfnCalcIndex, sizeof...(N)> CrearFuncionesIndice(std::index_sequence<N...>) {
    return {{&IndiceTabla<N>...}};
}
constexpr std::array<PfnCalcIndex, MAX_TABLAS_TB> funcionesIndice =
    CrearFuncionesIndice(std::make_index_sequence<MAX_TABLAS_TB>{});

bool MismasCuentas(const int* a, const int* b) {
    return std::equal(a, a + 2 * CLASES_TB, b);
}

}  // namespace

int IDescFindFromCounters(int* cuentas) {
    if (cuentas == nullptr) return 0;
    int invertidas[2 * CLASES_TB];
    std::copy(cuentas + CLASES_TB, cuentas + 2 * CLASES_TB, invertidas);
    std::copy(cuentas, cuentas + CLASES_TB, invertidas + CLASES_TB);
    const std::vector<CMaterialTb>& m = MaterialesTb();
    for (std::size_t i = 0; i < m.size(); i++)
        if (MismasCuentas(m[i].cuentas, cuentas)) return static_cast<int>(i) + 1;
    for (std::size_t i = 0; i < m.size(); i++)
        if (MismasCuentas(m[i].cuentas, invertidas)) return -(static_cast<int>(i) + 1);
    return 0;
}

int FRegisteredFun(int id, int lado) {
    // A Gaviota file holds both sides to move.
    return Material(id) != nullptr && (lado == 0 || lado == 1);
}

PfnCalcIndex PfnIndCalcFun(int id, int lado) {
    return FRegisteredFun(id, lado) ? funcionesIndice[id - 1] : nullptr;
}

int L_TbtProbeTable(int id, int lado, INDEX indice) {
    const CMaterialTb* t = Material(id);
    if (t == nullptr || (lado != 0 && lado != 1)) return SIN_VALOR_TB;
    const int ep = static_cast<int>(indice & ((1u << BITS_AL_PASO) - 1));
    indice >>= BITS_AL_PASO;

    int casillas[MAX_HOMBRES_TB];
    for (int i = t->hombres - 1; i >= 0; i--, indice >>= BITS_CASILLA)
        casillas[i] = static_cast<int>(indice & 63);

    // The library's lists end with tb_NOSQUARE and tb_NOPIECE.
    unsigned sq[2][MAX_HOMBRES_TB + 1];
    unsigned char pc[2][MAX_HOMBRES_TB + 1];
    int siguiente = 0;
    for (int l = 0; l < 2; l++) {
        int n = 0;
        for (int clase = 0; clase < CLASES_TB; clase++)
            for (int k = 0; k < t->cuentas[CLASES_TB * l + clase]; k++, n++) {
                sq[l][n] = static_cast<unsigned>(casillas[siguiente++]);
                pc[l][n] = static_cast<unsigned char>(tb_PAWN + clase);
            }
        sq[l][n] = static_cast<unsigned>(casillas[siguiente++]);
        pc[l][n++] = tb_KING;
        sq[l][n] = tb_NOSQUARE;
        pc[l][n] = tb_NOPIECE;
    }

    unsigned info = tb_UNKNOWN, plies = 0;
    const unsigned epsq = ep == SIN_AL_PASO_TB ? unsigned{tb_NOSQUARE} : static_cast<unsigned>(ep);
    if (!tb_probe_hard(static_cast<unsigned>(lado), epsq, tb_NOCASTLE, sq[0], sq[1], pc[0], pc[1],
                       &info, &plies))
        return SIN_VALOR_TB;
    if (info == tb_DRAW) return 0;
    if (info != tb_WMATE && info != tb_BMATE) return SIN_VALOR_TB;  // tb_FORBID, tb_UNKNOWN
    if (plies > MAX_PLIES_TB) return SIN_VALOR_TB;  // no table holds such a distance
    const int p = static_cast<int>(plies);
    const bool mueveGana = (info == tb_WMATE) == (lado == 0);
    return mueveGana ? MATE_TB - (p + 1) / 2 : p / 2 - MATEADO_TB;
}
