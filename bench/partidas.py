#!/usr/bin/env python3
"""Matches by hand through a real GUI: xboard 4.9.1 in match mode, each
instance on its own headless Xvfb display, several at once, then a summary
read from the PGN files and xboard's debug logs (results, terminations, game
lengths, anomalies). A development tool, not a test.

    python3 bench/partidas.py build/zelvar out/ phalanx:40/20:16 toga:40/20:16
    python3 bench/partidas.py build/zelvar out/ uci:60+1:20 ponder:40/20:20 \
        frc:40/20:20 --parallel 4
    python3 bench/partidas.py --summary out/     # summarise an earlier run

A match is KIND:CONTROL:GAMES. CONTROL is M/S (M moves in S seconds, the
period repeating) or S+I (S seconds plus I whole seconds a move). KIND:
  phalanx   the engine under WinBoard against Phalanx
  toga      the engine under WinBoard against Toga II (polyglot)
  uci       the engine under UCI (polyglot) against Phalanx
  ponder    the same, both pondering
  frc       the engine under UCI in Chess960 against stockfish (polyglot, one
            thread, Skill Level 1)
  self-wb   the engine under WinBoard against itself
Each match is split into xboard instances of --per games (even, so colours
alternate inside each); outside Chess960 every instance plays its own
openings from a small built-in set, each opening once with either colour.
The claims are tested by xboard and nothing is adjudicated, so a game ends
only by mate or an engine's claim, resignation, or a fault.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import threading
import time

# The GUI tests' helpers: the headless display, program lookup, file reading.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "protocol"))
from ucitools import find_program  # noqa: E402
from xboardsession import PHALANX_ARGS  # noqa: E402
from xdisplay import Display, read_text  # noqa: E402

# Short, common openings in SAN: the games start from these, each one twice.
OPENINGS = [
    "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6",
    "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6",
    "1. d4 d5 2. c4 e6 3. Nc3 Nf6",
    "1. d4 Nf6 2. c4 g6 3. Nc3 Bg7 4. e4 d6",
    "1. e4 e6 2. d4 d5 3. Nc3 Nf6",
    "1. e4 c6 2. d4 d5 3. Nc3 dxe4 4. Nxe4 Bf5",
    "1. c4 e5 2. Nc3 Nf6 3. Nf3 Nc6",
    "1. d4 Nf6 2. c4 e6 3. Nc3 Bb4",
    "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5",
    "1. d4 d5 2. c4 c6 3. Nf3 Nf6",
    "1. e4 d6 2. d4 Nf6 3. Nc3 g6",
    "1. Nf3 d5 2. g3 Nf6 3. Bg2 e6",
    "1. e4 c5 2. Nc3 Nc6 3. g3 g6",
    "1. d4 f5 2. g3 Nf6 3. Bg2 e6",
    "1. e4 e5 2. Nf3 Nf6 3. Nxe5 d6 4. Nf3 Nxe4",
    "1. d4 Nf6 2. c4 c5 3. d5 e6 4. Nc3 exd5 5. cxd5 d6",
    "1. e4 Nf6 2. e5 Nd5 3. d4 d6",
    "1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5",
    "1. d4 d5 2. Bf4 Nf6 3. e3 e6",
    "1. c4 c5 2. Nc3 Nc6 3. g3 g6",
]

MATCH_FLAGS = ["-testClaims", "true", "-checkMates", "false", "-materialDraws", "false",
               "-autoCallFlag", "true", "-saveSettingsOnExit", "false",
               "-popupExitMessage", "false", "-popupMoveErrors", "false",
               "-showThinking", "true", "-debug"]

# A game's last comment naming a fault rather than an end of play.
FAULT_END = re.compile(r"on time|time forfeit|illegal|false|forfeit|crash|stall|exit|"
                       r"disconnect|abort|adjudicat", re.IGNORECASE)
# An engine's line to xboard that names a fault in what it was sent.
FAULT_REPLY = re.compile(r"Error|Illegal move|illegal move")


def program(name):
    found = find_program(name)
    if found is None:
        sys.exit(name + " not found")
    return found


def clock_flags(control):
    if "/" in control:
        moves, seconds = control.split("/")
        s = int(seconds)
        return ["-mps", moves, "-tc", "%d:%02d" % (s // 60, s % 60), "-inc", "-1"]
    seconds, inc = control.split("+")
    s = int(seconds)
    return ["-tc", "%d:%02d" % (s // 60, s % 60), "-inc", inc]


def instance_flags(binary, kind, folder):
    """xboard's engine flags for one kind of match; the engine is always first."""
    first, second = os.path.join(folder, "first"), os.path.join(folder, "second")
    for d in (first, second):
        os.makedirs(d, exist_ok=True)
    with open(os.path.join(first, "zelvar.ini"), "w") as f:
        f.write("CreateLog: true\nHashMB: 64\n")
    polyglot = program("polyglot")
    # %fcp and %fd stand for each engine's own command and folder, so each
    # polyglot keeps its own log.
    adapter = '%s -noini -pg Log=true -pg LogFile=%%fd/polyglot.log -ec "%%fcp" -ed "%%fd"' % polyglot
    flags = ["-fcp", binary, "-fd", first, "-sd", second, "-adapterCommand", adapter,
             "-defaultHashSize", "64"]
    uci_first = kind in ("uci", "ponder", "frc")
    if uci_first:
        flags += ["-fUCI", "-firstOptions", "CreateLog=1"]
    if kind in ("phalanx", "uci", "ponder"):
        flags += ["-scp", "%s %s" % (program("phalanx"), PHALANX_ARGS)]
    elif kind == "toga":
        flags += ["-scp", program("toga2"), "-sUCI"]
    elif kind == "frc":
        # Threads comes through xboard's "cores" (polyglot lists no Threads
        # option); a real clock here, unlike the tests' stockfish.
        flags += ["-scp", program("stockfish"), "-sUCI", "-smpCores", "1",
                  "-secondOptions", "Skill Level=1,Move Overhead=300", "-variant", "fischerandom"]
    elif kind == "self-wb":
        flags += ["-scp", binary]
        with open(os.path.join(second, "zelvar.ini"), "w") as f:
            f.write("HashMB: 64\n")
    else:
        sys.exit("unknown kind " + kind)
    flags += ["-ponder"] if kind == "ponder" else ["-xponder"]
    return flags


