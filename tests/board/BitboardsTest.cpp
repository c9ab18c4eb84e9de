// The precomputed tables against the stated values and against plain ray walks.
#include <gtest/gtest.h>

#include <random>

#include "board/Bitboards.h"
#include "tests/board/PosicionPrueba.h"

namespace {

// Builds a set from square names. Bit numbers run from a8 = 0 along each rank down to h1 = 63.
Bitboard Casillas(std::initializer_list<const char*> nombres) {
    Bitboard b = 0;
    for (const char* n : nombres) b |= 1ULL << Sq(n);
    return b;
}

// Attacks from s along the steps (dr, dc), each way up to the first occupied square.
Bitboard RayoLento(int s, Bitboard ocupadas, std::initializer_list<std::pair<int, int>> pasos) {
    // Row 0 is rank 8, so a step with dr = 1 goes down the board, towards rank 1. The start square
    // itself is not part of the result.
    Bitboard b = 0;
    for (auto [dr, dc] : pasos)
        for (int r = s / 8 + dr, c = s % 8 + dc; r >= 0 && r < 8 && c >= 0 && c < 8;
             r += dr, c += dc) {
            // The square is added before the occupancy test, so a blocker of either colour counts
            // as attacked.
            b |= 1ULL << (8 * r + c);
            if ((ocupadas >> (8 * r + c)) & 1) break;
        }
    return b;
}

}  // namespace

TEST(Bitboards, BitScansAndCounts) {
    struct Caso {
        Bitboard b;
        int msb, lsb, cuenta;
    };
    // MSB answers with the lowest bit number and LSB with the highest: for e8 (4) and e1 (60) they
    // give 4 and 60.
    const Caso casos[] = {
        {Casillas({"a8"}), 0, 0, 1},
        {Casillas({"h1"}), 63, 63, 1},
        {Casillas({"e1", "e8"}), 4, 60, 2},
        {0, 48, 0, 0},  // empty set: fixed answers, also with compiler built-ins
        {~0ULL, 0, 63, 64},
        {1ULL << 47, 47, 47, 1},
        {(1ULL << 16) | (1ULL << 33), 16, 33, 2},
    };
    // The table versions must give the same answers as the plain ones, the empty set included.
    for (const Caso& c : casos) {
        EXPECT_EQ(MSB(c.b), c.msb) << std::hex << c.b;
        EXPECT_EQ(LSB(c.b), c.lsb) << std::hex << c.b;
        EXPECT_EQ(MSBTabla(c.b), c.msb) << std::hex << c.b;
        EXPECT_EQ(LSBTabla(c.b), c.lsb) << std::hex << c.b;
        EXPECT_EQ(PopCount(c.b), c.cuenta);
        EXPECT_EQ(PopCountTabla(c.b), c.cuenta);
    }
    std::mt19937_64 azar(7);
    for (int i = 0; i < 10000; i++) {
        // The AND of two random words sets about a quarter of the bits, near the number of men on
        // a real board.
        const Bitboard b = azar() & azar();
        EXPECT_EQ(MSBTabla(b), MSB(b));
        EXPECT_EQ(LSBTabla(b), LSB(b));
        EXPECT_EQ(PopCountTabla(b), PopCount(b));
    }
}

