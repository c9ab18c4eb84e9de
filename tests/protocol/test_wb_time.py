"""WinBoard time controls as xboard sends them, read from the budget line the
engine prints before its first think, and the thinking lines xboard parses."""

import re

from enginedriver import run
from wbcommon import WinBoardTest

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
