"""The UCI driver as a GUI meets it: every command in every search state, the
"bestmove" answer, the option list read back after "setoption", the log, and
the end of input."""

import glob
import os
import re

from enginedriver import EngineTest, run
from ucitools import options, uci

ONE_LEGAL_MOVE = "7k/8/8/8/8/8/6q1/7K w - - 0 1"  # Kxg2 only
MATED = "7k/8/8/8/8/8/5PPP/r5K1 w - - 0 1"  # back-rank mate
STALEMATED = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"


def answers(lines):
    return [l for l in lines if l.startswith("bestmove")]


def not_info(lines):
    return [l for l in lines if not l.startswith("info")]


class States(EngineTest):
    """Command x state. Each state is entered from idle and left with "stop"
    (or by the command itself); a row checks what the command printed before
    the next "readyok" and what it changed."""

    # How a state is entered: the lines sent. "thinking" is a search that
    # runs long enough for every command to reach it.
    STATES = {
        "idle": [],
        "thinking": ["position startpos", "go movetime 60000"],
        "pondering": ["position startpos moves e2e4", "go ponder wtime 3000 btime 3000"],
        "analysing": ["position startpos", "go infinite"],
        # The search ends by itself at once; the answer waits for "stop".
        "held": ["position fen " + ONE_LEGAL_MOVE, "go infinite"],
    }

    def enter(self, state):
        e = self.start()
        uci(e)
        e.send("setoption name CreateLog value true")
        for line in self.STATES[state]:
            e.send(line)
        # A search still running answers "readyok" at once.
        e.send("isready")
        e.expect(r"^readyok$")
        # A search of a minute from the initial position has not answered yet.
        if state == "thinking":
            self.assertEqual(answers(e.lines), [], e.transcript())
        return e

    def command(self, e, line, until=None):
        """Sends one line; the lines printed up to the line matching `until`
        (when given) and then up to the next "readyok" after it."""
        before = len(e.lines)
        e.send(line)
        if until:
            e.expect(until, timeout=20)
        e.send("isready")
        e.expect(r"^readyok$")
        return not_info(l for l in e.lines[before:-1] if l != "readyok")

    def leave(self, e, state):
        """Ends the state; the answers printed in all, and the log."""
        if state != "idle":
            e.send("stop")
        e.send("isready")
        e.expect(r"^readyok$")
        e.send("quit")
        self.assertExit(e, 0)
        logs = sorted(glob.glob(e.path("log*.txt")))
        with open(logs[-1], encoding="latin-1") as f:
            return answers(e.lines), f.read()

    def test_each_command_in_each_state(self):
        searching = ["thinking", "pondering", "analysing", "held"]
        for state in ["idle"] + searching:
            idle = state == "idle"
            with self.subTest(state=state):
                e = self.enter(state)
                # "uci" again: the whole handshake while idle, dropped in a search.
                out = self.command(e, "uci")
                self.assertEqual(out[-1:] if idle else out, ["uciok"] if idle else [])
                self.assertEqual(self.command(e, "debug on"), [])
                self.assertEqual(self.command(e, "frobnicate"), [])
                self.assertEqual(self.command(e, "ucinewgame"), [])
                self.assertEqual(self.command(e, "setoption name UseLazyEval value true"), [])
                out = self.command(e, "position startpos moves e2e4")
                self.assertEqual(any(l.startswith(" 1 |") for l in out), idle, out)
                out = self.command(e, "go depth 1", r"^bestmove" if idle else None)
                self.assertEqual(len(answers(out)), 1 if idle else 0, out)
                if not idle:
                    self.assertEqual(self.command(e, "xboard"), [])
                if state in ("thinking", "analysing", "held"):
                    # Only a pondering search takes "ponderhit".
                    self.assertEqual(self.command(e, "ponderhit"), [])
                if idle:
                    self.assertEqual(self.command(e, "stop"), [])
                    self.assertEqual(self.command(e, "ponderhit"), [])
                found, log = self.leave(e, state)
                # One answer per "go" that was run.
                self.assertEqual(len(found), 1, e.transcript())
                self.assertEqual(log.count("## New game ready"), 1 if idle else 0)
                self.assertEqual(log.count("UCI Received: setoption name UseLazyEval"), 1)

    def test_dropped_setoption_is_absent_from_the_next_list(self):
        for state, expected in [("idle", "true"), ("analysing", "false"), ("held", "false")]:
            with self.subTest(state=state):
                e = self.enter(state)
                e.send("setoption name UseLazyEval value true")
                if state != "idle":
                    e.send("stop")
                    e.expect(r"^bestmove ")
                self.assertEqual(options(e)["UseLazyEval"], "check default " + expected)
                e.send("quit")
                self.assertExit(e, 0)

    def test_xboard_while_idle_switches_to_winboard(self):
        e = uci(self.start())
        e.send("xboard")
        e.expect(r"^feature done=0$")
        e.send("quit")
        self.assertExit(e, 0)

    def test_quit_ends_with_status_0_in_every_state(self):
        for state in self.STATES:
            with self.subTest(state=state):
                e = self.enter(state)
                e.send("quit")
                self.assertExit(e, 0)
                self.assertEqual(answers(e.lines), [])

    def test_ponderhit_while_pondering_answers(self):
        e = self.enter("pondering")
        e.send("ponderhit")
        e.expect(r"^bestmove [a-h][1-8][a-h][1-8]", timeout=10)
        e.send("quit")
        self.assertExit(e, 0)


