"""Console mode's "epdtest": the prompts, the console lines and the two files
beside the suite, the refused answers, and the lines typed while a suite runs."""

import os
import re
import shutil
import signal
import subprocess
import time

import gaviota
from enginedriver import EngineTest, run

HERE = os.path.dirname(os.path.abspath(__file__))
SUITE = os.path.join(HERE, "data", "suite.epd")
DASHES = "-" * 80

with open(SUITE) as f:
    SUITE_LINES = f.read().split("\n")[:-1]

# Per line of the suite: the engine's SAN and whether it solves the line, or
# the FEN errors of a line that gives no position.
OUTCOMES = [
    ("Nf6+", True),   # bm with the sign
    ("Nf6+", True),   # bm without it
    ("Qd5+", True),   # bm without the sign, the move also named in a comment
    ("Nf1+", False),  # am naming the only move
    ("Nf1+", True),   # am naming another move; "bm" only inside the id
    ("Nf1+", False),  # neither bm nor am
    ["FEN error: There isn't white king", "FEN error: There isn't black king"],
    ["FEN error: the board is missing"],  # empty line
    ("Qb8+", True),
]
# Positions that take their whole time.
SLOW = [
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - bm e4;",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - bm Qxf6;",
    "rnbqkb1r/pp1p1ppp/5n2/2pPp3/8/8/PPP1PPPP/RNBQKBNR w KQkq e6 bm dxe6;",
]
SLOW_FILE = "".join(l + "\n" for l in SLOW)

# KRK lines, both colourings, whose key is the only shortest mate (13 moves),
# which the search finds in its second only with the tables.
KRK = [
    "8/8/2R5/8/6k1/8/8/1K6 w - - bm Rc5;",
    "1k6/8/8/6K1/8/2r5/8/8 b - - bm Rc4;",
    "1k6/8/8/8/8/8/R7/7K w - - bm Rc2;",
    "7k/r7/8/8/8/8/8/1K6 b - - bm Rc7;",
]

# The mate-in-2 lines and their keys in coordinates, for stockfish.
MATE_KEYS = {0: "d5f6", 1: "d5f6", 2: "b5d5", 8: "b3b8"}


def stockfish():
    for folder in os.environ.get("PATH", "").split(os.pathsep) + ["/usr/games"]:
        path = os.path.join(folder, "stockfish")
        if os.access(path, os.X_OK):
            return path
    return None


def percent(part, whole):
    """The exact share, rounded once: 3 of 5 prints 60.000000, not 60.000004."""
    return 100.0 * part / whole if whole else 0.0


def number(kind):
    return {"int": r"-?\d+", "fix": r"-?\d+\.\d\d"}[kind]


def results_pattern(name, seconds, rows):
    """The regex of one run's text in the results file: rows are (line, SAN,
    solved); Eval, Depth, Time and Nodes are numbers of the given form."""
    text = re.escape("Zelvar 4.0.3\nEPD Test-Suite: %s\nSeconds per position: %d\n%s\n"
                     % (name, seconds, DASHES))
    for line, san, solved in rows:
        text += re.escape(line + "\nZelvar's move: " + san + " Eval: ") + number("fix")
        text += re.escape(" Depth: ") + number("int") + re.escape(" Time: ") + number("fix")
        text += re.escape(" Nodes: ") + number("int")
        text += re.escape("\n\nResult: %s\n%s\n" % ("FOUND" if solved else "NOT FOUND", DASHES))
    found = sum(1 for _, _, solved in rows if solved)
    total = len(rows)
    text += re.escape("\nPOSITIONS:      %d\nFOUND:          %d (%.2f%%)\nNOT FOUND:      %d (%.2f%%)\n"
                      % (total, found, percent(found, total), total - found,
                         percent(total - found, total)))
    text += re.escape("TOTAL TIME:     ") + number("fix") + re.escape(" seg\nTOTAL NODES:    ")
    text += number("int") + re.escape("\nNPS:            ") + number("int")
    text += re.escape("\n" + "=" * 80 + "\n\n")
    return text


