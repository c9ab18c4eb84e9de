// Key tables, keys, new game and the rebuilding of the derived fields.
#include <gtest/gtest.h>

#include "base/Config.h"
#include "search/Busqueda.h"
#include "tests/board/PosicionPrueba.h"

// Pins the key tables and the new-game fields to fixed values, breaks derived fields one at a time
// to see the integrity check name them, and drives the move history to its limit. Each test takes
// its own position from NuevaPosicion, but the search result and CConfig::variante are global, so
// a test that changes the variant has to put it back. The key constants depend on the order of the
// draws: an extra draw shifts the keys that follow it.
TEST(Posicion, KeyTablesAsDrawn) {
    auto pos = NuevaPosicion();
    EXPECT_EQ(pos->claveZobrist[1][0], 0x32AC631BCE739DEEULL);
    EXPECT_EQ(pos->claveZobrist[1][1], 0xF765EF7BF739D406ULL);
    EXPECT_EQ(pos->claveEnroque[15], 0xB3E2A70BCAC9DDFBULL);
    EXPECT_EQ(pos->claveEnroque[0], 0x7AC369072AA31CB2ULL);
    EXPECT_EQ(pos->claveAlPaso[SIN_AL_PASO], 0u);
    for (int s = 0; s < 64; s++) EXPECT_EQ(pos->claveZobrist[0][s], 0u);
    // Drawing again gives the same tables; the null-move constant is none of them.
    const uint64_t primera = pos->claveZobrist[12][63];
    pos->IniciarClavesHash();
    EXPECT_EQ(pos->claveZobrist[12][63], primera);
    EXPECT_NE(CPosicion::hashNullMove, 0u);
    EXPECT_NE(CPosicion::hashNullMove, ~0ULL);
    for (int c = 1; c <= 12; c++)
        for (int s = 0; s < 64; s++) EXPECT_NE(pos->claveZobrist[c][s], CPosicion::hashNullMove);
}

TEST(Posicion, NewGameFieldsAndKeys) {
    auto pos = NuevaPosicion();
    // A nonzero result beforehand, so the zero below can only come from NuevaPartida.
    busqueda.resultado = 3;
    pos->NuevaPartida();
    EXPECT_EQ(busqueda.resultado, 0);
    EXPECT_EQ(pos->clave, 0xD5FB27437EB87C7FULL);
    EXPECT_EQ(pos->claveP, 0x9F7E980E141055E4ULL);
    EXPECT_EQ(pos->material[0], 3900);
    EXPECT_EQ(pos->material[1], 3900);
    EXPECT_EQ(pos->numPeones[0], 8);
    EXPECT_EQ(pos->numPeones[1], 8);
    EXPECT_EQ(pos->numPiezas[0], 8);
    EXPECT_EQ(pos->numPiezas[1], 8);
    EXPECT_EQ(pos->sumaValorPiezas[0], 31);
    EXPECT_EQ(pos->sumaValorPiezas[1], 31);
    // Squares run from a8 = 0 to h1 = 63, so e1 is 60 and e8 is 4, and White's two ranks fill the
    // top sixteen bits of an occupancy.
    EXPECT_EQ(pos->reyB, 60);
    EXPECT_EQ(pos->reyN, 4);
    EXPECT_EQ(pos->numHistoria, 0);
    EXPECT_EQ(pos->inicioHistoria, 0);
    EXPECT_EQ(pos->enroques, 0xF0);
    EXPECT_EQ(pos->alPaso, SIN_AL_PASO);
    EXPECT_EQ(pos->turno, 1);
    EXPECT_EQ(pos->contadorLibro, 0);
    EXPECT_EQ(pos->ocupB, 0xFFFF000000000000ULL);
    EXPECT_EQ(pos->ocupN, 0xFFFFULL);
    EXPECT_EQ(pos->bitboardPieza[TORRE_B], (1ULL << 56) | (1ULL << 63));
    ExpectIntegra(*pos, "new game");

    const int variante = CConfig::variante;
    CConfig::variante = 2;  // no castling
    pos->NuevaPartida();
    EXPECT_EQ(pos->enroques, 0);
    // Only the castling part of the key changes: this value XOR the standard one equals
    // claveEnroque[15] ^ claveEnroque[0], 0xC921CE0CE06AC149. Entry 0 is not zero, so a position
    // without rights still carries a castling key.
    EXPECT_EQ(pos->clave, 0x1CDAE94F9ED2BD36ULL);
    CConfig::variante = 1;  // Chess960 still starts from the standard position
    pos->NuevaPartida();
    EXPECT_EQ(pos->clave, 0xD5FB27437EB87C7FULL);
    EXPECT_EQ(pos->torreInicialB[0], 56);
    EXPECT_EQ(pos->torreInicialN[1], 7);
    CConfig::variante = variante;
}

