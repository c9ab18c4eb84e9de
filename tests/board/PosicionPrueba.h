// Test helpers: positions set up from a board diagram without the FEN reader
// (Montaje.h), Chess960 start squares, and a field-by-field comparison of two
// positions.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Posicion.h"
#include "tests/board/Montaje.h"

// Start squares for Chess960 castling, set by hand as the FEN reader would.
inline void Geometria(CPosicion& pos, int reyB, int torreLB, int torreCB, int reyN, int torreLN,
                      int torreCN) {
    pos.reyInicial[IdxCuenta(true)] = reyB;
    pos.reyInicial[IdxCuenta(false)] = reyN;
    pos.torreInicialB[0] = torreLB;
    pos.torreInicialB[1] = torreCB;
    pos.torreInicialN[0] = torreLN;
    pos.torreInicialN[1] = torreCN;
    IniciarMascarasEnroques(torreLB, reyB, torreCB, torreLN, reyN, torreCN);
}

// Every field that making and unmaking a move must restore.
inline void ExpectMismaPosicion(const CPosicion& a, const CPosicion& b) {
    EXPECT_EQ(a.turno, b.turno);
    for (int s = 0; s < 64; s++) EXPECT_EQ(a.tablero[s], b.tablero[s]) << "square " << s;
    EXPECT_EQ(a.alPaso, b.alPaso);
    EXPECT_EQ(a.enroques, b.enroques);
    EXPECT_EQ(a.regla50, b.regla50);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(a.material[i], b.material[i]) << i;
        EXPECT_EQ(a.numPeones[i], b.numPeones[i]) << i;
        EXPECT_EQ(a.numPiezas[i], b.numPiezas[i]) << i;
        EXPECT_EQ(a.sumaValorPiezas[i], b.sumaValorPiezas[i]) << i;
    }
    EXPECT_EQ(a.reyB, b.reyB);
    EXPECT_EQ(a.reyN, b.reyN);
    EXPECT_EQ(a.numHistoria, b.numHistoria);
    EXPECT_EQ(a.clave, b.clave);
    EXPECT_EQ(a.claveP, b.claveP);
    for (int c : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12})
        EXPECT_EQ(a.bitboardPieza[c], b.bitboardPieza[c]) << c;
    EXPECT_EQ(a.ocupB, b.ocupB);
    EXPECT_EQ(a.ocupN, b.ocupN);
    EXPECT_EQ(a.ocupR90, b.ocupR90);
    EXPECT_EQ(a.ocupR45, b.ocupR45);
    EXPECT_EQ(a.ocupL45, b.ocupL45);
}

inline void ExpectIntegra(const CPosicion& pos, const std::string& donde) {
    std::string diferencia;
    EXPECT_TRUE(pos.ComprobarIntegridad(&diferencia)) << donde << ": " << diferencia;
}

// Row 1 of the variation table: the moves, in coordinates, from the position as
// it stands; the position is left as it was.
inline void LlenarFilaPV(CPosicion& pos, const std::vector<const char*>& coords) {
    int i = 1;
    for (const char* c : coords) {
        const CMove m = pos.Coord2Mov(c);
        ASSERT_NE(m, NO_MOV) << c;
        pos.pv.movs[1][i++] = m;
        const CMove uno[1] = {m};
        pos.Hacer(uno, 0);
    }
    for (int k = 1; k < i; k++) pos.Deshacer();
    pos.pv.longitud[1] = i;
}
