"""Opening book files for the protocol tests, keyed as the engine keys them:
its own key generator and draw order, squares a8 = 0 ... h1 = 63, the key
complemented with Black to move. Python 3 standard library only."""

import struct

from ucitools import squares

MASK = (1 << 64) - 1
PIECES = "PpNnKkRrQqBb"  # codes 1 ... 12
RIGHTS = {"K": 1, "Q": 2, "k": 4, "q": 8}


def _rotl(x, n):
    return ((x << n) | (x >> (64 - n))) & MASK


def _rotr(x, n):
    return ((x >> n) | (x << (64 - n))) & MASK


def _draws(seed, count):
    """The first `count` numbers of the engine's lagged generator over 27 words."""
    words = []
    for _ in range(27):
        words.append(seed)
        seed = (_rotl(seed, 5) + 97) & MASK
    i1, i2, i3 = 0, 10, 21
    out = []
    for _ in range(count):
        r = (_rotl(words[i1], 5) + _rotl(words[i2], 3) + _rotr(words[i3], 11)) & MASK
        words[i1] = r
        i1, i2, i3 = (i1 - 1) % 27, (i2 - 1) % 27, (i3 - 1) % 27
        out.append(r)
    return out


_KEYS = _draws(9, 12 * 64 + 64 + 16)
_PIECE = [_KEYS[64 * c:64 * (c + 1)] for c in range(12)]
_CASTLING = _KEYS[12 * 64 + 64:]


def key(fen):
    """The key of a FEN position without an en-passant square."""
    placement, side, rights = fen.split()[:3]
    k = 0
    for name, c in squares(placement).items():
        k ^= _PIECE[PIECES.index(c)][(8 - int(name[1])) * 8 + "abcdefgh".index(name[0])]
    k ^= _CASTLING[sum(RIGHTS.get(c, 0) for c in rights)]
    return ~k & MASK if side == "b" else k


def write(path, records):
    """A book of (FEN after the book move, White wins, Black wins, draws,
    annotation) records, sorted by key as the engine bisects it."""
    rows = sorted((key(fen),) + tuple(counts) for fen, *counts in records)
    with open(path, "wb") as f:
        for row in rows:
            f.write(struct.pack("<QIIII", *row))
