// Making and taking back moves. Everything derived from the board is updated from
// the move's own squares; what cannot be reversed cheaply (en-passant square,
// castling word, fifty-move counter, keys, rotated occupancies) is saved in the
// undo record and restored from it.
//
// Castling moves king and rook between the position's own start squares and the
// fixed targets in every variant, so the squares a castling was made with are the
// ones it is taken back with, whatever the variant setting says in between.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/Posicion.h"
#include "search/Evaluacion.h"

namespace {

constexpr bool EsPeon(int c) {
    return c == PEON_B || c == PEON_N;
}
constexpr bool EsRey(int c) {
    return c == REY_B || c == REY_N;
}
// Index of numPeones and numPiezas: [0] White, [1] Black.
constexpr int IdxCuenta(int c) {
    return (c & 1) ? 0 : 1;
}

// Castling index 0 White king side, 1 White queen side, 2 Black king side, 3 Black
// queen side.
constexpr int IndiceEnroque(bool blanco, int tipo) {
    return (blanco ? 0 : 2) + (tipo == 2 ? 1 : 0);
}

#ifdef ZELVAR_CHECKS
[[noreturn]] void Abortar(const char* donde, const char* que) {
    std::fprintf(stderr, "%s: %s\n", donde, que);
    std::abort();
}

void ExigirIntegridad(const CPosicion& pos, const char* donde) {
    std::string diferencia;
    if (!pos.ComprobarIntegridadTablero(&diferencia))
        Abortar(donde, ("position inconsistent: " + diferencia).c_str());
}
#endif

}  // namespace

