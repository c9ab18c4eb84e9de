// Test helpers: positions set up from a board diagram without the FEN reader, and
// a field-by-field comparison of two positions.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "board/Posicion.h"

// Square number of a name such as "e4".
constexpr int Sq(const char* n) {
    return (n[0] - 'a') + 8 * ('8' - n[1]);
}

inline int CodigoPieza(char c) {
    static const char* const letras = ".PpNnKkRrQqBb";
    const char* p = std::strchr(letras, c);
    return p != nullptr && c != '\0' ? static_cast<int>(p - letras) : -1;
}

// The positions are large; tests keep them on the heap.
inline std::unique_ptr<CPosicion> NuevaPosicion() {
    auto pos = std::make_unique<CPosicion>();
    pos->NuevaPartida();
    return pos;
}

// Sets up the board of a FEN placement field ("r3k2r/8/...") with the standard
// start squares, and makes every derived field and key agree with it.
inline void Montar(CPosicion& pos, const char* colocacion, int turno, int enroques = 0,
                   int alPaso = SIN_AL_PASO) {
    pos.NuevaPartida();
    for (int& c : pos.tablero) c = VACIA;
    int s = 0;
    for (const char* p = colocacion; *p != '\0'; p++) {
        if (*p == '/') continue;
        if (*p >= '1' && *p <= '8') {
            s += *p - '0';
            continue;
        }
        pos.tablero[s++] = CodigoPieza(*p);
    }
    pos.turno = turno;
    pos.enroques = enroques;
    pos.alPaso = alPaso;
    pos.regla50 = 0;
    pos.ResetearPiezasBitboards();
    pos.clave = pos.ComputarHash();
    pos.claveP = pos.ComputarPHash();
}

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
