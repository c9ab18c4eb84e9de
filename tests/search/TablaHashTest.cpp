// The transposition table's store and probe, as sequences of operations on a
// fresh 1 MB table, each step with what it must find.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Config.h"
#include "eval/Estadisticas.h"
#include "search/Hash.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// The kinds of step a sequence can hold. The test's switch carries them out, so a new kind needs a
// case there and a builder below.
enum class Op { Guardar, Leer, Edad, Limpiar, Cuentas, Mov, Sondeos };

// Arbitrary distinct bit patterns, not playable moves. Guardar and Leer carry a move without
// looking at a board, so these show that its bits come back whole; ObtenerMov does check the board
// and is given real moves.
constexpr CMove M1 = 0x0001A2B3, M2 = 0x00045678, M3 = 0x0009ABCD;
// Lies outside the 16-bit range of stored scores, so it cannot be mistaken for a score read from
// the table.
constexpr int NADA = -99999;  // a score Leer must leave alone

// One record serves all kinds of step, so some fields change meaning with `op`. The defaults of
// the expected part describe a miss: answer 0, score untouched, no move, no threat, nullOk still
// 1.
struct Paso {
    Op op;
    uint64_t clave = 0;
    int ply = 0;
    int puntaje = 0;  // Guardar: the score; Leer: beta
    int cota = 0;
    CMove mov = NO_MOV;
    int amenaza = 0;
    int prof = 0;
    // Leer: the answer, score, move, threat, nullOk after a start of 1.
    // Cuentas: edad, ocupadasReemplazo, ocupadasPorEdad[edad] in puntaje, cota, prof.
    // Sondeos: stores, probes, hits since the sequence began in ply, puntaje, prof.
    int resp = 0, punt = NADA, amen = 0, nullOk = 1;
    CMove movResp = NO_MOV;
};

// The depth may exceed what the entry can hold: 2000 is kept as 1023, so a later probe at 1023 is
// answered and one at 1024 is too shallow.
Paso G(uint64_t k, int ply, int puntaje, int cota, CMove m, int amenaza, int prof) {
    Paso p{Op::Guardar};
    p.clave = k, p.ply = ply, p.puntaje = puntaje, p.cota = cota, p.mov = m, p.amenaza = amenaza,
    p.prof = prof;
    return p;
}
// nullOk falls to 0 when an upper bound lies below beta and its depth is at least the wanted depth
// less 48. A bound of 100 at depth 0 clears it for beta 200 at depth 16 (0 >= -32), but not at
// depth 49 (0 < 1), nor for beta 50.
Paso L(uint64_t k, int ply, int beta, int prof, int resp, int punt, CMove m, int amenaza = 0,
       int nullOk = 1) {
    Paso p{Op::Leer};
    p.clave = k, p.ply = ply, p.puntaje = beta, p.prof = prof, p.resp = resp, p.punt = punt,
    p.movResp = m, p.amen = amenaza, p.nullOk = nullOk;
    return p;
}
// A new table starts at age 0 and the first step makes it 1, so the sequences begin with this. The
// age runs from 1 to 7 and then returns to 1, not to 0.
Paso Edad() {
    return Paso{Op::Edad};
}
Paso Limpiar() {
    return Paso{Op::Limpiar};
}
// Reuses the fields of a store: the age goes in `puntaje`, the second-entry count in `cota` and
// the count for the current age in `prof`. The switch reads them back the same way.
Paso Cuentas(int edad, int reemplazo, int porEdad) {
    Paso p{Op::Cuentas};
    p.puntaje = edad, p.cota = reemplazo, p.prof = porEdad;
    return p;
}
// In the replacement sequence this is 4 stores, 5 probes and 3 hits: the two probes for a
// displaced key count as probes but not as hits.
Paso Sondeos(int guardados, int sondeos, int aciertos) {
    Paso p{Op::Sondeos};
    p.ply = guardados, p.puntaje = sondeos, p.prof = aciertos;
    return p;
}
// ObtenerMov on the initial position, whose key is the step's key.
Paso Mov(CMove esperado) {
    Paso p{Op::Mov};
    p.movResp = esperado;
    return p;
}

