"""Whole games through xboard 4.9.1 under Xvfb, in match mode with claims
tested by xboard and no adjudication but xboard's draw of a game past 200
moves, so that a game ends by an engine's own claim, resignation, mate, that
draw or a fault: against Phalanx at an incremental control with pondering
(both colours) and at moves per period past the first period, against
stockfish (through polyglot) at a fixed time per move; Chess960 and chess
without castling (from xboard's shuffled start) against a second instance of
the engine, then a normal game with its castling against stockfish; analysis
of a game file. A game the opponent spoils fails naming it. Slow: Release
only. Usage as the other scripts; XBOARD_GAMES_OUT=dir keeps the files.
"""

import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

from enginedriver import EngineTest, run
from ucitools import find_program
from xboardsession import PHALANX_ARGS, Hung, culprit, opponent_fault, run_xboard, stockfish_flags
from xdisplay import Display, read_text

# xboard saves its settings to ~/.xboardrc on exit and reads them at start,
# whatever HOME says: saved, a session's flags would play in the next
# session's games, of this script or the other.
NO_SAVE = ["-saveSettingsOnExit", "false"]
MATCH = ["-testClaims", "true", "-checkMates", "false", "-materialDraws", "false",
         "-autoCallFlag", "true", "-debug", "-popupExitMessage", "false",
         "-popupMoveErrors", "false", "-showThinking", "true"] + NO_SAVE
# Engine replies xboard reports when it finds a fault in what the engine sent,
# and the engine's own answers to a command or a position it did not take.
FAULTS = re.compile(r"(Error|FEN error|Illegal move|illegal move)")


XBOARD, XVFB = find_program("xboard"), find_program("Xvfb")
PHALANX, STOCKFISH = find_program("phalanx"), find_program("stockfish")
POLYGLOT = find_program("polyglot")
PHALANX_FLAGS = ["-scp", "%s %s" % (PHALANX, PHALANX_ARGS)]
# Phalanx takes a time per move as an average and overruns it by seconds;
# stockfish keeps it. xboard starts it through polyglot, its UCI adapter.
STOCKFISH_FLAGS = stockfish_flags(STOCKFISH)


def game(folder, binary, args, opponent):
    """Runs one xboard session in `folder`, named for it, against the program
    named `opponent`; returns (xboard's exit status, or the text of a hang, pgn,
    debug log, the first engine's log)."""
    os.makedirs(folder, exist_ok=True)
    first = os.path.join(folder, "first")
    second = os.path.join(folder, "second")
    for d in (first, second):
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, "zelvar.ini"), "w") as f:
            f.write("CreateLog: true\n")
    display = Display()
    try:
        cmd = [XBOARD, "-fcp", binary, "-fd", first,
               "-sd", second, "-sgf", os.path.join(folder, "games.pgn"),
               "-nameOfDebugFile", os.path.join(folder, "xboard.debug")] + MATCH + args
        try:
            status = run_xboard(os.path.basename(folder), cmd, display.env(), folder, opponent)
        except Hung as hang:
            status = str(hang)
    finally:
        display.close()

    logs = [read_text(os.path.join(first, n)) for n in sorted(os.listdir(first)) if n.startswith("log")]
    return status, read_text(os.path.join(folder, "games.pgn")), \
        read_text(os.path.join(folder, "xboard.debug")), "\n".join(logs)


def results(pgn):
    """(result, termination comment, number of moves, White, Black) of every game
    in a PGN."""
    out = []
    for game_text in re.split(r"(?=\[Event )", pgn):
        m = re.search(r'\[Result "([^"]+)"\]', game_text)
        if not m:
            continue
        names = dict(re.findall(r'\[(White|Black) "([^"]*)"\]', game_text))
        body = game_text[m.end():]
        moves = re.findall(r"(\d+)\.", re.sub(r"\{[^}]*\}", "", body))
        comment = re.findall(r"\{([^}]*)\}\s*(?:1-0|0-1|1/2-1/2|\*)\s*$", body.strip())
        out.append((m.group(1), comment[-1] if comment else "", int(moves[-1]) if moves else 0,
                    names.get("White", ""), names.get("Black", "")))
    return out


