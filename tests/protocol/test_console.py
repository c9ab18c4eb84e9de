"""Console mode, the protocol the engine starts in: silent until spoken to,
ends on "quit" or at the end of its input, and hands over on "uci"/"xboard"."""

import time

from enginedriver import EngineTest, run


class ConsoleMode(EngineTest):
    def test_start_is_silent_and_quit_ends_with_status_0(self):
        e = self.start()
        self.assertEqual(e.read_for(0.5), [])
        e.send("quit")
        self.assertExit(e, 0)
        self.assertEqual(e.lines, [])

    def test_end_of_input_ends_with_status_0_at_once(self):
        e = self.start()
        e.close_input()
        started = time.monotonic()
        self.assertExit(e, 0, timeout=1.0)
        self.assertLess(time.monotonic() - started, 1.0)
        self.assertEqual(e.lines, [])

    def test_last_line_without_newline_is_still_read(self):
        e = self.start()
        e.send_raw(b"xboard")
        e.close_input()
        self.assertEqual(e.next_line(), "feature done=0")
        self.assertExit(e, 0)

    def test_unknown_commands_get_no_reply(self):
        e = self.start()
        # Capitals, an empty line, spaces, a tab, and words a later protocol
        # knows: all unknown here.
        for line in ["QUIT", "Uci", "", "   ", "\t", "go", "isready", "protover 2"]:
            e.send(line)
        self.assertEqual(e.read_for(0.5), [])
        e.send("quit")
        self.assertExit(e, 0)
        self.assertEqual(e.lines, [])

    def test_crlf_line_ends_and_tabs_separate_as_blanks(self):
        e = self.start()
        e.send_raw(b"\tuci\t\r\n")
        e.expect(r"^uciok$")
        e.send_raw(b"quit\r\n")
        self.assertExit(e, 0)

    def test_command_word_counts_and_later_words_are_ignored(self):
        e = self.start()
        e.send("   uci quietly please")
        e.expect(r"^uciok$")
        e.send("quit")
        self.assertExit(e, 0)

    def test_long_line_is_one_command(self):
        # Words that would be commands if the line were cut every 4095
        # characters, as a fixed buffer would cut it.
        cut = 4095
        line = "nonsense".ljust(cut, "z")
        while len(line) < 20000:
            line += "uci ".ljust(cut, "z")
        e = self.start()
        e.send(line)
        e.send("xboard")
        self.assertEqual(e.next_line(), "feature done=0")
        e.send("quit")
        self.assertExit(e, 0)

    def test_lines_arriving_together_are_each_read(self):
        e = self.start()
        e.send_raw(b"hello\nxboard\nquit\n")
        self.assertEqual(e.next_line(), "feature done=0")
        self.assertExit(e, 0)


if __name__ == "__main__":
    run()