def run_instance(binary, job, results):
    kind, control, games, folder, openings = job
    os.makedirs(folder, exist_ok=True)
    flags = instance_flags(binary, kind, folder)
    if openings:
        book = os.path.join(folder, "openings.pgn")
        with open(book, "w") as f:
            for line in openings:
                f.write('[Event "opening"]\n[Result "*"]\n\n%s *\n\n' % line)
        flags += ["-lgf", book, "-lgi", "-2"]
    pgn = os.path.join(folder, "games.pgn")
    command = [program("xboard"), "-mg", str(games), *clock_flags(control), *flags,
               "-sgf", pgn, "-nameOfDebugFile", os.path.join(folder, "xboard.debug"),
               *MATCH_FLAGS]
    with open(os.path.join(folder, "command.txt"), "w") as f:
        f.write(" ".join("'%s'" % c if " " in c else c for c in command) + "\n")
    # Generous: a game at 1+1 lasts some 4 minutes at most.
    limit = 120 + games * 3 * game_seconds(control)
    display = Display()
    start = time.time()
    hung = False
    try:
        env = display.env(HOME=folder)
        proc = subprocess.Popen(command, env=env, cwd=folder, stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(folder, "xboard.err"), "w"),
                                start_new_session=True)
        try:
            status = proc.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            hung = True
            os.killpg(proc.pid, 15)
            status = proc.wait()
    finally:
        display.close()
    with open(os.path.join(folder, "status.txt"), "w") as f:
        f.write("status %s hung %s seconds %.0f\n" % (status, hung, time.time() - start))
    results.append(folder)


def game_seconds(control):
    """A bound on one game's length at this control, in seconds."""
    if "/" in control:
        return 2 * int(control.split("/")[1]) * 3
    seconds, inc = control.split("+")
    return 2 * (int(seconds) + 100 * int(inc))


def parse_pgn(text):
    """[(tags, last comment, moves)] of every game in a PGN."""
    out = []
    for block in re.split(r"\n(?=\[Event )", text.strip()):
        if not block.strip():
            continue
        tags = dict(re.findall(r'^\[(\w+) "(.*)"\]$', block, re.MULTILINE))
        body = block.split("\n\n", 1)[1] if "\n\n" in block else ""
        end = re.findall(r"\{([^}]*)\}\s*(?:1-0|0-1|1/2-1/2|\*)\s*$", body.strip())
        numbers = re.findall(r"(\d+)\.", re.sub(r"\{[^}]*\}", "", body))
        out.append((tags, end[-1] if end else "", int(numbers[-1]) if numbers else 0))
    return out


