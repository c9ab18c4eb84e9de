"""Faulty FENs as a GUI or a user sends them, under UCI ("position fen") and
WinBoard ("setboard"): a side other than w or b, fields left out, a rank of
nine squares. Each gets its "FEN error: " line and the initial position. The
FENs GUIs get slightly wrong are read: xboard's one "-" for a variant without
castling, and a castling right left over after its rook has gone, which is
reported and dropped while the rest of the position holds."""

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
# xboard's shuffled start for "-variant nocastle": no castling field.
NOCASTLE = "qrrbbknn/pppppppp/8/8/8/8/PPPPPPPP/QRRBBKNN w - 0 1"
# Black to move after 1. e4, its a8 rook gone but its right still written.
LEFT_OVER = "1nbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1"
LEFT_OVER_ERROR = "FEN error: BCQ flag is set, but there isn't black queenside rook"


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

    def test_uci_reads_the_fens_guis_get_slightly_wrong(self):
        e = uci(self.start())
        for fen, errors, board, mover_ranks in [
                (NOCASTLE, [], tuple(NOCASTLE.split()[:2]), "12"),
                (LEFT_OVER, [LEFT_OVER_ERROR], tuple(LEFT_OVER.split()[:2]), "78")]:
            before = len(e.lines)
            e.send("position fen " + fen)
            e.send("isready")
            e.expect(r"^readyok$")
            said = e.lines[before:]
            self.assertEqual([l for l in said if l.startswith("FEN error")], errors, fen)
            self.assertEqual(drawn_board(said), board, fen)
            # The side the GUI has on move answers.
            e.send("go depth 3")
            move = e.expect(r"^bestmove (\S+)", 30).group(1)
            self.assertIn(move[1], mover_ranks, fen)
        e.send("quit")
        self.assertExit(e, 0)

    def test_winboard_reads_the_fens_guis_get_slightly_wrong(self):
        e = self.winboard()
        e.send("new")
        e.send("variant nocastle")
        e.send("sd 4")
        e.send("force")
        e.send("setboard " + NOCASTLE)
        self.assertEqual(self.ping(e), [])
        e.send("go")
        self.assertIn(self.expect_move(e)[1], "12")
        e.send("new")
        e.send("sd 4")
        e.send("force")
        e.send("setboard " + LEFT_OVER)
        said = self.ping(e, 2)  # thinking lines of the search before may come first
        self.assertEqual([l for l in said if l.startswith("FEN error")], [LEFT_OVER_ERROR])
        e.send("go")
        self.assertIn(self.expect_move(e)[1], "78")
        self.quit(e)

    def test_winboard_nocastle_from_the_standard_start_never_castles(self):
        e = self.winboard()
        e.send("new")
        e.send("variant nocastle")
        e.send("force")
        for move in ["e2e4", "e7e5", "g1f3", "g8f6", "f1c4", "f8c5"]:
            e.send(move)
        self.assertEqual(self.ping(e), [])
        e.send("e1g1")
        self.assertEqual(self.ping(e, 2), ["Illegal move: e1g1"])
        # The same line in standard chess castles.
        e.send("new")
        e.send("force")
        for move in ["e2e4", "e7e5", "g1f3", "g8f6", "f1c4", "f8c5", "e1g1"]:
            e.send(move)
        self.assertEqual(self.ping(e, 3), [])
        self.quit(e)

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
