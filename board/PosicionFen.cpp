// FEN reading and writing. The reader never leaves a position that the move
// maker cannot handle: a fault is reported on a "FEN error: " line of its own and
// the initial position is set up instead. A castling right that the board cannot
// honour is reported too, but only that right is dropped.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/Config.h"
#include "board/Casillas.h"
#include "board/PosicionPalabras.h"

namespace {

// ASCII classes of our own: outside text may hold any byte.
bool EsFinDeTexto(char c) {
    return c == '\0' || c == '\n' || c == '\r';
}
bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

void Error(const char* texto) {
    std::printf("FEN error: %s\n", texto);
    std::fflush(stdout);
}

// A field as "%d" would read it (optional sign, digits), without overflow: the
// magnitude stops growing far beyond every range the callers accept. False when
// the field does not begin with a number.
bool LeerNumero(const char* p, long& valor) {
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = *p++ == '-';
    if (!EsDigito(*p)) return false;
    long v = 0;
    for (; EsDigito(*p); p++)
        if (v < 1000000) v = v * 10 + (*p - '0');
    valor = negativo ? -v : v;
    return true;
}

struct Lector {
    const char* p;
    void SaltarEspacios() {
        while (*p == ' ') p++;
    }
    bool Fin() const { return EsFinDeTexto(*p); }
    // The next field: up to a space or the end of the text.
    const char* Campo(char* buf, int tam) {
        SaltarEspacios();
        int n = 0;
        while (!Fin() && *p != ' ') {
            if (n < tam - 1) buf[n++] = *p;
            p++;
        }
        buf[n] = '\0';
        return buf;
    }
    // The next field whole, however long: the board's ranks are counted on it.
    std::string Campo() {
        SaltarEspacios();
        const char* inicio = p;
        while (!Fin() && *p != ' ') p++;
        return std::string(inicio, p);
    }
};

int CodigoDeLetra(char c) {
    switch (c) {
        case 'P':
            return PEON_B;
        case 'N':
            return CABALLO_B;
        case 'B':
            return ALFIL_B;
        case 'R':
            return TORRE_B;
        case 'Q':
            return DAMA_B;
        case 'K':
            return REY_B;
        case 'p':
            return PEON_N;
        case 'n':
            return CABALLO_N;
        case 'b':
            return ALFIL_N;
        case 'r':
            return TORRE_N;
        case 'q':
            return DAMA_N;
        case 'k':
            return REY_N;
        default:
            return VACIA;
    }
}

constexpr char LETRA_PIEZA[13] = {'.', 'P', 'p', 'N', 'n', 'K', 'k', 'R', 'r', 'Q', 'q', 'B', 'b'};

// The empty set-up every field is read onto.
void Vaciar(CPosicion& pos) {
    for (int& c : pos.tablero) c = VACIA;
    for (CEntradaHistoria& h : pos.historiaJugadas) h = CEntradaHistoria{};
    pos.numHistoria = 0;
    pos.pliesRebasados = 0;
    pos.reyB = pos.reyN = -1;
    pos.reyInicial[0] = pos.reyInicial[1] = -1;
    pos.torreInicialB[0] = pos.torreInicialB[1] = -1;
    pos.torreInicialN[0] = pos.torreInicialN[1] = -1;
    pos.turno = ColorTurno(true);
    pos.alPaso = SIN_AL_PASO;
    pos.regla50 = 0;
    pos.enroques = 0;
}

// A placement of eight ranks of eight squares; each faulty rank is named (the
// first one written is rank 8). Nothing is written beyond h1. False after
// reporting a fault.
bool LeerColocacion(CPosicion& pos, Lector& lector) {
    const std::string campo = lector.Campo();
    if (campo.empty()) {
        Error("the board is missing");
        return false;
    }
    bool bien = true;
    int casilla = 0, fila = 0, casillasFila = 0;
    bool letraAjena = false;
    auto cerrarFila = [&] {
        char texto[80];
        if (fila < 8 && letraAjena) {
            std::snprintf(texto, sizeof texto, "rank %d holds a character that is no piece",
                          8 - fila);
            Error(texto), bien = false;
        } else if (fila < 8 && casillasFila != 8) {
            std::snprintf(texto, sizeof texto, "rank %d has %d squares, not 8", 8 - fila,
                          casillasFila);
            Error(texto), bien = false;
        }
        fila++;
        casillasFila = 0;
        letraAjena = false;
    };
    for (const char* c = campo.c_str(); *c; c++) {
        if (*c == '/') {
            cerrarFila();
        } else if (EsDigito(*c)) {
            casilla += *c - '0';
            casillasFila += *c - '0';
        } else if (const int codigo = CodigoDeLetra(*c)) {
            if (casilla < 64) {
                pos.tablero[casilla] = codigo;
                if (codigo == REY_B) pos.reyInicial[IdxCuenta(true)] = casilla;
                if (codigo == REY_N) pos.reyInicial[IdxCuenta(false)] = casilla;
            }
            casilla++;
            casillasFila++;
        } else {
            letraAjena = true;
        }
    }
    cerrarFila();
    if (fila != 8) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "the board has %d rank%s, not 8", fila,
                      fila == 1 ? "" : "s");
        Error(texto), bien = false;
    }
    return bien;
}

