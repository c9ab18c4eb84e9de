"""UCI "go" as GUIs send it: limits, clocks, pondering and analysis, and the
lines that reach a running search."""

import re
import time

from enginedriver import EngineTest, run
from ucitools import squares, uci

MATE_IN_ONE = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1"  # Ra8#
ONE_LEGAL_MOVE = "7k/8/8/8/8/8/6q1/7K w - - 0 1"


def move_of(line):
    return line.split()[1]


class Limits(EngineTest):
    def test_each_limit_answers_a_move(self):
        e = uci(self.start())
        for position, go in [
            ("position startpos moves e2e4 e7e5", "go depth 5"),
            ("position startpos", "go movetime 300"),
            ("position startpos", "go wtime 500 btime 500"),
            ("position startpos", "go nodes 20000"),
            ("position startpos", "go nodes 1"),
            ("position startpos", "go depth 0"),
            ("position startpos", "go depth 99 nodes 20000"),
        ]:
            with self.subTest(go=go):
                e.send(position)
                e.send(go)
                line = e.expect(r"^bestmove ", timeout=30).string
                self.assertRegex(line, r"^bestmove [a-h][1-8][a-h][1-8][qrbn]? (ponder \S+)?$")
        e.send("quit")
        self.assertExit(e, 0)

    def test_clocks_of_300_to_1000_ms_are_kept(self):
        e = uci(self.start())
        for ms in [300, 500, 1000]:
            for side, position in [("w", "position startpos"),
                                   ("b", "position startpos moves e2e4")]:
                with self.subTest(ms=ms, side=side):
                    e.send(position)
                    e.send("isready")
                    e.expect(r"^readyok$")
                    own, other = (ms, 120000)
                    w, b = (own, other) if side == "w" else (other, own)
                    sent = time.monotonic()
                    e.send("go wtime %d btime %d winc 0 binc 0" % (w, b))
                    e.expect(r"^bestmove ", timeout=10)
                    self.assertLess(time.monotonic() - sent, ms / 1000.0)
        e.send("quit")
        self.assertExit(e, 0)

    def test_a_negative_clock_answers_at_once(self):
        e = uci(self.start())
        e.send("position startpos")
        e.send("isready")
        e.expect(r"^readyok$")
        sent = time.monotonic()
        e.send("go wtime -100 btime 5000")
        e.expect(r"^bestmove ", timeout=10)
        self.assertLess(time.monotonic() - sent, 1.0)
        e.send("quit")
        self.assertExit(e, 0)


class Chess960(EngineTest):
    # Castling is the only mate in one (stockfish agrees: tests/protocol/ucitools
    # can list the mating moves).
    CASTLE_MATE = "8/8/8/8/8/8/6R1/1k2K2R w K - 0 1"

    def test_castling_mate_is_answered_in_the_form_of_the_variant(self):
        for chess960, castle in [("false", "e1g1"), ("true", "e1h1")]:
            with self.subTest(chess960=chess960):
                e = uci(self.start())
                e.send("setoption name UCI_Chess960 value " + chess960)
                e.send("position fen " + self.CASTLE_MATE)
                e.send("go depth 4")
                self.assertEqual(move_of(e.expect(r"^bestmove ").string), castle)
                self.assertTrue(any(l.endswith("pv %s " % castle) or
                                    l.endswith("pv %s" % castle)
                                    for l in e.lines if "score mate 1" in l), e.transcript())
                e.send("quit")
                self.assertExit(e, 0)


class FiftyMoves(EngineTest):
    # Lost at clock 90 (stockfish -958); at 100 every quiet Black move draws.
    ROOK_ENDING = "1R6/7p/pp1p1P2/PPP3pP/1RP3k1/4P3/r3P1K1/4B3 b - - %d 51"

    def test_the_losing_side_draws_by_a_quiet_move_at_clock_100(self):
        for clock in [100, 90]:
            with self.subTest(clock=clock):
                e = uci(self.start())
                fen = self.ROOK_ENDING % clock
                e.send("position fen " + fen)
                e.send("go depth 8")
                move = move_of(e.expect(r"^bestmove ", timeout=60).string)
                final = [l for l in e.lines if l.startswith("info depth 8 ")][-1]
                score = re.search(r" score (cp -?\d+|mate -?\d+)", final).group(1)
                board = squares(fen.split()[0])
                quiet = board[move[:2]] != "p" and move[2:4] not in board
                if clock == 100:
                    self.assertEqual(score, "cp 0", e.transcript())
                    self.assertTrue(quiet, move)
                else:
                    self.assertRegex(score, r"^cp -\d{3,}$", e.transcript())
                e.send("quit")
                self.assertExit(e, 0)


