// The colour conventions of the position, named once. Piece codes are odd for
// White and even for Black, a kind's Black code one above its White code; the
// position's per-colour arrays and the side arguments of its calls are indexed
// in the ways below, fixed by its layout. Call these instead of spelling an index
// or an offset by hand.
#pragma once

// Whether a man's code (not VACIA) is White's.
constexpr bool EsBlanca(int codigo) {
    return (codigo & 1) != 0;
}
// Offset from a White code to the code of the same kind for the side.
constexpr int DesplazamientoCodigo(bool blancas) {
    return blancas ? 0 : 1;
}
// The side's code of the kind given by its White code (CodigoDe(TORRE_B, false) is TORRE_N).
constexpr int CodigoDe(int codigoBlanco, bool blancas) {
    return codigoBlanco + DesplazamientoCodigo(blancas);
}

// `material` and `sumaValorPiezas`: by code & 1, [1] White, [0] Black.
constexpr int IdxMaterial(bool blancas) {
    return blancas ? 1 : 0;
}
constexpr int IdxMaterialDe(int codigo) {
    return codigo & 1;
}
// `numPeones`, `numPiezas` and `reyInicial`: [0] White, [1] Black.
constexpr int IdxCuenta(bool blancas) {
    return blancas ? 0 : 1;
}
constexpr int IdxCuentaDe(int codigo) {
    return IdxCuenta(EsBlanca(codigo));
}
// `turno` and the attacking side of EsAtacado: 1 White, 0 Black.
constexpr int ColorTurno(bool blancas) {
    return blancas ? 1 : 0;
}
// The capturing side of SEE: 0 White, 1 Black (the opposite of `turno`).
constexpr int ColorSEE(bool blancas) {
    return blancas ? 0 : 1;
}
