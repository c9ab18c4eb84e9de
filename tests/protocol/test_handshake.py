"""The two protocols' greetings and their ends: UCI answers "uci" with its
identification, options and "uciok"; WinBoard answers "xboard" with
"feature done=0" first. Both end on "quit" and at the end of input."""

from enginedriver import EngineTest, run

# The option list with the built-in settings, in the engine's order.
UCI_OPTIONS = [
    "option name Hash type spin default 1 min 1 max 1024",
    "option name Clear Hash type button",
    "option name OwnBook type check default true",
    "option name NalimovPath type string default ",
    "option name NalimovCache type spin default 1 min 1 max 64",
    "option name Ponder type check default true",
    "option name PlayFRC type check default false",
    "option name UCI_Chess960 type check default false",
    "option name UseLazyEval type check default false",
    "option name UseNullMove type check default true",
    "option name EvaluationHash type spin default 1 min 1 max 512",
    "option name PawnHash type spin default 1 min 1 max 64",
    "option name QueenValue type spin default 900 min -2000 max 2000",
    "option name RookValue type spin default 500 min -2000 max 2000",
    "option name BishopValue type spin default 300 min -2000 max 2000",
    "option name KnightValue type spin default 300 min -2000 max 2000",
    "option name PawnValue type spin default 100 min -2000 max 2000",
    "option name NullMoveMin type spin default 200 min 0 max 600",
    "option name NullMoveMax type spin default 300 min 0 max 600",
    "option name AspirationWindow type spin default 35 min 0 max 9000",
    "option name CheckExtension type spin default 100 min 0 max 500",
    "option name RecaptureExtension type spin default 75 min 0 max 500",
    "option name OneReplyCheckExtension type spin default 75 min 0 max 500",
    "option name MateThreatExtension type spin default 75 min 0 max 500",
    "option name PawnPushExtension type spin default 75 min 0 max 500",
    "option name BookFile type string default libro.bin",
    "option name CreateLog type check default false",
]


class Uci(EngineTest):
    def test_handshake_lists_identification_options_and_uciok(self):
        e = self.start()
        e.send("uci")
        e.expect(r"^uciok$")
        self.assertEqual(e.lines[0], "id name Zelvar 4.0.3")
        self.assertRegex(e.lines[1], r"^id author \S")
        self.assertEqual(e.lines[2:-1], UCI_OPTIONS)
        e.send("quit")
        self.assertExit(e, 0)
        self.assertEqual(e.lines[-1], "uciok")

    def test_uci_never_reads_the_configuration_file(self):
        e = self.start({"zelvar.ini": "HashMB: 8\nCreateLog: true\n"})
        e.send("uci")
        e.expect(r"^uciok$")
        self.assertIn("option name Hash type spin default 1 min 1 max 1024", e.lines)
        e.send("quit")
        self.assertExit(e, 0)
        self.assertFalse(any(n.startswith("log") for n in __import__("os").listdir(e.dir)))

    def test_end_of_input_under_uci_ends_with_status_0(self):
        e = self.start()
        e.send("uci")
        e.expect(r"^uciok$")
        e.close_input()
        self.assertExit(e, 0, timeout=1.0)


class WinBoard(EngineTest):
    def test_feature_done_0_comes_first(self):
        e = self.start()
        e.send("xboard")
        self.assertEqual(e.next_line(), "feature done=0")
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)
        self.assertEqual(e.lines, ["feature done=0"])

    def test_configuration_file_is_read_when_winboard_starts(self):
        # The file's size settings are in force once WinBoard has started; the
        # UCI list shows them after a switch.
        e = self.start({"zelvar.ini": "HashMB: 8\nPawnValue: 120\n"})
        e.send("xboard")
        e.expect(r"^feature done=0$")
        e.send("uci")
        e.expect(r"^uciok$")
        self.assertIn("option name Hash type spin default 8 min 1 max 1024", e.lines)
        self.assertIn("option name PawnValue type spin default 120 min -2000 max 2000", e.lines)
        e.send("quit")
        self.assertExit(e, 0)

    def test_switch_back_to_winboard_from_uci(self):
        e = self.start()
        e.send("uci")
        e.expect(r"^uciok$")
        e.send("xboard")
        e.expect(r"^feature done=0$")
        e.send("quit")
        self.assertExit(e, 0)

    def test_unknown_command_while_idle_gets_the_error_line(self):
        e = self.start()
        e.send("xboard")
        e.expect(r"^feature done=0$")
        e.send("frobnicate %s%n")
        # The line is echoed as received, newline included, so an empty line follows.
        e.expect(r"^Error \(Unknown command\): frobnicate %s%n$")
        self.assertEqual(e.next_line(), "")
        e.send("quit")
        self.assertExit(e, 0)

    def test_end_of_input_under_winboard_ends_with_status_0(self):
        e = self.start()
        e.send("xboard")
        e.expect(r"^feature done=0$")
        e.close_input()
        self.assertExit(e, 0, timeout=1.0)


if __name__ == "__main__":
    run()
