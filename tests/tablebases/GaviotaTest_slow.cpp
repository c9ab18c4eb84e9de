// Every legal placement of the 3-men tables, both colourings, both sides to
// move: the adapter's scores against the library probed directly on the
// squares read from the FEN text; and the longest mates against the published
// figures.
#include <gtb-probe.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "board/Posicion.h"
#include "tablebases/Nalimov.h"
#include "tests/tablebases/TablasGaviota.h"

namespace {

// Exhaustive comparison of CTablasFinales with the Gaviota library for one extra man beside the
// two kings. The test loops over the squares of both kings and the man, drops illegal placements
// with Ataca, and writes the rest as text with Fen. That text feeds both sides: the engine through
// LeerFen, and the library through ListasDeFen, which parses it independently so that an error in
// the engine's board cannot hide in both answers. The longest mates met are finally held against
// the materiales table.
struct Material {
    char letra;        // the extra man, White's letter
    int masLargoMate;  // the longest mate in moves of the side with it; 0: all draws
};
// Published maximal distances to mate of the 3-men endings.
const Material materiales[] = {{'Q', 10}, {'R', 16}, {'B', 0}, {'N', 0}, {'P', 28}};

int Fila(int s) {
    return s / 8;
}
int Col(int s) {
    return s % 8;
}

// Whether a man of kind `letra` (upper case) on `desde` attacks `objetivo` on
// an otherwise empty board but for one blocker; squares a1 = 0. A white pawn
// takes upwards, a black one downwards.
bool Ataca(char letra, bool blanco, int desde, int objetivo, int bloqueo) {
    // Positive df points towards the eighth rank, positive dc towards the h file.
    const int df = Fila(objetivo) - Fila(desde), dc = Col(objetivo) - Col(desde);
    // Shared by queen, rook and bishop; the other men ignore bloqueo, since nothing can stand
    // between them and their target.
    auto rayo = [&](bool recta, bool diagonal) {
        // Exactly one difference is zero, which also rules out desde == objetivo.
        const bool esRecta = (df == 0) != (dc == 0);
        const bool esDiagonal = df != 0 && std::abs(df) == std::abs(dc);
        if (!(recta && esRecta) && !(diagonal && esDiagonal)) return false;
        const int paso = (df > 0) - (df < 0), pasoC = (dc > 0) - (dc < 0);
        // Starts one step beyond desde and stops at objetivo. It ends only because the alignment
        // was checked above; off a line it would step past the target. Rook a1 (0) to a4 (24)
        // visits 8 and 16, so a blocker on 8 or 16 makes it fail.
        for (int f = Fila(desde) + paso, c = Col(desde) + pasoC;
             f != Fila(objetivo) || c != Col(objetivo); f += paso, c += pasoC)
            if (f * 8 + c == bloqueo) return false;
        return true;
    };
    switch (letra) {
        case 'Q':
            return rayo(true, true);
        case 'R':
            return rayo(true, false);
        case 'B':
            return rayo(false, true);
        case 'N':
            // A product of 2 arises only from one step by two, which is the knight's move.
            return std::abs(df * dc) == 2;
        case 'P':
            return std::abs(dc) == 1 && df == (blanco ? 1 : -1);
        default:
            return std::abs(df) <= 1 && std::abs(dc) <= 1;  // king
    }
}

// Squares count from a1 = 0 while FEN starts at the eighth rank, hence the descending loop. Fen(4,
// 60, 0, 'R', 1) gives "4k3/8/8/8/8/8/8/R3K3 w - - 0 1".
std::string Fen(int rb, int rn, int x, char letraX, int turno) {
    std::string fen;
    for (int f = 7; f >= 0; f--) {
        int vacias = 0;
        for (int c = 0; c < 8; c++) {
            const int s = f * 8 + c;
            const char p = s == rb ? 'K' : s == rn ? 'k' : s == x ? letraX : 0;
            if (p == 0) {
                vacias++;
                continue;
            }
            // Writes the pending run of empty squares before the man; resetting it keeps those
            // squares from being counted again at the end of the rank.
            if (vacias != 0) fen += static_cast<char>('0' + vacias), vacias = 0;
            fen += p;
        }
        if (vacias != 0) fen += static_cast<char>('0' + vacias);
        if (f != 0) fen += '/';
    }
    return fen + (turno == 1 ? " w - - 0 1" : " b - - 0 1");
}

// The placement field read back into the library's lists.
void ListasDeFen(const std::string& fen, unsigned* wsq, unsigned char* wpc, unsigned* bsq,
                 unsigned char* bpc, unsigned& turno) {
    int nb = 0, nn = 0, f = 7, c = 0;
    // Declared outside the loop because it must still point at the space afterwards: the side to
    // move is the character after it.
    std::size_t i = 0;
    for (; fen[i] != ' '; i++) {
        const char ch = fen[i];
        if (ch == '/') {
            f--, c = 0;
        } else if (ch >= '1' && ch <= '8') {
            c += ch - '0';
        } else {
            const bool blanco = ch >= 'A' && ch <= 'Z';
            const char mayus = blanco ? ch : static_cast<char>(ch - 'a' + 'A');
            const unsigned char pieza = mayus == 'K'   ? tb_KING
                                        : mayus == 'Q' ? tb_QUEEN
                                        : mayus == 'R' ? tb_ROOK
                                        : mayus == 'B' ? tb_BISHOP
                                        : mayus == 'N' ? tb_KNIGHT
                                                       : tb_PAWN;
            if (blanco)
                wsq[nb] = static_cast<unsigned>(f * 8 + c), wpc[nb++] = pieza;
            else
                bsq[nn] = static_cast<unsigned>(f * 8 + c), bpc[nn++] = pieza;
            c++;
        }
    }
    // The library finds the end of each list by this terminator, so an array needs one entry more
    // than its men; here a side has at most two.
    wsq[nb] = bsq[nn] = tb_NOSQUARE;
    wpc[nb] = bpc[nn] = tb_NOPIECE;
    turno = fen[i + 1] == 'w' ? tb_WHITE_TO_MOVE : tb_BLACK_TO_MOVE;
}

// The bool says whether White holds the extra man.
class GaviotaCompleto : public ::testing::TestWithParam<std::tuple<Material, bool>> {};

TEST_P(GaviotaCompleto, AdaptadorIgualALaLibreria) {
    const auto [material, blancoLoTiene] = GetParam();
    const char letraX =
        blancoLoTiene ? material.letra : static_cast<char>(material.letra - 'A' + 'a');
    CTablasFinales tablas;
    tablas.Iniciar(DirGaviota(), 1u << 22);
    // Stops at once if the tables did not load, since the comparisons below would all fail for
    // that one reason.
    ASSERT_EQ(tablas.hombres, 3);
    auto pos = std::make_unique<CPosicion>();

    long posiciones = 0, tablasVistas = 0;
    int masLargo = 0, masLargoPerdido = 0;
    for (int rb = 0; rb < 64; rb++)
        for (int rn = 0; rn < 64; rn++) {
            // Kings side by side are illegal. No blocker matters here, and -1 matches no square.
            if (rn == rb || Ataca('K', true, rb, rn, -1)) continue;
            for (int x = 0; x < 64; x++) {
                if (x == rb || x == rn) continue;
                if (material.letra == 'P' && (Fila(x) == 0 || Fila(x) == 7)) continue;
                // Indexed by turno, 0 for Black to move. The side that waits may not be in check,
                // and the only man that could give it is the extra one. The other king serves as
                // blocker: with a black rook on a8, kings on a4 (black) and a1 (white) are legal
                // with Black to move.
                const bool jaqueAlQueEspera[2] = {
                    // Black to move: White's king must not be attacked, and so on.
                    !blancoLoTiene && Ataca(material.letra, false, x, rb, rn),
                    blancoLoTiene && Ataca(material.letra, true, x, rn, rb),
                };
                for (int turno = 0; turno < 2; turno++) {
                    if (jaqueAlQueEspera[turno]) continue;
                    const std::string fen = Fen(rb, rn, x, letraX, turno);
                    SCOPED_TRACE(fen);
                    pos->LeerFen(fen.c_str());
                    unsigned wsq[4], bsq[4], stm = 0, info = 0, plies = 0;
                    unsigned char wpc[4], bpc[4];
                    ListasDeFen(fen, wsq, wpc, bsq, bpc, stm);
                    // The probe must run first because it fills info; the accepted values then
                    // exclude answers that are neither a draw nor a mate.
                    const bool hay = tb_probe_hard(stm, tb_NOSQUARE, tb_NOCASTLE, wsq, bsq, wpc,
                                                   bpc, &info, &plies) != 0 &&
                                     (info == tb_DRAW || info == tb_WMATE || info == tb_BMATE);
                    // Meaningful for mates only: a draw with Black to move also yields true. That
                    // is why tb_DRAW is tested first wherever this is used.
                    const bool gana = (info == tb_WMATE) == (stm == tb_WHITE_TO_MOVE);
                    // Two depths show that the score shifts with ply. A mate in one (plies = 1) is
                    // worth 32765 at ply 1 and 32762 at ply 4.
                    for (int ply : {1, 4}) {
                        // Lies outside the range of scores, so a probe that claims success without
                        // writing a score is caught.
                        int puntaje = 123456;
                        ASSERT_EQ(tablas.LeerTablas(*pos, ply, puntaje), hay);
                        if (!hay) continue;
                        const int esperado = info == tb_DRAW ? 0
                                             : gana          ? 32767 - ply - static_cast<int>(plies)
                                                    : -(32767 - ply - static_cast<int>(plies));
                        ASSERT_EQ(puntaje, esperado);
                    }
                    ASSERT_TRUE(hay) << "every legal 3-men position has a value";
                    posiciones++;
                    if (info == tb_DRAW) {
                        tablasVistas++;
                    } else if (gana) {
                        // The winner makes the last move, so plies is odd: 19 plies are 10 moves.
                        // The loser's count below is even and halves exactly.
                        masLargo = std::max(masLargo, static_cast<int>(plies + 1) / 2);
                    } else {
                        masLargoPerdido = std::max(masLargoPerdido, static_cast<int>(plies) / 2);
                    }
                }
            }
        }
    // Guards against loops that skip nearly everything and so pass without having compared much.
    EXPECT_GT(posiciones, 300000);
    EXPECT_EQ(masLargo, material.masLargoMate);
    if (material.masLargoMate == 0) {
        EXPECT_EQ(tablasVistas, posiciones) << "only draws";
    }
    EXPECT_LE(masLargoPerdido, material.masLargoMate);
}

INSTANTIATE_TEST_SUITE_P(TresHombres, GaviotaCompleto,
                         ::testing::Combine(::testing::ValuesIn(materiales), ::testing::Bool()),
                         [](const auto& info) {
                             // Builds names such as KQK_blancas. GoogleTest needs them unique
                             // within the suite and made of letters, digits and underscores.
                             return std::string("K") + std::get<0>(info.param).letra + "K_" +
                                    (std::get<1>(info.param) ? "blancas" : "negras");
                         });

}  // namespace
