"""WinBoard after a finished game: every way into a live position (a set-up, a
new game, a takeback and moves, analysis) lets the engine play or analyse there."""

from enginedriver import run
from wbcommon import WinBoardTest

# Black to move and stalemated; White to move and mating with Rd8.
STALEMATE = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"
MATE_IN_ONE = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1"
# Black to move, with White's mate on the back rank to follow.
BEFORE_MATE = "6k1/5ppp/8/8/8/8/5PPP/4R1K1 b - - 0 1"

# How each game ends: the lines after "new", the result line.
ENDINGS = [
    ("stalemate", ["force", "setboard " + STALEMATE, "go"], r"^1/2-1/2 \{Stalemate\}$"),
    ("mate by the engine", ["force", "setboard " + MATE_IN_ONE, "go"], r"^1-0 \{White mates\}$"),
    ("the engine mated", ["force", "setboard " + MATE_IN_ONE, "d1d8", "go"],
     r"^1-0 \{White mates\}$"),
]


class WinBoardAfterTheEnd(WinBoardTest):
    def finished(self, lines, result):
        e = self.winboard()
        e.send("new")
        e.send("sd 4")
        for line in lines:
            e.send(line)
        e.expect(result)
        self.assertEqual(self.ping(e), [], "the game is over: nothing more is played")
        return e

    def test_a_set_up_position_is_played(self):
        for name, lines, result in ENDINGS:
            with self.subTest(name):
                e = self.finished(lines, result)
                e.send("force")
                e.send("setboard " + MATE_IN_ONE)
                e.send("go")
                self.assertEqual(self.expect_move(e), "d1d8")
                e.expect(r"^1-0 \{White mates\}$")
                self.quit(e)

    def test_a_new_game_is_played(self):
        for name, lines, result in ENDINGS:
            with self.subTest(name):
                e = self.finished(lines, result)
                e.send("new")
                e.send("go")
                self.expect_move(e)
                self.quit(e)

    def test_takebacks_then_moves_are_answered(self):
        # The engine mated: the mating move is taken back and another played.
        e = self.finished(ENDINGS[2][1], ENDINGS[2][2])
        e.send("undo")
        e.send("g2g3")
        self.expect_move(e)
        self.quit(e)
        # The engine mated: its move and the one before are taken back.
        e = self.finished(["force", "setboard " + BEFORE_MATE, "g8h8", "go"],
                          r"^1-0 \{White mates\}$")
        e.send("remove")
        e.send("g7g6")
        self.expect_move(e)
        self.quit(e)

    def test_analysis_follows_the_position(self):
        for name, lines, result in ENDINGS:
            with self.subTest(name):
                e = self.finished(lines, result)
                e.send("post")
                e.send("analyze")
                e.send("setboard " + MATE_IN_ONE)
                e.expect(r"^ *\d+ +100001 .*Rd8#", 30)
                e.send("exit")
                # Analysis ends in force mode; "go" then plays the set-up position.
                self.ping(e)
                e.send("go")
                self.assertEqual(self.expect_move(e), "d1d8")
                self.quit(e)


if __name__ == "__main__":
    run()