// Rook start square of castling x, from the position's own start squares.
static int TorreDeEnroque(const CPosicion& pos, int x) {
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

void CPosicion::Hacer(const CMove* lista, int i) {
    const CMove m = lista[i];
    const int o = Origen(m), d = Destino(m);
    const int promo = PiezaPromocion(m);
    const int tipoEnroque = TipoEnroque(m);
    const int P = tablero[o];
    const int v = tablero[d];
    const bool blanco = (P & 1) != 0;
    Bitboard& propia = blanco ? ocupB : ocupN;
    Bitboard& rival = blanco ? ocupN : ocupB;

#ifdef ZELVAR_CHECKS
    if (numHistoria < 0 || numHistoria >= TAM_HISTORIA)
        Abortar("Hacer", "history index out of range");
    if (tipoEnroque && TorreDeEnroque(*this, IndiceEnroque(blanco, tipoEnroque)) < 0)
        Abortar("Hacer", "castling without a rook start square");
#endif
    historiaJugadas[numHistoria++] = {m,      alPaso,  enroques, regla50, clave,
                                      claveP, ocupR90, ocupL45,  ocupR45};
    uint64_t k = ~clave;

    if (!tipoEnroque) {
        ocupR90 = (ocupR90 & IMR90[o]) | MR90[d];
        ocupR45 = (ocupR45 & IMR45[o]) | MR45[d];
        ocupL45 = (ocupL45 & IML45[o]) | ML45[d];
    }

    if (EsPeon(P) || (!tipoEnroque && v != VACIA))
        regla50 = 0;
    else
        regla50++;

    const int derechosAntes = (enroques >> 4) & 15;
    enroques =
        (enroques & 0x0F) | (enroques & MaskDerechosEnroque[o] & MaskDerechosEnroque[d] & 0xF0);
    const int derechosDespues = (enroques >> 4) & 15;
    if (derechosAntes != derechosDespues)
        k ^= claveEnroque[derechosAntes] ^ claveEnroque[derechosDespues];

    k ^= claveAlPaso[alPaso];
    alPaso = SIN_AL_PASO;

    // The victim on the to-square: counts and keys here, its bitboards below.
    if (!tipoEnroque && !EsAlPaso(m) && v != VACIA) {
        material[v & 1] -= CEval::valorMaterial[v];
        sumaValorPiezas[v & 1] -= CEval::valorPiezas[v];
        if (EsPeon(v)) {
            numPeones[IdxCuenta(v)]--;
            claveP ^= claveZobrist[v][d];
        } else {
            numPiezas[IdxCuenta(v)]--;
        }
        k ^= claveZobrist[v][d];
        rival &= InvMask[d];
        bitboardPieza[v] &= InvMask[d];
    }

    if (EsPeon(P)) {
        propia ^= Mask[o] | Mask[d];
        bitboardPieza[P] ^= Mask[o];
        tablero[o] = VACIA;
        if (promo) {
            tablero[d] = promo;
            bitboardPieza[promo] |= Mask[d];
            k ^= claveZobrist[P][o] ^ claveZobrist[promo][d];
            claveP ^= claveZobrist[P][o];
            material[promo & 1] += CEval::valorMaterial[promo] - CEval::valorMaterial[P];
            sumaValorPiezas[promo & 1] += CEval::valorPiezas[promo] - CEval::valorPiezas[P];
            numPiezas[IdxCuenta(P)]++;
            numPeones[IdxCuenta(P)]--;
        } else {
            bitboardPieza[P] ^= Mask[d];
            tablero[d] = P;
            const uint64_t claves = claveZobrist[P][o] ^ claveZobrist[P][d];
            k ^= claves;
            claveP ^= claves;
            if (EsAlPaso(m)) {
                const int s = blanco ? d + 8 : d - 8;
                const int victima = blanco ? PEON_N : PEON_B;
                rival &= InvMask[s];
                bitboardPieza[victima] &= InvMask[s];
                ocupR90 &= IMR90[s];
                ocupR45 &= IMR45[s];
                ocupL45 &= IML45[s];
                k ^= claveZobrist[victima][s];
                claveP ^= claveZobrist[victima][s];
                material[victima & 1] -= CEval::valorMaterial[victima];
                sumaValorPiezas[victima & 1] -= CEval::valorPiezas[victima];
                numPeones[IdxCuenta(victima)]--;
                tablero[s] = VACIA;
            } else if (d == o - 16 || d == o + 16) {
                // En passant only when an enemy pawn stands beside the arrival square,
                // so that the key matches the same position reached otherwise.
                const Bitboard vecinos =
                    ((d & 7) > 0 ? Mask[d - 1] : 0) | ((d & 7) < 7 ? Mask[d + 1] : 0);
                if (vecinos & bitboardPieza[blanco ? PEON_N : PEON_B]) {
                    alPaso = (o + d) / 2;
                    k ^= claveAlPaso[alPaso];
                }
            }
        }
    } else if (EsRey(P)) {
        if (!tipoEnroque) {
            propia ^= Mask[o] | Mask[d];
            tablero[o] = VACIA;
            tablero[d] = P;
            k ^= claveZobrist[P][o] ^ claveZobrist[P][d];
            (blanco ? reyB : reyN) = d;
        } else {
            const int x = IndiceEnroque(blanco, tipoEnroque);
            const int torre = blanco ? TORRE_B : TORRE_N;
            const int r = TorreDeEnroque(*this, x);
            const int rt = DESTINO_TORRE_ENROQUE[x], kt = DESTINO_REY_ENROQUE[x];
            enroques |= 1 << x;
            // King and rook may land on each other's start squares, or stay: clear
            // both start squares before writing either target.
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
        }
    } else {
        propia ^= Mask[o] | Mask[d];
        bitboardPieza[P] ^= Mask[o] | Mask[d];
        tablero[o] = VACIA;
        tablero[d] = P;
        k ^= claveZobrist[P][o] ^ claveZobrist[P][d];
    }

    turno ^= 1;
    clave = k;
#ifdef ZELVAR_CHECKS
    ExigirIntegridad(*this, "Hacer");
#endif
}

void CPosicion::Deshacer() {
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
    const bool blanco = turno == 1;
    const int o = Origen(m), d = Destino(m);
    const int c = PiezaCapturada(m), promo = PiezaPromocion(m);
    const int tipoEnroque = TipoEnroque(m);
    Bitboard& propia = blanco ? ocupB : ocupN;
    Bitboard& rival = blanco ? ocupN : ocupB;

    if (tipoEnroque) {
        const int x = IndiceEnroque(blanco, tipoEnroque);
        const int torre = blanco ? TORRE_B : TORRE_N, rey = blanco ? REY_B : REY_N;
        const int rs = TorreDeEnroque(*this, x);
        const int rt = DESTINO_TORRE_ENROQUE[x], kt = DESTINO_REY_ENROQUE[x];
        // Both targets cleared before either start square is written back.
        tablero[rt] = VACIA;
        tablero[kt] = VACIA;
        tablero[rs] = torre;
        tablero[o] = rey;
        bitboardPieza[torre] ^= Mask[rt] ^ Mask[rs];
        propia ^= Mask[o] ^ Mask[rs] ^ Mask[kt] ^ Mask[rt];
        (blanco ? reyB : reyN) = o;
    } else if (EsAlPaso(m)) {
        const int s = blanco ? d + 8 : d - 8;
        const int victima = blanco ? PEON_N : PEON_B;
        rival |= Mask[s];
        bitboardPieza[victima] |= Mask[s];
        material[victima & 1] += CEval::valorMaterial[victima];
        sumaValorPiezas[victima & 1] += CEval::valorPiezas[victima];
        numPeones[IdxCuenta(victima)]++;
        const int P = tablero[d];
        propia ^= Mask[o] | Mask[d];
        bitboardPieza[P] ^= Mask[o] | Mask[d];
        tablero[d] = VACIA;
        tablero[s] = victima;
        tablero[o] = P;
    } else {
        // Neither castling nor en passant: the man on the to-square goes back (as a
        // pawn after a promotion) and the victim returns.
        const int P = tablero[d];
        propia ^= Mask[o] | Mask[d];
        if (c != VACIA) {
            material[c & 1] += CEval::valorMaterial[c];
            sumaValorPiezas[c & 1] += CEval::valorPiezas[c];
            if (EsPeon(c))
                numPeones[IdxCuenta(c)]++;
            else
                numPiezas[IdxCuenta(c)]++;
            rival |= Mask[d];
            bitboardPieza[c] |= Mask[d];
        }

        if (promo) {
            const int peon = blanco ? PEON_B : PEON_N;
            material[peon & 1] += CEval::valorMaterial[peon] - CEval::valorMaterial[promo];
            sumaValorPiezas[peon & 1] += CEval::valorPiezas[peon] - CEval::valorPiezas[promo];
            numPiezas[IdxCuenta(peon)]--;
            numPeones[IdxCuenta(peon)]++;
            bitboardPieza[peon] |= Mask[o];
            bitboardPieza[promo] &= InvMask[d];
            tablero[d] = c;
            tablero[o] = peon;
        } else {
            if (EsRey(P))
                (blanco ? reyB : reyN) = o;
            else
                bitboardPieza[P] ^= Mask[o] | Mask[d];
            tablero[d] = c;
            tablero[o] = P;
        }
    }
#ifdef ZELVAR_CHECKS
    ExigirIntegridad(*this, "Deshacer");
#endif
}

void CPosicion::HacerHash(const CMove* lista, int i) {
    const CMove m = lista[i];
    const int o = Origen(m), d = Destino(m);
    const int promo = PiezaPromocion(m);
    const int tipoEnroque = TipoEnroque(m);
    const int P = tablero[o];
    const int v = tablero[d];
    const bool blanco = (P & 1) != 0;

    historiaJugadas[numHistoria].clave = clave;
    uint64_t k = ~clave;
    const int derechosAntes = (enroques >> 4) & 15;
    const int derechosDespues =
        (enroques & MaskDerechosEnroque[o] & MaskDerechosEnroque[d]) >> 4 & 15;
    if (derechosAntes != derechosDespues)
        k ^= claveEnroque[derechosAntes] ^ claveEnroque[derechosDespues];
    k ^= claveAlPaso[alPaso];
    if (!tipoEnroque && !EsAlPaso(m) && v != VACIA) k ^= claveZobrist[v][d];

    if (tipoEnroque) {
        const int x = IndiceEnroque(blanco, tipoEnroque);
        const int torre = blanco ? TORRE_B : TORRE_N;
        const int r = TorreDeEnroque(*this, x);
        const int rt = DESTINO_TORRE_ENROQUE[x], kt = DESTINO_REY_ENROQUE[x];
        k ^= claveZobrist[torre][r] ^ claveZobrist[torre][rt] ^ claveZobrist[P][o] ^
             claveZobrist[P][kt];
    } else if (promo) {
        k ^= claveZobrist[P][o] ^ claveZobrist[promo][d];
    } else {
        k ^= claveZobrist[P][o] ^ claveZobrist[P][d];
        if (EsAlPaso(m)) {
            const int s = blanco ? d + 8 : d - 8;
            k ^= claveZobrist[blanco ? PEON_N : PEON_B][s];
        } else if (EsPeon(P) && (d == o - 16 || d == o + 16)) {
            const Bitboard vecinos =
                ((d & 7) > 0 ? Mask[d - 1] : 0) | ((d & 7) < 7 ? Mask[d + 1] : 0);
            if (vecinos & bitboardPieza[blanco ? PEON_N : PEON_B]) k ^= claveAlPaso[(o + d) / 2];
        }
    }
    clave = k;
}