// The steps build on one another within a sequence, so their order is part of the test. Nothing
// carries over to the next sequence, which gets its own table.
struct Secuencia {
    const char* nombre;
    std::vector<Paso> pasos;
};

// The bucket comes from the low 15 bits, 0x5EF1 for this key. Keys that differ only above them
// compete for the same two entries.
constexpr uint64_t K = 0x123456789ABCDEF1ull;
// Same low 32 bits under the 32768-bucket mask: the same bucket.
constexpr uint64_t K_ALTA = K ^ (1ull << 40);
// Bit 20 is above the mask too, so this key shares the bucket of K and K_ALTA. Three keys for two
// entries force a replacement: at depths 64, 48 and 80 the third takes the first entry, K is lost
// and this one survives in the second.
constexpr uint64_t K_MEDIA = K ^ (1ull << 20);
constexpr uint64_t K_OTRA = K ^ 1;  // the next bucket

// G(key, ply, score, bound, move, threat, depth) stores;
// L(key, ply, beta, depth, answer, score, move, threat, nullOk) probes.
std::vector<Secuencia> Secuencias(uint64_t kIni, CMove e2e4) {
    // Mate scores are stored relative to the node and turned back at the probing ply. 32760 stored
    // at ply 5 is kept as 32765, so it reads 32765 at ply 0 and 32756 at ply 9. From ply 10 the
    // sum would be 32770, which is held at 32767 because a 16-bit field would turn it negative. A
    // score of 32267 is not a mate and reads the same at any ply.
    const int S = COTA_SUPERIOR, I = COTA_INFERIOR, E = EXACTO, P = CTablaHash::POCO_PROFUNDA;
    // clang-format off
    return {
        {"round trips over the field widths", {
            Edad(),
            G(K, 0, -500, E, M1, 1, 64),        L(K, 0, 0, 64, E, -500, M1, 1),
            G(K_OTRA, 3, -1, I, M2, 0, 1023),   L(K_OTRA, 3, 0, 1023, I, -1, M2),
            // depth 2000 is kept as 1023, the score beside it intact
            G(K, 0, -32000, S, M3, 0, 2000),    L(K, 0, -31000, 1023, S, -32000, M3, 0, 0),
                                                L(K, 0, 0, 1024, P, NADA, M3, 0, 0),
            // the highest plain score takes no mate adjustment
            G(K ^ 2, 0, 32267, E, M1, 0, 0),    L(K ^ 2, 7, 0, 0, E, 32267, M1)}},
        {"mate scores relative to the storing node, both ways", {
            Edad(),
            G(K, 5, 32760, E, M1, 0, 64),       L(K, 0, 0, 0, E, 32765, M1),
                                                L(K, 9, 0, 0, E, 32756, M1),
            G(K_OTRA, 5, -32760, E, M2, 0, 64), L(K_OTRA, 0, 0, 0, E, -32765, M2),
                                                L(K_OTRA, 9, 0, 0, E, -32756, M2)}},
        {"mate-adjusted scores held to 16 bits, never wrapped to the other sign", {
            Edad(),
            G(K, 10, 32760, E, M1, 0, 64),      L(K, 0, 0, 0, E, 32767, M1),
            G(K_OTRA, 3, -32768, S, M2, 0, 64), L(K_OTRA, 0, 0, 0, S, -32767, M2, 0, 0)}},
        {"replacement: 64 to the first entry, 48 to the second, 80 over the first", {
            Edad(),
            G(K, 0, 10, E, M1, 0, 64),          Cuentas(1, 0, 1),
            G(K_MEDIA, 0, 20, E, M2, 0, 48),    Cuentas(1, 1, 1),
            G(K_ALTA, 0, 30, E, M3, 0, 80),     Cuentas(1, 1, 1),
            L(K, 0, 0, 0, 0, NADA, NO_MOV),
            L(K_MEDIA, 0, 0, 0, E, 20, M2),
            L(K_ALTA, 0, 0, 0, E, 30, M3),
            // a second second-entry store counts no new slot
            G(K, 0, 40, E, M1, 0, 16),          Cuentas(1, 1, 1),
            L(K_MEDIA, 0, 0, 0, 0, NADA, NO_MOV),
            L(K, 0, 0, 0, E, 40, M1),
            Sondeos(4, 5, 3)}},
        {"the same key goes to the second entry beneath a deeper current result", {
            Edad(),
            G(K, 0, 10, E, M1, 0, 64),
            G(K, 0, 20, I, M2, 0, 32),          Cuentas(1, 1, 1),
            L(K, 0, 0, 0, E, 10, M1)}},
        {"a new age takes the first entry at any depth and moves the per-age counts", {
            Edad(),
            G(K, 0, 10, E, M1, 0, 64),
            Edad(),                             Cuentas(2, 0, 0),
            G(K_ALTA, 0, 20, E, M2, 0, 16),     Cuentas(2, 0, 1),
            Edad(), Edad(), Edad(), Edad(), Edad(), Cuentas(7, 0, 0),
            Edad(),                             Cuentas(1, 0, 0),
            G(K, 0, 30, E, M3, 0, 0),           Cuentas(1, 0, 1)}},
        {"an older first entry is never probed, but its move is still found", {
            Edad(),
            G(kIni, 0, 10, E, e2e4, 0, 64),     L(kIni, 0, 0, 0, E, 10, e2e4), Mov(e2e4),
            Edad(),                             L(kIni, 0, 0, 0, 0, NADA, NO_MOV), Mov(e2e4)}},
        {"a second entry of any age is probed", {
            Edad(),
            G(K, 0, 10, E, M1, 0, 64),
            G(K_ALTA, 0, 20, E, M2, 0, 16),
            Edad(),                             L(K_ALTA, 0, 0, 0, E, 20, M2)}},
        {"too shallow: 4 with move and threat; nullOk from a close upper bound below beta", {
            Edad(),
            // depth 0 against 16: 0 >= 16 - 48 compares signed
            G(K, 0, 100, S, M1, 1, 0),          L(K, 0, 200, 16, P, NADA, M1, 1, 0),
                                                L(K, 0, 50, 16, P, NADA, M1, 1, 1),
                                                L(K, 0, 200, 49, P, NADA, M1, 1, 1),
            G(K_OTRA, 0, 20, S, M2, 1, 64),     L(K_OTRA, 0, 21, 100, P, NADA, M2, 1, 0),
                                                L(K_OTRA, 0, 20, 100, P, NADA, M2, 1, 1),
                                                L(K_OTRA, 0, 21, 64, S, 20, M2, 1, 0),
            // a lower bound never clears it
            G(K_ALTA, 0, 20, I, M3, 0, 64),     L(K_ALTA, 0, 21, 100, P, NADA, M3, 0, 1)}},
        {"an unknown key answers 0 and clears move and threat", {
            Edad(),                             L(K, 0, 0, 0, 0, NADA, NO_MOV),
            Sondeos(0, 1, 0)}},
        {"the stored move must fit the board", {
            Edad(),
            G(kIni, 0, 10, E, CrearMov(Sq("e2"), Sq("e5"), PEON_B), 0, 64), Mov(NO_MOV)}},
        {"clearing keeps the age", {
            Edad(), Edad(), Edad(),
            G(K, 0, 10, E, M1, 0, 64),
            G(K_ALTA, 0, 20, E, M2, 0, 16),     Cuentas(3, 1, 1),
            Limpiar(),                          Cuentas(3, 0, 0),
            L(K, 0, 0, 0, 0, NADA, NO_MOV),
            L(K_ALTA, 0, 0, 0, 0, NADA, NO_MOV)}},
    };
    // clang-format on
}

