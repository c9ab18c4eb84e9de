// The evaluation's two hashes: what a warm table returns equals what is
// computed afresh, at the configured size and with slots shared by every key;
// the counters of probes, hits and stores; pawnless positions; scores that do
// not fit a slot; the castlings made in the slot key.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "eval/Estadisticas.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/eval/EvaluacionComun.h"

namespace {

bool MismaEntrada(const CEntradaPHash& a, const CEntradaPHash& b) {
    return a.clave == b.clave && a.ataquesB == b.ataquesB && a.ataquesN == b.ataquesN &&
           a.puntaje == b.puntaje &&
           std::memcmp(a.cuentaColN, b.cuentaColN, sizeof a.cuentaColN) == 0 &&
           std::memcmp(a.cuentaColB, b.cuentaColB, sizeof a.cuentaColB) == 0 &&
           std::memcmp(a.filaAtrasB, b.filaAtrasB, sizeof a.filaAtrasB) == 0 &&
           std::memcmp(a.filaAtrasN, b.filaAtrasN, sizeof a.filaAtrasN) == 0;
}

// What the counters of the evaluation moved by between two readings.
struct Cuentas {
    uint64_t sondeosE, aciertosE, guardadosE, sondeosP, aciertosP, guardadosP, completas;
    bool operator==(const Cuentas& o) const { return std::memcmp(this, &o, sizeof o) == 0; }
};
Cuentas Diferencia(const CEstadisticas& antes) {
    const CEstadisticas& e = estadisticas;
    return {e.sondeosEHash - antes.sondeosEHash,     e.aciertosEHash - antes.aciertosEHash,
            e.guardadosEHash - antes.guardadosEHash, e.sondeosPHash - antes.sondeosPHash,
            e.aciertosPHash - antes.aciertosPHash,   e.guardadosPHash - antes.guardadosPHash,
            e.evalCompletas - antes.evalCompletas};
}
std::ostream& operator<<(std::ostream& o, const Cuentas& c) {
    return o << "E " << c.sondeosE << "/" << c.aciertosE << "/" << c.guardadosE << " P "
             << c.sondeosP << "/" << c.aciertosP << "/" << c.guardadosP << " full " << c.completas;
}

TEST(EvaluacionHash, PrimeraLlamadaGuardaYLaSegundaAcierta) {
    TablasEval tablas;
    auto pos = NuevaPosicion();
    const CEstadisticas antes = estadisticas;
    EXPECT_EQ(CEval::Eval(*pos, -32767, 32767), 0);
    EXPECT_EQ(Diferencia(antes), (Cuentas{1, 0, 1, 1, 0, 1, 1}));
    EXPECT_EQ(CEval::Eval(*pos, -32767, 32767), 0);
    EXPECT_EQ(Diferencia(antes), (Cuentas{2, 1, 1, 1, 0, 1, 1})) << "the second call hits";
    pos->turno = 0;  // the other side to move: another key, the same pawns
    pos->clave = pos->ComputarHash();
    EXPECT_EQ(CEval::Eval(*pos, -32767, 32767), 0);
    EXPECT_EQ(Diferencia(antes), (Cuentas{3, 1, 2, 2, 1, 1, 2}));
}

// Warm tables against fresh ones over the random games: each position is
// evaluated twice with the tables as the game left them (the second call must
// hit), its pawn entry compared with one filled afresh; then the same games
// again with both tables emptied before every evaluation.
void CompararConRecalculo(uint32_t entradas) {
    SCOPED_TRACE(entradas == 0 ? "configured size" : std::to_string(entradas) + " entries");
    TablasEval tablas;
    if (entradas != 0) TablasEval::Diminutas(entradas);
    std::vector<int> calientes;
    RecorrerJuegos(40, [&](CPosicion& p, const std::string& donde) {
        const CEstadisticas antes = estadisticas;
        const int v = CEval::Eval(p, -32767, 32767);
        calientes.push_back(v);
        const Cuentas primera = Diferencia(antes);
        const bool acierto = primera.aciertosE == 1;
        ASSERT_EQ(primera.sondeosE, 1u) << donde;
        ASSERT_EQ(primera.guardadosE, acierto ? 0u : 1u) << donde;
        ASSERT_EQ(primera.completas, acierto ? 0u : 1u) << donde;
        ASSERT_EQ(CEval::Eval(p, -32767, 32767), v) << donde;
        ASSERT_EQ(Diferencia(antes).aciertosE, primera.aciertosE + 1) << donde;

        // A hit in the evaluation hash leaves the pawn hash alone; otherwise
        // the pawn slot now describes these pawns.
        const CEntradaPHash& peones = tablaPHash.Entrada(p.claveP);
        if (acierto && peones.clave != p.claveP) return;
        CEntradaPHash fresca{};
        EvalPeones(p, fresca);
        ASSERT_TRUE(MismaEntrada(peones, fresca)) << donde;
    });
    size_t i = 0;
    RecorrerJuegos(40, [&](CPosicion& p, const std::string& donde) {
        ASSERT_LT(i, calientes.size());
        ASSERT_EQ(EvalFresca(p), calientes[i++]) << donde;
    });
    EXPECT_EQ(i, calientes.size());
}

TEST(EvaluacionHash, CalienteIgualARecalculo) {
    CompararConRecalculo(0);
}

TEST(EvaluacionHash, CalienteIgualARecalculoConRanurasCompartidas) {
    CompararConRecalculo(2);  // every key in slot 0
    CompararConRecalculo(4);
}

// A position without pawns has pawn key 0, the key of an empty entry: the
// summary read from a fresh slot and from one refilled after another pawn
// configuration must give one score. Middle game with the kings apart, so the
// king safety reads the rearmost rows of every file.
TEST(EvaluacionHash, SinPeonesRanuraFrescaORellenada) {
    TablasEval tablas;
    TablasEval::Diminutas(2);
    auto sinPeones = NuevaPosicion(), conPeones = NuevaPosicion();
    sinPeones->LeerFen("kqr5/r7/8/8/8/8/7R/5RQK w - - 0 1");
    conPeones->LeerFen("kqr5/rp6/8/8/8/8/6PR/5RQK w - - 0 1");
    ASSERT_EQ(sinPeones->claveP, 0u);

    const int fresca = CEval::Eval(*sinPeones, -32767, 32767);
    CEval::Eval(*conPeones, -32767, 32767);  // takes slot 0 for its pawns
    tablaEHash.Limpiar();
    const int rellenada = CEval::Eval(*sinPeones, -32767, 32767);
    EXPECT_EQ(fresca, rellenada);

    // An all-zero entry under key 0 would read other rearmost rows.
    tablaPHash.entradas[0] = CEntradaPHash{};
    tablaEHash.Limpiar();
    EXPECT_NE(CEval::Eval(*sinPeones, -32767, 32767), fresca);
}

// A score outside 16 bits is returned whole and left out of the table.
TEST(EvaluacionHash, PuntajeQueNoCabeNoSeGuarda) {
    TablasEval tablas;
    const int16_t dama = CConfig::valorDama;
    CConfig::valorDama = 30000;
    CEval::IniciarMaterial();
    auto pos = NuevaPosicion();
    pos->LeerFen("4k3/8/8/8/8/8/8/QQ2K3 w - - 0 1");
    const CEstadisticas antes = estadisticas;
    const int v = CEval::Eval(*pos, -32767, 32767);
    const int otra = CEval::Eval(*pos, -32767, 32767);
    const Cuentas c = Diferencia(antes);
    pos->turno = 0;
    pos->clave = pos->ComputarHash();
    const int negras = CEval::Eval(*pos, -32767, 32767);
    CConfig::valorDama = dama;
    CEval::IniciarMaterial();

    EXPECT_GT(v, 60000);
    EXPECT_EQ(otra, v);
    EXPECT_EQ(negras, -v);
    EXPECT_EQ(c.aciertosE, 0u);
    EXPECT_EQ(c.guardadosE, 0u);
    EXPECT_EQ(c.completas, 2u);
}

// One position reached by castling and by walking king and rook: the same
// position key, other castlings made, other king safety. A warm table gives
// each its own score.
TEST(EvaluacionHash, EnroquesHechosEnLaClaveDeLaRanura) {
    TablasEval tablas;
    const auto jugar = [](CPosicion& pos, std::initializer_list<const char*> jugadas) {
        pos.LeerFen("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
        for (const char* j : jugadas) {
            const CMove m = pos.Coord2Mov(j);
            ASSERT_NE(m, NO_MOV) << j;
            pos.Hacer(&m, 0);
        }
    };
    auto enroque = NuevaPosicion(), andando = NuevaPosicion();
    jugar(*enroque, {"e1g1"});
    jugar(*andando, {"h1f1", "e8d8", "e1f2", "d8e8", "f2g1"});
    ASSERT_EQ(enroque->clave, andando->clave);
    ASSERT_NE(enroque->enroques, andando->enroques);

    const int frescaAndando = EvalFresca(*andando);
    const int frescaEnroque = EvalFresca(*enroque);
    // Castled 24, walked to g1 with no pawn on its file -15; Black to move.
    EXPECT_EQ(frescaAndando - frescaEnroque, 24 + 15);
    EXPECT_EQ(CEval::Eval(*andando, -32767, 32767), frescaAndando) << "after the castled one";
}

}  // namespace
