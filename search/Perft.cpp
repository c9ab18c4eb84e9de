// Perft and divide: the legal move paths of a position counted level by level,
// to check the generators and make/unmake against published counts. Every leaf is
// made and taken back; there is no hash and no bulk counting at the last level.
#include "search/Perft.h"

#include <cinttypes>

#include "base/Consola.h"
#include "board/Posicion.h"
#include "board/PosicionHacer.h"
#include "board/PosicionPalabras.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"

// Last, so that it covers this file's own functions only.
#include "board/SinVectorizar.h"

namespace {

// The search's position is the global one; a caller with another position
// has it copied over.
CPosicion& PreparaPosicion(CBusqueda& b, CPosicion& pos) {
    if (b.posicion == nullptr) b.posicion = &gPos;
    if (b.posicion != &pos) *b.posicion = pos;
    return *b.posicion;
}

bool ProfundidadValida(int profundidad) {
    return profundidad >= 1 && profundidad <= CBusqueda::MAX_PERFT;
}

bool ProfundidadAdmitida(int profundidad) {
    if (ProfundidadValida(profundidad)) return true;
    consola->Mostrar("telluser Perft depth must be between 1 and %d\n", CBusqueda::MAX_PERFT);
    return false;
}

// Every level's count from 1 to `profundidad` left in perftCuenta.
void Contar(CBusqueda& b, CPosicion& pos, int profundidad) {
    PreparaPosicion(b, pos);
    for (uint64_t& c : b.perftCuenta) c = 0;
    b.perftLimite = profundidad + 1;
    b.Perft(1);
}

// The depth table and the closing line. The table stops at the first empty level
// and never reads past the counts.
void MostrarTabla(const CBusqueda& b, const char* nombre, int profundidad, uint32_t t0,
                  uint32_t t1) {
    consola->Mostrar("\n");
    consola->Mostrar("Results for %s %d\n", nombre, profundidad);
    consola->Mostrar("Depth Nodes          Total nodes\n");
    uint64_t total = 0;
    for (int i = 1; i <= CBusqueda::MAX_PERFT && b.perftCuenta[i] != 0; i++) {
        total += b.perftCuenta[i];
        consola->Mostrar(" %3d  %-13" PRIu64 "  %" PRIu64 "\n", i, b.perftCuenta[i], total);
    }
    consola->Mostrar("telluser Nodes: %" PRIu64 " - Time: %f\n", b.perftCuenta[profundidad],
                     static_cast<double>(static_cast<float>(t1 - t0) / 100.0f));
}

// The last level for one side: each leaf is made and taken back, counted in a
// local. The side is fixed for the whole list, so the calls need not look it up.
template <bool blancas, typename Probar>
uint64_t Hojas(CPosicion& pos, const CMove* lista, int n, Probar probar) {
    uint64_t hojas = 0;
    for (int i = 0; i < n; i++) {
        const CMove m = lista[i];
        const bool dudosa = probar(m);
        pos.HacerLado<blancas>(m);
        hojas += !(dudosa && pos.MovedorEnJaque());
        pos.DeshacerLado<blancas>();
    }
    return hojas;
}

}  // namespace

void CBusqueda::Perft(int nivel) {
    CPosicion& pos = *posicion;
    CMove lista[MAX_MOVS_LISTA];
    const bool enJaque = pos.EnJaque();
    const int n = pos.GenerarMovimientos(lista, enJaque);  // numMovs is the recursion's
    const bool seguir = nivel + 1 < perftLimite;
    // Own men pinned to their king: a move of any other man (not the king, not en
    // passant) cannot leave the king attacked when the side is not in check, so it
    // needs no test after it is made.
    const bool blancas = pos.turno == ColorTurno(true);
    const Bitboard dudosas =
        enJaque ? 0 : Clavadas(pos, blancas) | Mask[blancas ? pos.reyB : pos.reyN];
    // An evasion is legal as generated; otherwise en passant is always tested.
    const CMove alPasoDudoso = enJaque ? 0 : MOV_AL_PASO;
    // Whether a move must be tested once made, without branches: the loops below
    // run once per leaf.
    auto probar = [dudosas, alPasoDudoso](CMove m) {
        return (((dudosas >> Origen(m)) & 1) | (m & alPasoDudoso)) != 0;
    };
    if (!seguir) {
        perftCuenta[nivel] +=
            pos.turno ? Hojas<true>(pos, lista, n, probar) : Hojas<false>(pos, lista, n, probar);
        return;
    }
    for (int i = 0; i < n; i++) {
        const CMove m = lista[i];
        const bool dudosa = probar(m);
        pos.HacerMov(m);
        if (!(dudosa && pos.MovedorEnJaque())) {
            perftCuenta[nivel]++;
            Perft(nivel + 1);
        }
        pos.DeshacerMov();
    }
}

void CBusqueda::Divide(int nivel) {
    Perft(nivel);
}

void CBusqueda::CalcularPerft(CPosicion& pos, int profundidad) {
    if (!ProfundidadAdmitida(profundidad)) return;
    const uint32_t t0 = CTiempo::Tiempo();
    Contar(*this, pos, profundidad);
    const uint32_t t1 = CTiempo::Tiempo();
    MostrarTabla(*this, "perft", profundidad, t0, t1);
}

void CBusqueda::DivideRaiz(int profundidad) {
    CPosicion& pos = *posicion;
    perftLimite = profundidad + 1;
    for (uint64_t& c : perftCuenta) c = 0;
    CMove lista[MAX_MOVS_LISTA];
    const bool enJaque = pos.EnJaque();
    const int n = pos.GenerarMovimientos(lista, enJaque);
    uint64_t antes = 0;
    for (int i = 0; i < n; i++) {
        pos.Hacer(lista, i);
        const std::string texto = pos.Mov2Coord(lista[i]);
        if (enJaque || !pos.MovedorEnJaque()) {
            perftCuenta[1]++;
            // Always one level below the root, whatever the depth.
            Divide(2);
        }
        pos.Deshacer();
        consola->Mostrar("%5s -> %9" PRIu64 "  ", texto.c_str(), perftCuenta[profundidad] - antes);
        antes = perftCuenta[profundidad];
    }
}

void CBusqueda::CalcularDivide(CPosicion& pos, int profundidad) {
    if (!ProfundidadAdmitida(profundidad)) return;
    PreparaPosicion(*this, pos);
    const uint32_t t0 = CTiempo::Tiempo();
    DivideRaiz(profundidad);
    const uint32_t t1 = CTiempo::Tiempo();
    MostrarTabla(*this, "divide", profundidad, t0, t1);
}

uint64_t ContarPerft(CPosicion& pos, int profundidad) {
    if (!ProfundidadValida(profundidad)) return 0;
    Contar(busqueda, pos, profundidad);
    return busqueda.perftCuenta[profundidad];
}
