"""WinBoard time controls as xboard sends them, read from the budget line the
engine prints before its first think, and the thinking lines xboard parses."""

import re

from enginedriver import run
from wbcommon import WinBoardTest, knight_dance

THINK = r"^## \(Think\) Left time: (-?\d+) Thinking time: (-?\d+)$"


class WinBoardTime(WinBoardTest):
    def first_think(self, e, lines):
        e.send("new")
        e.send("easy")
        for line in lines:
            e.send(line)
        e.send("go")
        m = e.expect(THINK, timeout=30)
        e.send("?")
        self.expect_move(e)
        e.send("force")
        return int(m.group(1)), int(m.group(2))

    def test_budget_of_the_first_move(self):
        # (commands, own clock, budget: an exact figure or a test)
        rows = [
            (["level 40 5 0"], 30000, 675),
            (["level 0 2 12"], 12000, 1600),
            (["level 0 1 1"], 6000, 200),
            (["level 0 5 0"], 30000, 1000),
            (["level 40 0:20 0"], 2000, 45),  # min:sec bases keep their seconds
            (["level 0 2 0.5"], 12000, 450),  # and increments their fraction
            (["level 0 5 0", "time -500", "otim 30000"], 0, 1),  # a fallen flag
            (["level 0 5 0", "time 30000", "otim -1"], 30000, 2000),
            (["st 1"], None, lambda t: 0 < t < 100),  # room for the reply
            (["st 10"], None, lambda t: 900 <= t < 1000),
            (["sd 99"], 30000, 675),  # clamped to 40: by the clock
            (["level 0 1 0", "sd 20"], 6000, 100),  # a depth cap keeps the clock
            (["level 0 5:30 0"], 33000, 1100),
            (["level 0 1 0.5"], 6000, 150),
            (["st 0.5"], None, lambda t: 0 < t < 50),
            # Each field clamped to the most it holds: 10000 moves a period, a
            # 32-bit clock; the move still has time.
            (["level 99999999999 99999999999 99999999999"], 4294967295, 386547),
            (["level 0 5 0", "time 99999999999"], 4294967295, 286331168),
            # A line whose numbers are not all numbers changes nothing.
            (["level 0 2 12", "level abc def ghi"], 12000, 1600),
            (["level 0 2 12", "level 40 5x 0"], 12000, 1600),
            (["level 0 2 12", "st abc"], 12000, 1600),
            (["level 0 2 12", "time abc", "otim abc"], 12000, 1600),
        ]
        e = self.winboard()
        for lines, own, budget in rows:
            with self.subTest(lines=lines):
                left, think = self.first_think(e, lines)
                if own is not None:
                    self.assertEqual(left, own)
                if callable(budget):
                    self.assertTrue(budget(think), think)
                else:
                    self.assertEqual(think, budget)
        self.quit(e)

    def test_moves_to_the_control_and_move_numbers_count_every_ply(self):
        # (moves the GUI plays, commands, budget, move number of the first
        # thinking line). 40 moves in 5 minutes: move 513 has 8 moves to the
        # control, move 551 (a game past the record's 1024 plies) 10; a move
        # number past the reader's bound reads as move 1.
        opening = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 0 "
        rows = [
            ([], ["setboard " + opening + "513"], 3375, 513),
            ([], ["setboard " + opening + "1000000"], 675, 1),
            (knight_dance(1098) + ["e2e4", "e7e5"], [], 2700, 551),
        ]
        for moves, lines, budget, number in rows:
            with self.subTest(plies=len(moves), lines=lines):
                e = self.winboard()
                self.force_game(e, moves)
                for line in ["easy", "post", "level 40 5 0"] + lines + ["go"]:
                    e.send(line)
                think = int(e.expect(THINK, timeout=30).group(2))
                pv = e.expect(r"^ *\d+ +-?\d+ +\d+ +\d+ .*? (\d+)\. ", timeout=30)
                self.assertEqual((think, int(pv.group(1))), (budget, number), pv.group(0))
                self.quit(e)

    def test_a_word_that_is_no_number_gets_the_error_line(self):
        refused = ["level abc def ghi", "level 40 abc 0", "level 40 5 abc", "level 40.5 5 0",
                   "level 0 5:-30 0", "st abc", "st 12abc", "st 1e3",
                   "sd abc", "sd 2.5", "time abc", "otim abc", "time 12abc", "otim nan",
                   "protover abc", "perft abc", "perft 2x"]
        taken = ["level 40 5 0", "level 0 5:30 0", "level 0 1 0.5", "level 0 0:30.5 1",
                 "st 0.5", "st 10", "sd 4", "time -50", "otim 1000", "time 1.5"]
        # Without their numbers, as other commands without their argument.
        dropped = ["level 40 5", "st", "st ", "sd", "time", "otim"]
        e = self.winboard()
        e.send("force")
        for line in refused + taken + dropped:
            e.send(line)
        said = self.ping(e)
        self.assertEqual([l for l in said if l], ["Error (Unknown command): " + l for l in refused])
        self.quit(e)

    def test_sd_0_still_answers(self):
        e = self.winboard()
        e.send("new")
        e.send("post")
        e.send("sd 0")
        e.send("go")
        self.expect_move(e)
        self.quit(e)

    def test_thinking_lines_have_nothing_after_the_depth(self):
        e = self.winboard()
        e.send("new")
        e.send("easy")
        e.send("post")
        e.send("st 2")
        e.send("go")
        self.expect_move(e)
        lines = [l for l in e.lines if re.match(r"^ *\d", l)]
        self.assertTrue(lines, e.transcript())
        for line in lines:
            self.assertRegex(line, r"^ *\d+ +-?\d+ +\d+ +\d+ ", line)
        self.quit(e)


if __name__ == "__main__":
    run()
