"""Seeded random input for the binary: real commands of console mode, UCI and
WinBoard mixed with damaged arguments (garbled FENs, moves legal and illegal in
coordinates and SAN, huge and negative numbers, empty words, tabs, CR, long
lines, unknown words, bytes that are no text), sent in bursts while searches
run. After each burst the engine must answer "isready" or "ping" within a few
seconds, and after a fresh position search a legal move; "quit" ends it with
status 0 and nothing on standard error (where a sanitizer reports).

test_fuzz.py runs one fixed seed per protocol. Many seeds by hand:

    python3 tests/protocol/fuzz.py build/zelvar uci 1-200
    python3 tests/protocol/fuzz.py build/zelvar all 1-50 [bursts]

A failure prints the seed and the lines sent, which replay it.
"""

import os
import random
import sys
import time

from enginedriver import Engine, EngineError
from ucitools import find_program, uci

# How long a live engine may take to answer once a burst is over: the end of a
# search under way included, in the sanitizer build too.
ANSWER_TIMEOUT = 10.0

START = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
# Positions with every kind of move: castling both ways, en passant, promotions
# (under-promotions and captures), checks, Chess960 rights, bare material,
# mate and stalemate.
FENS = [
    START,
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "8/P6k/8/8/8/8/6pK/8 w - - 0 1",
    "8/8/8/8/8/8/8/K6k w - - 0 1",
    "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",
    "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
    "bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9",
    "4k3/8/8/8/8/8/8/R3K2R w KQ - 99 300",
    "8/8/4k3/8/8/4K3/4P3/8 w - - 0 1",
]
# Positions for the check after a burst: a move exists and is quickly found.
SANITY_FENS = [FENS[0], FENS[1], FENS[2], FENS[3], FENS[5], FENS[6], FENS[12]]
# A legal line of any length without stockfish: the knights go out and back.
SHUFFLE = ["g1f3", "g8f6", "f3g1", "f6g8"]

UCI_OPTIONS = [
    ("Hash", ["1", "2", "4", "0", "-1", "1025", "99999999999", "abc", ""]),
    ("Clear Hash", [""]),
    ("OwnBook", ["true", "false", "TRUE", "1", ""]),
    ("NalimovPath", ["", "/nonexistent", ".", "/usr/share/gaviotatb", "x;y;;", "a" * 300]),
    ("NalimovCache", ["1", "2", "64", "65", "0", "-3", "x"]),
    ("Ponder", ["true", "false"]),
    ("PlayFRC", ["true", "false"]),
    ("UCI_Chess960", ["true", "false"]),
    ("UseLazyEval", ["true", "false"]),
    ("UseNullMove", ["true", "false"]),
    ("EvaluationHash", ["1", "2", "0", "513", "-1"]),
    ("PawnHash", ["1", "2", "0", "65"]),
    ("QueenValue", ["900", "-2000", "2000", "0", "2001", "-99999999999"]),
    ("RookValue", ["500", "-2000", "2000", "0"]),
    ("BishopValue", ["300", "-2000", "0"]),
    ("KnightValue", ["300", "2000", "0"]),
    ("PawnValue", ["100", "-2000", "2000", "0"]),
    ("NullMoveMin", ["0", "600", "200", "601", "-1"]),
    ("NullMoveMax", ["0", "600", "300"]),
    ("AspirationWindow", ["0", "1", "35", "9000", "9001"]),
    ("CheckExtension", ["0", "500", "100"]),
    ("RecaptureExtension", ["0", "500"]),
    ("OneReplyCheckExtension", ["0", "500"]),
    ("MateThreatExtension", ["0", "500"]),
    ("PawnPushExtension", ["0", "500"]),
    ("BookFile", ["libro.bin", "junk.bin", "nonexistent.bin", ".", "/", ""]),
    ("CreateLog", ["true", "false"]),
]

NUMBERS = ["0", "-1", "1", "2", "-0", "+5", "2147483647", "2147483648", "-2147483648",
           "-2147483649", "4294967296", "9223372036854775808", "99999999999999999999999",
           "-99999999999999999999999", "1e308", "-1e308", "1e-300", "nan", "inf", "-inf",
           "0x10", "3.7", "-3.7", "007", "1:30", "5:", ":", "1..2", "", "abc", "½"]