TEST(TablaHash, SecuenciasDeGuardarYLeer) {
    // The sequences that call ObtenerMov need a real board, and their entries must be stored under
    // this position's own key to be found.
    auto pos = NuevaPosicion();
    const CMove e2e4 = pos->Coord2Mov("e2e4");
    // If the conversion failed, the steps expecting e2e4 would be expecting NO_MOV and would pass
    // on an empty table.
    ASSERT_NE(e2e4, NO_MOV);
    const uint32_t megas = CConfig::maxHash;
    CConfig::maxHash = 1;
    for (const Secuencia& s : Secuencias(pos->clave, e2e4)) {
        SCOPED_TRACE(s.nombre);
        // A fresh table for each sequence starts with no entries, zero counts and age 0, which the
        // expected counts depend on.
        CTablaHash t;
        t.Alojar();
        // The same-bucket keys above are chosen for this number of buckets. With another size they
        // might fall apart and the replacement steps would test nothing.
        ASSERT_EQ(t.numEntradas, 32768u);
        // The statistics are global and keep growing from one sequence to the next, so the counts
        // are compared as differences from this copy.
        const CEstadisticas antes = estadisticas;
        int n = 0;
        for (const Paso& p : s.pasos) {
            // Numbers the steps from 1, so a failure names the sequence and the step in it, the
            // builder call counted from the top of its list.
            SCOPED_TRACE("step " + std::to_string(++n));
            switch (p.op) {
                case Op::Guardar:
                    t.Guardar(p.clave, p.ply, p.puntaje, static_cast<TIPO_LIM>(p.cota), p.mov,
                              p.amenaza, p.prof);
                    break;
                case Op::Leer: {
                    // The outputs start at values a correct miss must change or keep: the move has
                    // to become NO_MOV and the threat 0, while the score must stay at NADA and
                    // nullOk at 1.
                    CMove m = 0xFFFF;
                    int punt = NADA, amen = 7, nullOk = 1;
                    EXPECT_EQ(t.Leer(p.clave, p.ply, p.puntaje, p.prof, m, punt, amen, nullOk),
                              p.resp);
                    EXPECT_EQ(punt, p.punt);
                    EXPECT_EQ(m, p.movResp);
                    EXPECT_EQ(amen, p.amen);
                    EXPECT_EQ(nullOk, p.nullOk);
                    break;
                }
                case Op::Edad:
                    t.ActualizarEdad();
                    break;
                case Op::Limpiar:
                    t.Limpiar();
                    break;
                case Op::Cuentas:
                    EXPECT_EQ(t.edad, p.puntaje);
                    EXPECT_EQ(t.ocupadasReemplazo, static_cast<uint32_t>(p.cota));
                    // Looks at the current age alone. After a step to a new age it therefore reads
                    // 0 even though entries of the age before are still in the table.
                    EXPECT_EQ(t.ocupadasPorEdad[t.edad], static_cast<uint32_t>(p.prof));
                    break;
                case Op::Mov:
                    // Unlike Leer, this finds the move in an entry of an older age, but returns it
                    // only if it fits the board: a pawn move from e2 to e5 gives NO_MOV.
                    EXPECT_EQ(t.ObtenerMov(*pos), p.movResp);
                    break;
                case Op::Sondeos:
                    EXPECT_EQ(estadisticas.guardadosHash - antes.guardadosHash,
                              static_cast<uint64_t>(p.ply));
                    EXPECT_EQ(estadisticas.sondeosHash - antes.sondeosHash,
                              static_cast<uint64_t>(p.puntaje));
                    EXPECT_EQ(estadisticas.aciertosHash - antes.aciertosHash,
                              static_cast<uint64_t>(p.prof));
                    break;
            }
        }
    }
    // The size is a global setting, so the earlier value goes back for whatever runs next.
    CConfig::maxHash = megas;
}

TEST(TablaHash, SinArrayNadaSeGuardaNiSeEncuentra) {
    // Alojar is not called, so there is no array behind the table. Storing must do nothing, and
    // both ways of reading must answer without touching an entry.
    CTablaHash t;
    t.Guardar(K, 0, 10, EXACTO, M1, 0, 64);
    // Starts as a real value so that the check below proves Leer cleared it, as it does for an
    // unknown key in an allocated table.
    CMove m = M2;
    int punt = 0, amen = 1, nullOk = 1;
    EXPECT_EQ(t.Leer(K, 0, 0, 0, m, punt, amen, nullOk), CTablaHash::SIN_ENTRADA);
    EXPECT_EQ(m, NO_MOV);
    EXPECT_EQ(t.ObtenerMov(*NuevaPosicion()), NO_MOV);
}

}  // namespace