def suite_rows(first=0, last=None):
    """(line, SAN, solved) of the suite's lines first..last that give a position."""
    return [(line, outcome[0], outcome[1])
            for line, outcome in list(zip(SUITE_LINES, OUTCOMES))[first:last]
            if isinstance(outcome, tuple)]


# The lines that answer at once, whatever the search: a single legal move, a
# line without kings and an empty one.
QUICK = (3, 8)


def console_pattern(outputs, name="suite.epd"):
    """The regex of a run's console text from the prompts on: outputs are the
    lines in order, each a position's (line, solved) or the FEN errors of a line
    giving no position, which the file's line number follows."""
    text = "EPD Filename: Seconds per position: "
    found = total = 0
    for number, output in enumerate(outputs, 1):
        if isinstance(output, list):
            text += "".join(l + "\n" for l in output)
            text += "Line %d of %s gives no position: skipped\n" % (number, name)
            continue
        line, solved = output
        total += 1
        found += solved
        text += "\nPosition N\ufffd %d:\n%s\nSolution %s\nPartial results: %d/%d\n" % (
            total, line, "FOUND" if solved else "NOT FOUND", found, total)
    text += ("\nFINAL RESULTS:\n---------------\n\n"
             "Found positions            -> %d (%f%%)\n"
             "Not found positions        -> %d (%f%%)\n"
             "-----------------------------\n"
             "Total positions            -> %d (100.00%%)\n"
             % (found, percent(found, total), total - found, percent(total - found, total), total))
    return re.escape(text) + r"Total time                 -> \d+\.\d{6} seg\.\n"


def suite_outputs():
    return [outcome if isinstance(outcome, list) else (line, outcome[1])
            for line, outcome in zip(SUITE_LINES, OUTCOMES)]


