// The bodies of making and taking back a move, inline for the loops that make
// millions of them (perft): CPosicion::Hacer and Deshacer are these two, and a
// caller that includes this header may use them directly. The rules they keep
// are written at the top of PosicionHacer.cpp.
#pragma once

#include "board/EvaluacionMaterial.h"
#include "board/Posicion.h"

namespace detalle_hacer {

constexpr bool EsPeon(int c) {
    return c == PEON_B || c == PEON_N;
}
constexpr bool EsRey(int c) {
    return c == REY_B || c == REY_N;
}
// Castling index 0 White king side, 1 White queen side, 2 Black king side, 3 Black
// queen side.
constexpr int IndiceEnroque(bool blanco, int tipo) {
    return (blanco ? 0 : 2) + (tipo == 2 ? 1 : 0);
}

// Rook start square of castling x, from the position's own start squares.
inline int TorreDeEnroque(const CPosicion& pos, int x) {
    switch (x) {
        case 0:
            return pos.torreInicialB[1];
        case 1:
            return pos.torreInicialB[0];
        case 2:
            return pos.torreInicialN[1];
        default:
            return pos.torreInicialN[0];
    }
}

// A man leaving the board or entering it: its material and count.
[[gnu::always_inline]] inline void QuitarMaterial(CPosicion& p, int c) {
    p.material[IdxMaterialDe(c)] -= CEval::valorMaterial[c];
    p.sumaValorPiezas[IdxMaterialDe(c)] -= CEval::valorPiezas[c];
    (EsPeon(c) ? p.numPeones : p.numPiezas)[IdxCuentaDe(c)]--;
}
[[gnu::always_inline]] inline void PonerMaterial(CPosicion& p, int c) {
    p.material[IdxMaterialDe(c)] += CEval::valorMaterial[c];
    p.sumaValorPiezas[IdxMaterialDe(c)] += CEval::valorPiezas[c];
    (EsPeon(c) ? p.numPeones : p.numPiezas)[IdxCuentaDe(c)]++;
}

// Whose colour set a man belongs to: the mover's or the other side's.
enum class Bando { propio, rival };
// Whether the caller knows the man is a king (followed by reyB/reyN, with no
// piece set of its own) or knows it is not.
enum class Clase { cualquiera, rey, otra };

// Putting, removing and moving one man when a move is taken back: the board
// array, the piece set and the colour set. The keys and the rotated occupancies
// come back whole from the undo record. The colour sets are worked on in locals
// and written back once by Guardar: stores through the position's bitboard
// members would make the compiler reload the others.
template <bool blanco>
struct Deshecho {
    CPosicion& p;
    Bitboard propia, rival;

    [[gnu::always_inline]] explicit Deshecho(CPosicion& pos)
        : p(pos), propia(blanco ? pos.ocupB : pos.ocupN), rival(blanco ? pos.ocupN : pos.ocupB) {}

    template <Clase clase = Clase::cualquiera>
    [[gnu::always_inline]] void Conjuntos(int c, Bitboard b, Bando bando) {
        const bool rey = clase == Clase::cualquiera ? EsRey(c) : clase == Clase::rey;
        if (!rey) p.bitboardPieza[c] ^= b;
        (bando == Bando::propio ? propia : rival) ^= b;
    }
    // Man c onto the empty square s.
    [[gnu::always_inline]] void Poner(int c, int s, Bando bando) {
        p.tablero[s] = c;
        Conjuntos(c, Mask[s], bando);
    }
    // Man c off square s, which is left empty.
    [[gnu::always_inline]] void Quitar(int c, int s, Bando bando) {
        p.tablero[s] = VACIA;
        Conjuntos(c, Mask[s], bando);
    }
    // Man c from o to the empty square d.
    template <Clase clase = Clase::cualquiera>
    [[gnu::always_inline]] void Mover(int c, int o, int d, Bando bando) {
        p.tablero[o] = VACIA;
        p.tablero[d] = c;
        Conjuntos<clase>(c, Mask[o] | Mask[d], bando);
    }
    // Man c, or nothing (VACIA), back on square s, which the taker has just left.
    [[gnu::always_inline]] void Devolver(int c, int s, Bando bando) {
        p.tablero[s] = c;
        if (c == VACIA) return;
        Conjuntos(c, Mask[s], bando);
        PonerMaterial(p, c);
    }
    [[gnu::always_inline]] void Guardar() {
        (blanco ? p.ocupB : p.ocupN) = propia;
        (blanco ? p.ocupN : p.ocupB) = rival;
    }
};

// Bits of the words that need more than moving one man and perhaps taking the man
// on the to-square: a promotion, en passant, a castling.
constexpr CMove MOV_ESPECIAL = (15u << 20) | MOV_AL_PASO | (3u << 26);

#ifdef ZELVAR_CHECKS
[[noreturn]] void AbortarHacer(const char* donde, const char* que);
void ExigirIntegridad(const CPosicion& pos, const char* donde);
#endif

}  // namespace detalle_hacer

