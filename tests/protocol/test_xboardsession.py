"""Whose fault a GUI game's end was, on the texts xboard writes: the GUI
tests fail with the opponent's name only when the opponent spoilt the game.
And how long a session may last, from its time control."""

import unittest

from enginedriver import run
from xboardsession import culprit, opponent_fault, session_limit

ZELVAR, PHALANX = "Zelvar 4.0.3", "Phalanx XXV"


class Culprit(unittest.TestCase):
    def test_endings(self):
        # (result, xboard's last comment, White, Black, whose fault)
        rows = [
            ("1-0", "White mates", ZELVAR, PHALANX, None),
            ("1/2-1/2", "Draw by repetition", PHALANX, ZELVAR, None),
            ("1/2-1/2", "Xboard adjudication: long game", ZELVAR, PHALANX, None),
            ("1-0", "Error writing to second chess program", ZELVAR, PHALANX, "opponent"),
            ("0-1", "Error writing to second chess program", PHALANX, ZELVAR, "opponent"),
            ("0-1", "Error writing to first chess program", ZELVAR, PHALANX, "engine"),
            ("1-0", "White wins on time", ZELVAR, PHALANX, "opponent"),
            ("1-0", "White wins on time", PHALANX, ZELVAR, "engine"),
            ("1-0", "Xboard: Forfeit due to invalid move: a1a5 (a1a5 via `0, `0) res=24",
             ZELVAR, PHALANX, "opponent"),
            ("0-1", "False draw claim: 'Draw by repetition'", ZELVAR, PHALANX, "engine"),
            # Against itself every fault is the engine's.
            ("0-1", "Error writing to second chess program", ZELVAR, ZELVAR, "engine"),
            ("*", "", ZELVAR, PHALANX, "unclear"),
        ]
        for result, comment, white, black, side in rows:
            with self.subTest(comment=comment, white=white):
                self.assertEqual(culprit(result, comment, white, black), side)
                blame = opponent_fault(result, comment, white, black)
                if side == "opponent":
                    self.assertIn("the opponent Phalanx XXV's fault", blame)
                else:
                    self.assertIsNone(blame)


class SessionLimit(unittest.TestCase):
    def test_time_controls(self):
        # Both sides' clocks for the 201 moves xboard lets a game reach, a
        # quarter more, and 30 s a game and a session to start.
        rows = [
            (["-mg", "2", "-tc", "1:00", "-inc", "1"], 30 + 2 * (30 + 2 * (60 + 201) * 1.25)),
            # Six periods of 40 moves cover 201.
            (["-mg", "1", "-mps", "40", "-tc", "1"], 30 + 30 + 2 * 6 * 60 * 1.25),
            (["-mps", "40", "-tc", "0:20", "-inc", "-1"], 30 + 30 + 2 * 6 * 20 * 1.25),
            (["-mg", "2", "-st", "0:01"], 30 + 2 * (30 + 2 * 201 * 1.25)),
            # xboard's default: 5 minutes for 40 moves.
            (["-mg", "1"], 30 + 30 + 2 * 6 * 300 * 1.25),
        ]
        for args, limit in rows:
            with self.subTest(args=args):
                self.assertEqual(session_limit(args + ["-adjudicateDrawMoves", "200"]), int(limit))


if __name__ == "__main__":
    run()