class EpdTest(EngineTest):
    def start_suite(self, e, name, seconds):
        e.send("epdtest")
        e.send(name)
        e.send(str(seconds))

    def finish_suite(self, e, timeout=60):
        """Waits for the console summary; returns the run's console text from
        the prompts on, without the search's own lines."""
        first = len(e.lines)
        e.expect(r"^Total time                 -> \d+\.\d{6} seg\.$", timeout)
        self.assertEqual(e.next_line(), "")
        ours = [l for l in e.lines[first:]
                if not l.startswith("## ") and not re.match(r"^ *\d+ ", l)]
        return "\n".join(ours)

    def results(self, e, name, runs=1, timeout=10):
        """The results file once `runs` runs have written their summaries: the
        console summary comes first."""
        deadline = time.monotonic() + timeout
        while True:
            with open(e.path(name)) as f:
                text = f.read()
            if text.count("=" * 80 + "\n\n") >= runs or time.monotonic() > deadline:
                return text
            time.sleep(0.05)

    def test_suite_console_lines_and_both_files(self):
        e = self.start()
        shutil.copy(SUITE, e.path("suite.epd"))
        self.start_suite(e, "suite.epd", 1)
        rows = suite_rows()
        # Per position: its header with the byte 0xA7, the line, the verdict and
        # the running count; the search may print its own lines in between.
        self.assertRegex(self.finish_suite(e),
                         "^" + console_pattern(suite_outputs()) + "$")
        text = self.results(e, "suite-results.txt")
        self.assertRegex(text, "^" + results_pattern("suite.epd", 1, rows) + "$")
        # A single legal move is played unsearched: no score or depth of the
        # mate searched before it.
        for line, _, _ in suite_rows(*QUICK):
            self.assertRegex(text, re.escape(line) + r"\nZelvar's move: Nf1\+ Eval: 0\.00 "
                             r"Depth: 0 Time: \d+\.\d\d Nodes: 0\n")
        with open(e.path("suite-notfound.epd")) as f:
            self.assertEqual(f.read(), "".join(l + "\n" for l, _, solved in rows if not solved))
        e.send("quit")
        self.assertExit(e, 0)

    def test_second_run_appends_and_names_follow_the_file(self):
        # A directory with a dot, a file named with a path: the files go beside it.
        e = self.start()
        os.mkdir(e.path("s.v2"))
        with open(e.path("s.v2/wac.epd"), "w") as f:
            f.write("".join(l + "\n" for l in SUITE_LINES[QUICK[0]:QUICK[1]]))
        for _ in range(2):
            self.start_suite(e, "s.v2/wac.epd", 1)
            self.finish_suite(e)
        self.assertEqual(sorted(os.listdir(e.path("s.v2"))),
                         ["wac-notfound.epd", "wac-results.txt", "wac.epd"])
        self.assertEqual(sorted(os.listdir(e.dir)), ["s.v2"])
        rows = suite_rows(*QUICK)
        one = results_pattern("s.v2/wac.epd", 1, rows)
        self.assertRegex(self.results(e, "s.v2/wac-results.txt", 2), "^" + one + one + "$")
        unsolved = "".join(l + "\n" for l, _, solved in rows if not solved)
        with open(e.path("s.v2/wac-notfound.epd")) as f:
            self.assertEqual(f.read(), unsolved * 2)
        e.send("quit")
        self.assertExit(e, 0)

    def test_missing_file_and_refused_times_open_no_file(self):
        e = self.start({"s.epd": SUITE_LINES[3] + "\n"})
        e.send("epdtest")
        e.send("missing.epd")
        self.assertEqual(e.next_line(), "EPD Filename: I can't open the file missing.epd!")
        # A CR typed with the name is no part of it.
        for answer in ["0", "-3", "soon", "0\r"]:
            e.send("epdtest")
            e.send("s.epd\r")
            e.send(answer)
            self.assertEqual(e.next_line(),
                             "EPD Filename: Seconds per position: The time must be >= 1 sec")
        # A directory is no suite either.
        os.mkdir(e.path("d.epd"))
        e.send("epdtest")
        e.send("d.epd")
        self.assertEqual(e.next_line(), "EPD Filename: I can't open the file d.epd!")
        self.assertEqual(e.read_for(0.3), [])
        self.assertEqual(sorted(os.listdir(e.dir)), ["d.epd", "s.epd"])
        # Output files that cannot be opened for appending.
        os.mkdir(e.path("s-results.txt"))
        self.start_suite(e, "s.epd", 1)
        self.assertEqual(e.next_line(), "EPD Filename: Seconds per position: "
                         "I couldn't open file s-results.txt for printing the results!")
        os.rmdir(e.path("s-results.txt"))
        os.mkdir(e.path("s-notfound.epd"))
        self.start_suite(e, "s.epd", 1)
        self.assertEqual(e.next_line(), "EPD Filename: Seconds per position: "
                         "I couldn't open file s-notfound.epd for store not found positions!")
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)

    def test_empty_suite_and_one_without_positions_give_zeros(self):
        e = self.start({"empty.epd": "", "bad.epd": "\n\r\nnonsense\n"})
        self.start_suite(e, "empty.epd", 3)
        self.assertRegex(self.finish_suite(e), "^" + console_pattern([], "empty.epd") + "$")
        self.assertRegex(self.results(e, "empty-results.txt"),
                         "^" + results_pattern("empty.epd", 3, []) + "$")
        with open(e.path("empty-notfound.epd")) as f:
            self.assertEqual(f.read(), "")
        self.start_suite(e, "bad.epd", 1)
        missing = ["FEN error: the board is missing"]
        nonsense = ["FEN error: rank 8 holds a character that is no piece",
                    "FEN error: the board has 1 rank, not 8"]
        self.assertRegex(self.finish_suite(e), "^" + console_pattern(
            [missing, missing, nonsense], "bad.epd") + "$")
        self.assertRegex(self.results(e, "bad-results.txt"),
                         "^" + results_pattern("bad.epd", 1, []) + "$")
        e.send("quit")
        self.assertExit(e, 0)

    def test_bad_lines_are_named_by_line_and_percentages_are_exact(self):
        # An EPD line without its side, castling and en-passant fields is no
        # position (it was searched with Black to move); 3 of 5 is 60%.
        found, missed = SUITE_LINES[4], SUITE_LINES[3]
        lines = [found, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR bm e4;", found, missed,
                 "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - bm e4;", found, missed]
        e = self.start({"five.epd": "".join(l + "\n" for l in lines)})
        self.start_suite(e, "five.epd", 1)
        text = self.finish_suite(e)
        self.assertIn("FEN error: the side to move is neither w nor b\n"
                      "Line 2 of five.epd gives no position: skipped\n", text)
        self.assertIn("FEN error: rank 6 has 9 squares, not 8\n"
                      "Line 5 of five.epd gives no position: skipped\n", text)
        self.assertIn("Found positions            -> 3 (60.000000%)\n"
                      "Not found positions        -> 2 (40.000000%)\n", text)
        self.assertIn("\nFOUND:          3 (60.00%)\nNOT FOUND:      2 (40.00%)\n",
                      self.results(e, "five-results.txt"))
        e.send("quit")
        self.assertExit(e, 0)

    def test_castling_rights_without_their_rooks_are_dropped_and_the_line_searched(self):
        # Black mates with Rb1 only in the position as written.
        e = self.start({"rights.epd": "4k3/8/8/8/8/1r6/r7/6K1 b KQkq - bm Rb1#;\n"})
        self.start_suite(e, "rights.epd", 1)
        text = self.finish_suite(e)
        self.assertIn("FEN error: WCK flag is set, but there isn't white kingside rook\n", text)
        self.assertIn("FEN error: BCQ flag is set, but there isn't black queenside rook\n", text)
        self.assertNotIn("gives no position", text)
        self.assertIn("Found positions            -> 1 (100.000000%)\n", text)
        e.send("quit")
        self.assertExit(e, 0)

    def test_suites_as_written_in_the_wild_are_read(self):
        # A byte-order mark before the first line, tabs between the fields, and
        # the solutions written "0-0" and "a8Q" (the engine writes O-O# and
        # a8=Q#). Each line is a mate in one, which the first iterations find
        # at any speed; the promotion is its line's only mate.
        lines = ["6k1/5ppp/8/8/8/8/8/R5K1 w - - bm Ra8#;",
                 "6k1/5ppp/8/8/8/8/8/R5K1\tw\t-\t-\tbm\tRa8;",
                 "4rkr1/4p1p1/8/8/8/8/8/4K2R w K - bm 0-0;",
                 "2k5/P1pp4/8/8/8/8/8/7K w - - bm a8Q;"]
        text = "\ufeff" + "".join(l + "\n" for l in lines)
        e = self.start({"wild.epd": text.encode()})
        self.start_suite(e, "wild.epd", 1)
        console = self.finish_suite(e)
        self.assertNotIn("FEN error", console)
        self.assertIn("\nPosition N\ufffd 1:\n" + lines[0] + "\nSolution FOUND\n", console)
        self.assertIn("\n" + lines[1].replace("\t", " ") + "\nSolution FOUND\n", console)
        self.assertIn("Found positions            -> 4 (100.000000%)\n", console)
        results = self.results(e, "wild-results.txt")
        for san in ["O-O#", "a8=Q#"]:
            self.assertIn("\nZelvar's move: %s Eval: " % san, results)
        with open(e.path("wild-notfound.epd")) as f:
            self.assertEqual(f.read(), "")
        e.send("quit")
        self.assertExit(e, 0)

    def test_huge_time_is_clamped_and_end_of_input_at_a_prompt_ends(self):
        e = self.start({"s.epd": SUITE_LINES[3] + "\n"})
        self.start_suite(e, "s.epd", "9" * 40)
        self.finish_suite(e)
        self.assertIn("\nSeconds per position: 21474836\n", self.results(e, "s-results.txt"))
        e.send("epdtest")
        e.close_input()
        self.assertExit(e, 0)

    def test_xboard_during_a_suite_switches_after_it(self):
        e = self.start({"slow.epd": SLOW_FILE})
        self.start_suite(e, "slow.epd", 1)
        e.expect(r"^Position N\ufffd 1:$")
        e.send("xboard")
        e.expect(r"^Partial results: \d/3$", 5)
        self.finish_suite(e, 10)
        self.assertEqual(e.next_line(), "feature done=0")
        e.send("quit")
        self.assertExit(e, 0)

    def test_test_command_during_a_suite_is_dropped(self):
        e = self.start({"slow.epd": SLOW_FILE})
        self.start_suite(e, "slow.epd", 1)
        e.expect(r"^Position N\ufffd 1:$")
        e.send("epdtest")
        e.send("evaltest")
        e.send("slow.epd")
        self.finish_suite(e, 10)
        self.assertEqual(e.read_for(1.0), [])
        with open(e.path("slow-results.txt")) as f:
            self.assertEqual(f.read().count("Result: "), 3)
        e.send("quit")
        self.assertExit(e, 0)

    def test_quit_during_a_suite_ends_at_once_keeping_finished_positions(self):
        e = self.start({"slow.epd": SLOW_FILE})
        self.start_suite(e, "slow.epd", 1)
        e.expect(r"^Partial results: \d/1$", 5)
        e.expect(r"^Position N\ufffd 2:$")
        e.send("quit")
        self.assertExit(e, 0, 2)
        with open(e.path("slow-results.txt")) as f:
            text = f.read()
        self.assertEqual(text.count("Result: "), 1)
        self.assertTrue(text.endswith(DASHES + "\n" + SLOW[1] + "\n"), text)

    def test_a_killed_suite_keeps_finished_positions(self):
        e = self.start({"slow.epd": SLOW_FILE})
        self.start_suite(e, "slow.epd", 1)
        e.expect(r"^Partial results: \d/1$", 5)
        e.proc.send_signal(signal.SIGKILL)
        e.wait()
        with open(e.path("slow-results.txt")) as f:
            self.assertEqual(f.read().count("Result: "), 1)
        with open(e.path("slow-notfound.epd")) as f:
            self.assertIn(f.read(), ["", SLOW[0] + "\n"])

    def test_krk_only_shortest_mates_are_found_beside_the_gaviota_files(self):
        tables = gaviota.Tables.open("krk")
        if tables is None:
            self.skipTest("no Gaviota KRK table or libgaviotatb")
        for line in KRK:
            mates = tables.krk_mates(line)
            key = re.search(r" bm (\S+);", line).group(1)
            shortest = min(mates.values())
            self.assertEqual([m for m, p in mates.items() if p == shortest], [key], line)
        # The tables are looked for once, when the engine starts.
        folder = self.shared_dir()
        for name in os.listdir(tables.folder):
            os.symlink(os.path.join(tables.folder, name), os.path.join(folder, name))
        e = self.start({"krk.epd": "".join(l + "\n" for l in KRK)}, folder)
        self.start_suite(e, "krk.epd", 1)
        self.finish_suite(e, 20)
        self.assertIn("Partial results: %d/%d" % (len(KRK), len(KRK)), e.lines)
        self.results(e, "krk-results.txt")
        with open(e.path("krk-notfound.epd")) as f:
            self.assertEqual(f.read(), "")
        e.send("quit")
        self.assertExit(e, 0)

    def test_mate_keys_are_the_only_mates_in_two(self):
        path = stockfish()
        if path is None:
            self.skipTest("stockfish not installed")
        for index, key in MATE_KEYS.items():
            fen = " ".join(SUITE_LINES[index].split()[:4])
            best = {}
            with subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  text=True) as proc:
                proc.stdin.write("setoption name MultiPV value 2\nposition fen %s 0 1\n"
                                 "go depth 10\n" % fen)
                proc.stdin.flush()
                for line in proc.stdout:
                    if line.startswith("bestmove"):
                        break
                    m = re.search(r" multipv (\d) score (\w+ -?\d+) .* pv (\S+)", line)
                    if m:
                        best[int(m.group(1))] = (m.group(2), m.group(3))
                proc.communicate("quit\n", timeout=30)
            self.assertEqual(best[1], ("mate 2", key), fen)
            self.assertNotEqual(best[2][0], "mate 2", fen)


if __name__ == "__main__":
    run()
