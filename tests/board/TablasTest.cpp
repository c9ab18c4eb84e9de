// Insufficient material, repetition counts and the board drawn as text.
#include <gtest/gtest.h>

#include "tests/board/PosicionPrueba.h"

namespace {

void Jugar(CPosicion& pos, std::initializer_list<std::pair<const char*, const char*>> movs) {
    for (auto [desde, hasta] : movs) {
        const CMove m = CrearMov(Sq(desde), Sq(hasta), pos.tablero[Sq(desde)]);
        pos.Hacer(&m, 0);
    }
}

const std::pair<const char*, const char*> IDA_Y_VUELTA[] = {
    {"g1", "f3"}, {"g8", "f6"}, {"f3", "g1"}, {"f6", "g8"}};

void JugarIdaYVuelta(CPosicion& pos) {
    for (auto [desde, hasta] : IDA_Y_VUELTA) Jugar(pos, {{desde, hasta}});
}

std::string Dibujo(const CPosicion& pos) {
    testing::internal::CaptureStdout();
    pos.MostrarTablero();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(Tablas, InsufficientMaterial) {
    struct Caso {
        const char* colocacion;
        bool tablas;
    };
    const Caso casos[] = {
        {"4k3/8/8/8/8/8/8/4K3", true},    {"4k3/8/8/8/8/8/8/4KN2", true},
        {"4k3/8/8/8/8/8/8/4KB2", true},   {"4kn2/8/8/8/8/8/8/4K3", true},
        {"4kb2/8/8/8/8/8/8/4K3", true},   {"4k3/8/8/8/8/8/8/3NKN2", false},
        {"4kb2/8/8/8/8/8/8/4KB2", false}, {"4k3/8/8/8/8/8/4P3/4K3", false},
        {"4k3/8/8/8/8/8/8/4KR2", false},  {"4k3/8/8/8/8/8/8/4KQ2", false},
    };
    auto pos = NuevaPosicion();
    for (const Caso& c : casos) {
        Montar(*pos, c.colocacion, 1);
        EXPECT_EQ(pos->TablasInsuficienciaMaterial(), c.tablas) << c.colocacion;
    }
    pos->NuevaPartida();
    EXPECT_FALSE(pos->TablasInsuficienciaMaterial());
}

TEST(Tablas, RepetitionsInTheGame) {
    auto pos = NuevaPosicion();
    int arbol, partida;
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(arbol, 0);
    EXPECT_EQ(partida, 1);
    JugarIdaYVuelta(*pos);
    EXPECT_EQ(pos->numHistoria, 4);
    EXPECT_EQ(pos->regla50, 4);
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(partida, 2);
    JugarIdaYVuelta(*pos);
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(partida, 3);
    EXPECT_EQ(arbol, 0);
    // No further back than the last capture or pawn move.
    pos->regla50 = 2;
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(partida, 1);
}

TEST(Tablas, RepetitionsSplitBetweenTreeAndGame) {
    auto pos = NuevaPosicion();
    int arbol, partida;
    // Root after 1. Nf3 Nf6 (two records); the search plays 2. Ng1 Ng8, ply 3.
    Jugar(*pos, {{"g1", "f3"}, {"g8", "f6"}});
    Jugar(*pos, {{"f3", "g1"}, {"f6", "g8"}});
    pos->ConteoRepeticiones(3, &arbol, &partida);
    EXPECT_EQ(arbol, 1);
    EXPECT_EQ(partida, 1);

    // Root at the initial position; the search goes round twice, ply 9.
    pos->NuevaPartida();
    JugarIdaYVuelta(*pos);
    JugarIdaYVuelta(*pos);
    pos->ConteoRepeticiones(9, &arbol, &partida);
    EXPECT_EQ(arbol, 2);
    EXPECT_EQ(partida, 1);
}

// After a set-up whose line starts at a later record, the records before it hold
// no positions of the game: the scan stops at the line's start and the position
// read is not counted as seen before.
TEST(Tablas, NoPhantomRepetitionAfterASetUp) {
    auto pos = NuevaPosicion();
    pos->numHistoria = pos->inicioHistoria = 8;  // as a FEN of move 5, White to move
    pos->regla50 = 20;
    pos->historiaJugadas[0].clave = pos->clave;
    int arbol, partida;
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(partida, 1);
    JugarIdaYVuelta(*pos);
    pos->ConteoRepeticiones(0, &arbol, &partida);
    EXPECT_EQ(partida, 2);
}

TEST(Tablas, BoardDrawingInitialPosition) {
    auto pos = NuevaPosicion();
    const std::string regla = "   +---+---+---+---+---+---+---+---+\n";
    const std::string columnas = "     #   b   c   d   #   f   g   #   \n";
    const std::string esperado =
        "\n" + columnas + regla + " 8 |=R=|=N=|=B=|=Q=|=K=|=B=|=N=|=R=| 8\n" + regla +
        " 7 |=P=|=P=|=P=|=P=|=P=|=P=|=P=|=P=| 7\n" + regla +
        " 6 |   | . |   | . |   | . |   | . | 6\n" + regla +
        " 5 | . |   | . |   | . |   | . |   | 5\n" + regla +
        " 4 |   | . |   | . |   | . |   | . | 4\n" + regla +
        " 3 | . |   | . |   | . |   | . |   | 3\n" + regla +
        " 2 | P | P | P | P | P | P | P | P | 2   #\n" + regla +
        " 1 | R | N | B | Q | K | B | N | R | 1\n" + regla + columnas + "\n";
    EXPECT_EQ(Dibujo(*pos), esperado);

    pos->turno = 0;
    const std::string negras = Dibujo(*pos);
    EXPECT_NE(negras.find(" 7 |=P=|=P=|=P=|=P=|=P=|=P=|=P=|=P=| 7   #\n"), std::string::npos);
    EXPECT_NE(negras.find(" 2 | P | P | P | P | P | P | P | P | 2\n"), std::string::npos);

    pos->enroques = 0;
    const std::string sinDerechos = Dibujo(*pos);
    EXPECT_EQ(sinDerechos.find('#'), sinDerechos.find("   #\n") + 3);  // only the side-to-move mark
    EXPECT_NE(sinDerechos.find("     a   b   c   d   e   f   g   h   \n"), std::string::npos);

    // Only White's king side left: the e and h files on White's line.
    pos->enroques = DERECHO_ECB;
    const std::string soloCorto = Dibujo(*pos);
    EXPECT_NE(soloCorto.find(regla + "     a   b   c   d   #   f   g   #   \n\n"),
              std::string::npos);
}

TEST(Tablas, SmallHelpers) {
    auto pos = NuevaPosicion();
    char buf[4] = {'x', 'x', 'x', 'x'};
    pos->Casilla2Cad(0, buf);
    EXPECT_STREQ(buf, "a8");
    pos->Casilla2Cad(60, buf);
    EXPECT_STREQ(buf, "e1");
    pos->Casilla2Cad(63, buf);
    EXPECT_STREQ(buf, "h1");
    EXPECT_FALSE(pos->ChequearErroresTablero(true));
    EXPECT_FALSE(pos->ChequearErroresTablero(false));
    // 12 squares per rank with two border squares each side: a1 = 26, h1 = 33,
    // a8 = 110, h8 = 117; the piece field is filled only for a square of the array.
    const CMove a1h8 = pos->Char2Mov("a1h8");
    EXPECT_EQ(a1h8 & 0xFF, 26u);
    EXPECT_EQ((a1h8 >> 8) & 0xFF, 117u);
    EXPECT_EQ(a1h8 >> 16, 0u);
    // Short and odd texts neither read past their end nor spill into other fields.
    EXPECT_EQ(pos->Char2Mov("") >> 16, 0u);
    EXPECT_EQ(pos->Char2Mov("A1A1") >> 16, 0u);
}