// The fields after the board are required up to the en-passant square: a text
// that stops early is not guessed at (EPD lines, which carry no move counters,
// would otherwise be read with the wrong side to move). False after reporting
// the field missing.
bool HayCampo(Lector& lector, const char* falta) {
    lector.SaltarEspacios();
    if (!lector.Fin()) return true;
    Error(falta);
    return false;
}

// 2. Side to move: the whole field is w or b.
bool LeerTurno(CPosicion& pos, Lector& lector) {
    if (!HayCampo(lector, "the side to move is missing")) return false;
    char campo[4];
    lector.Campo(campo, sizeof campo);
    const bool blancas = std::strcmp(campo, "w") == 0;
    if (!blancas && std::strcmp(campo, "b") != 0) {
        Error("the side to move is neither w nor b");
        return false;
    }
    pos.turno = ColorTurno(blancas);
    pos.numHistoria = blancas ? 0 : 1;
    return true;
}

// 3. Castling as the text asks for it: "-", or the letters K Q k q, and
// Shredder-FEN file letters that name the castling rook (which side of the king
// it stands on is known once the board is).
struct PedidoEnroque {
    int pedido[4] = {};  // [0] K, [1] Q, [2] k, [3] q
    int columnasB[8] = {}, columnasN[8] = {};
    bool ninguno = false;  // the field was "-"
};

bool LeerEnroques(Lector& lector, PedidoEnroque& e) {
    static constexpr char LETRAS[] = "KQkq";
    if (!HayCampo(lector, "the castling field is missing")) return false;
    char campo[128];
    lector.Campo(campo, sizeof campo);
    if (std::strcmp(campo, "-") == 0) {
        e.ninguno = true;
        return true;
    }
    for (const char* c = campo; *c; c++) {
        if (const char* letra = std::strchr(LETRAS, *c)) {
            e.pedido[letra - LETRAS] = 1;
        } else if (*c >= 'A' && *c <= 'H') {
            e.columnasB[*c - 'A'] = 1;
        } else if (*c >= 'a' && *c <= 'h') {
            e.columnasN[*c - 'a'] = 1;
        } else {
            Error("the castling field is neither - nor castling letters");
            return false;
        }
    }
    return true;
}

// 4. En passant: "-" or a square; whether the square fits the board is seen later.
// For a variant without castling xboard writes one "-" for both fields, then
// the move counters ("w - 0 1"): a number after a "-" castling field is the
// half-move clock, and there is no en-passant square.
bool LeerAlPaso(Lector& lector, int& alPaso, bool sinEnroques) {
    if (!HayCampo(lector, "the en-passant field is missing")) return false;
    const char* inicio = lector.p;
    char campo[4];
    lector.Campo(campo, sizeof campo);
    alPaso = SIN_AL_PASO;
    if (std::strcmp(campo, "-") == 0) return true;
    if (sinEnroques && EsDigito(campo[0])) {
        lector.p = inicio;
        return true;
    }
    if (campo[0] >= 'a' && campo[0] <= 'h' && campo[1] >= '1' && campo[1] <= '8' &&
        campo[2] == '\0') {
        alPaso = CasillaDeTexto(campo);
        return true;
    }
    Error("the en-passant field is neither - nor a square");
    return false;
}

// The highest full-move number read: LeerNumero stops a larger number at a
// million or more, never at this or below, and the game's plies counted from it
// (PliesPartida) stay far inside an int however long the game goes on.
constexpr long MAX_NUMERO_JUGADA = 999999;