def summarise(folders, stream=sys.stdout):
    """Prints one table row per match (kind and control) and the anomalies."""
    rows = {}
    for folder in sorted(folders):
        meta = read_text(os.path.join(folder, "match.txt")).split()
        if len(meta) < 3:
            continue
        key = (meta[0], meta[1])
        row = rows.setdefault(key, {"planned": 0, "games": [], "anomalies": [], "seconds": [],
                                    "opponent": {}})
        row["planned"] += int(meta[2])
        status = read_text(os.path.join(folder, "status.txt"))
        if "hung True" in status:
            row["anomalies"].append("%s: xboard did not end in time (hang)" % folder)
        m = re.search(r"seconds (\d+)", status)
        if m:
            row["seconds"].append(int(m.group(1)))
        for tags, end, moves in parse_pgn(read_text(os.path.join(folder, "games.pgn"))):
            engine_white = tags.get("White", "").startswith("Zelvar")
            result = tags.get("Result", "*")
            points = {"1/2-1/2": 0.5, "1-0": 1.0 if engine_white else 0.0,
                      "0-1": 0.0 if engine_white else 1.0}.get(result)
            row["games"].append((points, end, moves, engine_white))
            loser_is_engine = points == 0.0
            if points is None:
                row["anomalies"].append("%s: unfinished game %s {%s}" % (folder, result, end))
            elif FAULT_END.search(end):
                who = "the engine" if loser_is_engine else (
                    "the opponent" if points == 1.0 else "a draw")
                row["anomalies"].append("%s: %s {%s} (%s)" % (folder, result, end, who))
        debug = read_text(os.path.join(folder, "xboard.debug"))
        for line in debug.splitlines():
            m = re.match(r"^\d+ <(first|second) *: (.*)", line)
            if m and FAULT_REPLY.search(m.group(2)):
                if m.group(1) == "first":
                    row["anomalies"].append("%s: the engine said: %s" % (folder, m.group(2)))
                else:
                    # Opponents' own complaints (Phalanx knows no "computer"):
                    # counted, not the engine's faults.
                    said = m.group(2)
                    row["opponent"][said] = row["opponent"].get(said, 0) + 1
        for name in ("first", "second"):
            for line in read_text(os.path.join(folder, name, "polyglot.log")).splitlines():
                if re.search(r"Engine->Adapter: .*(Error|Illegal)|POLYGLOT.*(error|Error)", line):
                    row["anomalies"].append("%s: %s polyglot: %s" % (folder, name, line))

    print("%-9s %-6s %5s %5s %4s %4s %4s %7s %6s %6s  %s" % (
        "kind", "clock", "plan", "games", "won", "draw", "lost", "points", "score",
        "moves", "terminations"), file=stream)
    for (kind, control), row in sorted(rows.items()):
        done = [g for g in row["games"] if g[0] is not None]
        won = sum(1 for g in done if g[0] == 1.0)
        drawn = sum(1 for g in done if g[0] == 0.5)
        lost = sum(1 for g in done if g[0] == 0.0)
        points = sum(g[0] for g in done)
        ends = {}
        for g in row["games"]:
            word = re.sub(r"^(White|Black|Zelvar\S*|\S+ \S+) ", "", g[1]) or "?"
            ends[word] = ends.get(word, 0) + 1
        lengths = [g[2] for g in row["games"]]
        length = "%d-%d" % (min(lengths), max(lengths)) if lengths else "-"
        med = statistics.median(lengths) if lengths else 0
        print("%-9s %-6s %5d %5d %4d %4d %4d %7.1f %5.0f%% %6s  %s" % (
            kind, control, row["planned"], len(row["games"]), won, drawn, lost, points,
            100 * points / len(done) if done else 0, "%s/%g" % (length, med),
            ", ".join("%s %d" % (k, v) for k, v in sorted(ends.items(), key=lambda i: -i[1]))),
            file=stream)
        for a in row["anomalies"]:
            print("    ANOMALY %s" % a, file=stream)
        for said, n in sorted(row["opponent"].items()):
            print("    opponent said %dx: %s" % (n, said), file=stream)
        if row["seconds"]:
            print("    xboard instances took %s s" % " ".join(map(str, row["seconds"])),
                  file=stream)
    print("(moves: shortest-longest/median, in full moves)", file=stream)


def plan(args):
    jobs = []
    count = 0
    for match in args.matches:
        kind, control, games = match.split(":")
        games = int(games)
        per = args.per
        used = args.openings_from
        n = 0
        while games > 0:
            here = min(per, games)
            openings = []
            if kind != "frc":
                pairs = (here + 1) // 2
                openings = [OPENINGS[(used + i) % len(OPENINGS)] for i in range(pairs)]
                used += pairs
            folder = os.path.join(args.out, "%02d-%s-%s-%d" % (
                count, kind, control.replace("/", "in").replace("+", "plus"), n))
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "match.txt"), "w") as f:
                f.write("%s %s %d\n" % (kind, control, here))
            jobs.append((kind, control, here, folder, openings))
            games -= here
            n += 1
            count += 1
    return jobs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("binary", nargs="?")
    parser.add_argument("out")
    parser.add_argument("matches", nargs="*")
    parser.add_argument("--parallel", type=int, default=4)
    parser.add_argument("--per", type=int, default=4, help="games per xboard instance")
    parser.add_argument("--openings-from", type=int, default=0,
                        help="the first opening used, so that a second run plays others")
    parser.add_argument("--summary", action="store_true", help="only summarise OUT")
    args = parser.parse_args()
    if args.summary:
        out = args.out if args.binary is None else args.binary
        folders = [os.path.join(out, d) for d in os.listdir(out)]
        summarise([f for f in folders if os.path.isdir(f)])
        return
    binary = os.path.abspath(args.binary)
    jobs = plan(args)
    # The longest instances first, so that the last ones end together.
    order = sorted(jobs, key=lambda j: -j[2] * game_seconds(j[1]))
    done = []
    threads = []
    pending = list(order)
    while pending or threads:
        threads = [t for t in threads if t.is_alive()]
        while pending and len(threads) < args.parallel:
            job = pending.pop(0)
            t = threading.Thread(target=run_instance, args=(binary, job, done))
            t.start()
            threads.append(t)
            print("%s started %s" % (time.strftime("%H:%M:%S"), job[3]), flush=True)
        time.sleep(2)
    summarise([j[3] for j in jobs])


if __name__ == "__main__":
    main()