// Each side's own copy: every colour choice below is made at compile time.
template <bool blanco>
inline void CPosicion::HacerLado(CMove m) {
    using namespace detalle_hacer;
    const int o = Origen(m), d = Destino(m);
    const int P = tablero[o];
    const int v = tablero[d];

#ifdef ZELVAR_CHECKS
    if (numHistoria < 0 || numHistoria >= TAM_HISTORIA)
        AbortarHacer("Hacer", "history index out of range");
    if (TipoEnroque(m) && TorreDeEnroque(*this, IndiceEnroque(blanco, TipoEnroque(m))) < 0)
        AbortarHacer("Hacer", "castling without a rook start square");
#endif
    historiaJugadas[numHistoria++] = {m,      alPaso,  enroques, regla50, clave,
                                      claveP, ocupR90, ocupL45,  ocupR45};
    // The fields are worked on in locals and written once: stores through the
    // bitboard members would otherwise make the compiler reload the others.
    uint64_t k = ~clave ^ claveAlPaso[alPaso];
    uint64_t kp = claveP;
    alPaso = SIN_AL_PASO;

    // The rights masks have bits 0-3 clear, so this is the new rights nibble.
    const int derechos = enroques & MaskDerechosEnroque[o] & MaskDerechosEnroque[d];
    if (derechos != (enroques & 0xF0)) {
        k ^= claveEnroque[(enroques >> 4) & 15] ^ claveEnroque[derechos >> 4];
        enroques = (enroques & 0x0F) | derechos;
    }

    const CMascarasCasilla& mo = MascarasCasilla[o];
    const CMascarasCasilla& md = MascarasCasilla[d];
    const Bitboard od = mo.normal | md.normal;
    Bitboard propia = blanco ? ocupB : ocupN;
    Bitboard rival = blanco ? ocupN : ocupB;

    if (TipoEnroque(m)) {
        // King and rook between the position's own start squares and the fixed
        // targets; a castling never resets the fifty-move counter.
        const int x = IndiceEnroque(blanco, TipoEnroque(m));
        const int torre = blanco ? TORRE_B : TORRE_N;
        const int r = TorreDeEnroque(*this, x);
        const int rt = DESTINO_TORRE_ENROQUE[x], kt = DESTINO_REY_ENROQUE[x];
        regla50++;
        enroques |= 1 << x;
        // King and rook may land on each other's start squares, or stay: clear both
        // start squares before writing either target.
        tablero[r] = VACIA;
        tablero[o] = VACIA;
        tablero[rt] = torre;
        tablero[kt] = P;
        k ^= claveZobrist[torre][r] ^ claveZobrist[torre][rt] ^ claveZobrist[P][o] ^
             claveZobrist[P][kt];
        bitboardPieza[torre] ^= Mask[r] ^ Mask[rt];
        propia ^= Mask[o] ^ Mask[r] ^ Mask[kt] ^ Mask[rt];
        ocupR90 ^= MR90[o] ^ MR90[r] ^ MR90[kt] ^ MR90[rt];
        ocupR45 ^= MR45[o] ^ MR45[r] ^ MR45[kt] ^ MR45[rt];
        ocupL45 ^= ML45[o] ^ ML45[r] ^ ML45[kt] ^ ML45[rt];
        (blanco ? reyB : reyN) = kt;
    } else {
        // Every other move leaves o empty and d occupied.
        if (v != VACIA) {
            ocupR90 ^= mo.r90;
            ocupR45 ^= mo.r45;
            ocupL45 ^= mo.l45;
            regla50 = 0;
            QuitarMaterial(*this, v);
            if (EsPeon(v)) kp ^= claveZobrist[v][d];
            k ^= claveZobrist[v][d];
            rival ^= md.normal;
            bitboardPieza[v] ^= md.normal;
        } else {
            ocupR90 ^= mo.r90 ^ md.r90;
            ocupR45 ^= mo.r45 ^ md.r45;
            ocupL45 ^= mo.l45 ^ md.l45;
            regla50 = EsPeon(P) ? 0 : regla50 + 1;
        }
        propia ^= od;
        tablero[o] = VACIA;

        if (!(m & MOV_ESPECIAL)) {
            tablero[d] = P;
            k ^= claveZobrist[P][o] ^ claveZobrist[P][d];
            if (EsPeon(P)) {
                bitboardPieza[P] ^= od;
                kp ^= claveZobrist[P][o] ^ claveZobrist[P][d];
                if (d == (blanco ? o - 16 : o + 16)) {
                    // En passant only when an enemy pawn stands beside the arrival
                    // square, so that the key matches the same position reached
                    // otherwise.
                    if (LadosCasilla[d] & bitboardPieza[blanco ? PEON_N : PEON_B]) {
                        alPaso = (o + d) / 2;
                        k ^= claveAlPaso[alPaso];
                    }
                }
            } else if (EsRey(P)) {
                (blanco ? reyB : reyN) = d;
            } else {
                bitboardPieza[P] ^= od;
            }
        } else if (EsAlPaso(m)) {
            const int s = blanco ? d + 8 : d - 8;
            const int victima = blanco ? PEON_N : PEON_B;
            tablero[d] = P;
            tablero[s] = VACIA;
            bitboardPieza[P] ^= od;
            rival ^= Mask[s];
            bitboardPieza[victima] ^= Mask[s];
            ocupR90 ^= MR90[s];
            ocupR45 ^= MR45[s];
            ocupL45 ^= ML45[s];
            k ^= claveZobrist[P][o] ^ claveZobrist[P][d] ^ claveZobrist[victima][s];
            kp ^= claveZobrist[P][o] ^ claveZobrist[P][d] ^ claveZobrist[victima][s];
            material[IdxMaterialDe(victima)] -= CEval::valorMaterial[victima];
            sumaValorPiezas[IdxMaterialDe(victima)] -= CEval::valorPiezas[victima];
            numPeones[IdxCuentaDe(victima)]--;
        } else {
            const int promo = PiezaPromocion(m);
            tablero[d] = promo;
            bitboardPieza[P] ^= Mask[o];
            bitboardPieza[promo] |= Mask[d];
            k ^= claveZobrist[P][o] ^ claveZobrist[promo][d];
            kp ^= claveZobrist[P][o];
            material[IdxMaterialDe(promo)] += CEval::valorMaterial[promo] - CEval::valorMaterial[P];
            sumaValorPiezas[IdxMaterialDe(promo)] +=
                CEval::valorPiezas[promo] - CEval::valorPiezas[P];
            numPiezas[IdxCuentaDe(P)]++;
            numPeones[IdxCuentaDe(P)]--;
        }
    }

    (blanco ? ocupB : ocupN) = propia;
    (blanco ? ocupN : ocupB) = rival;
    turno ^= 1;
    clave = k;
    claveP = kp;
#ifdef ZELVAR_CHECKS
    ExigirIntegridad(*this, "Hacer");
#endif
}