TEST(Bitboards, DirectionsAndSquaresBetween) {
    struct Caso {
        const char *a, *b;
        int direccion;
        Bitboard entre;
    };
    // Direction numbers depend on the order of the squares: a8 to h1 is 3, h1 to a8 is 7. The set
    // between them is the same both ways and leaves out both ends. Neighbours such as e1 and f1
    // have a direction but an empty set, so an empty set does not mean that two squares are
    // unaligned.
    const Caso casos[] = {
        {"e1", "e8", 8, Casillas({"e2", "e3", "e4", "e5", "e6", "e7"})},
        {"a8", "h1", 3, Casillas({"b7", "c6", "d5", "e4", "f3", "g2"})},
        {"h1", "a8", 7, Casillas({"b7", "c6", "d5", "e4", "f3", "g2"})},
        {"h8", "a1", 5, Casillas({"g7", "f6", "e5", "d4", "c3", "b2"})},
        {"a1", "h8", 1, Casillas({"g7", "f6", "e5", "d4", "c3", "b2"})},
        {"e1", "h1", 2, Casillas({"f1", "g1"})},
        {"e1", "g1", 2, Casillas({"f1"})},
        {"e1", "f1", 2, 0},
        {"a8", "c7", 0, 0},  // a knight's step
        {"d4", "d4", 0, 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(direccion[Sq(c.a)][Sq(c.b)], c.direccion) << c.a << c.b;
        EXPECT_EQ(entre[Sq(c.a)][Sq(c.b)], c.entre) << c.a << c.b;
    }
}

TEST(Bitboards, BasicMasksAndLeapers) {
    // Bit 0 is a8. The low byte 0xAA of CasillasB is b8, d8, f8 and h8, so a8 belongs to
    // CasillasN.
    EXPECT_EQ(CasillasB, 0x55AA55AA55AA55AAULL);
    EXPECT_EQ(CasillasN, 0xAA55AA55AA55AA55ULL);
    EXPECT_EQ(MaskFila[0], 0xFFULL);
    EXPECT_EQ(MaskCol[0], 0x0101010101010101ULL);
    // Flip mirrors the ranks and keeps the file: e1 (60) becomes e8 (4).
    EXPECT_EQ(Flip[0], 56);
    EXPECT_EQ(Flip[60], 4);
    EXPECT_EQ(distancia[Sq("a1")][Sq("h8")], 7);
    // The larger of the row and column differences, as a king walks: e4 to f6 is one file and two
    // ranks, so 2.
    EXPECT_EQ(distancia[Sq("e4")][Sq("f6")], 2);
    EXPECT_EQ(AtaquesCaballo[Sq("a8")], Casillas({"c7", "b6"}));
    EXPECT_EQ(AtaquesRey[Sq("h1")], Casillas({"g1", "g2", "h2"}));
    EXPECT_EQ(AtaquesPeonB[Sq("e2")], Casillas({"d3", "f3"}));
    EXPECT_EQ(AtaquesPeonB[Sq("a2")], Casillas({"b3"}));
    EXPECT_EQ(AtaquesPeonB[Sq("e8")], 0u);
    // The table also answers for a first-rank square, where no pawn of that side can stand; only
    // the far rank is empty.
    EXPECT_EQ(AtaquesPeonB[Sq("e1")], Casillas({"d2", "f2"}));
    EXPECT_EQ(AtaquesPeonN[Sq("e7")], Casillas({"d6", "f6"}));
    EXPECT_EQ(AtaquesPeonN[Sq("e1")], 0u);
    // The neighbouring files from the next rank onwards: the squares from which an enemy pawn
    // could attack this one, now or after advancing.
    EXPECT_EQ(MaskOutpostB[Sq("e4")], Casillas({"d5", "d6", "d7", "d8", "f5", "f6", "f7", "f8"}));
    EXPECT_EQ(MaskOutpostN[Sq("a5")], Casillas({"b4", "b3", "b2", "b1"}));
    // Squares on both end ranks have empty masks for either colour, even e1 for White, which has
    // ranks ahead of it.
    for (int s : {0, 7, 56, 63, 3, 60}) {
        EXPECT_EQ(MaskOutpostB[s], 0u);
        EXPECT_EQ(MaskOutpostN[s], 0u);
    }
    // Totals over the whole board, well known for these pieces.
    int caballo = 0, rey = 0, torre = 0, alfil = 0, dama = 0;
    // The line masks are empty-board attacks without the own square: a rook has 14 from anywhere,
    // 64 * 14 = 896, and the queen's total is 896 + 560 = 1456.
    for (int s = 0; s < 64; s++) {
        caballo += PopCount(AtaquesCaballo[s]);
        rey += PopCount(AtaquesRey[s]);
        torre += PopCount(MaskTorre[s]);
        alfil += PopCount(MaskAlfil[s]);
        dama += PopCount(MaskDama[s]);
    }
    EXPECT_EQ(caballo, 336);
    EXPECT_EQ(rey, 420);
    EXPECT_EQ(torre, 896);
    EXPECT_EQ(alfil, 560);
    EXPECT_EQ(dama, 1456);
    // A slider on place 3 of a line of 8 with places 1 and 5 occupied (0x22) reaches 2 and 1 on
    // one side, 4 and 5 on the other: 0x36.
    EXPECT_EQ(EncontrarAtaques(3, 0x22, 8), 0x36);
}

TEST(Bitboards, RookTablesStatedValues) {
    // The second index holds the six inner squares of the rank, b to g as bits 0 to 5; the end
    // squares cannot change what is attacked. Index 34 has bits 1 and 5 set, c1 and g1, which
    // leaves c1, d1, f1 and g1.
    EXPECT_EQ(AtaquesTorreFila[60][0], 0xEF00000000000000ULL);
    EXPECT_EQ(AtaquesTorreFila[60][34], 0x6C00000000000000ULL);  // c1 and g1 occupied
    EXPECT_EQ(MovilidadTorreFila[60][34], 4);
    EXPECT_EQ(AtaquesTorreCol[60][0], MaskCol[4] & ~(1ULL << 60));
}

TEST(Bitboards, LayoutsStatedValues) {
    // Entry i names the board square held at bit i of the turned board. In the R90 layout each
    // byte is one file from rank 1 up; in the 45 degree layouts the diagonals follow one another,
    // shortest first.
    const int r90[] = {56, 48, 40, 32, 24, 16, 8, 0, 57, 49};
    const int l90[] = {7, 15, 23, 31};
    const int r45[] = {0, 8, 1, 16, 9, 2, 24, 17};
    const int l45[] = {7, 6, 15, 5, 14, 23, 4};
    for (size_t i = 0; i < std::size(r90); i++) EXPECT_EQ(rotadoR90[i], r90[i]);
    for (size_t i = 0; i < std::size(l90); i++) EXPECT_EQ(rotadoL90[i], l90[i]);
    for (size_t i = 0; i < std::size(r45); i++) EXPECT_EQ(rotadoR45[i], r45[i]);
    for (size_t i = 0; i < std::size(l45); i++) EXPECT_EQ(rotadoL45[i], l45[i]);
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(rotadoR45[28 + k], Sq("a1") - 7 * k);  // a1, b2 ... h8
        EXPECT_EQ(rotadoL45[28 + k], Sq("a8") + 9 * k);  // a8, b7 ... h1
        // A diagonal starts after the squares of all shorter ones before it. For c8 (k = 2) that
        // is 1 + 2 = 3, where the R45 list above has 16, 9, 2.
        EXPECT_EQ(shiftR45[k], (k * (k + 1)) / 2);
        EXPECT_EQ(shiftL45[k], ((7 - k) * (8 - k)) / 2);
    }
    EXPECT_EQ(rotadoR45[63], Sq("h1"));
    EXPECT_EQ(rotadoL45[63], Sq("a1"));
    // The two quarter turns undo each other.
    for (int i = 0; i < 64; i++) EXPECT_EQ(rotadoL90[rotadoR90[i]], i);
}