@unittest.skipUnless(XBOARD and XVFB and PHALANX and STOCKFISH and POLYGLOT,
                     "xboard, Xvfb, phalanx, stockfish and polyglot are needed")
class XboardGames(EngineTest):
    # name: (xboard arguments, the engine is first, games, the opponent's
    # process name). run_xboard bounds each session's time by its clock.
    SESSIONS = {
        "increment_ponder": (["-mg", "2", "-tc", "1:00", "-inc", "1", "-ponder"] + PHALANX_FLAGS,
                             2, "phalanx"),
        "fixed_time": (["-mg", "1", "-st", "0:01", "-xponder"] + STOCKFISH_FLAGS, 1, "stockfish"),
        "moves_per_period": (["-mg", "1", "-mps", "40", "-tc", "1"] + PHALANX_FLAGS, 1,
                             "phalanx"),
        # Built in the test: they need the binary's path.
        "chess960_then_normal": None,
        "nocastle": None,
    }

    def out_dir(self):
        keep = os.environ.get("XBOARD_GAMES_OUT")
        if keep:
            os.makedirs(keep, exist_ok=True)
            return keep
        d = tempfile.mkdtemp(prefix="zelvar-xboard-")
        self.addCleanup(shutil.rmtree, d, True)
        return d

    def check(self, name, status, pgn, debug, log, games):
        games_found = results(pgn)
        report = "%s: %s" % (name, games_found)
        print(report)
        if isinstance(status, str):
            self.fail("%s: %s\n%s" % (name, status, debug[-3000:]))
        # The opponent's faults first, so that a red run says whose they were.
        for result, comment, _, white, black in games_found:
            blame = opponent_fault(result, comment, white, black)
            if blame:
                self.fail("%s: %s" % (name, blame))
        # Then the engine's: a forfeit for an invalid move, say, is a result
        # too, with no word the checks below look for.
        for result, comment, _, white, black in games_found:
            if culprit(result, comment, white, black):
                self.fail("%s: a game ended by the engine's fault: %s {%s}\n%s" % (
                    name, result, comment, debug[-3000:]))
        self.assertEqual(status, 0, "%s: xboard's exit status\n%s" % (report, debug[-3000:]))
        # A game lost before its first move is not saved: xboard's debug log
        # still tells how each game ended.
        ends = [e for e in dict.fromkeys(re.findall(r"^GameEnds\(\d+, (.*), \d+\)$", debug,
                                                      re.MULTILINE)) if e != "(null)"]
        self.assertEqual(len(games_found), games, "%s, xboard's game ends %s\n%s" % (
            report, ends, debug[-3000:]))
        for result, comment, _, white, black in games_found:
            self.assertIn(result, ("1-0", "0-1", "1/2-1/2"), report)
            for bad in ("time", "illegal", "Illegal", "False", "false", "crash", "stall"):
                self.assertNotIn(bad, comment, report)
        # No reply of the engine's to xboard names a fault.
        engine_out = [l for l in debug.splitlines() if re.match(r"^\d+ <first *: ", l)]
        faults = [l for l in engine_out if FAULTS.search(l)]
        self.assertEqual(faults, [], report)

    def test_sessions(self):
        base = self.out_dir()
        sessions = dict(self.SESSIONS)
        sessions["chess960_then_normal"] = (
            ["-mg", "2", "-tc", "1:00", "-inc", "1", "-variant", "fischerandom",
             "-scp", self.BINARY], 2, "zelvar")
        # No opponent at hand plays this variant: Phalanx does not know it
        # and polyglot offers only normal and fischerandom.
        sessions["nocastle"] = (
            ["-mg", "1", "-st", "0:01", "-variant", "nocastle", "-scp", self.BINARY], 1, "zelvar")
        out = {}

        def play(name, session):
            args, games, opponent = session
            out[name] = game(os.path.join(base, name), self.BINARY, args, opponent)

        threads = [threading.Thread(target=play, args=item) for item in sessions.items()]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for name, (_, games, _) in sessions.items():
            with self.subTest(session=name):
                self.check(name, *out[name], games)
        self.check_shuffled_start("nocastle", *out["nocastle"][1:3])
        # Pondering: the expected reply came, and another did.
        log = out["increment_ponder"][3]
        self.assertIn("Search mode switched to normal", log)
        self.assertRegex(log, r"strMovDuranteBusqueda: \S")

    def check_shuffled_start(self, name, pgn, debug):
        """The game was played from the position xboard shuffled and sent to
        both programs (without a castling field, as xboard writes a variant
        that has none). That the engine took it, answering no FEN error, the
        session's check has seen: else it plays from the normal start and
        forfeits."""
        with self.subTest(session=name):
            # xboard shuffles once more for the game after starting the first
            # program: the last position each was sent is the game's.
            sent = {who: re.findall(r"^\d+ >%s *: setboard (.+?) *$" % who, debug, re.MULTILINE)
                    for who in ("first", "second")}
            self.assertTrue(sent["first"] and sent["second"], sent)
            fen = sent["first"][-1]
            self.assertEqual(fen, sent["second"][-1])
            self.assertRegex(fen, r"^[bnqrk]{8}/p{8}/8/8/8/8/P{8}/[BNQRK]{8} w - 0 1$")
            self.assertEqual(fen[:8].upper(), fen.split("/")[7][:8])
            self.assertIn('[SetUp "1"]', pgn)
            self.assertIn('[FEN "%s"]' % fen, pgn)

    def test_normal_game_castles_with_e1g1(self):
        # The opening line castles: xboard sends "e1g1", which a normal game
        # (unlike a Chess960 one) reads as castling.
        base = os.path.join(self.out_dir(), "castling")
        pgn_in = os.path.join(base, "in.pgn")
        os.makedirs(base, exist_ok=True)
        with open(pgn_in, "w") as f:
            f.write('[Event "c"]\n[Result "*"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O Nf6 *\n')
        status, pgn, debug, log = game(base, self.BINARY, [
            "-mg", "2", "-st", "0:01", "-lgf", pgn_in, "-lgi", "1"] + STOCKFISH_FLAGS, "stockfish")
        self.check("castling", status, pgn, debug, log, 2)
        self.assertRegex(debug, r">first *: (usermove )?e1g1")

    def test_analysis_of_a_game_file(self):
        base = os.path.join(self.out_dir(), "analysis")
        os.makedirs(base, exist_ok=True)
        pgn_in = os.path.join(base, "in.pgn")
        with open(pgn_in, "w") as f:
            f.write('[Event "a"]\n[Result "1-0"]\n\n1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0\n')
        debug_file = os.path.join(base, "xboard.debug")
        start, allowed = time.monotonic(), 120
        display = Display()
        xboard = subprocess.Popen([XBOARD, "-fcp", self.BINARY, "-fd", base,
                                   "-mode", "AnalyzeFile", "-lgf", pgn_in, "-timeDelay", "1",
                                   "-debug", "-nameOfDebugFile", debug_file,
                                   "-popupExitMessage", "false"] + NO_SAVE, cwd=base,
                                  env=display.env(), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            # xboard stays in analysis mode at the end of the file: once the
            # last move has gone out and been analysed a while, it is closed.
            deadline = start + allowed
            sent_last = None
            while time.monotonic() < deadline:
                time.sleep(0.5)
                try:
                    with open(debug_file, encoding="latin-1") as f:
                        if re.search(r">first *: (usermove )?h5f7", f.read()):
                            sent_last = sent_last or time.monotonic()
                except OSError:
                    pass
                if sent_last and time.monotonic() - sent_last > 3:
                    break
        finally:
            xboard.terminate()
            xboard.wait()
            display.close()
            print("analysis: %d s of %d s allowed" % (time.monotonic() - start, allowed),
                  flush=True)
        with open(os.path.join(base, "xboard.debug"), encoding="latin-1") as f:
            debug = f.read()
        engine_out = [l for l in debug.splitlines() if re.match(r"^\d+ <first *: ", l)]
        self.assertEqual([l for l in engine_out if FAULTS.search(l)], [])
        self.assertTrue([l for l in engine_out if re.search(r": +\d+ +-?\d+ +\d+ +\d+ ", l)],
                        "no thinking lines")
        self.assertFalse([l for l in engine_out if re.search(r": move ", l)])
        sent = [l for l in debug.splitlines() if re.match(r"^\d+ >first *: ", l)]
        self.assertTrue([l for l in sent if "analyze" in l])


if __name__ == "__main__":
    run()
