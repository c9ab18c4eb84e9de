"""Helpers for the UCI protocol tests: the handshake, the board the engine
draws after "position", and stockfish as the oracle of legal moves and of the
position a move list reaches. Python 3 standard library only."""

import os
import random
import re
import shutil
import unittest

from enginedriver import Engine


def uci(engine):
    """Switches a fresh engine to UCI and waits for the end of the handshake."""
    engine.send("uci")
    engine.expect(r"^uciok$")
    return engine


def options(engine):
    """The option lines of a new "uci" answer: {name: the rest of the line}."""
    engine.send("uci")
    result = {}
    while True:
        line = engine.next_line()
        if line == "uciok":
            return result
        m = re.match(r"^option name (.+?) type (.*)$", line)
        if m:
            result[m.group(1)] = m.group(2)


BOARD_ROW = re.compile(r"^ ([1-8]) \|(.*)\| [1-8]( +#)?$")


def drawn_board(lines):
    """The last board drawn among `lines`: (FEN placement, side to move)."""
    rows, side = [], None
    for line in lines:
        m = BOARD_ROW.match(line)
        if not m:
            continue
        rank = int(m.group(1))
        if rank == 8:
            rows, side = [], None
        cells = m.group(2).split("|")
        row = ""
        for cell in cells:
            if cell[0] == "=":
                row += cell[1].lower()
            elif cell[1] in " .":
                row += "1"
            else:
                row += cell[1]
        rows.append(re.sub(r"1+", lambda r: str(len(r.group(0))), row))
        if m.group(3):
            side = "b" if rank == 7 else "w"
    if len(rows) != 8:
        raise AssertionError("no whole board among the lines")
    return "/".join(rows), side


def find_program(name):
    found = shutil.which(name)
    if found:
        return found
    path = os.path.join("/usr/games", name)
    return path if os.access(path, os.X_OK) else None


class Stockfish:
    """Stockfish spoken to over UCI, for facts about positions only."""

    def __init__(self, chess960=False):
        path = find_program("stockfish")
        if path is None:
            raise unittest.SkipTest("stockfish is not installed")
        self.engine = Engine(path)
        uci(self.engine)
        self.engine.send("setoption name UCI_Chess960 value %s" % ("true" if chess960 else "false"))

    def close(self):
        self.engine.send("quit")
        self.engine.wait()
        self.engine.close()

    def _position(self, start, moves):
        base = "position startpos" if start == "startpos" else "position fen " + start
        self.engine.send(base + (" moves " + " ".join(moves) if moves else ""))

    def legal(self, start, moves=()):
        """The legal moves after `moves` from `start` ("startpos" or a FEN)."""
        self._position(start, moves)
        self.engine.send("go perft 1")
        result = set()
        while True:
            line = self.engine.next_line()
            if line.startswith("Nodes searched"):
                return result
            m = re.match(r"^(\S+): 1$", line)
            if m:
                result.add(m.group(1))

    def fen(self, start, moves=()):
        self._position(start, moves)
        self.engine.send("d")
        return self.engine.expect(r"^Fen: (.*)$").group(1)

    def line_is_legal(self, start, moves):
        for i, move in enumerate(moves):
            if move not in self.legal(start, moves[:i]):
                return False
        return True


def squares(placement):
    """{square name: piece letter} of a FEN placement."""
    board = {}
    for r, row in enumerate(placement.split("/")):
        f = 0
        for ch in row:
            if ch.isdigit():
                f += int(ch)
            else:
                board["abcdefgh"[f] + str(8 - r)] = ch
                f += 1
    return board


def is_castling(placement, move, chess960):
    board = squares(placement)
    piece = board.get(move[:2], "")
    if piece not in "Kk" or not piece:
        return False
    if chess960:
        return board.get(move[2:4]) == ("R" if piece == "K" else "r")
    return abs(ord(move[0]) - ord(move[2])) == 2


def random_line(sf, start, plies, seed, chess960=False, castle_bias=0.0):
    """A seeded random game from `start` of up to `plies` plies (it stops at
    mate or stalemate); a castling move is taken with probability castle_bias
    when one is legal."""
    rng = random.Random(seed)
    moves = []
    for _ in range(plies):
        legal = sorted(sf.legal(start, moves))
        if not legal:
            break
        placement = sf.fen(start, moves).split()[0]
        castles = [m for m in legal if is_castling(placement, m, chess960)]
        if castles and rng.random() < castle_bias:
            moves.append(rng.choice(castles))
        else:
            moves.append(rng.choice(legal))
    return moves


def chess960_start(n, shredder):
    """Chess960 start position number n (518 is the standard array), with
    Shredder-FEN (file letters) or X-FEN (KQkq) castling rights."""
    row = ["."] * 8

    def free(k):
        for f in range(8):
            if row[f] == ".":
                if k == 0:
                    return f
                k -= 1

    row[2 * (n % 4) + 1] = "B"
    n //= 4
    row[2 * (n % 4)] = "B"
    n //= 4
    row[free(n % 6)] = "Q"
    n //= 6
    knights = [(0, 1), (0, 2), (0, 3), (0, 4), (1, 2), (1, 3), (1, 4), (2, 3), (2, 4), (3, 4)][n]
    a, b = free(knights[0]), free(knights[1])
    row[a] = row[b] = "N"
    rooks = []
    for piece in "RKR":
        f = free(0)
        row[f] = piece
        if piece == "R":
            rooks.append(f)
    white = "".join(row)
    if shredder:
        files = "abcdefgh"
        rights = files[rooks[1]].upper() + files[rooks[0]].upper() + files[rooks[1]] + files[rooks[0]]
    else:
        rights = "KQkq"
    return "%s/pppppppp/8/8/8/8/PPPPPPPP/%s w %s - 0 1" % (white.lower(), white, rights)
