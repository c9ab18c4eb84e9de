"""Faults the fuzz test found, each reduced to the lines that show it; the
sanitizer build stops on a position whose kept fields no longer match its
board, which leaves the end of the transcript on standard error."""

from enginedriver import EngineTest, run


class Found(EngineTest):
    def test_piece_value_then_go_without_a_new_position(self):
        # The sums of the position set up before the option must follow it.
        e = self.start()
        for line in ["uci", "position startpos moves e2e4 d7d5",
                     "setoption name PawnValue value 120", "setoption name QueenValue value -2000",
                     "go depth 3"]:
            e.send(line)
        e.expect(r"^bestmove [a-h][1-8][a-h][1-8]")
        e.send("quit")
        self.assertExit(e, 0)

    def test_side_to_move_changed_then_takeback(self):
        # "white" after 1. e4 gives White the move; the takeback cannot undo
        # Black's "move" that never was, so e4 stays and e2e4 is no move now.
        rows = [["white", "undo"], ["white", "remove"], ["black", "white", "undo", "undo"]]
        for lines in rows:
            with self.subTest(lines=lines):
                e = self.start()
                for line in ["xboard", "protover 2", "new", "force", "usermove e2e4"] + lines:
                    e.send(line)
                e.send("usermove e2e4")
                e.expect(r"^Illegal move: e2e4$")
                e.send("usermove d2d4")
                e.send("ping 1")
                e.expect(r"^pong 1$")
                self.assertNotIn("Illegal move: d2d4", e.lines)
                e.send("quit")
                self.assertExit(e, 0)

    def test_side_to_move_not_given_to_a_side_that_attacks_the_king(self):
        # Black is in check: White on move could take the king. Black keeps the
        # move, and a search of the position answers a legal move.
        e = self.start()
        for line in ["xboard", "protover 2", "new", "force",
                     "setboard 4k3/8/8/8/8/8/8/4R1K1 b - - 0 1", "white", "usermove e8d8",
                     "setboard 4k3/8/8/8/8/8/8/4R1K1 b - - 0 1", "white", "sd 2", "go"]:
            e.send(line)
        e.expect(r"^move e8[df][78]$")
        e.send("ping 1")
        e.expect(r"^pong 1$")
        self.assertFalse([l for l in e.lines if l.startswith("Illegal move")], e.transcript())
        e.send("quit")
        self.assertExit(e, 0)


if __name__ == "__main__":
    run()