TEST(Bitboards, RotationsStatedValues) {
    EXPECT_EQ(RotarR90(0), 0u);
    EXPECT_EQ(RotarR45(0), 0u);
    EXPECT_EQ(RotarL45(0), 0u);
    EXPECT_EQ(RotarR90(~0ULL), ~0ULL);
    EXPECT_EQ(RotarR45(~0ULL), ~0ULL);
    EXPECT_EQ(RotarL45(~0ULL), ~0ULL);
    // Ranks 1, 2, 7 and 8 are full. Turned by R90, every file becomes a byte with bits 0, 1, 6 and
    // 7 set, 0xC3.
    const Bitboard inicial = 0xFFFF00000000FFFFULL;
    EXPECT_EQ(RotarR90(inicial), 0xC3C3C3C3C3C3C3C3ULL);
    EXPECT_EQ(RotarR45(inicial), 0xECC61C3C3C386337ULL);
    EXPECT_EQ(RotarL45(inicial), 0xFB31861C38618CDFULL);
    EXPECT_EQ(MR90[60], 1ULL << 32);
    EXPECT_EQ(MR45[56], 1ULL << 28);
    EXPECT_EQ(ML45[0], 1ULL << 28);
    // Square 35 is d4. It lies on the eight squares a1 to h8, starting at bit 28, and on the seven
    // squares a7 to g1, starting at bit 36.
    EXPECT_EQ(shiftR45[35], 28);
    EXPECT_EQ(longDiagR45[35], 8);
    EXPECT_EQ(shiftL45[35], 36);
    EXPECT_EQ(longDiagL45[35], 7);
    // Index 44 sets bits 2, 3 and 5 of the long diagonal: c3, d4 itself and f6. Both blockers are
    // attacked, but the mobility of 3 comes from the empty e5 alone.
    EXPECT_EQ(AtaquesAlfilR45[35][44], Casillas({"c3", "e5", "f6"}));
    EXPECT_EQ(MovilidadAlfilR45[35][44], 3);
    EXPECT_EQ(MovilidadAlfilR45[35][0] + MovilidadAlfilL45[35][0], 19);
    std::mt19937_64 azar(11);
    for (int i = 0; i < 2000; i++) {
        const Bitboard b = azar();
        // Going there and back must restore random boards, which shows that no two squares share a
        // bit in a turned layout.
        EXPECT_EQ(RotarL90(RotarR90(b)), b);
        EXPECT_EQ(RotarInvR45(RotarR45(b)), b);
        EXPECT_EQ(RotarInvL45(RotarL45(b)), b);
    }
    // With all squares set the sum is 84. It checks the weights as a total, not which square has
    // which weight.
    EXPECT_EQ(PopCountW(~0ULL, controlWeights), 48 * 1 + 12 * 2 + 4 * 3);
}