UNKNOWN = ["frobnicate", "QUIT", "Isready", "GO", "%s%n%x", "\\", "''", "\"", ";", "--",
           "xboard2", "uci-", "moves", "fen", "startpos", "value", "name", "\x7f", "\x1b[2J"]
SAN = ["Nf3", "e4", "exd6", "e8=Q", "e8=Q+", "exf8=N#", "O-O", "O-O-O", "0-0", "0-0-0", "o-o",
       "Qxf7#", "Nbd7", "R1a3", "Kxe2", "Bb5+", "a1=R", "h8=K", "Pe4", "Ng1-f3", "e2-e4",
       "e5xd6e.p.", "Zz9", "--", "@@", "N", "Qh4xe1"]


class Moves:
    """Legal move lists from stockfish ("go perft 1"), or none without it."""

    def __init__(self):
        self.sf = None
        path = find_program("stockfish")
        if path is not None:
            self.sf = Engine(path)
            uci(self.sf)

    def legal(self, start, moves=()):
        if self.sf is None:
            return None
        base = "position startpos" if start == "startpos" else "position fen " + start
        self.sf.send(base + (" moves " + " ".join(moves) if moves else ""))
        self.sf.send("go perft 1")
        result = []
        while True:
            line = self.sf.next_line()
            if line.startswith("Nodes searched"):
                return sorted(result)
            if line.endswith(": 1"):
                result.append(line.split(":")[0])

    def random_line(self, rng, start, plies):
        if self.sf is None:
            return [SHUFFLE[i % 4] for i in range(plies)] if start == START else []
        moves = []
        for _ in range(plies):
            legal = self.legal(start, moves)
            if not legal:
                break
            moves.append(rng.choice(legal))
        return moves

    def close(self):
        if self.sf is not None:
            self.sf.send("quit")
            self.sf.wait()
            self.sf.close()


