// Make plus unmake per second over a fixed set of move words from a few positions
// (quiet moves, captures, double steps, en passant, promotions, castling).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "board/Posicion.h"
#include "board/PosicionHacer.h"
#include "protocol/Zelvar.h"
#include "tests/board/Montaje.h"

namespace {

// A position and the moves to be timed on it. The words are written for the side in turno (1
// white, 0 black), and alPaso is 64 where there is no en passant square.
struct Juego {
    const char* colocacion;
    int turno, enroques, alPaso;
    // "e2e4", "e1g1O" (king side), "e1c1L" (queen side), "d5e6E" (en passant), "b7b8q" (promotion)
    std::vector<const char*> movs;
};

// Turns a word into a move by reading the moving and captured pieces from the board, so pos must
// already hold the word's position. The fifth character selects the kind; in a four-letter word it
// is the terminating NUL, which falls to default. Nothing here tests legality.
CMove Palabra(const CPosicion& pos, const char* t) {
    const int o = Sq(t), d = Sq(t + 2);
    const int pieza = pos.tablero[o];
    const bool blanco = EsBlanca(pieza);
    switch (t[4]) {
        case 'O':
            return CrearMov(o, d, pieza, 0, 0, MOV_ENROQUE_CORTO);
        case 'L':
            return CrearMov(o, d, pieza, 0, 0, MOV_ENROQUE_LARGO);
        case 'E':
            // The target square of an en passant capture is empty, so the captured pawn comes from
            // the mover's colour: "b4a3E" moves a black pawn and records PEON_B.
            return CrearMov(o, d, pieza, blanco ? PEON_N : PEON_B, 0, MOV_AL_PASO);
        case 'q':
            // One case serves both promotions: "b7b8q" finds b8 empty, while "b7a8q" picks up the
            // rook on a8 as the captured piece.
            return CrearMov(o, d, pieza, pos.tablero[d], blanco ? DAMA_B : DAMA_N);
        case 'n':
            return CrearMov(o, d, pieza, pos.tablero[d], blanco ? CABALLO_B : CABALLO_N);
        default:
            return CrearMov(o, d, pieza, pos.tablero[d]);
    }
}

}  // namespace

int main() {
    IniciarMotor();
    const Juego juegos[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
         1,
         0xF0,
         64,
         {"a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4", "d2d3", "d2d4", "e2e3", "e2e4",
          "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4", "b1a3", "b1c3", "g1f3", "g1h3"}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R",
         1,
         0xF0,
         64,
         {"e1g1O", "e1c1L", "e5f7", "e5g6", "e5d7", "f3f6", "f3h3", "d5e6", "g2h3", "a2a4",
          "g2g4",  "e2a6",  "d2h6", "c3b5", "a1b1", "h1f1", "e1d1", "d5d6", "f3f5", "e5c6"}},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R",
         0,
         0xF0,
         Sq("a3"),
         {"b4a3E", "b4c3", "e8g8O", "e8c8L", "h3g2", "e7c5", "f6e4", "b6d5", "e6d5", "a6e2", "g7h6",
          "h8h4"}},
        {"r3k3/1P4P1/8/3pP3/8/8/1p4p1/R3K2R",
         1,
         0x30,
         Sq("d6"),
         {"b7b8q", "b7a8q", "b7a8n", "g7g8q", "g7g8n", "e5d6E", "e1g1O", "a1a8", "h1h8", "e5e6"}},
    };

    // Parallel vectors: listas[p] holds the moves for posiciones[p], built here so that parsing
    // words stays out of the timed loops.
    std::vector<std::unique_ptr<CPosicion>> posiciones;
    std::vector<std::vector<CMove>> listas;
    for (const Juego& j : juegos) {
        posiciones.push_back(std::make_unique<CPosicion>());
        // The board must be set up first, since Palabra reads its pieces from it.
        Montar(*posiciones.back(), j.colocacion, j.turno, j.enroques, j.alPaso);
        std::vector<CMove> lista;
        for (const char* t : j.movs) lista.push_back(Palabra(*posiciones.back(), t));
        listas.push_back(lista);
    }

    // With 20, 20, 12 and 10 moves in the lists, each mode runs 400000 * 62 = 24.8 million pairs.
    constexpr int VUELTAS = 400000;
    uint64_t testigo = 0;  // keeps the work observable
    // The out-of-line members, as most callers use them, and the inline bodies
    // that perft uses.
    for (const bool enLinea : {false, true}) {
        long long pares = 0;
        const auto inicio = std::chrono::steady_clock::now();
        for (size_t p = 0; p < posiciones.size(); p++) {
            // The same object serves every round and both modes. Its moves were built from the
            // starting board, so each unmake must bring that board back before the next move is
            // made.
            CPosicion& x = *posiciones[p];
            const CMove* lista = listas[p].data();
            const int n = static_cast<int>(listas[p].size());
            for (int v = 0; v < VUELTAS; v++)
                for (int i = 0; i < n; i++) {
                    if (enLinea) {
                        x.HacerMov(lista[i]);
                        // Read between make and unmake, so the sum depends on the key each move
                        // produces.
                        testigo += x.clave;
                        x.DeshacerMov();
                    } else {
                        x.Hacer(lista, i);
                        testigo += x.clave;
                        x.Deshacer();
                    }
                }
            pares += static_cast<long long>(VUELTAS) * n;
            // Runs once per position inside the timed span, beside at least four million pairs. A
            // failure ends the program before this mode's rate is printed.
            if (!x.ComprobarIntegridad()) {
                std::printf("position %zu inconsistent after the run\n", p);
                return 1;
            }
        }
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        std::printf("make+unmake pairs (%s): %lld in %.3f s: %.1f million per second\n",
                    enLinea ? "inline" : "members", pares, segundos, pares / segundos / 1e6);
    }
    std::printf("check %016llx\n", static_cast<unsigned long long>(testigo));
    return 0;
}