// Every square, many occupancies: the four lookups with the index formulas give
// what a plain walk along the rays gives, and mobility counts agree.
TEST(Bitboards, RotatedLookupsEqualRayWalk) {
    std::mt19937_64 azar(2024);
    for (int s = 0; s < 64; s++) {
        for (int i = 0; i < 600; i++) {
            Bitboard occ = azar() & azar();
            // Every third board is denser, about five eighths full, so that short rays and near
            // blockers are tried as well.
            if (i % 3 == 0) occ |= azar();
            const Bitboard r90 = RotarR90(occ), r45 = RotarR45(occ), l45 = RotarL45(occ);
            const int fila = s / 8, col = s % 8;
            // Shifting by one more than the start of the rank drops file a, and the mask of six
            // bits drops file h.
            const int iFila = static_cast<int>((occ >> (8 * fila + 1)) & 63);
            // On the R90 board a file is a byte, so the same formula works with the column in
            // place of the row.
            const int iCol = static_cast<int>((r90 >> (8 * col + 1)) & 63);
            // Diagonals differ in length, so each square brings its own shift and mask; unlike
            // ranks and files, the end squares stay in the index.
            const int iR45 = static_cast<int>((r45 >> shiftR45[s]) & DiagonalMaskR45[s]);
            const int iL45 = static_cast<int>((l45 >> shiftL45[s]) & DiagonalMaskL45[s]);
            const Bitboard fRank = RayoLento(s, occ, {{0, 1}, {0, -1}});
            const Bitboard fFile = RayoLento(s, occ, {{1, 0}, {-1, 0}});
            const Bitboard fA1H8 = RayoLento(s, occ, {{-1, 1}, {1, -1}});
            const Bitboard fA8H1 = RayoLento(s, occ, {{1, 1}, {-1, -1}});
            // ASSERT stops at the first mismatch; otherwise one bad table could report thousands
            // of the 38400 boards.
            ASSERT_EQ(AtaquesTorreFila[s][iFila], fRank) << s;
            ASSERT_EQ(AtaquesTorreCol[s][iCol], fFile) << s;
            ASSERT_EQ(AtaquesAlfilR45[s][iR45], fA1H8) << s;
            ASSERT_EQ(AtaquesAlfilL45[s][iL45], fA8H1) << s;
            ASSERT_EQ(MovilidadTorreFila[s][iFila] + MovilidadTorreCol[s][iCol],
                      PopCount(fRank | fFile));
            // Bishop mobility leaves out blockers and weights the empty squares, whereas the rook
            // count above takes each attacked square as one.
            const int pesoVacias = PopCountW((fA1H8 | fA8H1) & ~occ, controlWeights);
            ASSERT_EQ(MovilidadAlfilR45[s][iR45] + MovilidadAlfilL45[s][iL45], pesoVacias) << s;
        }
    }
}