class Garble:
    """The random parts of a line, all drawn from one seeded generator."""

    def __init__(self, rng, lines):
        self.rng = rng
        self.lines = lines  # [(FEN, legal moves from it)]
        self.seen = []      # moves the engine itself wrote

    def chance(self, p):
        return self.rng.random() < p

    def pick(self, items):
        return self.rng.choice(items)

    def number(self):
        if self.chance(0.5):
            return str(self.rng.randint(-5, 60))
        return self.pick(NUMBERS)

    def junk(self, n=None):
        n = self.rng.randint(1, 12) if n is None else n
        alphabet = "abcdefgh12345678KQRBNPkqrbnp/-=+#x0O.:;\"'\\%$@!?~*"
        return "".join(self.pick(alphabet) for _ in range(n))

    def fen(self):
        fen = self.pick(FENS)
        if self.chance(0.25):
            return fen
        fields = fen.split(" ")
        for _ in range(self.rng.randint(1, 4)):
            kind = self.rng.randrange(12)
            text = " ".join(fields)
            i = self.rng.randrange(len(text) + 1)
            if kind == 0:  # a character dropped
                text = text[:i] + text[i + 1:]
            elif kind == 1:  # a character added
                text = text[:i] + self.pick("pnbrqkPNBRQK123456789/ -wbKQkqAHah0") + text[i:]
            elif kind == 2:  # fields cut off
                text = " ".join(fields[:self.rng.randrange(len(fields))])
            elif kind == 3:  # a number field damaged
                f = list(fields) + ["0"] * (6 - len(fields))
                f[self.rng.choice([4, 5])] = self.number()
                text = " ".join(f)
            elif kind == 4:  # a random placement
                rows = []
                for _ in range(self.rng.randint(0, 10)):
                    rows.append("".join(self.pick("pnbrqkPNBRQK123456789") for _ in
                                        range(self.rng.randint(0, 10))))
                text = " ".join(["/".join(rows)] + fields[1:])
            elif kind == 5:  # fields exchanged
                f = list(fields)
                a, b = self.rng.randrange(len(f)), self.rng.randrange(len(f))
                f[a], f[b] = f[b], f[a]
                text = " ".join(f)
            elif kind == 6:  # castling and en passant rewritten
                f = list(fields) + ["-"] * (4 - len(fields))
                f[2] = "".join(self.pick("KQkqABCDEFGHabcdefgh-") for _ in range(self.rng.randint(0, 6)))
                f[3] = self.pick(["-", "e3", "e6", "a3", "h6", "d6", "f6", "z9", "e", "e33"])
                text = " ".join(f)
            elif kind == 7:  # extra kings, pawns on the edges
                text = text.replace(self.pick(["1", "2", "8", "p", "P"]), self.pick("KkPp"), 1)
            elif kind == 8:  # a huge field
                text = text[:i] + self.pick("/8p") * self.rng.randint(100, 3000) + text[i:]
            elif kind == 9:  # the side letter
                f = list(fields) + ["w"] * (2 - len(fields))
                f[1] = self.pick(["w", "b", "W", "B", "x", "", "wb"])
                text = " ".join(f)
            elif kind == 10:  # blanks
                text = text.replace(" ", self.pick(["  ", "\t", " \t ", ""]), self.rng.randint(1, 5))
            else:  # junk
                text = text[:i] + self.junk() + text[i:]
            fields = text.split(" ")
        return " ".join(fields)

    def legal_line(self):
        """A start FEN and a prefix of a legal line from it."""
        fen, moves = self.pick(self.lines)
        return fen, moves[:self.rng.randint(0, len(moves))]

    def move(self):
        k = self.rng.randrange(10)
        if k < 3:
            fen, moves = self.pick(self.lines)
            if moves:
                return self.pick(moves)
        if k < 4 and self.seen:
            return self.pick(self.seen)
        if k < 6:
            sq = lambda: self.pick("abcdefgh") + self.pick("12345678")
            return sq() + sq() + (self.pick("qrbnkpQx=") if self.chance(0.2) else "")
        if k < 8:
            return self.pick(SAN)
        return self.pick(["0000", "a8a8", "e1g1", "e1h1", "e8c8", "e1a1", "e7e8q", "a2a1n",
                          "e2e4e5", "e2", "", "i9j0", "h7h8k", "E2E4", "e2e4\x00x"])

    def moves(self):
        """A move list: a legal prefix with damaged words among it."""
        fen, line = self.legal_line()
        out = list(line)
        for _ in range(self.rng.randint(0, 3)):
            out.insert(self.rng.randint(0, len(out)), self.move())
        return out

    def joiner(self):
        return self.pick([" "] * 8 + ["  ", "\t", " \t"])

    def line(self, words):
        text = ""
        for i, w in enumerate(words):
            text += (self.joiner() if i else "") + w
        if self.chance(0.05):
            text = self.joiner() + text
        if self.chance(0.05):
            text += self.joiner()
        return text

    def unknown(self):
        k = self.rng.randrange(6)
        if k == 0:
            return ""
        if k == 1:
            return self.pick([" ", "\t", "  \t  ", "\r"])
        if k == 2:
            if self.chance(0.3):  # bytes that are no UTF-8, a NUL, control characters
                return self.pick(["\udcff\udcfe\x01", "go\x00 depth 1", "\x1a\x04", "is\udc80ready"])
            return self.junk(self.rng.randint(1, 40))
        if k == 3:
            return "x" * self.rng.choice([4094, 4095, 4096, 20000])
        return self.line([self.pick(UNKNOWN)] + [self.junk() for _ in range(self.rng.randint(0, 3))])


def encode(item):
    """A line as bytes; lone surrogates stand for bytes that are no UTF-8."""
    return item.encode("utf-8", "surrogateescape")