// The check names what differs from the board array.
TEST(Posicion, IntegrityCheckNamesTheFirstDifference) {
    auto pos = NuevaPosicion();
    struct Caso {
        const char* nombre;
        void (*estropear)(CPosicion&);
        const char* campo;
    };
    // campo is the start of the expected message. The last case upsets several derived fields at
    // once, and the bitboard is the one to be reported.
    const Caso casos[] = {
        {"knight bitboard", [](CPosicion& p) { p.bitboardPieza[CABALLO_B] ^= 1ULL << 40; },
         "bitboard 3"},
        {"white occupancy", [](CPosicion& p) { p.ocupB ^= 1ULL << 40; }, "ocupB"},
        {"rotated file occupancy", [](CPosicion& p) { p.ocupR90 ^= 1ULL; }, "ocupR90"},
        {"diagonal occupancy", [](CPosicion& p) { p.ocupR45 ^= 1ULL << 5; }, "ocupR45"},
        {"other diagonal occupancy", [](CPosicion& p) { p.ocupL45 ^= 1ULL << 5; }, "ocupL45"},
        {"material", [](CPosicion& p) { p.material[1] += 1; }, "material[1]"},
        {"pawn count", [](CPosicion& p) { p.numPeones[1] -= 1; }, "numPeones[1]"},
        {"king square", [](CPosicion& p) { p.reyN = 3; }, "reyN"},
        {"key", [](CPosicion& p) { p.clave ^= 1; }, "clave"},
        {"pawn key", [](CPosicion& p) { p.claveP ^= 1; }, "claveP"},
        {"board only", [](CPosicion& p) { p.tablero[Sq("e4")] = DAMA_B; }, "bitboard 9"},
    };
    for (const Caso& c : casos) {
        // Starts each case from an intact position, so damage does not add up.
        pos->NuevaPartida();
        c.estropear(*pos);
        std::string diferencia;
        EXPECT_FALSE(pos->ComprobarIntegridad(&diferencia)) << c.nombre;
        EXPECT_EQ(diferencia.rfind(c.campo, 0), 0u) << c.nombre << ": " << diferencia;
    }
}

TEST(Posicion, HistoryHasRoomBeyondTheGameRecords) {
    auto pos = NuevaPosicion();
    EXPECT_GE(TAM_HISTORIA, MAX_JUGADAS_PARTIDA + MAX_PLY);
    pos->numHistoria = MAX_JUGADAS_PARTIDA - 1;
    EXPECT_TRUE(pos->AdmiteJugadaPartida());
    pos->numHistoria = MAX_JUGADAS_PARTIDA;
    EXPECT_FALSE(pos->AdmiteJugadaPartida());
    // A full game line plus the deepest search still writes inside the array.
    const CMove ida = CrearMov(Sq("g1"), Sq("f3"), CABALLO_B);
    const CMove vuelta = CrearMov(Sq("f3"), Sq("g1"), CABALLO_B);
    pos->NuevaPartida();
    // The line starts at the last record from which a game move is still admitted, the worst case
    // for the search moves stacked on top.
    pos->numHistoria = pos->inicioHistoria = MAX_JUGADAS_PARTIDA - 1;
    pos->turno = 1;
    pos->clave = pos->ComputarHash();
    // Both knights go out and back every four plies, so the moves stay playable whatever MAX_PLY
    // is.
    for (int i = 0; i < MAX_PLY; i++) {
        const CMove m = i % 4 == 0   ? ida
                        : i % 4 == 2 ? vuelta
                        : i % 4 == 1 ? CrearMov(Sq("g8"), Sq("f6"), CABALLO_N)
                                     : CrearMov(Sq("f6"), Sq("g8"), CABALLO_N);
        pos->Hacer(&m, 0);
    }
    EXPECT_EQ(pos->numHistoria, MAX_JUGADAS_PARTIDA - 1 + MAX_PLY);
    ExpectIntegra(*pos, "deep line");
    // Five more undos than moves made: the count must stop at inicioHistoria and the position must
    // stay whole.
    for (int i = 0; i < MAX_PLY + 5; i++) pos->Deshacer();
    EXPECT_EQ(pos->numHistoria, MAX_JUGADAS_PARTIDA - 1);
    ExpectIntegra(*pos, "back at the line's start");
}