class PonderAndAnalysis(EngineTest):
    def test_ponderhit_a_second_later_answers_within_the_clock(self):
        e = uci(self.start())
        e.send("position startpos moves e2e4")
        e.send("go ponder wtime 4000 btime 4000")
        time.sleep(1.0)
        self.assertEqual([l for l in e.read_for(0) if l.startswith("bestmove")], [])
        sent = time.monotonic()
        e.send("ponderhit")
        e.expect(r"^bestmove ", timeout=10)
        self.assertLess(time.monotonic() - sent, 3.0)
        e.send("quit")
        self.assertExit(e, 0)

    def test_stop_while_pondering_answers_at_once(self):
        e = uci(self.start())
        e.send("position startpos moves e2e4")
        e.send("go ponder wtime 60000 btime 60000")
        e.send("isready")
        e.expect(r"^readyok$")
        e.send("stop")
        e.expect(r"^bestmove [a-h][1-8][a-h][1-8]", timeout=5)
        e.send("quit")
        self.assertExit(e, 0)

    def test_search_that_ends_by_itself_still_waits(self):
        for fen in [MATE_IN_ONE, ONE_LEGAL_MOVE]:
            for go, release in [("go infinite", "stop"), ("go ponder", "ponderhit"),
                                ("go ponder", "stop")]:
                with self.subTest(fen=fen, go=go, release=release):
                    e = uci(self.start())
                    e.send("position fen " + fen)
                    e.send(go)
                    lines = e.read_for(1.0)
                    self.assertEqual([l for l in lines if l.startswith("bestmove")], [])
                    e.send(release)
                    e.expect(r"^bestmove [a-h][1-8][a-h][1-8]")
                    e.send("quit")
                    self.assertExit(e, 0)

    def test_go_ponder_with_pondering_off_still_waits(self):
        e = uci(self.start())
        e.send("setoption name Ponder value false")
        e.send("position fen " + ONE_LEGAL_MOVE)
        e.send("go ponder")
        self.assertEqual([l for l in e.read_for(0.5) if l.startswith("bestmove")], [])
        e.send("ponderhit")
        self.assertEqual(e.expect(r"^bestmove").string, "bestmove h1g2 ")
        e.send("quit")
        self.assertExit(e, 0)

    def test_end_of_input_during_go_infinite_answers_then_ends(self):
        e = uci(self.start())
        e.send("position startpos")
        e.send("go infinite")
        e.send("isready")
        e.expect(r"^readyok$")
        e.close_input()
        self.assertExit(e, 0, timeout=10)
        self.assertEqual(len([l for l in e.lines if l.startswith("bestmove")]), 1)


class LinesDuringASearch(EngineTest):
    def test_stop_position_go_written_together_give_two_answers(self):
        e = uci(self.start())
        e.send("position startpos")
        e.send("go infinite")
        e.send("isready")
        e.expect(r"^readyok$")
        e.send_raw(b"stop\nposition startpos moves e2e4\ngo depth 2\n")
        first = move_of(e.expect(r"^bestmove ").string)
        second = move_of(e.expect(r"^bestmove ", timeout=30).string)
        self.assertRegex(first, r"^[a-h][12][a-h][1-4]$")   # a White move
        self.assertRegex(second, r"^[a-h][78][a-h][5-8]$")  # a Black move after 1.e4
        e.send("quit")
        self.assertExit(e, 0)

    def test_isready_during_a_search_is_answered_at_once(self):
        e = uci(self.start())
        e.send("position startpos")
        e.send("go infinite")
        for _ in range(3):
            e.send("isready")
            e.expect(r"^readyok$", timeout=2)
        e.send("stop")
        e.expect(r"^bestmove ")
        e.send("quit")
        self.assertExit(e, 0)


if __name__ == "__main__":
    run()
