// Tablebase probes per second on fixed 3-men positions: through the adapter
// (LeerTablas, the position to lists, the layer's index and rebuild) and with
// libgaviotatb's tb_probe_hard called directly on the same squares.
#include <gtb-probe.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "board/Bitboards2.h"
#include "board/Posicion.h"
#include "protocol/Zelvar.h"
#include "tablebases/Nalimov.h"

namespace {

// One position in the argument form of tb_probe_hard: a square list and a parallel piece list per
// side. Three entries are enough because each side has at most two men, its king included, and the
// last entry is for the terminator.
struct Posicion3 {
    const char* fen;
    unsigned wsq[3], bsq[3];  // a1 = 0, ending in tb_NOSQUARE
    unsigned char wpc[3], bpc[3];
    unsigned turno;
};

const char* const fens[] = {
    "8/8/8/4k3/8/8/8/3QK3 w - - 0 1",  "8/8/8/4k3/8/8/8/3QK3 b - - 0 1",
    "8/8/2k5/8/8/8/8/R3K3 w - - 0 1",  "r7/8/2k5/8/8/8/8/4K3 b - - 0 1",
    "8/8/8/8/8/2k5/8/K1N5 w - - 0 1",  "8/8/8/8/2b5/2k5/8/K7 w - - 0 1",
    "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1", "4k3/4p3/8/8/8/8/8/4K3 b - - 0 1",
    "8/1k6/8/8/8/8/6Q1/6K1 b - - 0 1", "8/8/8/8/8/5K2/7R/5k2 w - - 0 1",
};

// The library's lists for a position, from the engine's board (a8 = 0).
Posicion3 Listas(const CPosicion& pos, const char* fen) {
    // The engine's turno is 1 for White, while the library counts White to move as 0, so the value
    // is inverted here.
    Posicion3 p{fen, {}, {}, {}, {}, pos.turno == 1 ? 0u : 1u};
    // Indexed by the engine's piece code. The two colours of a kind have neighbouring codes and
    // share one class, since colour is expressed by which list a man goes into.
    static const unsigned char clase[13] = {0,        tb_PAWN,   tb_PAWN,  tb_KNIGHT, tb_KNIGHT,
                                            tb_KING,  tb_KING,   tb_ROOK,  tb_ROOK,   tb_QUEEN,
                                            tb_QUEEN, tb_BISHOP, tb_BISHOP};
    int nb = 0, nn = 0;
    for (int s = 0; s < 64; s++) {
        const int c = pos.tablero[s];
        if (c == VACIA) continue;
        // Odd codes are White's. Flip changes the numbering from a8 = 0 to a1 = 0: a king on e5 is
        // square 28 on the board and 36 in the list.
        if (c & 1)
            p.wsq[nb] = static_cast<unsigned>(Flip[s]), p.wpc[nb++] = clase[c];
        else
            p.bsq[nn] = static_cast<unsigned>(Flip[s]), p.bpc[nn++] = clase[c];
    }
    p.wsq[nb] = p.bsq[nn] = tb_NOSQUARE;
    p.wpc[nb] = p.bpc[nn] = tb_NOPIECE;
    return p;
}

}  // namespace

int main() {
    IniciarMotor();
    tablasFinales.Iniciar("/usr/share/gaviotatb/gtb4", 1u << 22);
    if (tablasFinales.hombres == 0) {
        std::printf("no tables in /usr/share/gaviotatb/gtb4\n");
        return 1;
    }
    std::vector<std::unique_ptr<CPosicion>> posiciones;
    std::vector<Posicion3> listas;
    for (const char* fen : fens) {
        // Held by pointer, so a growing vector moves pointers and not whole positions.
        posiciones.push_back(std::make_unique<CPosicion>());
        posiciones.back()->LeerFen(fen);
        listas.push_back(Listas(*posiciones.back(), fen));
    }

    constexpr long vueltas = 200000;
    using Reloj = std::chrono::steady_clock;
    // Sums the probe results and is printed at the end, so the compiler cannot drop the timed
    // calls as unused.
    long long testigo = 0;

    // Two rounds of both, so neither gains from the other warming the cache;
    // the second round is reported.
    double sAdaptador = 0, sDirecto = 0;
    for (int ronda = 0; ronda < 2; ronda++) {
        const auto t0 = Reloj::now();
        for (long v = 0; v < vueltas; v++)
            for (auto& pos : posiciones) {
                int puntaje = 0;
                if (tablasFinales.LeerTablas(*pos, 1, puntaje)) testigo += puntaje;
            }
        const auto t1 = Reloj::now();
        for (long v = 0; v < vueltas; v++)
            for (const Posicion3& p : listas) {
                unsigned info = 0, plies = 0;
                // No position here has an en passant square or castling rights, so both arguments
                // are the library's "none" values.
                if (tb_probe_hard(p.turno, tb_NOSQUARE, tb_NOCASTLE, p.wsq, p.bsq, p.wpc, p.bpc,
                                  &info, &plies))
                    testigo += info + plies;
            }
        const auto t2 = Reloj::now();
        sAdaptador = std::chrono::duration<double>(t1 - t0).count();
        sDirecto = std::chrono::duration<double>(t2 - t1).count();
    }

    // Probes per round and route: 200000 passes over 10 positions give 2000000, failed probes
    // included.
    const double n = static_cast<double>(vueltas) * static_cast<double>(posiciones.size());
    std::printf("LeerTablas:    %.0f probes in %.3f s: %.2f million per second\n", n, sAdaptador,
                n / sAdaptador / 1e6);
    std::printf("tb_probe_hard: %.0f probes in %.3f s: %.2f million per second\n", n, sDirecto,
                n / sDirecto / 1e6);
    // The probe count cancels out of the two rates, leaving the inverse ratio of the times: 0.8 s
    // direct against 1.0 s through the adapter prints 0.80.
    std::printf("adapter / direct rate: %.2f\n", sDirecto / sAdaptador);
    std::printf("check %lld\n", testigo);
}
