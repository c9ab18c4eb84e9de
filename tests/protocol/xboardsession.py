"""One xboard session run to its end within a limit its time control sets,
and whose fault a game's faulty end was: the engine's (xboard's first
program) or the opponent's, so that a failing GUI test names the side to
blame."""

import os
import re
import signal
import subprocess
import time

ENGINE = "Zelvar"
# The opponents the GUI tests play, as Debian installs them. Phalanx without
# learning, so that it writes no files and plays alike every run.
PHALANX_ARGS = "-l- -t 65536"
# stockfish through polyglot: xboard sends these as "option" lines once
# polyglot has listed stockfish's options, and polyglot passes them on as
# setoption. Threads is not among them: polyglot sets it from xboard's
# "cores" command (-smpCores). With nodestime stockfish counts a node as a
# millisecond: it answers in a few milliseconds whatever the clock says, so a
# loaded machine cannot make it lose on time (at a second a move it does, by
# wall time or by xboard's nps).
STOCKFISH_OPTIONS = "Skill Level=1,nodestime=1"


def stockfish_flags(program):
    """xboard's flags for stockfish as the second program: one thread, a
    low Skill Level and a clock of nodes."""
    return ["-scp", program or "", "-sUCI", "-smpCores", "1", "-secondOptions", STOCKFISH_OPTIONS]


# A game's last comment that tells of a fault rather than of play: a flag,
# an illegal move or false claim, a program that exited or took no input.
# xboard's draw of a long game is a result.
FAULT_END = re.compile(r"on time|time forfeit|illegal|invalid|false|forfeit|crash|stall|exit|"
                       r"disconnect|Error writing|abort", re.IGNORECASE)


def culprit(result, comment, white, black):
    """None when the game ended by play; else "engine", "opponent" or
    "unclear". The engine is xboard's first program; when it plays itself,
    every fault is its own."""
    if result in ("1-0", "0-1", "1/2-1/2") and not FAULT_END.search(comment):
        return None
    opponent_is_engine = white.startswith(ENGINE) and black.startswith(ENGINE)
    if re.search(r"\bsecond\b", comment, re.IGNORECASE):
        side = "opponent"
    elif re.search(r"\bfirst\b", comment, re.IGNORECASE):
        side = "engine"
    elif result in ("1-0", "0-1"):
        loser = black if result == "1-0" else white
        side = "engine" if loser.startswith(ENGINE) else "opponent"
    else:
        side = "unclear"
    return "engine" if opponent_is_engine and side != "unclear" else side


def opponent_name(white, black):
    """The name of the side that is not the engine, from a game's tags."""
    return black if white.startswith(ENGINE) else white


def opponent_fault(result, comment, white, black):
    """The failure text for a game the opponent spoilt, naming it; None when
    the game was not the opponent's fault."""
    if culprit(result, comment, white, black) != "opponent":
        return None
    return "the opponent %s's fault, not the engine's: %s {%s} (%s - %s)" % (
        opponent_name(white, black), result, comment, white, black)


# xboard draws a game still going after this many moves ("Xboard adjudication:
# long game"), so that every session ends within a time its clocks bound. The
# longest games seen went 105 to 170 moves: 200 lets games like them end by
# mate, resignation or an engine's claim, and cuts short only an ending that
# neither side wins and that captures and pawn moves keep from the fifty-move
# rule.
DRAW_MOVES = 200
# xboard's start and pause between two games of a match (-matchPause is 10 s)
# and starting the programs; the time between the clocks (xboard's own work,
# the messages, a loaded machine) is taken as a share of the clocks' time.
GAME_START, SESSION_START, MARGIN = 30, 30, 1.25


def _seconds(text):
    """xboard's minutes[:seconds] in seconds."""
    minutes, _, seconds = text.partition(":")
    return float(minutes) * 60 + float(seconds or 0)


def session_limit(args):
    """The seconds an xboard session with these arguments may last: every
    game, both sides, each at most its clock's time for the moves xboard
    lets a game reach, plus start-up, with a margin. xboard ends the game on
    White's move N + 1 of -adjudicateDrawMoves N."""
    flags = dict(zip(args, args[1:]))
    games = int(flags.get("-mg", 1))
    moves = int(flags.get("-adjudicateDrawMoves", DRAW_MOVES)) + 1
    if "-st" in flags:
        side = moves * _seconds(flags["-st"])
    else:
        # xboard's defaults: 5 minutes for 40 moves, no increment.
        period = _seconds(flags.get("-tc", "5"))
        inc = float(flags.get("-inc", -1))
        if inc >= 0:
            side = period + inc * moves
        else:
            side = -(-moves // int(flags.get("-mps", 40))) * period
    return int(SESSION_START + games * (GAME_START + 2 * side * MARGIN))


def _descendants(pid):
    """[(pid, name, state)] of the processes below `pid`."""
    out, todo = [], [pid]
    while todo:
        parent = todo.pop()
        try:
            with open("/proc/%d/task/%d/children" % (parent, parent)) as f:
                children = [int(c) for c in f.read().split()]
        except OSError:
            continue
        for child in children:
            try:
                with open("/proc/%d/stat" % child) as f:
                    stat = f.read()
            except OSError:
                continue
            name = stat[stat.index("(") + 1:stat.rindex(")")]
            out.append((child, name, stat[stat.rindex(")") + 2]))
            todo.append(child)
    return out


class Hung(AssertionError):
    """xboard did not end in time; the message names the programs that had
    exited under it (xboard does not always notice an engine's exit)."""


def run_xboard(name, command, env, cwd, opponent):
    """Runs xboard with its games bounded to DRAW_MOVES to its end and
    returns its exit status; prints the session's time beside its limit. When
    it outlives session_limit() it is ended with all its programs and Hung is
    raised: an exited program named `opponent` (the process name) is the
    opponent's fault."""
    command = command + ["-adjudicateDrawMoves", str(DRAW_MOVES)]
    timeout = session_limit(command)
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        dead = sorted({name for _, name, state in _descendants(proc.pid) if state in "ZX"})
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()
        time.sleep(0.1)
        if opponent in dead:
            raise Hung("the opponent %s exited during the game and xboard hung: the "
                       "opponent's fault (exited: %s)" % (opponent, ", ".join(dead)))
        raise Hung("xboard did not end within %d s; exited programs: %s" % (
            timeout, ", ".join(dead) or "none (the engine or the opponent hangs)"))
    finally:
        print("%s: %d s of %d s allowed" % (name, time.monotonic() - start, timeout), flush=True)
