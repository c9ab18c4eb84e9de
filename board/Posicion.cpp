// The position's state: key tables, keys computed from scratch, the rebuilding of
// the derived fields from the board array, and the start of a new game.
#include "board/Posicion.h"

#include <algorithm>
#include <cstring>

#include "base/Config.h"
#include "board/EvaluacionMaterial.h"
#include "board/Random.h"

// Draws the random key tables and builds a starting position. The board array is the source:
// PosicionInicial writes the men and the state, ResetearPiezasBitboards derives counts, king
// squares and occupancies from it, and the two key functions then read those results.
// PartidaInicial runs these steps in that order and empties the game history. The constructor
// draws only the keys, so a position must be set up before use, and the global board tables must
// be built before that.
CPosicion gPos;

CPosicion::CPosicion() {
    IniciarClavesHash();
}

// The seed and the order of the 848 draws are part of the opening book's format.
void CPosicion::IniciarClavesHash() {
    InitRandom(9);
    for (int s = 0; s < 64; s++) claveZobrist[0][s] = 0;
    for (int c = 1; c <= 12; c++)
        for (int s = 0; s < 64; s++) claveZobrist[c][s] = Rand64();
    // A zero key for "no en-passant square" lets ComputarHash XOR this entry without a test. It is
    // not drawn, so it takes nothing from the generator's sequence.
    claveAlPaso[SIN_AL_PASO] = 0;
    for (int s = 0; s < 64; s++) claveAlPaso[s] = Rand64();
    for (int n = 0; n < 16; n++) claveEnroque[n] = Rand64();
}

// Walks the occupancies but takes each piece code from the board array, so the two must agree
// before the call.
uint64_t CPosicion::ComputarHash() const {
    uint64_t k = 0;
    for (Bitboard b = ocupB | ocupN; b; b &= b - 1) {
        const int s = MSB(b);
        k ^= claveZobrist[tablero[s]][s];
    }
    k ^= claveAlPaso[alPaso];
    // Only the four rights bits count: 0xF0 selects entry 15, and the has-castled bits 0-3 do not
    // change the key.
    k ^= claveEnroque[(enroques >> 4) & 15];
    return turno == 0 ? ~k : k;
}

// The side to move is left out, so the same pawn structure has one key for both sides; without
// pawns the key is 0.
uint64_t CPosicion::ComputarPHash() const {
    uint64_t k = 0;
    for (Bitboard b = bitboardPieza[PEON_B] | bitboardPieza[PEON_N]; b; b &= b - 1) {
        const int s = MSB(b);
        k ^= claveZobrist[tablero[s]][s];
    }
    return k;
}

// Rebuilds from the board array alone, clearing the totals and sets first because the loop only
// adds to them. Side to move, castling, en passant and keys are not touched, so a caller that
// changed the board must compute the keys afterwards.
void CPosicion::ResetearPiezasBitboards() {
    material[0] = material[1] = 0;
    numPeones[0] = numPeones[1] = 0;
    numPiezas[0] = numPiezas[1] = 0;
    sumaValorPiezas[0] = sumaValorPiezas[1] = 0;
    // All fourteen, the unread king entries too, so nothing piles up across set-ups.
    for (Bitboard& b : bitboardPieza) b = 0;
    ocupB = ocupN = 0;
    for (int s = 0; s < 64; s++) {
        const int c = tablero[s];
        if (c == VACIA) continue;
        // Kings add nothing to the material sums but are still counted in numPiezas below. A king
        // square is written only when its king is found.
        if (c == REY_B) {
            reyB = s;
        } else if (c == REY_N) {
            reyN = s;
        } else {
            material[IdxMaterialDe(c)] += CEval::valorMaterial[c];
            sumaValorPiezas[IdxMaterialDe(c)] += CEval::valorPiezas[c];
        }
        if (c == PEON_B || c == PEON_N)
            numPeones[IdxCuentaDe(c)]++;
        else
            numPiezas[IdxCuentaDe(c)]++;
        bitboardPieza[c] |= Mask[s];
        if (EsBlanca(c))
            ocupB |= Mask[s];
        else
            ocupN |= Mask[s];
    }
    // The rotated copies are made once from the finished occupancy; the slider lookups need all
    // four to describe the same men.
    const Bitboard todas = ocupB | ocupN;
    ocupR90 = RotarR90(todas);
    ocupR45 = RotarR45(todas);
    ocupL45 = RotarL45(todas);
}

