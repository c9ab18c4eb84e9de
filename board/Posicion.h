// The chess position: the board with its side to move, castling, en passant and
// fifty-move state; the fields derived from the board that making a move keeps up
// to date (material, counts, king squares, bitboards, rotated occupancies, keys);
// the undo history of the game line; and scratch tables of the search that travel
// with the position. Plain data: the search copies it bytewise.
#pragma once

#include <cstdint>
#include <string>

#include "board/Bitboards.h"
#include "board/Lados.h"

// ---------------------------------------------------------------------------
// The move word
// ---------------------------------------------------------------------------
// Bits 0-5 from, 6-11 to, 12-15 moving piece, 16-19 captured piece, 20-23
// promotion piece (coloured code), 24 en-passant capture, 25 double pawn step
// (pseudo-legal generator only), 26-27 castling (1 king side, 2 queen side). A
// castling is the king's move.
using CMove = uint32_t;
constexpr CMove NO_MOV = 0;

constexpr CMove MOV_AL_PASO = 1u << 24;
constexpr CMove MOV_PASO_DOBLE = 1u << 25;
constexpr CMove MOV_ENROQUE_CORTO = 1u << 26;
constexpr CMove MOV_ENROQUE_LARGO = 2u << 26;

constexpr int Origen(CMove m) {
    return m & 63;
}
constexpr int Destino(CMove m) {
    return (m >> 6) & 63;
}
constexpr int PiezaMovida(CMove m) {
    return (m >> 12) & 15;
}
constexpr int PiezaCapturada(CMove m) {
    return (m >> 16) & 15;
}
constexpr int PiezaPromocion(CMove m) {
    return (m >> 20) & 15;
}
constexpr bool EsAlPaso(CMove m) {
    return (m & MOV_AL_PASO) != 0;
}
constexpr bool EsPasoDoble(CMove m) {
    return (m & MOV_PASO_DOBLE) != 0;
}
constexpr int TipoEnroque(CMove m) {
    return (m >> 26) & 3;
}  // 0 none, 1 O-O, 2 O-O-O

// `extra` holds the flag bits (MOV_AL_PASO, MOV_PASO_DOBLE, MOV_ENROQUE_*).
constexpr CMove CrearMov(int desde, int hasta, int pieza, int capturada = 0, int promocion = 0,
                         CMove extra = 0) {
    return static_cast<CMove>(desde) | (static_cast<CMove>(hasta) << 6) |
           (static_cast<CMove>(pieza) << 12) | (static_cast<CMove>(capturada) << 16) |
           (static_cast<CMove>(promocion) << 20) | extra;
}

// ---------------------------------------------------------------------------
// Piece codes: odd White, even Black
// ---------------------------------------------------------------------------
constexpr int VACIA = 0;
constexpr int PEON_B = 1, PEON_N = 2;
constexpr int CABALLO_B = 3, CABALLO_N = 4;
constexpr int REY_B = 5, REY_N = 6;
constexpr int TORRE_B = 7, TORRE_N = 8;
constexpr int DAMA_B = 9, DAMA_N = 10;
constexpr int ALFIL_B = 11, ALFIL_N = 12;

constexpr int SIN_AL_PASO = 64;  // `alPaso` when there is no en-passant square

// Castling word `enroques`: the rights in bits 4-7, the castling a side has made in
// bits 0-3 (kept for the rest of the line).
constexpr int DERECHO_ECB = 0x10, DERECHO_ELB = 0x20, DERECHO_ECN = 0x40, DERECHO_ELN = 0x80;
constexpr int ENROCADO_ECB = 1, ENROCADO_ELB = 2, ENROCADO_ECN = 4, ENROCADO_ELN = 8;

// ---------------------------------------------------------------------------
// Sizes
// ---------------------------------------------------------------------------
constexpr int MAX_PLY = 128;               // deepest search ply, rows of the PV table
constexpr int MAX_JUGADAS_PARTIDA = 1024;  // plies a game line may hold
constexpr int MARGEN_TEXTO = 2 * MAX_PLY;  // trial moves of the notation writers
// Room for a full game line, the deepest search on top of it and the trial moves of
// the notation and PV writers on top of that, so that no caller runs off the end.
constexpr int TAM_HISTORIA = MAX_JUGADAS_PARTIDA + MAX_PLY + MARGEN_TEXTO;
constexpr int MAX_MOVS_LISTA = 256;  // entries of a caller's move list