// 5. Half-move clock, 6. full-move number; a value out of range is ignored. The
// plies before the set-up that the game records cannot hold count as dropped
// ones, as after a rebase: the move number is kept, the record index stays in
// range.
void LeerContadores(CPosicion& pos, Lector& lector) {
    char campo[128];
    long valor = 0;
    lector.Campo(campo, sizeof campo);
    if (LeerNumero(campo, valor) && valor >= 0 && valor <= 100)
        pos.regla50 = static_cast<int>(valor);
    lector.Campo(campo, sizeof campo);
    if (LeerNumero(campo, valor) && valor >= 1 && valor <= MAX_NUMERO_JUGADA) {
        const int plies = static_cast<int>(2 * valor - (pos.turno ? 2 : 1));
        pos.numHistoria = std::min(plies, MAX_JUGADAS_PARTIDA - 1);
        pos.pliesRebasados = plies - pos.numHistoria;
    }
}

// Exactly one king per side: an extra king is invisible to the attack tests.
// False after reporting a fault.
bool ComprobarReyes(const CPosicion& pos, int& reyesB, int& reyesN) {
    reyesB = reyesN = 0;
    for (int c : pos.tablero) {
        reyesB += c == REY_B;
        reyesN += c == REY_N;
    }
    bool bien = true;
    if (reyesB == 0) Error("There isn't white king"), bien = false;
    if (reyesN == 0) Error("There isn't black king"), bien = false;
    if (reyesB > 1) Error("There is more than one white king"), bien = false;
    if (reyesN > 1) Error("There is more than one black king"), bien = false;
    return bien;
}

// No pawn on the first or last rank, at most 15 men beside the king per side.
// Needs the bitboards.
bool ComprobarHombres(const CPosicion& pos) {
    bool bien = true;
    const Bitboard extremos = 0xFF000000000000FFULL;  // ranks 8 and 1
    for (Bitboard b = pos.bitboardPieza[PEON_B] & extremos; b;) {
        Error(generacion::Menor(b) < 8 ? "There is a white pawn at rank 8"
                                       : "There is a white pawn at rank 1");
        bien = false;
    }
    for (Bitboard b = pos.bitboardPieza[PEON_N] & extremos; b;) {
        Error(generacion::Menor(b) < 8 ? "There is a black pawn at rank 8"
                                       : "There is a black pawn at rank 1");
        bien = false;
    }
    for (bool blancas : {true, false}) {
        Bitboard hombres = 0;
        for (int tipo : {PEON_B, CABALLO_B, ALFIL_B, TORRE_B, DAMA_B})
            hombres |= pos.bitboardPieza[CodigoDe(tipo, blancas)];
        if (PopCount(hombres) > 15)
            Error("total pieces and pawns per side must be < 16"), bien = false;
    }
    return bien;
}

// Castling rooks of one side into torres ([0] queen side, [1] king side).
// Standard chess (and the variant without castling) knows only the corner rooks
// beside a king on e1 / e8. Chess960: K and Q name the outermost rook on that
// side of the king (X-FEN), a file letter its rook. A file letter that names no
// usable rook marks that side's castling as missing.
void BuscarTorres(const CPosicion& pos, bool blancas, int* torres, const int* columnas,
                  int& pedidoCorto, int& pedidoLargo, bool& faltaCorta, bool& faltaLarga) {
    const int rey = pos.reyInicial[IdxCuenta(blancas)];
    const int base = blancas ? 56 : 0;
    const int codigoTorre = CodigoDe(TORRE_B, blancas);
    const int* tablero = pos.tablero;
    faltaCorta = faltaLarga = false;
    const bool reyEnFila = rey >= base && rey < base + 8;
    if (CConfig::variante != 1) {
        if (rey == base + 4) {
            if (tablero[base + 7] == codigoTorre) torres[1] = base + 7;
            if (tablero[base] == codigoTorre) torres[0] = base;
        }
        for (int f = 0; f < 8; f++) {
            if (!columnas[f]) continue;
            if (f == 7)
                pedidoCorto = 1;
            else if (f == 0)
                pedidoLargo = 1;
            else if (f > 4)
                faltaCorta = true;
            else
                faltaLarga = true;
        }
        return;
    }
    if (!reyEnFila) {
        for (int f = 0; f < 8; f++)
            if (columnas[f]) (f > 3 ? faltaCorta : faltaLarga) = true;
        return;
    }
    const int columnaRey = rey - base;
    for (int f = 7; f > columnaRey; f--)
        if (tablero[base + f] == codigoTorre) {
            torres[1] = base + f;
            break;
        }
    for (int f = 0; f < columnaRey; f++)
        if (tablero[base + f] == codigoTorre) {
            torres[0] = base + f;
            break;
        }
    for (int f = 0; f < 8; f++) {
        if (!columnas[f]) continue;
        const bool corta = f > columnaRey;
        if (f == columnaRey || tablero[base + f] != codigoTorre) {
            (corta ? faltaCorta : faltaLarga) = true;
            continue;
        }
        torres[corta ? 1 : 0] = base + f;
        (corta ? pedidoCorto : pedidoLargo) = 1;
    }
}

