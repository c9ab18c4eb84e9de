"""Console mode's "evaltest": pairs of lines, a position and its colour mirror,
evaluated alike for the side to move."""

import re

from enginedriver import EngineTest, run

POSITIONS = [
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1",
    "1rb4r/pkPp3p/1b1P3n/1Q6/N3Pp2/8/P1P3PP/7K w - - 1 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "rnbqkb1r/pp1p1ppp/5n2/2pPp3/8/8/PPP1PPPP/RNBQKBNR w KQkq e6 0 4",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 b - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 b - - 0 1",
    "8/8/8/8/8/6k1/7N/r6K w - - 0 1",
]


def mirror(fen):
    """The same position with the colours exchanged: ranks reversed, case
    swapped, the other side to move."""
    placement, side, castling, ep, *counters = fen.split()
    placement = "/".join(reversed(placement.split("/"))).swapcase()
    side = "b" if side == "w" else "w"
    if castling != "-":
        castling = "".join(sorted(castling.swapcase(), key="KQkq".index))
    if ep != "-":
        ep = ep[0] + {"3": "6", "6": "3"}[ep[1]]
    return " ".join([placement, side, castling, ep] + counters)


class EvalTest(EngineTest):
    def test_mirrored_pairs_are_all_good_and_an_odd_last_line_is_ignored(self):
        lines = []
        for fen in POSITIONS:
            lines += [fen, mirror(fen)]
        odd = "4k3/8/8/8/8/8/8/4K2R w K - 0 1"
        e = self.start({"pairs.epd": "".join(l + "\n" for l in lines + [odd])})
        e.send("evaltest")
        e.send("pairs.epd")
        e.expect(r"^EPD Filename: " + re.escape(lines[0]) + "$")
        for i in range(0, len(lines), 2):
            if i:
                self.assertEqual(e.next_line(), lines[i])
            self.assertEqual(e.next_line(), lines[i + 1])
            m = re.match(r"^Eval1: (-?\d+) - Eval2: (-?\d+) - (GOOD|WRONG)$", e.next_line())
            self.assertIsNotNone(m, e.transcript())
            self.assertEqual((m.group(1), m.group(3)), (m.group(2), "GOOD"), lines[i])
        self.assertEqual(e.next_line(), "")
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)

    def test_a_line_without_a_position_is_named_and_its_pair_skipped(self):
        good, twin = POSITIONS[1], mirror(POSITIONS[1])
        lines = ["garbage line here", "8/8/8/8/8/8/8/8 w - - 0 1", good, twin,
                 good, "", good, twin]
        e = self.start({"bad.epd": "".join(l + "\n" for l in lines)})
        e.send("evaltest")
        e.send("bad.epd")
        self.assertEqual(e.next_line(),
                         "EPD Filename: FEN error: rank 8 holds a character that is no piece")
        self.assertEqual(e.next_line(), "FEN error: the board has 1 rank, not 8")
        self.assertEqual(e.next_line(), "garbage line here")
        self.assertEqual(e.next_line(), "Line 1 of bad.epd gives no position: pair skipped")
        self.assertEqual(e.next_line(), "FEN error: There isn't white king")
        self.assertEqual(e.next_line(), "FEN error: There isn't black king")
        self.assertEqual(e.next_line(), lines[1])
        self.assertEqual(e.next_line(), "Line 2 of bad.epd gives no position: pair skipped")
        self.assertEqual(e.next_line(), good)
        self.assertEqual(e.next_line(), twin)
        self.assertRegex(e.next_line(), r"^Eval1: (-?\d+) - Eval2: \1 - GOOD$")
        self.assertEqual(e.next_line(), good)
        self.assertEqual(e.next_line(), "FEN error: the board is missing")
        self.assertEqual(e.next_line(), "")
        self.assertEqual(e.next_line(), "Line 6 of bad.epd gives no position: pair skipped")
        self.assertEqual(e.next_line(), good)
        self.assertEqual(e.next_line(), twin)
        self.assertRegex(e.next_line(), r"^Eval1: (-?\d+) - Eval2: \1 - GOOD$")
        self.assertEqual(e.next_line(), "")
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)

    def test_a_byte_order_mark_and_tabs_are_read(self):
        good, twin = POSITIONS[1], mirror(POSITIONS[1])
        text = "\ufeff" + good + "\n" + twin.replace(" ", "\t") + "\n"
        e = self.start({"wild.epd": text.encode()})
        e.send("evaltest")
        e.send("wild.epd")
        self.assertEqual(e.next_line(), "EPD Filename: " + good)
        self.assertEqual(e.next_line(), twin)
        self.assertRegex(e.next_line(), r"^Eval1: (-?\d+) - Eval2: \1 - GOOD$")
        e.send("quit")
        self.assertExit(e, 0)

    def test_unlike_pair_is_wrong_and_a_missing_file_is_named(self):
        e = self.start({"two.epd": POSITIONS[0] + "\n" + POSITIONS[2] + "\r\n"})
        e.send("evaltest")
        e.send("two.epd\r")
        e.expect(r"^Eval1: -?\d+ - Eval2: -?\d+ - WRONG$")
        self.assertEqual(e.next_line(), "")
        e.send("evaltest")
        e.send("none.epd")
        self.assertEqual(e.next_line(), "EPD Filename: I couldn't open the file none.epd!")
        e.send("quit")
        self.assertExit(e, 0)


if __name__ == "__main__":
    run()