static constexpr int FILA_PIEZAS_B[8] = {TORRE_B, CABALLO_B, ALFIL_B,   DAMA_B,
                                         REY_B,   ALFIL_B,   CABALLO_B, TORRE_B};

// Writes only the four rows that hold men; the middle squares keep their content, so
// PartidaInicial empties the board first.
void CPosicion::PosicionInicial() {
    for (int f = 0; f < 8; f++) {
        tablero[56 + f] = FILA_PIEZAS_B[f];
        tablero[48 + f] = PEON_B;
        tablero[8 + f] = PEON_N;
        // A Black code is one above the White code of its kind, so a rook 7 becomes 8.
        tablero[f] = FILA_PIEZAS_B[f] + 1;
    }
    turno = 1;
    alPaso = SIN_AL_PASO;
    regla50 = 0;
    reyB = 60;
    reyN = 4;
    reyInicial[IdxCuenta(true)] = 60;
    reyInicial[IdxCuenta(false)] = 4;
    torreInicialB[0] = 56;
    torreInicialB[1] = 63;
    torreInicialN[0] = 0;
    torreInicialN[1] = 7;
    // The castling tables are globals outside the position, so they must be refilled here in case
    // an earlier set-up used other king or rook squares.
    IniciarMascarasEnroques(56, 60, 63, 0, 4, 7);
    // PartidaInicial has these counts and sums recomputed from the board straight afterwards.
    numPeones[0] = numPeones[1] = 8;
    numPiezas[0] = numPiezas[1] = 8;
    sumaValorPiezas[0] = sumaValorPiezas[1] = 31;
}

void (*CPosicion::avisoNuevaPartida)(bool reiniciarReloj) = nullptr;

void CPosicion::NuevaPartida() {
    PartidaInicial();
    if (avisoNuevaPartida != nullptr) avisoNuevaPartida(true);
}

void CPosicion::QuitarEnroques() {
    if ((enroques & 0xF0) == 0) return;
    enroques &= 0x0F;
    clave = ComputarHash();
    historiaJugadas[numHistoria].clave = clave;
}

void CPosicion::PartidaInicial() {
    for (int& c : tablero) c = VACIA;
    PosicionInicial();
    ResetearPiezasBitboards();
    std::memset(historiaJugadas, 0, sizeof historiaJugadas);
    numHistoria = 0;
    inicioHistoria = 0;
    pliesRebasados = 0;
    enroques = CConfig::variante == 2 ? 0 : 0xF0;
    clave = ComputarHash();
    claveP = ComputarPHash();
    contadorLibro = 0;
}

void CPosicion::RebasarPartida() {
    // The last half of the line stays whatever it holds, so that a GUI's
    // takeback of its last moves (the engine's own capture before a ponder
    // move included) always works; the other half is room for the game to go
    // on. The records before the line's start hold none of its positions.
    const int n = numHistoria;
    const int guardar = std::clamp(n - inicioHistoria, 0, MAX_JUGADAS_PARTIDA / 2);
    // The record after the last holds the current key; it moves along.
    std::memmove(&historiaJugadas[0], &historiaJugadas[n - guardar],
                 sizeof(CEntradaHistoria) * static_cast<size_t>(guardar + 1));
    pliesRebasados += n - guardar;
    numHistoria = guardar;
    inicioHistoria = 0;
}