// One undo record: the move made at that ply and the state before it.
struct CEntradaHistoria {
    CMove mov;
    int alPaso;
    int enroques;
    int regla50;
    uint64_t clave;
    uint64_t claveP;
    uint64_t ocupR90;
    uint64_t ocupL45;
    uint64_t ocupR45;
};

class CPosicion;

// Triangular principal-variation table: row p holds the best line from search ply
// p (the root is ply 1), its moves at indices p .. longitud[p] - 1.
struct CPV {
    CMove movs[MAX_PLY][MAX_PLY];
    int longitud[MAX_PLY];

    // Text of the variation from `pos`: mode 0 SAN with move numbers, mode 1
    // coordinates. Makes and takes back moves on `pos`. Defined by the search
    // (search/PosicionPV.cpp), since the text goes on along its table's moves.
    void Escribir(CPosicion& pos, std::string& texto, int modo) const;
};

class CPosicion {
  public:
    // -----------------------------------------------------------------------
    // Data (order and meaning fixed; the search copies the position bytewise)
    // -----------------------------------------------------------------------
    int turno;               // ColorTurno: 1 White, 0 Black
    int tablero[64];         // piece code per square, 0 empty
    int alPaso;              // en-passant target square, SIN_AL_PASO when none
    int enroques;            // castling word (rights bits 4-7, has-castled bits 0-3)
    int regla50;             // plies since the last capture or pawn move
    int material[2];         // valorMaterial without kings; IdxMaterial: [0] Black, [1] White
    int numPeones[2];        // IdxCuenta: [0] White, [1] Black
    int numPiezas[2];        // men other than pawns, king included; IdxCuenta
    int sumaValorPiezas[2];  // valorPiezas; IdxMaterial
    int reyInicial[2];       // king start squares; IdxCuenta
    int torreInicialB[2];    // White rook start squares; [0] queen side, [1] king side; -1 none
    int torreInicialN[2];    // Black rook start squares, same order
    int numHistoria;         // records in use in historiaJugadas: the plies of the game
    int inicioHistoria;      // first record of this game line: 0, or the FEN's own index
    int pliesRebasados;      // plies of the game before record 0, dropped to make room
    int reyB;
    int reyN;
    int contadorLibro;  // opening-book gate: 0 after a new game, 70 after a FEN
    int numMovs;        // moves the last generator call left in the caller's list
    int tablaHistoria[14][64];
    bool jaqueEnPly[MAX_PLY];
    CPV pv;
    uint64_t clave;   // Zobrist key, complemented with Black to move
    uint64_t claveP;  // key of the pawns alone
    uint64_t claveZobrist[13][64];
    uint64_t claveAlPaso[65];
    uint64_t claveEnroque[16];
    Bitboard bitboardPieza[14];  // exact for codes 1-4 and 7-12; kings via reyB/reyN
    uint64_t ocupR90;
    uint64_t ocupR45;
    uint64_t ocupL45;
    Bitboard ocupB;  // White men, king included
    Bitboard ocupN;  // Black men, king included
    CEntradaHistoria historiaJugadas[TAM_HISTORIA];
    CMove killers1[MAX_PLY];
    CMove killers2[MAX_PLY];

    // The search's null move changes both keys by this constant. It is our own,
    // not drawn from the key generator, so the position keys (and the opening
    // book keyed by them) stay as the generator gives them.
    static constexpr uint64_t hashNullMove = 0x9E3779B97F4A7C15ULL;

    // -----------------------------------------------------------------------
    // State, keys and new game (Posicion.cpp)
    // -----------------------------------------------------------------------
    CPosicion();  // draws the key tables; nothing else is set
    void IniciarClavesHash();
    uint64_t ComputarHash() const;
    uint64_t ComputarPHash() const;
    void ResetearPiezasBitboards();
    void PosicionInicial();
    // The initial position as a new game line; NuevaPartida also tells the rooms
    // above, as LeerFen does, through avisoNuevaPartida.
    void PartidaInicial();
    void NuevaPartida();
    // The variant without castling: the rights go, and the key with them.
    void QuitarEnroques();
    // What a game line's start tells the rooms above: a new game (reiniciarReloj)
    // or a set-up from a FEN. Registered by them at start-up; while empty, nobody
    // is told.
    static void (*avisoNuevaPartida)(bool reiniciarReloj);