// The castling rights the text asked for, where its rook stands; in the order K,
// k, Q, q, and with a king missing its side is skipped. A right without its
// king or rook on the start square is reported and dropped: GUIs and hand-made
// set-ups leave such rights behind, and the rest of the position holds.
void PonerEnroques(CPosicion& pos, PedidoEnroque e, int reyesB, int reyesN) {
    bool faltaCB = false, faltaLB = false, faltaCN = false, faltaLN = false;
    if (reyesB == 1)
        BuscarTorres(pos, true, pos.torreInicialB, e.columnasB, e.pedido[0], e.pedido[1], faltaCB,
                     faltaLB);
    if (reyesN == 1)
        BuscarTorres(pos, false, pos.torreInicialN, e.columnasN, e.pedido[2], e.pedido[3], faltaCN,
                     faltaLN);
    if (CConfig::variante == 2) return;
    struct Derecho {
        int pedido;
        bool falta;
        int torre;
        bool reyPresente;
        int bit;
        const char* mensaje;
    };
    const Derecho derechos[4] = {
        {e.pedido[0], faltaCB, pos.torreInicialB[1], reyesB == 1, DERECHO_ECB,
         "WCK flag is set, but there isn't white kingside rook"},
        {e.pedido[2], faltaCN, pos.torreInicialN[1], reyesN == 1, DERECHO_ECN,
         "BCK flag is set, but there isn't black kingside rook"},
        {e.pedido[1], faltaLB, pos.torreInicialB[0], reyesB == 1, DERECHO_ELB,
         "WCQ flag is set, but there isn't white queenside rook"},
        {e.pedido[3], faltaLN, pos.torreInicialN[0], reyesN == 1, DERECHO_ELN,
         "BCQ flag is set, but there isn't black queenside rook"},
    };
    for (const Derecho& d : derechos) {
        if (!d.reyPresente || (d.pedido == 0 && !d.falta)) continue;
        if (d.falta || d.torre < 0)
            Error(d.mensaje);
        else
            pos.enroques |= d.bit;
    }
}

// The en-passant square stays only where a double step can have just ended:
// behind an enemy pawn, with both squares it crossed empty, and (kings given)
// where the step did not cut a check on our king: then the pawn shields a slider,
// and taking it en passant would expose the king. A check that stood before the
// step, which no game reaches, keeps the square, as other engines read it: the
// capture may land on the checking line.
void PonerAlPaso(CPosicion& pos, int s, bool reyes) {
    if (s == SIN_AL_PASO) return;
    const bool blancas = pos.turno == ColorTurno(true);
    int* tablero = pos.tablero;
    bool encaja = blancas ? (s >= 16 && s < 24 && tablero[s] == VACIA && tablero[s - 8] == VACIA &&
                             tablero[s + 8] == PEON_N)
                          : (s >= 40 && s < 48 && tablero[s] == VACIA && tablero[s + 8] == VACIA &&
                             tablero[s - 8] == PEON_B);
    if (encaja && reyes) {
        const int rey = blancas ? pos.reyB : pos.reyN;
        auto atacantes = [&] {
            return pos.AtaquesCasilla(rey) & (blancas ? pos.ocupN : pos.ocupB);
        };
        const int llegada = blancas ? s + 8 : s - 8, salida = blancas ? s - 8 : s + 8;
        const Bitboard despues = atacantes();
        tablero[salida] = tablero[llegada];
        tablero[llegada] = VACIA;
        pos.ResetearPiezasBitboards();
        // The pawn on its start square is left out: its own attack is no shield.
        const Bitboard antes = atacantes() & ~Mask[salida];
        tablero[llegada] = tablero[salida];
        tablero[salida] = VACIA;
        pos.ResetearPiezasBitboards();
        encaja = (antes & ~despues) == 0;
    }
    if (encaja) pos.alPaso = s;
}

