"""Faulty FENs as a GUI or a user sends them, under UCI ("position fen") and
WinBoard ("setboard"): a side other than w or b, fields left out, a rank of
nine squares. Each gets its "FEN error: " line and the initial position."""

from enginedriver import run
from ucitools import drawn_board, uci
from wbcommon import WinBoardTest

INITIAL = ("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", "w")

# (FEN, its error line); the move counters alone may be left out.
FAULTY = [
    ("6k1/5ppp/8/8/8/8/5PPP/3R2K1 x - - 0 1", "FEN error: the side to move is neither w nor b"),
    ("6k1/5ppp/8/8/8/8/5PPP/3R2K1", "FEN error: the side to move is missing"),
    ("6k1/5ppp/8/8/8/8/5PPP/3R2K1 b", "FEN error: the castling field is missing"),
    ("6k1/5ppp/8/8/8/8/5PPP/3R2K1 b -", "FEN error: the en-passant field is missing"),
    ("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR bm e4;",
     "FEN error: the side to move is neither w nor b"),
    ("6k1/5ppp/8/8/8/8/5PPP/3R2K9 w - - 0 1", "FEN error: rank 1 has 16 squares, not 8"),
    ("6k1/5ppp/8/8/8/8/5PPP/3R2K1R w - - 0 1", "FEN error: rank 1 has 9 squares, not 8"),
]
# Black mates at once with Rd1.
GOOD = "3r2k1/5ppp/8/8/8/8/5PPP/6K1 b - -"


class FenErrors(WinBoardTest):
    def test_uci_position_fen_reports_and_sets_up_the_initial_position(self):
        e = uci(self.start())
        for fen, error in FAULTY:
            before = len(e.lines)
            e.send("position fen " + fen)
            self.assertEqual(e.next_line(), error, fen)
            e.send("isready")
            e.expect(r"^readyok$")
            self.assertEqual(drawn_board(e.lines[before:]), INITIAL, fen)
        # Without the move counters the FEN reads as written.
        before = len(e.lines)
        e.send("position fen " + GOOD)
        e.send("isready")
        e.expect(r"^readyok$")
        self.assertNotIn("FEN error", "\n".join(e.lines[before:]))
        self.assertEqual(drawn_board(e.lines[before:]), tuple(GOOD.split()[:2]))
        e.send("go depth 3")
        e.expect(r"^bestmove d8d1")
        e.send("quit")
        self.assertExit(e, 0)

    def test_winboard_setboard_reports_and_plays_from_the_initial_position(self):
        e = self.winboard()
        for fen, error in FAULTY:
            e.send("force")
            e.send("setboard " + fen)
            self.assertEqual(self.ping(e), [error], fen)
        # The last faulty FEN left the initial position: White's move is legal there.
        e.send("e2e4")
        self.assertEqual(self.ping(e, 2), [])
        e.send("force")
        e.send("setboard " + GOOD)
        self.assertEqual(self.ping(e, 3), [])
        e.send("go")
        self.assertEqual(self.expect_move(e), "d8d1")
        self.quit(e)


if __name__ == "__main__":
    run()
