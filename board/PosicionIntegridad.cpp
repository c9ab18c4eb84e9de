// The consistency check: everything derived from the board array is rebuilt from
// scratch and compared with what making and unmaking moves kept incrementally.
#include <cstdio>
#include <string>

#include "board/EvaluacionMaterial.h"
#include "board/Posicion.h"

namespace {

// Writes the first difference found and reports it.
bool Diferencia(std::string* salida, const char* campo, unsigned long long guardado,
                unsigned long long calculado) {
    // A null pointer means the caller wants the verdict alone. The result is false in either case,
    // so a check can end with a single return of this call.
    if (salida != nullptr) {
        // The longest field name has 18 characters, which with two 16-digit values makes 71, so
        // nothing is cut off.
        char texto[160];
        std::snprintf(texto, sizeof texto, "%s: kept 0x%llX, rebuilt 0x%llX", campo, guardado,
                      calculado);
        *salida = texto;
    }
    return false;
}

}  // namespace

// Takes the board array as the truth and stops at the first field that disagrees with it. The keys
// are left out: ExigirIntegridad runs this after every move made or taken back, and the keys have
// their own comparison in ComprobarIntegridad.
bool CPosicion::ComprobarIntegridadTablero(std::string* diferencia) const {
    Bitboard piezas[14] = {};
    Bitboard blancas = 0, negras = 0;
    int mat[2] = {}, suma[2] = {}, peones[2] = {}, otras[2] = {};
    int reyesB = 0, reyesN = 0, casillaReyB = -1, casillaReyN = -1;
    for (int s = 0; s < 64; s++) {
        const int c = tablero[s];
        // Must come before any use of c, which indexes the arrays below. Here the second value
        // reported is the square: code 13 on square 10 gives "kept 0xD, rebuilt 0xA".
        if (c < 0 || c > 12)
            return Diferencia(diferencia, "board code", static_cast<unsigned>(c), s);
        if (c == VACIA) continue;
        piezas[c] |= Mask[s];
        (EsBlanca(c) ? blancas : negras) |= Mask[s];
        const int idx = IdxCuentaDe(c);
        // Kings fall into the second group, so a side with a bare king has a numPiezas of 1.
        if (c == PEON_B || c == PEON_N)
            peones[idx]++;
        else
            otras[idx]++;
        // Kings add nothing to either material sum; only their number and square are noted.
        if (c == REY_B) {
            reyesB++;
            casillaReyB = s;
        } else if (c == REY_N) {
            reyesN++;
            casillaReyN = s;
        } else {
            mat[IdxMaterialDe(c)] += CEval::valorMaterial[c];
            suma[IdxMaterialDe(c)] += CEval::valorPiezas[c];
        }
    }
    static const char* const nombres[14] = {"",
                                            "bitboard 1",
                                            "bitboard 2",
                                            "bitboard 3",
                                            "bitboard 4",
                                            "",
                                            "",
                                            "bitboard 7",
                                            "bitboard 8",
                                            "bitboard 9",
                                            "bitboard 10",
                                            "bitboard 11",
                                            "bitboard 12",
                                            ""};
    // The codes passed over, 0, 5 and 6, are the empty square and the two kings, which have no
    // piece set.
    for (int c : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12})
        if (bitboardPieza[c] != piezas[c])
            return Diferencia(diferencia, nombres[c], bitboardPieza[c], piezas[c]);
    if (ocupB != blancas) return Diferencia(diferencia, "ocupB", ocupB, blancas);
    if (ocupN != negras) return Diferencia(diferencia, "ocupN", ocupN, negras);
    // Built from the recounted sets, so the rotated words are tested against the board and not
    // against other kept fields.
    const Bitboard todas = blancas | negras;
    if (ocupR90 != RotarR90(todas))
        return Diferencia(diferencia, "ocupR90", ocupR90, RotarR90(todas));
    if (ocupR45 != RotarR45(todas))
        return Diferencia(diferencia, "ocupR45", ocupR45, RotarR45(todas));
    if (ocupL45 != RotarL45(todas))
        return Diferencia(diferencia, "ocupL45", ocupL45, RotarL45(todas));
    for (int i = 0; i < 2; i++) {
        static const char* const campos[4][2] = {{"material[0]", "material[1]"},
                                                 {"sumaValorPiezas[0]", "sumaValorPiezas[1]"},
                                                 {"numPeones[0]", "numPeones[1]"},
                                                 {"numPiezas[0]", "numPiezas[1]"}};
        if (material[i] != mat[i]) return Diferencia(diferencia, campos[0][i], material[i], mat[i]);
        if (sumaValorPiezas[i] != suma[i])
            return Diferencia(diferencia, campos[1][i], sumaValorPiezas[i], suma[i]);
        if (numPeones[i] != peones[i])
            return Diferencia(diferencia, campos[2][i], numPeones[i], peones[i]);
        if (numPiezas[i] != otras[i])
            return Diferencia(diferencia, campos[3][i], numPiezas[i], otras[i]);
    }
    // The counts come before the squares: with no king the square would still be -1, and with two
    // it would be just the last one scanned.
    if (reyesB != 1) return Diferencia(diferencia, "White kings", reyesB, 1);
    if (reyesN != 1) return Diferencia(diferencia, "Black kings", reyesN, 1);
    if (reyB != casillaReyB) return Diferencia(diferencia, "reyB", reyB, casillaReyB);
    if (reyN != casillaReyN) return Diferencia(diferencia, "reyN", reyN, casillaReyN);
    if (turno != 0 && turno != 1) return Diferencia(diferencia, "turno", turno, 1);
    // SIN_AL_PASO is itself a valid value, the top of the range. Only the range is tested, not
    // whether a pawn could really capture there.
    if (alPaso < 0 || alPaso > SIN_AL_PASO)
        return Diferencia(diferencia, "alPaso", alPaso, SIN_AL_PASO);
    return true;
}

// The board comes first, so a wrong man is reported as such and not as a key mismatch. HacerHash
// advances clave without moving anything, so this check does not hold until that key is put back.
bool CPosicion::ComprobarIntegridad(std::string* diferencia) const {
    if (!ComprobarIntegridadTablero(diferencia)) return false;
    const uint64_t calculada = ComputarHash();
    if (clave != calculada) return Diferencia(diferencia, "clave", clave, calculada);
    const uint64_t calculadaP = ComputarPHash();
    if (claveP != calculadaP) return Diferencia(diferencia, "claveP", claveP, calculadaP);
    return true;
}