template <bool blanco>
inline void CPosicion::DeshacerLado() {
    using namespace detalle_hacer;
    // Records below the start of this game line belong to no move of it.
    if (numHistoria <= inicioHistoria) return;
    const CEntradaHistoria& r = historiaJugadas[--numHistoria];
    const CMove m = r.mov;
    alPaso = r.alPaso;
    enroques = r.enroques;
    regla50 = r.regla50;
    clave = r.clave;
    claveP = r.claveP;
    ocupR90 = r.ocupR90;
    ocupR45 = r.ocupR45;
    ocupL45 = r.ocupL45;

    turno ^= 1;
    const int o = Origen(m), d = Destino(m);
    const int c = PiezaCapturada(m);
    Deshecho<blanco> w(*this);

    if (!(m & MOV_ESPECIAL)) {
        // One man moved back, the victim (if any) returns.
        const int P = tablero[d];
        if (EsRey(P)) {
            w.template Mover<Clase::rey>(P, d, o, Bando::propio);
            (blanco ? reyB : reyN) = o;
        } else {
            w.template Mover<Clase::otra>(P, d, o, Bando::propio);
        }
        w.Devolver(c, d, Bando::rival);
    } else if (TipoEnroque(m)) {
        const int x = IndiceEnroque(blanco, TipoEnroque(m));
        const int torre = CodigoDe(TORRE_B, blanco), rey = CodigoDe(REY_B, blanco);
        const int rs = TorreDeEnroque(*this, x);
        const int rt = DESTINO_TORRE_ENROQUE[x], kt = DESTINO_REY_ENROQUE[x];
        // Both targets cleared before either start square is written back.
        w.Quitar(torre, rt, Bando::propio);
        w.Quitar(rey, kt, Bando::propio);
        w.Poner(torre, rs, Bando::propio);
        w.Poner(rey, o, Bando::propio);
        (blanco ? reyB : reyN) = o;
    } else if (EsAlPaso(m)) {
        const int victima = CodigoDe(PEON_B, !blanco);
        w.template Mover<Clase::otra>(tablero[d], d, o, Bando::propio);
        w.Poner(victima, blanco ? d + 8 : d - 8, Bando::rival);
        PonerMaterial(*this, victima);
    } else {
        // A promotion: the new man leaves, the pawn goes back to the from-square.
        const int promo = PiezaPromocion(m);
        const int peon = CodigoDe(PEON_B, blanco);
        w.Quitar(promo, d, Bando::propio);
        w.Poner(peon, o, Bando::propio);
        QuitarMaterial(*this, promo);
        PonerMaterial(*this, peon);
        w.Devolver(c, d, Bando::rival);
    }
    w.Guardar();
#ifdef ZELVAR_CHECKS
    ExigirIntegridad(*this, "Deshacer");
#endif
}

inline void CPosicion::HacerMov(CMove m) {
    if (EsBlanca(tablero[Origen(m)]))
        HacerLado<true>(m);
    else
        HacerLado<false>(m);
}

// The side that made the last move is the one not to move now.
inline void CPosicion::DeshacerMov() {
    if (turno != ColorTurno(true))
        DeshacerLado<true>();
    else
        DeshacerLado<false>();
}
