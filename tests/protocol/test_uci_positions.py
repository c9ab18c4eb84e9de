"""UCI "position" with the move lists GUIs send: long games, lines longer than
the game records, a FEN near move 512, words that name no move, and Chess960
lines with castling given as the king taking its rook. Stockfish (Debian's
package) says which position each list reaches and which moves are legal."""

import unittest

from enginedriver import EngineTest, run
from ucitools import (Stockfish, chess960_start, drawn_board, is_castling, random_line,
                      squares, uci)


class MoveLists(EngineTest):
    chess960 = False

    @classmethod
    def setUpClass(cls):
        cls.sf = Stockfish(chess960=cls.chess960)

    @classmethod
    def tearDownClass(cls):
        cls.sf.close()

    def engine(self):
        e = uci(self.start())
        if self.chess960:
            e.send("setoption name UCI_Chess960 value true")
        return e

    def check_line(self, e, start, moves, sent=None):
        """Sends the line (`sent` may hold extra words); the board drawn last is
        stockfish's position, and "go depth 3" answers a legal move there."""
        base = "position startpos" if start == "startpos" else "position fen " + start
        before = len(e.lines)
        e.send(base + " moves " + " ".join(sent if sent is not None else moves))
        e.send("isready")
        e.expect(r"^readyok$", timeout=20)
        fen = self.sf.fen(start, moves).split()
        self.assertEqual(drawn_board(e.lines[before:]), (fen[0], fen[1]))
        before = len(e.lines)
        e.send("go depth 3")
        answer = e.expect(r"^bestmove (\S+)", timeout=30).group(1)
        self.assertIn(answer, self.sf.legal(start, moves))
        # Every variation shown is a legal line from there.
        for line in e.lines[before:]:
            if line.startswith("info") and " pv " in line:
                pv = line.split(" pv ", 1)[1].split()
                self.assertTrue(self.sf.line_is_legal(start, list(moves) + pv), line)
        return answer


class StandardLines(MoveLists):
    def test_seeded_random_game_of_300_moves(self):
        moves = random_line(self.sf, "startpos", 600, seed=4)
        self.assertEqual(len(moves), 600)  # no mate or stalemate on the way
        e = self.engine()
        self.check_line(e, "startpos", moves)
        e.send("quit")
        self.assertExit(e, 0)

    def test_line_of_1100_plies_passes_the_game_records(self):
        # Knights dance after 1.e4 e5: no capture, no pawn move, the position
        # repeated again and again.
        line = ["e2e4", "e7e5"] + ["g1f3", "g8f6", "f3g1", "f6g8"] * 275
        e = self.engine()
        self.check_line(e, "startpos", line)
        e.send("quit")
        self.assertExit(e, 0)

    def test_fen_at_move_500_with_60_moves_after_it(self):
        start = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 500"
        moves = random_line(self.sf, start, 60, seed=5)
        self.assertEqual(len(moves), 60)
        e = self.engine()
        self.check_line(e, start, moves)
        e.send("quit")
        self.assertExit(e, 0)

    def test_word_naming_no_legal_move_is_skipped_and_later_ones_made(self):
        moves = random_line(self.sf, "startpos", 40, seed=8)
        sent = moves[:20] + ["e2e5", "zz", "a8a8", "e7e8Q", ""] + moves[20:]
        e = self.engine()
        self.check_line(e, "startpos", moves, sent)
        e.send("quit")
        self.assertExit(e, 0)

    def test_en_passant_that_blocks_a_check_is_taken(self):
        # Set-ups whose queen check stood before d2-d4: e4xd3 lands on its line.
        # Where both pawns leave the king's rank, the rook h4 would check: refused.
        e = self.engine()
        start = "8/8/8/1k6/3Pp3/8/8/4KQ2 b - d3 0 1"
        self.assertIn("e4d3", self.sf.legal(start))
        self.check_line(e, start, ["e4d3"])
        start = "8/8/8/8/2kPp2R/8/8/4KQ2 b - d3 0 1"
        self.assertNotIn("e4d3", self.sf.legal(start))
        self.check_line(e, start, [], ["e4d3"])
        e.send("quit")
        self.assertExit(e, 0)


class Chess960Lines(MoveLists):
    chess960 = True

    def test_seeded_lines_with_castling_on_both_wings(self):
        e = self.engine()
        castled = set()
        for n, shredder in [(0, True), (105, False), (518, True), (737, False), (959, True),
                            (314, False), (12, True), (600, False)]:
            start = chess960_start(n, shredder)
            with self.subTest(start=start):
                moves = random_line(self.sf, start, 60, seed=n, chess960=True, castle_bias=0.7)
                for i, move in enumerate(moves):
                    placement = self.sf.fen(start, moves[:i]).split()[0]
                    if is_castling(placement, move, True):
                        castled.add("O-O" if move[2] > move[0] else "O-O-O")
                self.check_line(e, start, moves)
        self.assertEqual(castled, {"O-O", "O-O-O"})
        e.send("quit")
        self.assertExit(e, 0)

    # The shapes of Chess960 castling, each from a position where it is legal:
    # (FEN, the castle as king takes rook).
    SHAPES = [
        ("6k1/8/8/8/8/8/8/6KR w H - 0 1", "g1h1"),     # the king stays on g1
        ("4k3/8/8/8/8/8/8/4KR2 w K - 0 1", "e1f1"),    # the rook stays on f1
        ("3k4/8/8/8/8/8/8/2RK4 w C - 0 1", "d1c1"),    # king and rook swap
        ("1k6/8/8/8/8/8/8/RK6 w A - 0 1", "b1a1"),     # the rook passes the king
        ("1k6/8/8/8/8/8/8/1KR5 w C - 0 1", "b1c1"),    # the king passes the rook
        ("r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8h8"),
        ("r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8a8"),
    ]

    def test_each_castling_shape_is_read(self):
        e = self.engine()
        for fen, castle in self.SHAPES:
            with self.subTest(fen=fen, castle=castle):
                self.assertIn(castle, self.sf.legal(fen))
                self.check_line(e, fen, [castle])
        e.send("quit")
        self.assertExit(e, 0)


if __name__ == "__main__":
    run()
