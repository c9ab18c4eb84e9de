// FEN reading and writing. The reader never leaves a position that the move
// maker cannot handle: a fault is reported on a "FEN error: " line of its own and
// the initial position is set up instead.
#include <cstdio>

#include "board/Posicion.h"
#include "frontend/Config.h"
#include "search/NuevaPartida.h"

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

}  // namespace

bool CPosicion::LeerFen(const char* fen) {
    // A set-up is not a new game: the clocks and the time control that the GUI
    // sent before the position stay.
    PartidaInicial();
    AvisarNuevaPartida(false);

    for (int& c : tablero) c = VACIA;
    for (CEntradaHistoria& h : historiaJugadas) h = CEntradaHistoria{};
    numHistoria = 0;
    reyB = reyN = -1;
    reyInicial[0] = reyInicial[1] = -1;
    torreInicialB[0] = torreInicialB[1] = torreInicialN[0] = torreInicialN[1] = -1;
    turno = 1;
    alPaso = SIN_AL_PASO;
    regla50 = 0;
    enroques = 0;

    Lector lector{fen};
    char campo[128];

    // 1. Placement; nothing is written beyond h1.
    lector.Campo(campo, sizeof campo);
    int casilla = 0;
    for (const char* c = campo; *c; c++) {
        if (EsDigito(*c)) {
            casilla += *c - '0';
        } else if (const int codigo = CodigoDeLetra(*c)) {
            if (casilla < 64) {
                tablero[casilla] = codigo;
                if (codigo == REY_B) reyInicial[0] = casilla;
                if (codigo == REY_N) reyInicial[1] = casilla;
            }
            casilla++;
        }
    }

    // 2. Side to move; a character other than w or b belongs to the next field.
    lector.SaltarEspacios();
    if (*lector.p == 'w') {
        turno = 1;
        lector.p++;
    } else if (*lector.p == 'b') {
        turno = 0;
        lector.p++;
    }
    numHistoria = turno ? 0 : 1;

    // 3. Castling requests: [0] K, [1] Q, [2] k, [3] q.
    int pedido[4] = {0, 0, 0, 0};
    lector.Campo(campo, sizeof campo);
    // Shredder-FEN file letters name the castling rook; which side of the king it
    // stands on is known once the board is.
    int columnasB[8] = {0}, columnasN[8] = {0};
    for (const char* c = campo; *c; c++) {
        switch (*c) {
            case 'K':
                pedido[0] = 1;
                break;
            case 'Q':
                pedido[1] = 1;
                break;
            case 'k':
                pedido[2] = 1;
                break;
            case 'q':
                pedido[3] = 1;
                break;
            default:
                if (*c >= 'A' && *c <= 'H') columnasB[*c - 'A'] = 1;
                if (*c >= 'a' && *c <= 'h') columnasN[*c - 'a'] = 1;
                break;
        }
    }

    // 4. En passant: a file letter and a rank digit, else none.
    lector.Campo(campo, sizeof campo);
    int alPasoLeido = SIN_AL_PASO;
    if (campo[0] >= 'a' && campo[0] <= 'h' && campo[1] >= '1' && campo[1] <= '8')
        alPasoLeido = (campo[0] - 'a') + 8 * ('8' - campo[1]);

    // 5. Half-move clock, 6. full-move number.
    long valor = 0;
    lector.Campo(campo, sizeof campo);
    if (LeerNumero(campo, valor) && valor >= 0 && valor <= 100) regla50 = static_cast<int>(valor);
    lector.Campo(campo, sizeof campo);
    if (LeerNumero(campo, valor) && valor >= 1 && valor <= 512)
        numHistoria = static_cast<int>(2 * valor - (turno ? 2 : 1));

    bool fallo = false;
    int reyesB = 0, reyesN = 0;
    for (int c : tablero) {
        reyesB += c == REY_B;
        reyesN += c == REY_N;
    }
    if (reyesB == 0) Error("There isn't white king"), fallo = true;
    if (reyesN == 0) Error("There isn't black king"), fallo = true;
    // Only one king per side: an extra king is invisible to the attack tests.
    if (reyesB > 1) Error("There is more than one white king"), fallo = true;
    if (reyesN > 1) Error("There is more than one black king"), fallo = true;

    ResetearPiezasBitboards();

    const Bitboard extremos = 0xFF000000000000FFULL;  // ranks 8 and 1
    for (Bitboard b = bitboardPieza[PEON_B] & extremos; b; b &= b - 1) {
        Error(__builtin_ctzll(b) < 8 ? "There is a white pawn at rank 8"
                                     : "There is a white pawn at rank 1");
        fallo = true;
    }
    for (Bitboard b = bitboardPieza[PEON_N] & extremos; b; b &= b - 1) {
        Error(__builtin_ctzll(b) < 8 ? "There is a black pawn at rank 8"
                                     : "There is a black pawn at rank 1");
        fallo = true;
    }
    const Bitboard menoresB = bitboardPieza[PEON_B] | bitboardPieza[CABALLO_B] |
                              bitboardPieza[ALFIL_B] | bitboardPieza[TORRE_B] |
                              bitboardPieza[DAMA_B];
    const Bitboard menoresN = bitboardPieza[PEON_N] | bitboardPieza[CABALLO_N] |
                              bitboardPieza[ALFIL_N] | bitboardPieza[TORRE_N] |
                              bitboardPieza[DAMA_N];
    if (PopCount(menoresB) > 15)
        Error("total pieces and pawns per side must be < 16"), fallo = true;
    if (PopCount(menoresN) > 15)
        Error("total pieces and pawns per side must be < 16"), fallo = true;

    // Castling rooks. Standard chess (and the variant without castling) knows
    // only the corner rooks beside a king on e1 / e8. Chess960: K and Q name the
    // outermost rook on that side of the king (X-FEN), a file letter its rook.
    const bool chess960 = CConfig::variante == 1;
    auto buscarTorres = [&](bool blancas, int* torres, const int* columnas, int& pedidoCorto,
                            int& pedidoLargo, bool& faltaCorta, bool& faltaLarga) {
        const int rey = blancas ? reyInicial[0] : reyInicial[1];
        const int base = blancas ? 56 : 0;
        const int codigoTorre = blancas ? TORRE_B : TORRE_N;
        faltaCorta = faltaLarga = false;
        const bool reyEnFila = rey >= base && rey < base + 8;
        if (!chess960) {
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
    };
    bool faltaCB = false, faltaLB = false, faltaCN = false, faltaLN = false;
    if (reyesB == 1)
        buscarTorres(true, torreInicialB, columnasB, pedido[0], pedido[1], faltaCB, faltaLB);
    if (reyesN == 1)
        buscarTorres(false, torreInicialN, columnasN, pedido[2], pedido[3], faltaCN, faltaLN);

    // Rights in the order K, k, Q, q; with a king missing its side is skipped.
    if (CConfig::variante != 2) {
        struct Derecho {
            int pedido;
            bool falta;
            int torre;
            bool reyPresente;
            int bit;
            const char* mensaje;
        };
        const Derecho derechos[4] = {
            {pedido[0], faltaCB, torreInicialB[1], reyesB == 1, DERECHO_ECB,
             "WCK flag is set, but there isn't white kingside rook"},
            {pedido[2], faltaCN, torreInicialN[1], reyesN == 1, DERECHO_ECN,
             "BCK flag is set, but there isn't black kingside rook"},
            {pedido[1], faltaLB, torreInicialB[0], reyesB == 1, DERECHO_ELB,
             "WCQ flag is set, but there isn't white queenside rook"},
            {pedido[3], faltaLN, torreInicialN[0], reyesN == 1, DERECHO_ELN,
             "BCQ flag is set, but there isn't black queenside rook"},
        };
        for (const Derecho& d : derechos) {
            if (!d.reyPresente || (d.pedido == 0 && !d.falta)) continue;
            if (d.falta || d.torre < 0) {
                Error(d.mensaje);
                fallo = true;
            } else {
                enroques |= d.bit;
            }
        }
    }

    // The en-passant square stays only where a double step can have just ended:
    // behind an enemy pawn, with both squares it crossed empty.
    if (alPasoLeido != SIN_AL_PASO) {
        const int s = alPasoLeido;
        bool encaja = turno ? (s >= 16 && s < 24 && tablero[s] == VACIA &&
                               tablero[s - 8] == VACIA && tablero[s + 8] == PEON_N)
                            : (s >= 40 && s < 48 && tablero[s] == VACIA &&
                               tablero[s + 8] == VACIA && tablero[s - 8] == PEON_B);
        // The position before the double step must have been legal: with the pawn
        // back on its start square our king was not attacked (else the pawn
        // shields a slider's check, and taking it en passant would expose the king).
        if (encaja && reyesB == 1 && reyesN == 1) {
            const int llegada = turno ? s + 8 : s - 8, salida = turno ? s - 8 : s + 8;
            tablero[salida] = tablero[llegada];
            tablero[llegada] = VACIA;
            ResetearPiezasBitboards();
            encaja = turno ? !EsAtacado(reyB, 0) : !EsAtacado(reyN, 1);
            tablero[llegada] = tablero[salida];
            tablero[salida] = VACIA;
            ResetearPiezasBitboards();
        }
        if (encaja) alPaso = s;
    }

    // The side that has just moved cannot have left its king attacked (adjacent
    // kings included); the search would capture it.
    if (reyesB == 1 && reyesN == 1) {
        const bool atacado = turno ? EsAtacado(reyN, 1) : EsAtacado(reyB, 0);
        if (atacado) Error("The side not to move is in check"), fallo = true;
    }

    if (fallo) PartidaInicial();

    clave = ComputarHash();
    claveP = ComputarPHash();
    // The set-up opens the game line: its key sits in its own record, and undo and
    // the repetition scan stop there.
    inicioHistoria = numHistoria;
    historiaJugadas[numHistoria].clave = clave;
    contadorLibro = 70;
    IniciarMascarasEnroques(torreInicialB[0], reyInicial[0], torreInicialB[1], torreInicialN[0],
                            reyInicial[1], torreInicialN[1]);
    return !fallo;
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
        const int rey = reyInicial[blancas ? 0 : 1];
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
        fen += static_cast<char>('a' + alPaso % 8);
        fen += static_cast<char>('8' - alPaso / 8);
    }
    char numeros[32];
    std::snprintf(numeros, sizeof numeros, " %d %d", regla50,
                  (numHistoria + 1 + (turno ? 1 : 0)) / 2);
    fen += numeros;
    return fen;
}
