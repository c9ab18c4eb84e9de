"""Whose fault a GUI game's end was, on the texts xboard writes: the GUI
tests fail with the opponent's name only when the opponent spoilt the game."""

import unittest

from enginedriver import run
from xboardsession import culprit, opponent_fault

ZELVAR, PHALANX = "Zelvar 4.0.3", "Phalanx XXV"


class Culprit(unittest.TestCase):
    def test_endings(self):
        # (result, xboard's last comment, White, Black, whose fault)
        rows = [
            ("1-0", "White mates", ZELVAR, PHALANX, None),
            ("1/2-1/2", "Draw by repetition", PHALANX, ZELVAR, None),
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


if __name__ == "__main__":
    run()