    // Whether one more game move fits in the game records; when it does not, the
    // callers that add game moves make room first (HacerSitioJugada). Search and
    // notation moves use the room reserved beyond the game records.
    bool AdmiteJugadaPartida() const { return numHistoria < MAX_JUGADAS_PARTIDA; }
    // Makes room for more game moves: the current position becomes the start of
    // the game line, keeping the last half of the line's records (fewer when the
    // line is shorter) so that repetitions still count and those moves can still
    // be taken back.
    void RebasarPartida();
    // What every caller that adds a game move does first, so that a game of any
    // length goes on and a search still starts with its full room above it.
    void HacerSitioJugada() {
        if (!AdmiteJugadaPartida()) RebasarPartida();
    }
    // The plies of the game before the current position, those dropped to make
    // room included: what move numbers and the moves to the time control count.
    int PliesPartida() const { return pliesRebasados + numHistoria; }

    // -----------------------------------------------------------------------
    // Making and unmaking moves (PosicionHacer.cpp)
    // -----------------------------------------------------------------------
    // Makes list[i]; tests nothing (the move comes from a generator or was
    // validated). Castling uses the position's own start squares in every variant.
    void Hacer(const CMove* lista, int i);
    // Takes back the last move; does nothing at the start of the game line.
    void Deshacer();
    // Writes into `clave` the key the position would have after list[i].
    void HacerHash(const CMove* lista, int i);
    // Hacer and Deshacer inline, for callers that include board/PosicionHacer.h.
    [[gnu::always_inline]] inline void HacerMov(CMove m);
    [[gnu::always_inline]] inline void DeshacerMov();
    // The same for a caller that knows the side that moves (blanco: White), as a
    // loop over one position's moves does.
    template <bool blanco>
    [[gnu::always_inline]] inline void HacerLado(CMove m);
    template <bool blanco>
    [[gnu::always_inline]] inline void DeshacerLado();

    // -----------------------------------------------------------------------
    // Draws and board drawing (PosicionTablas.cpp)
    // -----------------------------------------------------------------------
    bool TablasInsuficienciaMaterial() const;
    // Occurrences of the current position inside the search tree and in the game;
    // ply is the calling node's search ply (root 1), or 0 for the game itself.
    void ConteoRepeticiones(int ply, int* arbol, int* partida) const;
    void MostrarTablero() const;
    void Casilla2Cad(int casilla, char* buf) const;  // buf holds at least 4 bytes
    bool ChequearErroresTablero(bool) const;         // hook: always false
    CMove Char2Mov(const char* texto) const;         // 12-squares-per-rank numbering

    // -----------------------------------------------------------------------
    // Attack tests and exchange evaluation (PosicionAtaques.cpp)
    // -----------------------------------------------------------------------
    bool EnJaque() const;
    bool EsAtacado(int casilla, int color) const;  // color: ColorTurno (bit 0 read)
    Bitboard AtaquesCasilla(int casilla) const;
    bool ClavadaReyB(int casilla) const;
    bool ClavadaReyN(int casilla) const;
    Bitboard ReevaluarAtaques(Bitboard atacantes, int vaciada, int objetivo) const;
    // color: ColorSEE, 0 White captures, 1 Black captures (the opposite of `turno`).
    int SEE(int color, int objetivo, int desde, int promocion) const;
    int MovilidadAlfil(int casilla) const;
    int MovilidadTorre(int casilla) const;
    Bitboard AtAlfil(int casilla) const {
        return AtaquesDiagR45(casilla) | AtaquesDiagL45(casilla);
    }
    Bitboard AtTorre(int casilla) const { return AtaquesFila(casilla) | AtaquesColumna(casilla); }
    Bitboard AtDama(int casilla) const { return AtTorre(casilla) | AtAlfil(casilla); }
    Bitboard AtCaballo(int casilla) const { return AtaquesCaballo[casilla]; }
    Bitboard AtRey(int casilla) const { return AtaquesRey[casilla]; }

