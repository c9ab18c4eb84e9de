"""WinBoard commands while the engine thinks, ponders and analyses: what acts at
once, what gets an error line, what is dropped and what is carried out once the
search has returned; ponder hits and misses; analysis as xboard drives it."""

import re

from enginedriver import run
from wbcommon import LOCKED_LOST, LOCKED_WALK, WinBoardTest

LOG = {"zelvar.ini": "CreateLog: true\n"}
# Progress the search prints by itself: thinking lines, and stat01 lines while
# it analyses.
THINKING_LINE = re.compile(r"^( *\d+\D|stat01: )")


class WinBoardSearch(WinBoardTest):
    # --- thinking on the engine's move ------------------------------------
    def thinking(self):
        """An engine thinking on White's first move with half a minute for it."""
        e = self.winboard(LOG)
        e.send("new")
        e.send("easy")
        e.send("st 30")
        e.send("go")
        e.expect(r"^## \(Think\) Left time: \d+ Thinking time: \d+$")
        return e

    def test_commands_while_thinking(self):
        # (line, what it prints at once, whether the move still comes)
        rows = [
            ("post", [], True),
            ("nopost", [], True),
            ("hard", [], True),
            ("time 5000", [], True),
            ("otim 5000", [], True),
            ("name Opponent", [], True),
            ("frobnicate", ["Error (Unknown command): frobnicate", ""], True),
            ("usermove e7e5", ["Error (Unknown command): usermove e7e5", ""], True),
            ("new", ["Error (Unknown command): new", ""], True),
            ("force", [], False),
            ("result 1-0 {White mates}", [], False),
        ]
        for line, reply, moves in rows:
            with self.subTest(line=line):
                e = self.thinking()
                e.send(line)
                if moves:
                    e.send("?")
                    move = self.expect_move(e, timeout=10)
                    out = e.lines[:e.lines.index("move " + move)]
                else:
                    out = self.ping(e)
                    self.assertFalse([l for l in out if l.startswith("move")], out)
                said = [l for l in out if l and not THINKING_LINE.match(l)
                        and not l.startswith(("feature", "## (Think)"))]
                self.assertEqual(said, [r for r in reply if r], line)
                self.quit(e)

    def test_move_now_and_status_while_thinking(self):
        e = self.thinking()
        e.send(".")
        e.expect(r"^stat01: \d+ \d+ \d+ \d+ \d+ ")
        e.send("?")
        self.expect_move(e, timeout=5)
        self.quit(e)

    def test_ping_while_thinking_is_answered_after_the_move(self):
        e = self.thinking()
        e.send("ping 7")
        self.assertEqual([l for l in e.read_for(0.5) if l.startswith("pong")], [])
        e.send("?")
        move = self.expect_move(e, timeout=5)
        e.expect(r"^pong 7$")
        at = e.lines.index("move " + move)
        self.assertEqual(e.lines.index("pong 7") > at, True)
        self.quit(e)

    def test_st_and_quit_while_thinking(self):
        e = self.thinking()
        e.send("quit")
        self.assertExit(e, 0)

    # --- pondering on the opponent's time ----------------------------------
    def pondering(self):
        """An engine that played 1. e4-ish as White and ponders on a reply it
        expects; returns the engine and that reply in coordinates."""
        e = self.winboard(LOG)
        e.send("new")
        e.send("hard")
        e.send("nopost")
        e.send("st 1")
        e.send("go")
        self.expect_move(e)
        e.expect(r"^Hint: \S+$")
        hint = self.wait_log(e, r"^## Starting pondering -> Hint: (\S+)$").group(1)
        return e, hint

    def test_commands_while_pondering(self):
        # (line, what it prints at once, whether pondering goes on)
        rows = [
            ("ping 4", ["pong 4"], True),
            ("time 3000", [], True),
            ("otim 3000", [], True),
            ("post", [], True),
            ("nopost", [], True),
            ("hard", [], True),
            ("?", [], True),
            ("frobnicate", [], True),
            ("easy", [], False),
            ("force", [], False),
        ]
        for line, reply, goes_on in rows:
            with self.subTest(line=line):
                e, _ = self.pondering()
                e.send(line)
                if goes_on:
                    # A ping acts at once while pondering: once it is answered,
                    # the line before it has been taken too.
                    out = [l for l in self.ping(e, 99) if not THINKING_LINE.match(l)]
                    self.assertEqual(out, reply)
                    self.assertNotIn("strMovDuranteBusqueda:", self.log(e))
                else:
                    self.wait_log(e, r"^## strMovDuranteBusqueda: $")
                    self.assertEqual([l for l in e.read_for(0.2) if not THINKING_LINE.match(l)],
                                     reply)
                self.quit(e)

    def test_ponder_hit_thinks_on(self):
        e, hint = self.pondering()
        e.send("time 6000")
        e.send("otim 6000")
        e.send("usermove " + hint)
        self.expect_move(e)
        self.assertIn("## Search mode switched to normal", self.log(e))
        self.assertNotIn("Illegal", "\n".join(e.lines))
        self.quit(e)

    def test_ponder_miss_plays_the_real_move(self):
        e, hint = self.pondering()
        # Some legal Black first move other than the expected one.
        other = next(m for m in ["a7a6", "h7h6", "g7g6"] if m != hint)
        e.send("usermove " + other)
        self.expect_move(e)
        self.assertNotIn("Illegal", "\n".join(e.lines))
        log = self.log(e)
        self.assertIn("## strMovDuranteBusqueda: " + other, log)
        self.assertNotIn("Search mode switched to normal", log)
        # The engine's next move is legal in the real position: a GUI in force
        # mode takes it.
        e.send("force")
        e.send("perft 1")
        e.expect(r"^   1  \d+ ")
        self.quit(e)

    def test_illegal_move_after_a_miss_is_answered(self):
        e, _ = self.pondering()
        e.send("usermove e2e4")  # White's move with Black on move
        e.expect(r"^Illegal move: e2e4$")
        e.send("usermove a7a6")
        self.expect_move(e)
        self.quit(e)

    def test_remove_while_pondering_takes_back_both_moves(self):
        e, _ = self.pondering()
        e.send("usermove a7a6")  # whatever the hint, a move to take back later
        self.expect_move(e)
        e.expect(r"^Hint: ")
        e.send("remove")
        self.assertEqual([l for l in self.ping(e) if l.startswith("move")], [])
        e.send("force")
        e.send("perft 1")  # back to Black's first move after White's
        e.expect(r"^   1  20 ")
        self.quit(e)

    # --- analysis -----------------------------------------------------------
    def analysing(self):
        e = self.winboard(LOG)
        e.send("new")
        e.send("force")
        e.send("post")
        e.send("analyze")
        e.expect(THINKING_LINE.pattern)
        return e

    def starts(self, e):
        return self.log(e).count("## Starting analysis")

    def test_end_of_input_during_a_search_ends_the_engine(self):
        # An analysis runs until told otherwise, a think at 5 minutes a game for
        # seconds: neither may outlive the GUI.
        for start in (["post", "analyze"], ["new", "level 0 5 0", "post", "go"]):
            e = self.winboard()
            for line in start:
                e.send(line)
            e.expect(THINKING_LINE.pattern, timeout=20)
            e.close_input()
            self.assertExit(e, 0, timeout=5)

    def test_commands_while_analysing(self):
        # (line, what it prints at once, analysis starts again, perft 1 after "exit")
        rows = [
            ("usermove e2e4", [], True, 20),
            ("g1f3", [], True, 20),
            ("undo", [], True, 20),
            ("new", [], True, 20),
            ("setboard " + LOCKED_LOST, [], True, 5),
            ("ping 9", ["pong 9"], False, 20),
            ("frobnicate", [], False, 20),
            ("easy", [], False, 20),
            ("time 100", [], False, 20),
        ]
        for line, reply, again, moves in rows:
            with self.subTest(line=line):
                e = self.analysing()
                e.send("nopost")  # dropped: thinking lines go on
                e.send(line)
                for r in reply:
                    e.expect("^%s$" % r)
                if again:
                    self.wait_log(e, r"(?s)Starting analysis.*Starting analysis")
                e.send("exit")
                e.send("perft 1")
                e.expect(r"^   1  %d " % moves)
                # The restart, if any, came before "exit" was read.
                self.assertEqual(self.starts(e), 2 if again else 1, self.log(e))
                said = [l for l in e.lines if l and not THINKING_LINE.match(l)
                        and not l.startswith(("feature", "   ", "Results", "Depth", "telluser"))]
                self.assertEqual(said, reply)
                self.assertFalse([l for l in e.lines if l.startswith("move")])
                self.quit(e)

    def test_exit_returns_to_force_mode(self):
        e = self.analysing()
        e.send("exit")
        e.send("e2e4")  # force mode: the engine does not answer
        out = self.ping(e)
        self.assertFalse([l for l in out if l.startswith("move")], out)
        self.quit(e)

    def test_analysis_that_ends_by_itself_waits(self):
        e = self.winboard(LOG)
        e.send("new")
        e.send("force")
        e.send("setboard 7k/8/8/8/8/8/1r6/K7 w - - 0 1")  # one legal move
        e.send("analyze")
        self.ping(e)
        self.assertEqual(self.starts(e), 1)
        e.send(".")
        e.expect(r"^stat01: ")
        e.send("a1b2")  # carried out; analysis again on the new position
        self.ping(e, 2)
        self.assertEqual(self.starts(e), 2)
        e.send("exit")
        e.send("perft 1")
        e.expect(r"^   1  3 ")
        self.quit(e)

    def test_status_describes_the_position_analysed(self):
        # A position set up during the analysis of the initial one, and the
        # period command's line for it: no move left or being searched where
        # there is none to search, and never the initial position's counts.
        rows = [
            ("stalemated", "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", r"^stat01: \d+ 0 0 0 0 ?$"),
            ("mated", "R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", r"^stat01: \d+ 0 0 0 0 ?$"),
            ("one legal move", "7k/8/8/8/8/8/1r6/K7 w - - 0 1", r"^stat01: \d+ 0 0 1 1 ?$"),
            ("five legal moves", LOCKED_LOST, r"^stat01: \d+ \d+ \d+ \d+ 5 \S+$"),
        ]
        for name, fen, status in rows:
            with self.subTest(name):
                e = self.winboard()
                e.send("new")
                e.send("force")
                e.send("nopost")  # the search's own stat01 lines would mix in
                e.send("analyze")
                e.send(".")
                e.expect(r"^stat01: \d+ \d+ \d+ \d+ 20 \S+$")
                e.send("setboard " + fen)
                self.ping(e)
                e.send(".")
                self.assertRegex(e.expect(r"^stat01: ").string, status)
                e.send("exit")
                self.quit(e)

    def test_analyze_after_the_game_is_over(self):
        e = self.winboard(LOG)
        e.send("new")
        e.send("result 1-0 {White resigns}")
        e.send("post")
        e.send("analyze")
        e.expect(THINKING_LINE.pattern)
        e.send("exit")
        self.quit(e)

    # --- claims and resignation that need the search's judgement -------------
    def test_draws_found_in_the_position_given_are_claimed_without_a_move(self):
        # The initial position stands for the third time with the engine to move.
        e = self.winboard()
        e.send("new")
        e.send("force")
        for move in ["g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"]:
            e.send(move)
        e.send("sd 4")
        e.send("go")
        e.expect(r"^1/2-1/2 \{Three fold repetition\}$")
        self.assertFalse([l for l in e.lines if l.startswith("move ")], e.transcript())
        self.quit(e)

        e = self.winboard()
        e.send("new")
        e.send("force")
        e.send("setboard 4k3/8/8/8/8/8/3R4/4K3 b - - 100 90")
        e.send("e8f8")  # the 101st quiet ply: a FEN gives at most 100
        e.send("sd 4")
        e.send("go")
        e.expect(r"^1/2-1/2 \{Fifty moves rule\}$")
        self.assertFalse([l for l in e.lines if l.startswith("move ")], e.transcript())
        self.quit(e)

    def test_resigns_after_the_sixth_resignable_move(self):
        e = self.winboard(LOG)
        e.send("new")
        e.send("force")
        e.send("setboard " + LOCKED_LOST)
        e.send("level 0 10 0")
        e.send("sd 6")
        e.send("time 60000")
        e.send("otim 30000")
        e.send("go")
        for n in range(5):
            self.expect_move(e, timeout=60)
            e.send("time 60000")
            e.send("otim 30000")
            e.send(LOCKED_WALK[n])
        self.expect_move(e, timeout=60)
        e.expect(r"^1-0 \{Black resigns\}$")
        self.assertEqual(self.log(e).count("## Increased resign counter"), 6)
        self.quit(e)

    def test_no_resignation_while_the_opponent_is_short_of_time(self):
        e = self.winboard()
        e.send("new")
        e.send("force")
        e.send("setboard " + LOCKED_LOST)
        e.send("sd 6")
        e.send("otim 19999")
        e.send("go")
        for n in range(6):
            self.expect_move(e, timeout=60)
            e.send("otim 19999")
            e.send(LOCKED_WALK[n])
        self.expect_move(e, timeout=60)
        self.assertFalse([l for l in self.ping(e) if "resigns" in l])
        self.quit(e)


if __name__ == "__main__":
    run()
