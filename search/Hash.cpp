// The transposition table: its memory, store and probe, and the line it holds.
#include "search/Hash.h"

#include <algorithm>

#include "base/Config.h"
#include "eval/Estadisticas.h"

CTablaHash tablaHash;

namespace {

constexpr CFormaTabla kForma{"hash",
                             "Problem creating main hash table!\n",
                             sizeof(CCubetaHash),
                             2,
                             CConfig::HASH_MB_MIN,
                             CConfig::HASH_MB_MAX};

// Scores beyond these are mates, kept in the table relative to the node.
constexpr int MATE_MINIMO = 32267;
constexpr int PUNTAJE_MAXIMO = 32767;

// The packed word of an entry.
constexpr uint32_t Empacar(int cota, int amenaza, int edad, int profundidad, int puntaje) {
    // Bound 1, no threat, age 2, depth 48 and score -5 give 1 + 16 + 3072 = 0x0C11 below and
    // 0xFFFB above: 0xFFFB0C11. The masks and the depth clamp keep a field from spilling into its
    // neighbour.
    return static_cast<uint32_t>(cota & 3) | (amenaza != 0 ? 4u : 0u) |
           (static_cast<uint32_t>(edad & 7) << 3) |
           (static_cast<uint32_t>(std::clamp(profundidad, 0, CTablaHash::PROF_MAXIMA)) << 6) |
           (static_cast<uint32_t>(static_cast<uint16_t>(puntaje)) << 16);
}
constexpr int Cota(uint32_t w) {
    return static_cast<int>(w & 3);
}
constexpr int Amenaza(uint32_t w) {
    return static_cast<int>((w >> 2) & 1);
}
constexpr int Edad(uint32_t w) {
    return static_cast<int>((w >> 3) & 7);
}
constexpr int Profundidad(uint32_t w) {
    return static_cast<int>((w >> 6) & 1023);
}
// Bits 16-31 are a signed 16-bit score.
constexpr int Puntaje(uint32_t w) {
    // The step through int16_t restores the sign: 0xFFFB reads as -5, not 65531.
    return static_cast<int16_t>(static_cast<uint16_t>(w >> 16));
}
static_assert(Puntaje(Empacar(3, 1, 7, 1023, -32767)) == -32767, "score sign-extended");
static_assert(Profundidad(Empacar(3, 0, 0, 2000, -1)) == 1023, "depth clamped, not spilled");

// A mate score from the node's view into the table's, and back.
int PuntajeGuardado(int puntaje, int ply) {
    // A mate score of 32760 found at ply 5 is stored as 32765; read back at ply 3 it becomes
    // 32762. Scores of exactly 32267 or -32267 are left alone.
    if (puntaje > MATE_MINIMO)
        puntaje += ply;
    else if (puntaje < -MATE_MINIMO)
        puntaje -= ply;
    // Without the clamp, 32765 at ply 5 would become 32770, which reads back from 16 bits as
    // -32766: a win turned into a loss.
    return std::clamp(puntaje, -PUNTAJE_MAXIMO, PUNTAJE_MAXIMO);
}
int PuntajeLeido(int puntaje, int ply) {
    // `ply` is the reading node's, which can differ from the storing node's when the position is
    // reached by lines of different lengths.
    if (puntaje > MATE_MINIMO) return puntaje - ply;
    if (puntaje < -MATE_MINIMO) return puntaje + ply;
    return puntaje;
}

// The move trial of a SAN text makes the move and one reply.
constexpr int JUGADAS_PRUEBA_SAN = 2;

}  // namespace

void CTablaHash::Alojar() {
    Reservar(CConfig::maxHash, kForma);
    Limpiar();
}

void CTablaHash::Limpiar() {
    if (entradas) std::fill_n(entradas.get(), numEntradas, CCubetaHash{});
    // The counts describe what the buckets hold, so they are reset together with them.
    ocupadasReemplazo = 0;
    std::fill(std::begin(ocupadasPorEdad), std::end(ocupadasPorEdad), 0u);
}

void CTablaHash::ActualizarEdad() {
    // After 7 comes 1, never 0, which stays the mark of a first entry not yet filled. An entry
    // untouched for seven searches therefore bears the current age again.
    edad = edad >= EDAD_MAXIMA ? 1 : static_cast<uint8_t>(edad + 1);
}