class Answers(EngineTest):
    def test_no_legal_move_is_answered_0000(self):
        for fen in [MATED, STALEMATED]:
            with self.subTest(fen=fen):
                e = uci(self.start())
                e.send("position fen " + fen)
                e.send("go depth 3")
                self.assertEqual(e.expect(r"^bestmove").string, "bestmove 0000 ")
                e.send("go infinite")
                e.send("stop")
                self.assertEqual(e.expect(r"^bestmove").string, "bestmove 0000 ")
                e.send("quit")
                self.assertExit(e, 0)

    def test_answer_is_an_empty_line_then_the_move(self):
        e = uci(self.start())
        e.send("position fen " + ONE_LEGAL_MOVE)
        e.send("go depth 2")
        m = e.expect(r"^bestmove ")
        self.assertEqual(m.string, "bestmove h1g2 ")
        self.assertEqual(e.lines[-2], "")
        e.send("quit")
        self.assertExit(e, 0)

    def test_stop_ponderhit_isready_written_together_during_analysis(self):
        e = uci(self.start())
        e.send_raw(b"position startpos\ngo infinite\nisready\nponderhit\nstop\n")
        e.expect(r"^readyok$")
        e.expect(r"^bestmove ")
        e.send("isready")
        e.expect(r"^readyok$")
        self.assertEqual(len(answers(e.lines)), 1)
        e.send("quit")
        self.assertExit(e, 0)

    def test_end_of_input_during_a_held_answer_answers_and_ends_with_status_0(self):
        for go in ["go infinite", "go ponder"]:
            with self.subTest(go=go):
                e = uci(self.start())
                e.send("position fen " + ONE_LEGAL_MOVE)
                e.send(go)
                e.send("isready")
                e.expect(r"^readyok$")
                self.assertEqual(answers(e.lines), [])
                e.close_input()
                self.assertExit(e, 0)
                self.assertEqual(answers(e.lines), ["bestmove h1g2 "])

    def test_crlf_lines_and_tabs_end_and_separate_words(self):
        e = self.start()
        e.send_raw(b"uci\r\n")
        e.expect(r"^uciok$")
        e.send_raw(b"position\tfen " + ONE_LEGAL_MOVE.encode() + b"\r\n")
        e.send_raw(b"go\tinfinite\r\n")
        e.send_raw(b"stop\r\n")
        self.assertEqual(e.expect(r"^bestmove").string, "bestmove h1g2 ")
        e.send_raw(b"quit\r\n")
        self.assertExit(e, 0)


