// Properties checked in every position of seeded random games, standard and
// Chess960: consistency after every make and unmake, evasions equal to the legal
// subset of the pseudo-legal moves, MovValido on generated and mutated words, FEN,
// SAN and coordinate text read back to the same position or move.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/board/JuegosComun.h"
#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// Comparable form of a move: the double-step flag is only written by one of the
// two generators.
CMove Normal(CMove m) {
    return m & ~MOV_PASO_DOBLE;
}

void ComprobarPosicion(CPosicion& pos, const std::string& donde) {
    SCOPED_TRACE(donde + " " + pos.GenerarFen());
    ExpectIntegra(pos, "position");
    const uint64_t clave = pos.clave;
    const int numHistoria = pos.numHistoria;
    const std::vector<CMove> legales = MovsLegales(pos);

    // In check the evasion list is exactly the legal part of the pseudo-legal
    // moves (castling excluded: the pseudo-legal castling does not look at the
    // king's own square, its callers never generate it in check).
    if (pos.EnJaque()) {
        CMove lista[MAX_MOVS_LISTA];
        pos.GenerarCapturas(lista);
        pos.GenerarNoCapturas(lista);
        const int n = pos.numMovs;
        std::multiset<CMove> pseudoLegales, evasiones;
        for (int i = 0; i < n; i++) {
            if (TipoEnroque(lista[i]) != 0) continue;
            pos.Hacer(lista, i);
            if (!pos.MovedorEnJaque()) pseudoLegales.insert(Normal(lista[i]));
            pos.Deshacer();
        }
        for (CMove m : legales) evasiones.insert(Normal(m));
        EXPECT_EQ(evasiones, pseudoLegales);
    }

    for (CMove m : legales) {
        const CMove uno[1] = {m};
        pos.Hacer(uno, 0);
        ExpectIntegra(pos, "after " + pos.Mov2Coord(m));
        pos.Deshacer();
        ExpectIntegra(pos, "after taking back " + pos.Mov2Coord(m));
        ASSERT_EQ(pos.clave, clave);

        EXPECT_TRUE(pos.MovValido(m)) << pos.Mov2Coord(m);
        EXPECT_TRUE(pos.MovValidoLento(m)) << pos.Mov2Coord(m);
        // Words that no longer fit: another captured field, the other colour's
        // piece, a flipped en-passant flag, a promotion off the last rank or a
        // castling king sent elsewhere.
        const CMove mutadas[] = {
            m ^ (1u << 16),
            m ^ (1u << 12),
            m ^ MOV_AL_PASO,
            (m & ~(15u << 20)) |
                ((PiezaPromocion(m) != 0 ? 0u : static_cast<CMove>(pos.turno ? DAMA_B : DAMA_N))
                 << 20),
            TipoEnroque(m) != 0 ? (m ^ (1u << 6)) : (m ^ (3u << 26)),
        };
        for (CMove x : mutadas) {
            const bool rechazada = !pos.MovValido(x);
            EXPECT_TRUE(rechazada) << pos.Mov2Coord(m) << " mutated to 0x" << std::hex << x;
        }

        const std::string coord = pos.Mov2Coord(m);
        EXPECT_EQ(pos.Coord2Mov(coord.c_str()), m) << coord;
        const std::string san = pos.Mov2San(m);
        CMove leida = NO_MOV;
        EXPECT_TRUE(pos.ChequearSAN(san.c_str(), &leida)) << san;
        EXPECT_EQ(leida, m) << san;
        EXPECT_EQ(pos.clave, clave);
        EXPECT_EQ(pos.numHistoria, numHistoria);
    }

    // FEN written and read back: the same text, key and legal moves.
    auto copia = std::make_unique<CPosicion>();
    const std::string fen = pos.GenerarFen();
    copia->LeerFen(fen.c_str());
    EXPECT_EQ(copia->GenerarFen(), fen);
    EXPECT_EQ(copia->clave, pos.clave);
    std::vector<CMove> legalesCopia = MovsLegales(*copia);
    EXPECT_EQ(legalesCopia, legales);
    // The reader rebuilt the shared castling tables for the copy; put back the game's.
    IniciarMascarasEnroques(pos.torreInicialB[0], pos.reyInicial[0], pos.torreInicialB[1],
                            pos.torreInicialN[0], pos.reyInicial[1], pos.torreInicialN[1]);
}

void JugarYComprobar(const std::string& fen, int variante, uint32_t semilla, int maxPlies) {
    VarianteTemporal v(variante);
    auto pos = std::make_unique<CPosicion>();
    int ply = 0;
    JugarPartidaAleatoria(*pos, fen, semilla, maxPlies, [&](CPosicion& p) {
        ComprobarPosicion(p, "seed " + std::to_string(semilla) + " ply " + std::to_string(ply++));
    });
}

TEST(Juegos, PartidasAleatoriasEstandar) {
    for (uint32_t semilla = 1; semilla <= 6; semilla++)
        JugarYComprobar("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, semilla,
                        160);
}

TEST(Juegos, PartidasAleatoriasChess960) {
    for (uint32_t semilla = 1; semilla <= 6; semilla++)
        JugarYComprobar(FenChess960(static_cast<int>(semilla * 137 % 960)), 1, semilla, 160);
}

TEST(Juegos, PosicionesConTrampas) {
    // Start from the perft positions, which are rich in checks, pins, en passant,
    // castling and promotions.
    const char* fens[] = {
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    };
    uint32_t semilla = 100;
    for (const char* fen : fens) JugarYComprobar(fen, 0, semilla++, 80);
}

TEST(Juegos, NumeracionChess960) {
    EXPECT_EQ(FenChess960(518), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(FenChess960(0), "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w KQkq - 0 1");
}

}  // namespace
