"""Whole games through a real GUI: xboard 4.9.1 in match mode under its own
headless X server, with polyglot as the engine's UCI adapter, against
Phalanx (with and without pondering) and against stockfish in Chess960, also
through polyglot. Every game must end with a result, with no time forfeit,
illegal move or crash; xboard draws a game past 200 moves, and that draw is a
result. A game the opponent spoils fails naming it. Slow: a few minutes.

Also a tool for longer matches by hand:
    python3 test_uci_xboard_slow.py build/zelvar --match phalanx 20 40/20
"""

import os
import re
import shutil
import sys
import tempfile
import unittest

import enginedriver
from ucitools import find_program
from xboardsession import (FAULT_END, PHALANX_ARGS, STOCKFISH_OPTIONS, opponent_fault,
                           run_xboard, stockfish_flags)
from xdisplay import Display, read_text

def parse_games(pgn):
    """[(tags, termination text)] of a PGN file's games."""
    games = []
    for block in re.split(r"\n(?=\[Event )", pgn.strip()):
        tags = dict(re.findall(r'^\[(\w+) "(.*)"\]$', block, re.MULTILINE))
        moves = block.split("\n\n", 1)[1] if "\n\n" in block else ""
        comments = re.findall(r"\{([^}]*)\}\s*(?:1-0|0-1|1/2-1/2|\*)\s*$", moves)
        games.append((tags, comments[-1] if comments else ""))
    return games


def play_match(name, binary, opponent, games, control, ponder=False, chess960=False,
               workdir=None):
    """Runs one xboard match, named `name` in its time report; returns the
    PGN text and the polyglot logs of what went to and came from the engine
    and, for stockfish, the opponent. `control` is "M/S" (M moves in S
    seconds) or "S+I" (S seconds plus I whole seconds a move)."""
    own = workdir or tempfile.mkdtemp(prefix="zelvar-xboard-")
    display = Display()
    try:
        env = display.env(HOME=own)
        pgn = os.path.join(own, "games.pgn")
        if "/" in control:
            moves, seconds = control.split("/")
            clock = ["-mps", moves, "-tc", "%d:%02d" % divmod(int(seconds), 60), "-inc", "-1"]
        else:
            seconds, inc = control.split("+")
            clock = ["-tc", "%d:%02d" % divmod(int(seconds), 60), "-inc", inc]
        # xboard calls a flag only when told to: else a side past its time
        # would play on, neither failing the game nor bounded by its clock.
        clock += ["-autoCallFlag", "true"]
        # %fcp and %fd stand for each engine's own command and folder, so each
        # polyglot keeps its own log.
        first, second = os.path.join(own, "first"), os.path.join(own, "second")
        for d in (first, second):
            os.makedirs(d, exist_ok=True)
        adapter = '%s -noini -pg Log=true -pg LogFile=%%fd/polyglot.log -ec "%%fcp" -ed "%%fd"' % (
            find_program("polyglot"))
        command = [find_program("xboard"), "-mg", str(games), *clock,
                   "-fcp", binary, "-fUCI", "-fd", first, "-sd", second,
                   "-adapterCommand", adapter,
                   "-sgf", pgn, "-saveSettingsOnExit", "false", "-popupExitMessage", "false",
                   "-debug", "-nameOfDebugFile", os.path.join(own, "xboard.debug")]
        if opponent == "stockfish":
            command += stockfish_flags(find_program("stockfish"))
        elif opponent == "phalanx":
            command += ["-scp", "%s %s" % (find_program("phalanx"), PHALANX_ARGS)]
        else:
            command += ["-scp", find_program(opponent)]
        # xboard ponders unless told not to.
        command += ["-ponder" if ponder else "-xponder"]
        if chess960:
            command += ["-variant", "fischerandom"]
        run_xboard(name, command, env, own, opponent)
        return (read_text(pgn), read_text(os.path.join(first, "polyglot.log")),
                read_text(os.path.join(second, "polyglot.log")))
    finally:
        display.close()
        if workdir is None:
            shutil.rmtree(own, ignore_errors=True)


