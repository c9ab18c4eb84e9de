// Positions of seeded random games, standard and Chess960, searched to a small
// depth: every answer and every move of every "info" variation is legal where it
// stands. The checking build checks the whole position at every node.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "tests/board/JuegosComun.h"
#include "tests/board/PerftComun.h"
#include "tests/board/PosicionPrueba.h"
#include "tests/search/BusquedaPrueba.h"

namespace {

using namespace prueba_busqueda;

// Every variation of the UCI output, made move by move on a copy of the root.
int ComprobarVariaciones(const std::string& salida, const CPosicion& raiz) {
    int vistas = 0;
    std::istringstream lineas(salida);
    std::string linea;
    while (std::getline(lineas, linea)) {
        const size_t pv = linea.find(" pv ");
        if (linea.rfind("info ", 0) != 0 || pv == std::string::npos) continue;
        gPos = raiz;
        vistas++;
        std::istringstream movs(linea.substr(pv + 4));
        std::string texto;
        while (movs >> texto) {
            const CMove m = gPos.Coord2Mov(texto.c_str());
            EXPECT_NE(m, NO_MOV) << texto << " in " << linea;
            if (m == NO_MOV) break;
            gPos.Hacer(&m, 0);
        }
    }
    gPos = raiz;
    return vistas;
}

// Returns the number of variations looked at.
int BuscarEnPartida(const std::string& fen, int variante, uint32_t semilla) {
    int variaciones = 0;
    VarianteTemporal v(variante);
    auto juego = std::make_unique<CPosicion>();
    auto raiz = std::make_unique<CPosicion>();
    int ply = 0;
    JugarPartidaAleatoria(*juego, fen, semilla, 80, [&](CPosicion& pos) {
        if (ply++ % 13 != 5) return;
        SCOPED_TRACE(pos.GenerarFen());
        FuentesGuionadas fuentes;
        gPos = pos;
        *raiz = pos;
        const bool hayJugadas = !MovsLegales(gPos).empty();
        testing::internal::CaptureStdout();
        const CMove m = Pensar(CBusqueda::ESTADO_PENSANDO, 4);
        const std::string salida = testing::internal::GetCapturedStdout();
        ExpectMismaPosicion(gPos, *raiz);
        if (hayJugadas)
            EXPECT_TRUE(gPos.MovValidoLento(m));
        else
            EXPECT_EQ(m, NO_MOV);
        variaciones += ComprobarVariaciones(salida, *raiz);
    });
    return variaciones;
}

TEST(BusquedaAzar, PartidasNormales) {
    int variaciones = 0;
    for (uint32_t semilla = 1; semilla <= 6; semilla++)
        variaciones +=
            BuscarEnPartida("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0, semilla);
    EXPECT_GT(variaciones, 20);
}

TEST(BusquedaAzar, PartidasChess960) {
    int variaciones = 0;
    for (uint32_t semilla = 1; semilla <= 6; semilla++)
        variaciones +=
            BuscarEnPartida(FenChess960(static_cast<int>(semilla * 311 % 960)), 1, semilla);
    EXPECT_GT(variaciones, 20);
}

}  // namespace
