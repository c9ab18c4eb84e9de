"""Helpers shared by the WinBoard protocol tests."""

import re

from enginedriver import EngineTest

# Black to move, lost by a queen and a rook behind a locked pawn chain that no
# side can open soon: no mate in sight, and White's queen walks squares it never
# revisits, so no position repeats.
LOCKED_LOST = "6k1/8/1p1p1p1p/pPpPpPpP/P1P1P1P1/8/Q7/4K2R b - - 0 1"
LOCKED_WALK = ["a2a1", "a1b1", "b1b2", "b2c2", "c2c1", "c1d1", "d1d2"]


def knight_dance(plies):
    """The knights go out and back: a game as long as wanted, without a capture
    or a pawn move; every fourth ply the position comes back."""
    return [("g1f3", "g8f6", "f3g1", "f6g8")[i % 4] for i in range(plies)]


class WinBoardTest(EngineTest):
    def winboard(self, files=None, protover=True):
        e = self.start(files)
        e.send("xboard")
        e.expect(r"^feature done=0$")
        if protover:
            e.send("protover 2")
            e.expect(r"done=1$")
        return e

    def expect_move(self, e, timeout=30):
        """The engine's "move X" line (printed between empty lines); returns X."""
        return e.expect(r"^move (\S+)$", timeout).group(1)

    def ping(self, e, n=1, timeout=30):
        """Every line before the ping has been carried out once pong arrives;
        returns the lines printed meanwhile."""
        start = len(e.lines)
        e.send("ping %d" % n)
        e.expect(r"^pong %d$" % n, timeout)
        return e.lines[start:e._cursor - 1]

    def force_game(self, e, moves):
        """A new game whose moves the GUI plays in force mode."""
        e.send("new")
        e.send("force")
        e.send_raw("".join("usermove %s\n" % m for m in moves).encode())
        self.assertEqual(self.ping(e, timeout=60), [])  # every move taken

    def board(self, e):
        """The lines of the engine's "board" diagram (files, rules, ranks)."""
        e.send("board")
        diagram = re.compile(r"^ *([a-h#] +){8}$|^ +\+(---\+){8}$|^ \d \|.*\| \d( +#)?$")
        lines = [l for l in self.ping(e) if diagram.match(l)]
        self.assertEqual(len(lines), 19, lines)
        return lines

    def quit(self, e):
        e.send("quit")
        self.assertExit(e, 0)

    def log(self, e, name="log00000.txt"):
        with open(e.path(name), encoding="latin-1") as f:
            return f.read()

    def wait_log(self, e, pattern, timeout=30):
        """Waits for a log line matching `pattern`; returns the match."""
        import time
        rx = re.compile(pattern, re.M)
        deadline = time.monotonic() + timeout
        while True:
            m = rx.search(self.log(e))
            if m:
                return m
            if time.monotonic() > deadline:
                self.fail("no log line matching %r:\n%s" % (pattern, self.log(e)))
            e.read_for(0.05)
