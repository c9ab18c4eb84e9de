"""Numbers too large for any field, from every input that reads one: UCI "go"
and "setoption", "position fen" counters, WinBoard's clock, limit and other
number commands, the counters of an EPD suite's lines and its time per
position, and zelvar.ini. Each is clamped to its field or refused, never
converted past its type: the sanitizer build reports such a conversion on
standard error as a "runtime error" (and stops), so every run here ends with
the engine still answering and no such report."""

from enginedriver import EngineTest, run
from ucitools import options, uci
from wbcommon import WinBoardTest

# Beyond 32 and 64 bits, beyond a double, negative, tiny and not a number.
HUGE = ["99999999999", "-99999999999", "18446744073709551616", "9" * 400, "-" + "9" * 400,
        "1e300", "-1e300", "1e-300", "inf", "-inf", "nan"]

# Not in the book, several moves to choose from.
FEN = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3"
# One legal move (Nf1): a search of it ends at once, whatever its time.
ONLY_MOVE = "8/8/8/8/8/6k1/7N/r6K w - -"


class HugeNumbers(WinBoardTest):
    def assertNoRuntimeError(self, e):
        e.send("quit")
        self.assertEqual(e.wait(), 0, e.transcript())
        self.assertNotIn("runtime error", e.stderr())

    def isready(self, e):
        e.send("isready")
        e.expect(r"^readyok$", 30)

    def test_uci_go_words(self):
        e = uci(self.start())
        words = ["wtime", "btime", "winc", "binc", "movestogo", "depth", "nodes", "movetime"]
        lines = ["go %s %s" % (w, v) for w in words for v in HUGE]
        lines += ["go wtime %s btime %s winc %s binc %s movestogo %s" % ((v,) * 5) for v in HUGE]
        for fen in [FEN, FEN.replace(" w ", " b ")]:
            e.send("position fen " + fen)
            for line in lines:
                with self.subTest(line=line):
                    e.send(line)
                    e.send("stop")
                    e.expect(r"^bestmove ", 30)
        self.assertNoRuntimeError(e)

    def test_uci_setoption_values(self):
        e = uci(self.start())
        numbers = [n for n, rest in options(e).items() if rest.startswith(("spin", "check"))]
        for name in numbers:
            for v in HUGE:
                with self.subTest(option=name, value=v):
                    start = len(e.lines)
                    e.send("setoption name %s value %s" % (name, v))
                    self.isready(e)
                    said = e.lines[start:e._cursor - 1]
                    self.assertEqual(len(said), 1, said)
                    self.assertRegex(said[0], r"^info string %s: value .* not changed$" % name)
        e.send("position startpos")
        e.send("go depth 2")
        e.expect(r"^bestmove [a-h][1-8][a-h][1-8]", 30)
        self.assertNoRuntimeError(e)

    def test_uci_position_counters(self):
        e = uci(self.start())
        for v in HUGE:
            for counters in ["%s 1" % v, "0 %s" % v, "%s %s" % (v, v)]:
                e.send("position fen %s %s moves h2f1" % (ONLY_MOVE, counters))
                e.send("go depth 2")
                e.expect(r"^bestmove ", 30)
        self.assertNoRuntimeError(e)

    def test_winboard_commands(self):
        e = self.winboard()
        rows = []
        for v in HUGE:
            rows += ["level %s 5 0" % v, "level 0 %s 0" % v, "level 0 1 %s" % v,
                     "level 0 %s:%s 0" % (v, v), "level 0 5:%s 0" % v, "level %s %s %s" % (v, v, v),
                     "st %s" % v, "sd %s" % v, "time %s" % v, "otim %s" % v]
        for line in rows:
            with self.subTest(line=line):
                e.send("new")
                e.send("setboard " + FEN)
                e.send(line)
                e.send("go")
                e.expect(r"^## \(Think\)|^Error \(Unknown command\)", 30)
                e.send("?")
                self.expect_move(e)
        for v in HUGE:
            for line in ["protover %s" % v, "perft %s" % v, "ping %s" % v]:
                e.send(line)
        self.ping(e)
        e.send("protover 2")
        e.expect(r"done=1$")
        self.assertNoRuntimeError(e)

    def test_epd_counters_and_seconds(self):
        suite = "".join("%s %s %s am Nf3;\n" % (ONLY_MOVE, a, b)
                        for v in HUGE for a, b in [(v, "1"), ("0", v), (v, v)])
        e = self.start({"huge.epd": suite})
        for seconds in HUGE:
            e.send("epdtest")
            e.send("huge.epd")
            e.send(seconds)
            e.expect(r"^Total time  |The time must be >= 1 sec$", 120)
        self.assertNoRuntimeError(e)

    def test_configuration_file(self):
        keys = ["HashMB", "PHashMB", "EHashMB", "EGTBCacheMB", "AspirationWindow", "ResignValue",
                "NullMoveMin", "NullMoveMax", "CheckExtension", "RecapExtension",
                "SingleRepCheckExtension", "MateThreatExtension", "PawnPushExtension",
                "PawnValue", "KnightValue", "BishopValue", "RookValue", "QueenValue"]
        ini = "".join("%s: %s\n" % (k, v) for k in keys for v in HUGE)
        e = self.winboard({"zelvar.ini": ini})
        e.send("new")
        e.send("sd 2")
        e.send("go")
        self.expect_move(e)
        self.assertNoRuntimeError(e)


if __name__ == "__main__":
    run()
