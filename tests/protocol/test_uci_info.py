"""UCI info lines as a GUI reads them: time in milliseconds of a clock that
moves by one, nps from the same clock and only once time has passed, hashfull
once a line."""

import re

from enginedriver import EngineTest, run
from ucitools import uci

# Middlegame with many pieces: iterations take long enough for several lines
# to carry a time above 0.
MIDDLEGAME = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 8"


def field(line, name):
    m = re.search(r"\b%s (\d+)\b" % name, line)
    return int(m.group(1)) if m else None


class InfoLines(EngineTest):
    def info_lines(self, seconds):
        e = uci(self.start())
        e.send("position fen " + MIDDLEGAME)
        e.send("go infinite")
        e.read_for(seconds)
        e.send("stop")
        e.expect(r"^bestmove ")
        e.send("quit")
        self.assertExit(e, 0)
        return [l for l in e.lines if l.startswith("info ") and not l.startswith("info string")]

    def test_time_nps_and_hashfull(self):
        lines = self.info_lines(2.5)
        timed = [l for l in lines if (field(l, "time") or 0) > 0]
        self.assertGreaterEqual(len(timed), 4, "\n".join(lines))
        for line in lines:
            with self.subTest(line=line):
                self.assertLessEqual(line.count(" hashfull "), 1)
                ms, nodes, nps = field(line, "time"), field(line, "nodes"), field(line, "nps")
                if ms == 0:
                    self.assertIsNone(nps, "no speed before time has passed")
                elif ms is not None and nps is not None:
                    self.assertEqual(nps, nodes * 1000 // ms, "nps from the clock of time")
        # Milliseconds, not centiseconds times ten: some reading is no multiple
        # of 10 (all four or more would be by chance once in 10000 runs).
        self.assertTrue(any(field(l, "time") % 10 for l in timed), "\n".join(timed))


if __name__ == "__main__":
    run()