    // Slider lines with the current occupancy, each up to and including the first
    // man met in each direction.
    Bitboard Ocupadas() const { return ocupB | ocupN; }
    Bitboard AtaquesFila(int s) const {
        return AtaquesTorreFila[s][(Ocupadas() >> (8 * (s >> 3) + 1)) & 63];
    }
    Bitboard AtaquesColumna(int s) const {
        return AtaquesTorreCol[s][(ocupR90 >> (8 * (s & 7) + 1)) & 63];
    }
    Bitboard AtaquesDiagR45(int s) const {
        return AtaquesAlfilR45[s][(ocupR45 >> shiftR45[s]) & DiagonalMaskR45[s]];
    }
    Bitboard AtaquesDiagL45(int s) const {
        return AtaquesAlfilL45[s][(ocupL45 >> shiftL45[s]) & DiagonalMaskL45[s]];
    }

    // -----------------------------------------------------------------------
    // Consistency check (PosicionIntegridad.cpp)
    // -----------------------------------------------------------------------
    // Rebuilds the derived state from the board array (bitboards by piece,
    // occupancies, the three rotated occupancies, material and counts, king
    // squares, both keys) and compares it with the kept one; on a difference
    // returns false and names the first one in *diferencia.
    bool ComprobarIntegridad(std::string* diferencia = nullptr) const;
    // The same without the keys. Inside the search's null-move subtree the keys
    // carry the null-move change, so this is what the checking build asserts at
    // every make and unmake.
    bool ComprobarIntegridadTablero(std::string* diferencia = nullptr) const;

    // -----------------------------------------------------------------------
    // Principal variation (search/PosicionPV.cpp: its text walks the search's
    // transposition table)
    // -----------------------------------------------------------------------
    void ActualizarPV(int ply, CMove m);
    void MostrarPV(std::string& texto, int modo);

    // --- generation, validation, notation (PosicionGenerar.cpp ... PosicionSan.cpp) ---
    // Move lists: the caller owns MAX_MOVS_LISTA entries; the count is `numMovs`.
    // GenerarCapturas and GenerarEvasionesJaque start a list, the other two append.
    // The order of the words is part of the behaviour (ordering ties, perft and
    // divide listings, SAN disambiguation).
    void GenerarCapturas(CMove* lista);         // captures, promotions, en passant
    void GenerarNoCapturas(CMove* lista);       // castling, quiet moves; never in check
    void GenerarEvasionesJaque(CMove* lista);   // legal replies to a check
    void GenerarNoCapturasJaque(CMove* lista);  // quiet direct checks of N, B, R, Q
    // The list of the side to move as every caller but the quiescence search wants
    // it: the evasions when in check, else the captures followed by the
    // non-captures. Returns the count (also left in numMovs). A caller that knows
    // whether the side is in check passes it.
    int GenerarMovimientos(CMove* lista) { return GenerarMovimientos(lista, EnJaque()); }
    int GenerarMovimientos(CMove* lista, bool enJaque);
    // Makes list[i], asks whether the mover's king is left attacked and takes the
    // move back: true when it is legal.
    bool ProbarMov(const CMove* lista, int i);

    // Plausibility of a stored move word on this board, without generating.
    bool MovValido(CMove m) const;
    // The word is one the generator writes here and it leaves the king safe.
    bool MovValidoLento(CMove m);
    int ContarMovsLegales();
    int ContarMovsLegales(CMove* lista, int n, int& ultimo);
    void DatosMov(CMove m) const;  // debug dump to standard output
    // After Hacer: whether the side that just moved left its own king attacked.
    bool MovedorEnJaque();

    // FEN: a faulty text prints "FEN error: " lines, sets up the initial
    // position and answers false; a castling right without its king or rook is
    // reported and dropped, and the rest is read. Reading keeps the time control.
    bool LeerFen(const char* fen);
    std::string GenerarFen() const;

    // Coordinate notation (e2e4, e7e8q; O-O / O-O-O in Chess960).
    std::string Mov2Coord(CMove m) const;
    bool EsMovCoord(const char* texto) const;
    CMove Coord2Mov(const char* texto);

    // SAN; "xxxx" for the empty move and for a move that leaves the king attacked.
    std::string Mov2San(CMove m);
    bool ChequearSAN(const char* texto, CMove* resultado);

    // Developer listings, straight to standard output (PosicionListados.cpp).
    void TesteoGeneradorMovimientos();
    void TesteoGenJaques();
    void TesteoEscapesJaque();
    void MostrarHistoriaJugadas() const;
    void MostrarListaMovOrden(const CMove* movs, const int* orden, int n) const;
    // --- end generation, validation, notation ---
};

extern CPosicion gPos;