// The side that has just moved cannot have left its king attacked (adjacent
// kings included); the search would capture it. False after reporting it.
bool ComprobarMovedor(const CPosicion& pos) {
    const bool blancas = pos.turno == ColorTurno(true);
    if (!pos.EsAtacado(blancas ? pos.reyN : pos.reyB, ColorTurno(blancas))) return true;
    Error("The side not to move is in check");
    return false;
}

}  // namespace

bool CPosicion::LeerFen(const char* fen) {
    // A set-up is not a new game: the clocks and the time control that the GUI
    // sent before the position stay.
    PartidaInicial();
    if (avisoNuevaPartida != nullptr) avisoNuevaPartida(false);
    Vaciar(*this);

    // A faulty field stops the reading: the fields after it would be read from
    // the wrong words, and the board checks would judge a guess.
    Lector lector{fen};
    PedidoEnroque pedidoEnroque;
    int alPasoLeido = SIN_AL_PASO;
    bool bien = LeerColocacion(*this, lector) && LeerTurno(*this, lector) &&
                LeerEnroques(lector, pedidoEnroque) &&
                LeerAlPaso(lector, alPasoLeido, pedidoEnroque.ninguno);
    if (bien) {
        LeerContadores(*this, lector);
        // Every fault is reported before the initial position replaces the set-up.
        int reyesB = 0, reyesN = 0;
        bien = ComprobarReyes(*this, reyesB, reyesN);
        ResetearPiezasBitboards();
        bien &= ComprobarHombres(*this);
        PonerEnroques(*this, pedidoEnroque, reyesB, reyesN);
        const bool reyes = reyesB == 1 && reyesN == 1;
        PonerAlPaso(*this, alPasoLeido, reyes);
        if (reyes) bien &= ComprobarMovedor(*this);
    }
    if (!bien) PartidaInicial();

    clave = ComputarHash();
    claveP = ComputarPHash();
    // The set-up opens the game line: its key sits in its own record, and undo and
    // the repetition scan stop there.
    inicioHistoria = numHistoria;
    historiaJugadas[numHistoria].clave = clave;
    contadorLibro = 70;
    IniciarMascarasEnroques(torreInicialB[0], reyInicial[0], torreInicialB[1], torreInicialN[0],
                            reyInicial[1], torreInicialN[1]);
    return bien;
}

std::string CPosicion::GenerarFen() const {
    std::string fen;
    for (int fila = 0; fila < 8; fila++) {
        int vacias = 0;
        for (int col = 0; col < 8; col++) {
            const int c = tablero[8 * fila + col];
            if (c == VACIA) {
                vacias++;
                continue;
            }
            if (vacias) fen += static_cast<char>('0' + vacias);
            vacias = 0;
            fen += LETRA_PIEZA[c];
        }
        if (vacias) fen += static_cast<char>('0' + vacias);
        if (fila < 7) fen += '/';
    }
    fen += turno ? " w " : " b ";

    // Chess960: a castling rook that is not the outermost on its side is named by
    // its file, as X-FEN does; otherwise the letters K Q k q.
    auto letra = [&](bool blancas, bool corta) {
        const char normal = blancas ? (corta ? 'K' : 'Q') : (corta ? 'k' : 'q');
        if (CConfig::variante != 1) return normal;
        const int rey = reyInicial[IdxCuenta(blancas)];
        const int torre = (blancas ? torreInicialB : torreInicialN)[corta ? 1 : 0];
        if (rey < 0 || torre < 0) return normal;
        const int codigo = blancas ? TORRE_B : TORRE_N;
        const int base = torre & ~7, paso = corta ? 1 : -1;
        for (int f = (torre & 7) + paso; f >= 0 && f < 8; f += paso)
            if (tablero[base + f] == codigo)
                return static_cast<char>((blancas ? 'A' : 'a') + (torre & 7));
        return normal;
    };
    const int derechos = enroques >> 4;
    if ((derechos & 15) == 0) {
        fen += '-';
    } else {
        if (derechos & 1) fen += letra(true, true);
        if (derechos & 2) fen += letra(true, false);
        if (derechos & 4) fen += letra(false, true);
        if (derechos & 8) fen += letra(false, false);
    }
    fen += ' ';
    if (alPaso == SIN_AL_PASO) {
        fen += '-';
    } else {
        fen += TextoCasilla(alPaso);
    }
    char numeros[32];
    std::snprintf(numeros, sizeof numeros, " %d %d", regla50,
                  (PliesPartida() + 1 + (turno ? 1 : 0)) / 2);
    fen += numeros;
    return fen;
}