TEST(Bitboards, InitialPositionBishopOnC1) {
    auto pos = NuevaPosicion();
    const int c1 = Sq("c1");
    // From c1 one diagonal runs up to h6 with c1 and d2 occupied, bits 0 and 1, giving 3. The
    // other is a3, b2, c1 with bits 1 and 2 set, giving 6.
    EXPECT_EQ((pos->ocupR45 >> shiftR45[c1]) & DiagonalMaskR45[c1], 3u);
    EXPECT_EQ((pos->ocupL45 >> shiftL45[c1]) & DiagonalMaskL45[c1], 6u);
    EXPECT_EQ(pos->AtAlfil(c1), Casillas({"b2", "d2"}));
    // Both attacked squares hold men, so no empty square is left to count.
    EXPECT_EQ(pos->MovilidadAlfil(c1), 0);
}

TEST(Bitboards, CastlingMasksStandard) {
    // The arguments are the queen-side rook, the king and the king-side rook, White's three first
    // and then Black's.
    IniciarMascarasEnroques(56, 60, 63, 0, 4, 7);
    for (int s = 0; s < 64; s++) {
        // An entry has the rights that survive when its square is touched. White's king side is
        // 0x10 and queen side 0x20, Black's 0x40 and 0x80; so e1 leaves 0xC0 and h1 leaves 0xE0.
        int esperado = 0xF0;
        if (s == Sq("e1")) esperado = 0xC0;
        if (s == Sq("e8")) esperado = 0x30;
        if (s == Sq("h1")) esperado = 0xE0;
        if (s == Sq("h8")) esperado = 0xB0;
        if (s == Sq("a1")) esperado = 0xD0;
        if (s == Sq("a8")) esperado = 0x70;
        EXPECT_EQ(MaskDerechosEnroque[s], esperado) << s;
    }
    EXPECT_EQ(MaskVaciasECB, 0x6000000000000000ULL);
    EXPECT_EQ(MaskSaltoECB, 0x6000000000000000ULL);
    // On the queen side b1 must be empty for the rook to pass, but the king does not cross it, so
    // the second mask has only c1 and d1.
    EXPECT_EQ(MaskVaciasELB, 0x0E00000000000000ULL);
    EXPECT_EQ(MaskSaltoELB, 0x0C00000000000000ULL);
    EXPECT_EQ(MaskVaciasECN, 0x60ULL);
    EXPECT_EQ(MaskSaltoECN, 0x60ULL);
    EXPECT_EQ(MaskVaciasELN, 0x0EULL);
    EXPECT_EQ(MaskSaltoELN, 0x0CULL);
    // The squares whose occupancy changes, in the order White king side, White queen side, Black
    // king side, Black queen side. Queen side is a1, c1, d1 and e1, 0x1D; b1 is empty before and
    // after.
    const Bitboard ocupacion[4] = {0xF000000000000000ULL, 0x1D00000000000000ULL, 0xF0ULL, 0x1DULL};
    for (int x = 0; x < 4; x++) {
        EXPECT_EQ(MascaraEnroque[x], ocupacion[x]);
        EXPECT_EQ(MascaraEnroqueR90[x], RotarR90(ocupacion[x]));
        EXPECT_EQ(MascaraEnroqueR45[x], RotarR45(ocupacion[x]));
        EXPECT_EQ(MascaraEnroqueL45[x], RotarL45(ocupacion[x]));
    }
}