class Options(EngineTest):
    # (option, value given, as the next list shows it). Each row starts from
    # the built-in settings.
    ROWS = [
        ("Hash", "16", "spin default 16 min 1 max 1024"),
        ("Hash", "1025", "spin default 1 min 1 max 1024"),
        ("Hash", "0", "spin default 1 min 1 max 1024"),
        ("Hash", "-1", "spin default 1 min 1 max 1024"),
        ("Hash", "99999999999", "spin default 1 min 1 max 1024"),
        ("Hash", "abc", "spin default 1 min 1 max 1024"),
        ("NalimovCache", "64", "spin default 64 min 1 max 64"),
        ("NalimovCache", "65", "spin default 1 min 1 max 64"),
        ("PawnHash", "64", "spin default 64 min 1 max 64"),
        ("PawnHash", "65636", "spin default 1 min 1 max 64"),
        ("EvaluationHash", "513", "spin default 1 min 1 max 512"),
        ("QueenValue", "-2000", "spin default -2000 min -2000 max 2000"),
        ("RookValue", "2000", "spin default 2000 min -2000 max 2000"),
        ("BishopValue", "2001", "spin default 300 min -2000 max 2000"),
        ("KnightValue", "-2001", "spin default 300 min -2000 max 2000"),
        ("PawnValue", "65636", "spin default 100 min -2000 max 2000"),
        ("NullMoveMin", "250", "spin default 250 min 0 max 600"),
        ("NullMoveMin", "65636", "spin default 200 min 0 max 600"),
        ("NullMoveMax", "600", "spin default 600 min 0 max 600"),
        ("NullMoveMax", "601", "spin default 300 min 0 max 600"),
        ("AspirationWindow", "0", "spin default 0 min 0 max 9000"),
        ("AspirationWindow", "-1", "spin default 35 min 0 max 9000"),
        ("CheckExtension", "500", "spin default 500 min 0 max 500"),
        ("RecaptureExtension", "99999999999", "spin default 75 min 0 max 500"),
        ("OneReplyCheckExtension", "0", "spin default 0 min 0 max 500"),
        ("MateThreatExtension", "abc", "spin default 75 min 0 max 500"),
        ("PawnPushExtension", "501", "spin default 75 min 0 max 500"),
        ("OwnBook", "false", "check default false"),
        ("Ponder", "false", "check default false"),
        ("UseLazyEval", "true", "check default true"),
        ("UseLazyEval", "True", "check default true"),
        ("UseNullMove", "0", "check default true"),
        ("Hash", "12abc", "spin default 1 min 1 max 1024"),
        ("UseNullMove", "false", "check default false"),
        ("NalimovPath", "/Data/Gaviota TB", "string default /Data/Gaviota TB"),
        ("BookFile", "other.bin", "string default libro.bin"),
    ]

    def test_each_value_is_read_back_through_a_second_uci(self):
        for name, value, shown in self.ROWS:
            with self.subTest(name=name, value=value):
                e = uci(self.start())
                e.send("setoption name %s value %s" % (name, value))
                self.assertEqual(options(e)[name], shown)
                e.send("quit")
                self.assertExit(e, 0)

    def test_playfrc_and_uci_chess960_move_together(self):
        e = uci(self.start())
        for name, value in [("UCI_Chess960", "true"), ("PlayFRC", "false"), ("PlayFRC", "true")]:
            e.send("setoption name %s value %s" % (name, value))
            listed = options(e)
            self.assertEqual(listed["PlayFRC"], "check default " + value)
            self.assertEqual(listed["UCI_Chess960"], "check default " + value)
        e.send("quit")
        self.assertExit(e, 0)

    def test_list_has_27_options_with_uci_chess960_after_playfrc(self):
        e = uci(self.start())
        names = list(options(e))
        self.assertEqual(len(names), 27)
        self.assertEqual(names[names.index("PlayFRC") + 1], "UCI_Chess960")
        e.send("quit")
        self.assertExit(e, 0)

    def test_create_log_writes_the_received_lines(self):
        e = uci(self.start())
        e.send("setoption name CreateLog value true")
        e.send("isready")
        e.expect(r"^readyok$")
        e.send("quit")
        self.assertExit(e, 0)
        logs = glob.glob(e.path("log*.txt"))
        self.assertEqual(len(logs), 1)
        with open(logs[0], encoding="latin-1") as f:
            text = f.read()
        self.assertIn("## UCI Received: isready\n", text)
        self.assertIn("readyok\n", text)


if __name__ == "__main__":
    run()
