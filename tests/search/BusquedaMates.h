// Mates of known distance, from stockfish's "score mate N" at depth 20 (with all
// its moves that mate as fast): at a fixed depth the score is exactly
// 32767 - 2N, the move one of the oracle's, and UCI shows "score mate N". One of
// the oracle's moves played, the other side is mated in N - 1: its score is
// 2(N - 1) + 1 - 32767 and UCI shows "mate -(N - 1)".
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/search/BusquedaPrueba.h"

namespace prueba_mates {

using namespace prueba_busqueda;

struct Mate {
    const char* fen;
    int n;             // moves to mate, negative when the side to move is mated
    const char* movs;  // stockfish's moves of that distance
};

// The score of the last "info" line with one.
inline std::string UltimoPuntaje(const std::string& salida) {
    std::istringstream lineas(salida);
    std::string linea, ultimo;
    while (std::getline(lineas, linea)) {
        const size_t p = linea.find(" score ");
        if (linea.rfind("info ", 0) != 0 || p == std::string::npos) continue;
        std::istringstream resto(linea.substr(p + 7));
        std::string tipo, valor;
        resto >> tipo >> valor;
        ultimo = tipo + " " + valor;
    }
    return ultimo;
}

inline int Esperado(int n) {
    return n > 0 ? CBusqueda::MATE - 2 * n : 2 * -n + 1 - CBusqueda::MATE;
}

// Searched like any position, also with a single legal reply.
inline CMove Buscar(int n, std::string& salida) {
    testing::internal::CaptureStdout();
    const CMove m = Pensar(CBusqueda::ESTADO_PONDER, 2 * (n > 0 ? n : -n) + 2);
    salida = testing::internal::GetCapturedStdout();
    return m;
}

template <size_t N>
void ComprobarMates(const Mate (&filas)[N]) {
    int mates = 0, mateados = 0;
    for (const Mate& f : filas) {
        SCOPED_TRACE(testing::Message() << f.fen << " mate " << f.n);
        FuentesGuionadas fuentes;
        gPos.LeerFen(f.fen);
        std::string salida;
        const CMove m = Buscar(f.n, salida);
        const std::string texto = gPos.Mov2Coord(m);
        EXPECT_EQ(busqueda.puntaje, Esperado(f.n));
        EXPECT_NE((std::string(" ") + f.movs + " ").find(" " + texto + " "), std::string::npos)
            << texto;
        EXPECT_EQ(UltimoPuntaje(salida), "mate " + std::to_string(f.n));
        // Found beyond the first iterations, the mate fails high out of the
        // aspiration window and is searched again.
        if (f.n >= 2) {
            EXPECT_GT(estadisticas.reBusquedas, 0u);
        }
        (f.n > 0 ? mates : mateados)++;
        if (f.n < 2) continue;

        gPos.Hacer(&m, 0);
        const std::string despues = gPos.GenerarFen();
        gPos.LeerFen(despues.c_str());
        const CMove r = Buscar(-(f.n - 1), salida);
        EXPECT_TRUE(gPos.MovValidoLento(r));
        EXPECT_EQ(busqueda.puntaje, Esperado(-(f.n - 1))) << despues;
        EXPECT_EQ(UltimoPuntaje(salida), "mate " + std::to_string(-(f.n - 1))) << despues;
        mateados++;
    }
    EXPECT_GT(mates + mateados, 0);
}

}  // namespace prueba_mates