TEST(Bitboards, CastlingMasksChess960) {
    // King f1, rooks b1 and g1; Black alike.
    IniciarMascarasEnroques(Sq("b1"), Sq("f1"), Sq("g1"), Sq("b8"), Sq("f8"), Sq("g8"));
    // King and rook do not block each other: f1 and g1 hold only the two castling men, so nothing
    // else has to be empty.
    EXPECT_EQ(MaskVaciasECB, 0u);
    EXPECT_EQ(MaskSaltoECB, Casillas({"g1"}));
    EXPECT_EQ(MaskVaciasELB, Casillas({"c1", "d1", "e1"}));
    EXPECT_EQ(MaskSaltoELB, Casillas({"c1", "d1", "e1"}));
    EXPECT_EQ(MascaraEnroque[0], 0u);  // king and rook only swap squares
    // The king goes from f1 to c1 and the rook from b1 to d1; e1 is crossed but ends as it began,
    // so it is absent.
    EXPECT_EQ(MascaraEnroque[1], Casillas({"b1", "c1", "d1", "f1"}));
    EXPECT_EQ(MaskSaltoECN, Casillas({"g8"}));

    // King already on its target square.
    IniciarMascarasEnroques(-1, Sq("g1"), Sq("h1"), -1, Sq("e8"), Sq("h8"));
    EXPECT_EQ(MaskSaltoECB, 0u);
    // Only the rook moves, from h1 to f1. It passes g1, where its own king stands, and that square
    // is not asked to be empty.
    EXPECT_EQ(MaskVaciasECB, Casillas({"f1"}));
    // A missing rook leaves that castling empty and touches no rights entry.
    EXPECT_EQ(MaskVaciasELB, 0u);
    EXPECT_EQ(MaskSaltoELB, 0u);
    EXPECT_EQ(MascaraEnroque[1], 0u);
    EXPECT_EQ(MaskDerechosEnroque[Sq("a1")], 0xF0);

    // King d1, queen-side rook a1: the king's own square is no must-be-empty square.
    IniciarMascarasEnroques(Sq("a1"), Sq("d1"), Sq("h1"), Sq("a8"), Sq("e8"), Sq("h8"));
    EXPECT_EQ(MaskVaciasELB, Casillas({"b1", "c1"}));
    // The king makes a single step from d1 to c1, and the rook then takes d1.
    EXPECT_EQ(MaskSaltoELB, Casillas({"c1"}));

    // Two pieces named on one square: the later assignment stands.
    IniciarMascarasEnroques(Sq("e1"), Sq("e1"), Sq("h1"), Sq("a8"), Sq("e8"), Sq("h8"));
    // The king's entry would be 0xC0; the 0xD0 of the queen-side rook shows that it is written
    // after the king's.
    EXPECT_EQ(MaskDerechosEnroque[Sq("e1")], 0xD0);

    // The masks are global, so the standard set is put back for the tests that run later. The
    // checks above are EXPECT, which carry on after a failure, so this line is still reached.
    IniciarMascarasEnroques(56, 60, 63, 0, 4, 7);
}