void CTablaHash::Guardar(uint64_t clave, int ply, int puntaje, TIPO_LIM cota, CMove mov,
                         int amenaza, int profundidad) {
    estadisticas.guardadosHash++;
    if (!entradas) return;
    CCubetaHash& c = Cubeta(clave);
    // Must precede the packing, which keeps only 16 bits of the score.
    puntaje = PuntajeGuardado(puntaje, ply);
    // Clamped before the comparison, so that both depths are on the stored scale: a request of
    // 1100 counts as 1023 and replaces a stored 1023.
    profundidad = std::clamp(profundidad, 0, PROF_MAXIMA);
    // Only a strictly deeper entry of the current age is kept. Against a current entry of depth
    // 160, a store of 128 goes to the second slot, while one of 160 overwrites the first.
    if (Profundidad(c.info1) > profundidad && Edad(c.info1) == edad) {
        // Only the first fill counts; later stores replace the second entry whatever its depth.
        if (c.clave2 == 0) ocupadasReemplazo++;
        c.clave2 = clave;
        c.mov2 = mov;
        // Age 0 is written because the second entry's age is never read.
        c.info2 = Empacar(cota, amenaza, 0, profundidad, puntaje);
        return;
    }
    const int edadVieja = Edad(c.info1);
    // Restamping moves one unit between the age counts: overwriting an age 3 entry during age 4
    // lowers count 3 and raises count 4. Age 0 has no count to lower, and the test above zero
    // stops the unsigned count from wrapping.
    if (edadVieja != edad) {
        if (edadVieja != 0 && ocupadasPorEdad[edadVieja] > 0) ocupadasPorEdad[edadVieja]--;
        ocupadasPorEdad[edad & 7]++;
    }
    c.clave1 = clave;
    c.mov1 = mov;
    c.info1 = Empacar(cota, amenaza, edad, profundidad, puntaje);
}

int CTablaHash::Leer(uint64_t clave, int ply, int beta, int profundidad, CMove& mov, int& puntaje,
                     int& amenaza, int& nullOk) {
    amenaza = 0;
    mov = NO_MOV;
    estadisticas.sondeosHash++;
    if (!entradas) return SIN_ENTRADA;
    const CCubetaHash& c = Cubeta(clave);
    uint32_t w;
    // A first entry from an earlier search is passed over here, even when its key matches, though
    // ObtenerMov still takes its move.
    if (c.clave1 == clave && Edad(c.info1) == edad) {
        w = c.info1;
        mov = c.mov1;
    } else if (c.clave2 == clave) {
        w = c.info2;
        mov = c.mov2;
    } else {
        return SIN_ENTRADA;
    }
    estadisticas.aciertosHash++;
    amenaza = Amenaza(w);
    // Signed throughout: depth - 48 is negative near the leaves.
    const int guardada = Profundidad(w);
    // 48 sixteenths are three plies: a request of 96 accepts a stored depth of 48. This runs
    // before the depth test, so `nullOk` can be cleared even when the answer is POCO_PROFUNDA.
    if (Cota(w) == COTA_SUPERIOR && guardada >= profundidad - 48 && Puntaje(w) < beta) nullOk = 0;
    if (guardada < profundidad) return POCO_PROFUNDA;
    // `puntaje` is written only on this path; after SIN_ENTRADA or POCO_PROFUNDA it still holds
    // the caller's value.
    puntaje = PuntajeLeido(Puntaje(w), ply);
    return Cota(w);
}

CMove CTablaHash::ObtenerMov(const CPosicion& pos) const {
    if (!entradas) return NO_MOV;
    const CCubetaHash& c = Cubeta(pos.clave);
    CMove m = NO_MOV;
    if (c.clave1 == pos.clave)
        m = c.mov1;
    else if (c.clave2 == pos.clave)
        m = c.mov2;
    // Different positions can share a key, so the stored move is checked against this board before
    // it is handed out.
    return m != NO_MOV && pos.MovValido(m) ? m : NO_MOV;
}

bool CTablaHash::MovJugable(CPosicion& pos, CMove m) {
    // MovValido alone lets through words whose men cannot make that step (it
    // reads only what making the move reads), so the generator decides.
    return pos.numHistoria + 1 + JUGADAS_PRUEBA_SAN <= TAM_HISTORIA && pos.MovValido(m) &&
           pos.MovValidoLento(m);
}

void CTablaHash::ObtenerPV(CPosicion& pos, int n, std::string& texto, char marcas, int formato,
                           int inicioLinea) const {
    // The default -1, or a start beyond the history, becomes the present end of the history.
    if (inicioLinea < 0 || inicioLinea > pos.numHistoria) inicioLinea = pos.numHistoria;
    int hechas = 0;
    for (; n > 1; n--) {
        const CMove m = ObtenerMov(pos);
        if (m == NO_MOV || !MovJugable(pos, m)) break;
        const bool blanco = pos.turno == 1;
        // Both texts are written on the position before the move.
        const std::string jugada = formato == 0   ? pos.Mov2San(m)
                                   : formato == 1 ? pos.Mov2Coord(m)
                                                  : std::string();
        const CMove uno[1] = {m};
        pos.Hacer(uno, 0);
        bool repite = false;
        // The new position's key is compared with the records from the line's start on; without
        // this a cycle in the table would be followed until `n` ran out.
        for (int k = inicioLinea; k < pos.numHistoria && !repite; k++)
            repite = pos.historiaJugadas[k].clave == pos.clave;
        if (repite) {
            // The repeating move is taken back here because it is not yet in `hechas`, which the
            // closing loop uses to restore `pos`.
            pos.Deshacer();
            break;
        }
        hechas++;
        if (formato == 1) {
            texto += jugada;
            texto += ' ';
        } else if (formato == 0) {
            // Only White's moves get a number, so a line that starts with Black begins without
            // one.
            if (blanco) texto += std::to_string(pos.PliesPartida() / 2 + 1) + ".";
            if (marcas) texto += " <";
            texto += jugada;
            if (marcas) texto += "> ";
        }
    }
    while (hechas-- > 0) pos.Deshacer();
}
