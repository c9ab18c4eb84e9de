"""The Gaviota tables read directly through libgaviotatb (ctypes), as an oracle
for the engine's endgame play: the mate distance of every move of a KRK
position; and a folder of the tables as a broken download leaves them. Python 3
standard library only."""

import ctypes
import ctypes.util
import os
import random

FOLDERS = ["/usr/share/gaviotatb/gtb%d" % n for n in (4, 3, 2, 1)]
NO_SQUARE, KING, ROOK = 64, 6, 4
BLACK_TO_MOVE, WHITE_MATES = 1, 1


def folder_with(name):
    """The first Debian folder holding the table `name` (e.g. "krk"), with its
    compression scheme, or (None, None)."""
    for folder in FOLDERS:
        scheme = int(folder[-1])
        if os.path.exists(os.path.join(folder, "%s.gtb.cp%d" % (name, scheme))):
            return folder, scheme
    return None, None


# One position of each table damaged_folder() writes, White to move; a search
# of depth 3 from it reaches no other table.
POSITIONS = {
    "kqk": "8/8/8/4k3/8/8/8/3QK3 w - - 0 1",
    "kpk": "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1",
    "knk": "8/8/8/4k3/8/8/8/3NK3 w - - 0 1",
    "krk": "8/8/8/4k3/8/8/8/4KR2 w - - 0 1",
}


def damaged_folder(path):
    """Makes the folder `path` with Debian's tables of one scheme damaged as a
    broken download leaves them: an empty KQK, a KPK of 5000 random bytes and a
    KNK cut off halfway, beside a whole KRK. Returns the damaged tables' names in
    the order the engine names them, or None without the tables."""
    folder, scheme = folder_with("krk")
    if folder is None or any(folder_with(t)[0] != folder for t in POSITIONS):
        return None
    os.makedirs(path)

    def original(table):
        with open(os.path.join(folder, "%s.gtb.cp%d" % (table, scheme)), "rb") as f:
            return f.read()

    contents = {"kqk": b"", "kpk": bytes(random.Random(27).getrandbits(8) for _ in range(5000)),
                "knk": original("knk")[:len(original("knk")) // 2], "krk": original("krk")}
    for table, data in contents.items():
        with open(os.path.join(path, "%s.gtb.cp%d" % (table, scheme)), "wb") as f:
            f.write(data)
    return ["%s.gtb.cp%d" % (t, scheme) for t in ("knk", "kpk", "kqk")]


class Tables:
    """The library started on one folder; None from open() when it or the
    folder is missing."""

    @classmethod
    def open(cls, table="krk"):
        folder, scheme = folder_with(table)
        path = ctypes.util.find_library("gaviotatb")
        if folder is None or path is None:
            return None
        return cls(ctypes.CDLL(path), folder, scheme)

    def __init__(self, lib, folder, scheme):
        self.lib, self.folder = lib, folder
        lib.tbpaths_init.restype = ctypes.c_void_p
        lib.tbpaths_add.restype = ctypes.c_void_p
        lib.tbpaths_add.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
        lib.tb_init.restype = ctypes.c_char_p
        lib.tb_init.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_void_p]
        self._paths = lib.tbpaths_add(lib.tbpaths_init(), folder.encode())
        lib.tb_init(0, scheme, self._paths)
        lib.tbcache_init(ctypes.c_size_t(1 << 20), 10)

    def probe(self, stm, white, black):
        """(info, plies) of the position; white and black are lists of
        (library square, piece); None when the library has no answer."""
        def squares(men):
            return (ctypes.c_uint * 17)(*([s for s, _ in men] + [NO_SQUARE]))

        def pieces(men):
            return (ctypes.c_ubyte * 17)(*([p for _, p in men] + [0]))

        info, plies = ctypes.c_uint(), ctypes.c_uint()
        ok = self.lib.tb_probe_hard(stm, NO_SQUARE, 0, squares(white), squares(black),
                                    pieces(white), pieces(black), ctypes.byref(info),
                                    ctypes.byref(plies))
        return (info.value, plies.value) if ok else None

    def krk_mates(self, fen):
        """{SAN without sign: plies to mate after it} for the rook side's moves
        that keep the win, the rook side to move in `fen`."""
        board, side = fen.split()[:2]
        men = {}
        for row, text in enumerate(board.split("/")):
            col = 0
            for c in text:
                if c.isdigit():
                    col += int(c)
                else:
                    men[c] = row * 8 + col
                    col += 1
        if side == "b":  # the same question with the colours exchanged
            men = {c.swapcase(): (7 - s // 8) * 8 + s % 8 for c, s in men.items()}
        wk, rook, bk = men["K"], men["R"], men["k"]
        mates = {}
        for piece, target, new_wk, new_rook in krk_moves(wk, rook, bk):
            res = self.probe(BLACK_TO_MOVE, [(library(new_wk), KING), (library(new_rook), ROOK)],
                             [(library(bk), KING)])
            if res and res[0] == WHITE_MATES:
                square = target if side == "w" else (7 - target // 8) * 8 + target % 8
                mates[piece + square_name(square)] = res[1]
        return mates


def library(square):
    """Our square (0 = a8) as the library's (0 = a1)."""
    return (7 - square // 8) * 8 + square % 8


def square_name(square):
    return "abcdefgh"[square % 8] + str(8 - square // 8)


def near(a, b):
    return max(abs(a % 8 - b % 8), abs(a // 8 - b // 8)) <= 1


def krk_moves(wk, rook, bk):
    """(piece letter, target, king, rook) of every legal move of the rook side."""
    for dr in (-1, 0, 1):
        for dc in (-1, 0, 1):
            r, c = wk // 8 + dr, wk % 8 + dc
            if (dr or dc) and 0 <= r < 8 and 0 <= c < 8:
                t = r * 8 + c
                if t != rook and not near(t, bk):
                    yield "K", t, t, rook
    for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        r, c = rook // 8 + dr, rook % 8 + dc
        while 0 <= r < 8 and 0 <= c < 8 and r * 8 + c not in (wk, bk):
            yield "R", r * 8 + c, wk, r * 8 + c
            r, c = r + dr, c + dc
