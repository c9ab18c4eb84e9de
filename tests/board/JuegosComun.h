// Seeded random games for the property tests and the comparison with stockfish:
// standard games from the initial position and Chess960 games from numbered
// start positions.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/Posicion.h"

// The Chess960 start position of number n (0..959) in the usual numbering
// (518 is the standard array), as a FEN with all four rights.
inline std::string FenChess960(int n) {
    char fila[9] = "........";
    auto libre = [&](int k) {  // the k-th empty square, counted from the a-file
        for (int f = 0; f < 8; f++)
            if (fila[f] == '.' && k-- == 0) return f;
        return -1;
    };
    fila[2 * (n % 4) + 1] = 'B';
    n /= 4;
    fila[2 * (n % 4)] = 'B';
    n /= 4;
    fila[libre(n % 6)] = 'Q';
    n /= 6;
    static const int caballos[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2},
                                        {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    const int a = libre(caballos[n][0]), b = libre(caballos[n][1]);
    fila[a] = fila[b] = 'N';
    fila[libre(0)] = 'R';
    fila[libre(0)] = 'K';
    fila[libre(0)] = 'R';
    std::string blancas(fila), negras(fila);
    for (char& c : negras) c = static_cast<char>(c - 'A' + 'a');
    return negras + "/pppppppp/8/8/8/8/PPPPPPPP/" + blancas + " w KQkq - 0 1";
}

// The legal moves of the position, in generator order.
inline std::vector<CMove> MovsLegales(CPosicion& pos) {
    CMove lista[MAX_MOVS_LISTA];
    const bool jaque = pos.EnJaque();
    const int n = pos.GenerarMovimientos(lista, jaque);
    std::vector<CMove> legales;
    for (int i = 0; i < n; i++) {
        pos.Hacer(lista, i);
        if (jaque || !pos.MovedorEnJaque()) legales.push_back(lista[i]);
        pos.Deshacer();
    }
    return legales;
}

// Plays a random game from `fen`, calling visitar(pos) in every position reached,
// until mate, stalemate, the fifty-move rule or `maxPlies`.
template <typename Visitar>
void JugarPartidaAleatoria(CPosicion& pos, const std::string& fen, uint32_t semilla, int maxPlies,
                           Visitar visitar) {
    std::mt19937 azar(semilla);
    pos.LeerFen(fen.c_str());
    for (int ply = 0; ply < maxPlies; ply++) {
        visitar(pos);
        const std::vector<CMove> legales = MovsLegales(pos);
        if (legales.empty() || pos.regla50 >= 100) return;
        const CMove m = legales[azar() % legales.size()];
        const CMove uno[1] = {m};
        pos.Hacer(uno, 0);
    }
}