class Fuzzer:
    def __init__(self, binary, seed, bursts, moves):
        self.binary = binary
        self.seed = seed
        self.bursts = bursts
        self.rng = random.Random(seed)
        lines = []
        for fen in [START, FENS[1], FENS[3], FENS[5], FENS[10]]:
            lines.append((fen, moves.random_line(self.rng, fen, self.rng.randint(10, 60))))
        lines.append((START, [SHUFFLE[i % 4] for i in range(self.rng.choice([40, 1030, 1500]))]))
        self.g = Garble(self.rng, lines)
        self.moves = moves
        self.sent = []
        self.e = None
        self.pings = 990000  # beyond the numbers the bursts send
        self.readyoks = 0

    # --- sending -----------------------------------------------------------
    def send(self, text, crlf=None):
        crlf = self.g.chance(0.05) if crlf is None else crlf
        data = encode(text) + (b"\r\n" if crlf else b"\n")
        self.sent.append(data)
        try:
            self.write(data)
        except OSError:  # the engine has gone
            self.e.wait()
            self.fail("the engine ended (status %s)" % self.e.proc.returncode)

    def write(self, data):
        if self.g.chance(0.03) and len(data) > 2:
            # A line that arrives in two writes.
            cut = self.rng.randrange(1, len(data))
            self.e.send_raw(data[:cut])
            time.sleep(0.005)
            self.e.send_raw(data[cut:])
        else:
            self.e.send_raw(data)

    def pause(self):
        if self.g.chance(0.15):
            time.sleep(self.rng.choice([0.001, 0.01, 0.03, 0.08]))

    def fail(self, why):
        # Everything sent, to replay by hand (replay.py-style: one write a line).
        dump = os.environ.get("ZELVAR_FUZZ_DUMP")
        if dump:
            dump = "%s-%d" % (dump, self.seed)
            with open(dump, "wb") as f:
                f.write(b"".join(self.sent))
            with open(dump + ".out", "w") as f:
                f.write(self.e.transcript())
        tail = b"".join(self.sent[-60:]).decode("utf-8", "replace")
        if len(tail) > 6000:
            tail = tail[:3000] + "\n[...]\n" + tail[-3000:]
        raise EngineError("seed %d: %s\n--- last lines sent ---\n%s\n--- engine ---\n%s" %
                          (self.seed, why, tail, self.e.transcript()[-8000:]))

    def expect(self, pattern, why, timeout=ANSWER_TIMEOUT):
        try:
            return self.e.expect(pattern, timeout)
        except EngineError:
            self.fail(why)

    def answer(self, pattern, now, why):
        """The answer of a short search. The extensions a burst may have set
        make even two plies long (the sanitizer build is slow too): after a
        while `now` asks for the move at once."""
        try:
            return self.e.expect(pattern, 3.0)
        except EngineError:
            self.send(now, crlf=False)
            return self.expect(pattern, why)

    def harvest(self, text):
        for w in text.split():
            if 4 <= len(w) <= 5 and w[0] in "abcdefgh" and w[1] in "12345678":
                if w not in self.g.seen:
                    self.g.seen.append(w)
                    del self.g.seen[:-100]

    def check_legal(self, fen, move, proto):
        legal = self.moves.legal(fen)
        if legal is not None and move not in legal:
            self.fail("%s answered %s in %s, not a legal move (%s)" % (proto, move, fen, legal))

    # --- the run ---------------------------------------------------------------
    def run(self, protocol):
        self.e = Engine(self.binary, files={
            "junk.bin": bytes(self.rng.randrange(256) for _ in range(self.rng.choice([0, 7, 16, 333]))),
            "libro.bin": bytes(self.rng.randrange(256) for _ in
                              range(24 * self.rng.randint(0, 40) + self.rng.choice([0, 0, 5]))),
            "junk.epd": self.epd_text(True), "some.epd": self.epd_text(False),
            "zelvar.ini": self.config_text()})
        try:
            getattr(self, "run_" + protocol)()
            self.send("quit", crlf=False)
            try:
                status = self.e.wait(ANSWER_TIMEOUT)
            except EngineError:
                self.fail("still running after quit")
            # Standard error holds the configuration reader's words on the
            # damaged file, and nothing else (a sanitizer report lands there).
            other = [l for l in self.e.stderr().splitlines() if not l.startswith("zelvar.ini:")]
            if status != 0 or other:
                self.fail("quit ended with status %s" % status)
        finally:
            self.e.close()

    def config_text(self):
        """The configuration file WinBoard reads at its start: known keys with
        damaged values, unknown keys, lines without a colon."""
        keys = ["HashMB:", "PHashMB:", "EHashMB:", "EGTBCacheMB:", "OPNBookFile:", "Resign:",
                "CreateLog:", "LogInSingleFile:", "UniqueLogPerGame:", "OpeningsBook:",
                "ExtraInfo:", "LazyEval:", "NullMove:", "Futility:", "DeltaPrune:", "IID:",
                "LogFolder:", "EGTBDir:", "AspirationWindow:", "ResignValue:", "NullMoveMin:",
                "NullMoveMax:", "CheckExtension:", "RecapExtension:", "SingleRepCheckExtension:",
                "MateThreatExtension:", "PawnPushExtension:", "PawnValue:", "KnightValue:",
                "BishopValue:", "RookValue:", "QueenValue:", "Variant:", "Frobnicate:", "HashMB"]
        small = ["1", "2", "0", "-1", "x", ""]
        values = NUMBERS + ["true", "false", "TRUE", "/nonexistent/dir", ".", "a" * 3000]
        out = []
        for _ in range(self.rng.randint(0, 12)):
            key = self.rng.choice(keys)
            # No table sizes that would take much memory.
            value = self.rng.choice(small if "MB" in key else values)
            out.append(self.rng.choice(["", " ", "\t"]).join([key, value]))
        if self.rng.random() < 0.2:
            out.append("\x00\x7f garbage without a colon")
        return "\n".join(out) + self.rng.choice(["", "\n", "\r\n"])

    # --- console mode ------------------------------------------------------------
    def epd_text(self, hopeless):
        """EPD lines; with `hopeless` none gives a position (no white king), so
        any time per position is quick."""
        out = []
        for _ in range(self.rng.randint(0, 12)):
            fen = self.g.fen() if hasattr(self, "g") else self.rng.choice(FENS)
            if hopeless or self.rng.random() < 0.7:
                fen = fen.replace("K", "")
            ops = self.rng.choice(["", " bm e4;", " am Nf3; id \"x\";", " bm", " bm ;;;", " id \"a;b\"; bm Qxf7#;",
                                   " c0 \"" + "z" * 5000 + "\";"])
            out.append(fen + ops)
        if self.rng.random() < 0.3:
            out.append("\x00\xff\xfe garbage \x01")
        return "\n".join(out) + self.rng.choice(["", "\n", "\r\n"])

    def run_console(self):
        for n in range(self.bursts):
            for _ in range(self.rng.randint(3, 12)):
                k = self.rng.randrange(10)
                if k < 5:
                    self.send(self.g.unknown())
                elif k < 7:
                    self.send(self.g.line([self.pick(["go", "isready", "position", "setboard", "ping",
                                                      "usermove", "new", "stop", "protover"])] +
                                          [self.g.number(), self.g.fen()][:self.rng.randint(0, 2)]))
                elif k < 8:
                    self.send("evaltest")
                    self.send(self.g.pick(["junk.epd", "some.epd", "missing.epd", "", ".", "/",
                                           "x" * 5000, "junk.epd\t", " some.epd"]))
                else:
                    self.send("epdtest")
                    name = self.g.pick(["junk.epd", "junk.epd", "some.epd", "missing.epd", "", "."])
                    self.send(name)
                    if name in ("junk.epd", "some.epd"):
                        # The other file may hold a position or two: one second each.
                        secs = self.g.number() if name == "junk.epd" else self.g.pick(["1", "0", "-1", "x"])
                        self.send(secs)
                    # Lines typed while the suite runs are taken as at the prompt,
                    # so a test command among them would be dropped: only others.
                    for _ in range(self.rng.randint(0, 3)):
                        self.send(self.g.unknown())
                    self.expect(r"Total time +->|The time must be|I can't open the file|"
                                r"I couldn't open file", "epdtest did not end", 60)
                self.pause()
            # Alive: a test command with a file that is not there answers at once
            # (after the suite under way, which a line of its own cannot start).
            name = "missing%d.epd" % n
            self.send("evaltest", crlf=False)
            self.send(name, crlf=False)
            self.expect(r"I couldn't open the file %s!" % name, "no answer after burst %d" % n, 30)
        # The switch after all that still works.
        self.send("uci", crlf=False)
        self.expect(r"^uciok$", "no uciok after the console bursts")

    def pick(self, items):
        return self.rng.choice(items)

    # --- UCI ---------------------------------------------------------------------
    def uci_command(self):
        g = self.g
        k = self.rng.randrange(22)
        if k < 4:
            fen, line = g.legal_line() if g.chance(0.6) else (g.fen(), [])
            if fen == START and g.chance(0.5):
                words = ["position", "startpos"]
            else:
                words = ["position", "fen"] + fen.split(" ")
            if g.chance(0.3):
                line = g.moves()
            if line or g.chance(0.2):
                words += ["moves"] + line
            if g.chance(0.1):
                words = ["position"] + [g.pick(["startpos", "fen", "moves", g.junk()])]
            return g.line(words)
        if k < 9:
            words = ["go"]
            for _ in range(self.rng.randint(0, 3)):
                w = g.pick(["depth", "depth", "movetime", "nodes", "wtime", "btime", "winc", "binc",
                            "movestogo", "infinite", "ponder", "searchmoves", "mate", "perft"])
                words.append(w)
                if w in ("depth",):
                    words.append(g.pick(["1", "2", "3", "3", "4"]) if g.chance(0.8) else g.number())
                elif w in ("movetime", "wtime", "btime"):
                    words.append(g.pick(["50", "10", "200", "1000"]) if g.chance(0.7) else g.number())
                elif w == "nodes":
                    words.append(g.pick(["1", "1000", "50000"]) if g.chance(0.7) else g.number())
                elif w == "searchmoves":
                    words += [g.move() for _ in range(self.rng.randint(0, 3))]
                elif w not in ("infinite", "ponder") and g.chance(0.8):
                    words.append(g.number())
            if len(words) == 1:
                words += ["depth", g.pick(["1", "2", "3"])]
            return g.line(words)
        if k < 11:
            return "stop"
        if k < 12:
            return "ponderhit"
        if k < 13:
            return g.pick(["isready", "ucinewgame", "uci"])
        if k < 16:
            name, values = g.pick(UCI_OPTIONS)
            words = ["setoption", "name"] + name.split(" ")
            if g.chance(0.9):
                words += ["value", g.pick(values)]
            if g.chance(0.1):
                words = ["setoption"] + [g.pick(["name", "value", g.junk()]) for _ in range(self.rng.randint(0, 3))]
            return g.line(words)
        if k < 17:
            return g.line(["position", "startpos", "moves"] +
                          [SHUFFLE[i % 4] for i in range(self.rng.choice([1100, 2100]))])
        return g.unknown()

    def uci_alive(self, n):
        # "isready" is answered in every state, so the last "readyok" is the one
        # that answers the last "isready".
        self.send("stop", crlf=False)
        self.send("isready", crlf=False)
        asked = sum(1 for d in self.sent if d.rstrip(b"\r\n") == b"isready")
        while self.readyoks < asked:
            self.expect(r"^readyok$", "no readyok after burst %d" % n)
            self.readyoks += 1
        # The position set now and a short search give a legal move.
        self.send("setoption name UCI_Chess960 value false", crlf=False)
        fen = self.g.pick(SANITY_FENS)
        self.send("position fen " + fen, crlf=False)
        self.send("go depth 2", crlf=False)
        m = self.answer(r"^bestmove (\S+)", "stop", "no bestmove for a fresh position after burst %d" % n)
        self.check_legal(fen, m.group(1), "UCI")

    def run_uci(self):
        self.send("uci", crlf=False)
        self.expect(r"^uciok$", "no uciok")
        for n in range(self.bursts):
            for _ in range(self.rng.randint(3, 20)):
                self.send(self.uci_command())
                self.pause()
            self.uci_alive(n)
            for line in self.e.lines[-50:]:
                if line.startswith("info") or line.startswith("bestmove"):
                    self.harvest(line)
        # Over to WinBoard and back.
        self.send("xboard", crlf=False)
        self.expect(r"^feature done=0$", "no switch to WinBoard")
        self.send("uci", crlf=False)
        self.expect(r"^uciok$", "no switch back to UCI")
        self.uci_alive(self.bursts)

    # --- WinBoard ----------------------------------------------------------------
    def wb_command(self):
        g = self.g
        k = self.rng.randrange(40)
        if k < 8:
            m = g.move()
            return g.line(["usermove", m] if g.chance(0.7) else [m])
        if k < 10:
            return g.line(["setboard"] + g.fen().split(" "))
        if k < 12:
            return g.pick(["undo", "remove"])
        if k < 14:
            return g.pick(["go", "force", "new"])
        if k < 16:
            return g.line(["level", g.number(), g.pick(["0:01", "0:10", "1", "0", g.number()]), g.number()][
                          :self.rng.randint(1, 4)])
        if k < 18:
            return g.line([g.pick(["st", "sd", "time", "otim"]),
                           g.pick(["1", "2", "3", "0.1", "500"]) if g.chance(0.6) else g.number()])
        if k < 19:
            return g.line(["perft", g.pick(["1", "2", "3", "0", "-1", "16", "99999999999", "x"])])
        if k < 21:
            return g.pick(["analyze", "exit", ".", "?", "hard", "easy", "post", "nopost"])
        if k < 23:
            return g.pick(["white", "black", "result 1-0 {White mates}", "result *", "result",
                           "draw", "computer", "random", "accepted setboard", "rejected", "ics -",
                           "name Somebody Else", "rating 2000 -5", "eval", "tbrep", "clearh", "board"])
        if k < 24:
            return g.line(["variant", g.pick(["normal", "fischerandom", "nocastle", "crazyhouse", "", g.junk()])])
        if k < 25:
            return g.line(["protover", g.pick(["2", "1", "3", g.number()])])
        if k < 26:
            return g.line(["ping", g.number()])
        if k < 27:
            # A long game in force mode, past the game line's length.
            self.send("force")
            for i in range(self.rng.choice([30, 1030])):
                self.send("usermove " + SHUFFLE[i % 4], crlf=False)
            return "board"
        if k < 28:
            return g.line([g.pick(["ucix", "uciok", "uci_", "xboardx"]), "xboard"])
        return g.unknown()

    def wb_alive(self, n):
        # Out of analysis, no move of its own, then the ping.
        self.send("exit", crlf=False)
        self.send("force", crlf=False)
        self.pings += 1
        self.send("ping %d" % self.pings, crlf=False)
        self.expect(r"^pong %d$" % self.pings, "no pong after burst %d" % n)
        fen = self.g.pick(SANITY_FENS)
        for line in ["new", "force", "setboard " + fen, "sd 2", "go"]:
            self.send(line, crlf=False)
        m = self.answer(r"^move (\S+)$", "?", "no move for a fresh position after burst %d" % n)
        self.check_legal(fen, m.group(1), "WinBoard")
        self.send("force", crlf=False)

    def run_wb(self):
        self.send("xboard", crlf=False)
        self.expect(r"^feature done=0$", "no features")
        self.send("protover 2", crlf=False)
        for n in range(self.bursts):
            for _ in range(self.rng.randint(3, 20)):
                self.send(self.wb_command())
                self.pause()
            self.wb_alive(n)
            for line in self.e.lines[-50:]:
                self.harvest(line)
        self.send("uci", crlf=False)
        self.expect(r"^uciok$", "no switch to UCI")
        self.send("xboard", crlf=False)
        self.expect(r"^feature done=0$", "no switch back to WinBoard")
        self.wb_alive(self.bursts)


PROTOCOLS = ["console", "uci", "wb"]


def fuzz(binary, protocol, seed, bursts, moves=None):
    """One run; raises EngineError with the seed and the lines sent on a fault."""
    own = moves is None
    moves = Moves() if own else moves
    try:
        Fuzzer(binary, seed, bursts, moves).run(protocol)
    finally:
        if own:
            moves.close()


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: %s path/to/zelvar console|uci|wb|all FIRST[-LAST] [bursts]" % sys.argv[0])
    binary = os.path.abspath(sys.argv[1])
    protocols = PROTOCOLS if sys.argv[2] == "all" else [sys.argv[2]]
    first, _, last = sys.argv[3].partition("-")
    seeds = range(int(first), int(last or first) + 1)
    bursts = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    moves = Moves()
    failures = 0
    try:
        for seed in seeds:
            for protocol in protocols:
                started = time.monotonic()
                try:
                    fuzz(binary, protocol, seed, bursts, moves)
                    print("seed %d %s: ok (%.1fs)" % (seed, protocol, time.monotonic() - started), flush=True)
                except EngineError as error:
                    failures += 1
                    print("seed %d %s: FAILED\n%s" % (seed, protocol, error), flush=True)
    finally:
        moves.close()
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