def score(games):
    """Zelvar's points and the number of games, from the PGN tags."""
    points = 0.0
    for tags, _ in games:
        zelvar_white = tags.get("White", "").startswith("Zelvar")
        result = tags.get("Result")
        if result == "1/2-1/2":
            points += 0.5
        elif result == ("1-0" if zelvar_white else "0-1"):
            points += 1
    return points, len(games)


class XboardMatches(unittest.TestCase):
    BINARY = None

    def setUp(self):
        for name in ["xboard", "polyglot", "Xvfb", "phalanx", "stockfish"]:
            if find_program(name) is None:
                self.skipTest(name + " is not installed")

    def check(self, pgn, expected):
        games = parse_games(pgn)
        # The opponent's faults first, so that a red run says whose they were.
        for tags, end in games:
            blame = opponent_fault(tags.get("Result"), end, tags.get("White", ""),
                                   tags.get("Black", ""))
            if blame:
                self.fail(blame + "\n" + pgn)
        self.assertEqual(len(games), expected, pgn)
        for tags, end in games:
            self.assertIn(tags.get("Result"), ["1-0", "0-1", "1/2-1/2"], pgn)
            self.assertNotRegex(end, FAULT_END, pgn)
        points, n = score(games)
        print("\n%s: Zelvar %.1f / %d" % (self.id().split(".")[-1], points, n), file=sys.stderr)
        for tags, end in games:
            print("  %s - %s %s {%s}" % (tags.get("White"), tags.get("Black"),
                                         tags.get("Result"), end), file=sys.stderr)

    def test_two_games_against_phalanx(self):
        pgn, log, _ = play_match("phalanx", self.BINARY, "phalanx", 2, "40/20")
        self.check(pgn, 2)
        self.assertNotRegex(log, r"Adapter->Engine: go .*ponder")

    def test_two_games_pondering_against_phalanx(self):
        pgn, log, _ = play_match("phalanx_ponder", self.BINARY, "phalanx", 2, "40/20", ponder=True)
        self.check(pgn, 2)
        # The adapter did ponder: it sent both ways of ending a ponder search.
        for sent in [r"Adapter->Engine: go .*ponder", r"Adapter->Engine: ponderhit",
                     r"Adapter->Engine: stop"]:
            self.assertRegex(log, sent)

    def test_two_chess960_games_against_stockfish(self):
        pgn, log, opponent_log = play_match("chess960_stockfish", self.BINARY, "stockfish", 2,
                                            "40/20", chess960=True)
        self.check(pgn, 2)
        self.assertRegex(log, r"Adapter->Engine: setoption name UCI_Chess960 value true")
        # The opponent's settings reached stockfish itself; one thread is its
        # default, which polyglot then leaves alone.
        for name, value in (o.split("=") for o in STOCKFISH_OPTIONS.split(",")):
            self.assertRegex(opponent_log, r"Adapter->Engine: setoption name %s value %s"
                             % (name, value))
        self.assertRegex(opponent_log, r"(setting the number of cores to 1|"
                         r"setoption name Threads value 1)")


def main():
    if "--match" in sys.argv:
        # By hand: --match OPPONENT GAMES CONTROL [ponder] [960]
        i = sys.argv.index("--match")
        opponent, games, control = sys.argv[i + 1], int(sys.argv[i + 2]), sys.argv[i + 3]
        flags = sys.argv[i + 4:]
        pgn, _, _ = play_match("match", os.path.abspath(sys.argv[1]), opponent, games, control,
                               ponder="ponder" in flags, chess960="960" in flags)
        parsed = parse_games(pgn)
        faults = [end for _, end in parsed if FAULT_END.search(end)]
        unfinished = [t for t, _ in parsed if t.get("Result") not in ("1-0", "0-1", "1/2-1/2")]
        points, n = score(parsed)
        print("Zelvar %.1f / %d; faults %d; unfinished %d" % (points, n, len(faults),
                                                               len(unfinished)))
        for end in faults:
            print("  fault: " + end)
        sys.stdout.write(pgn)
        return
    if len(sys.argv) < 2:
        sys.exit("usage: %s path/to/zelvar [unittest options]" % sys.argv[0])
    XboardMatches.BINARY = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


if __name__ == "__main__":
    main()
