"""One xboard session run to its end, and whose fault a game's faulty end was:
the engine's (xboard's first program) or the opponent's, so that a failing
GUI test names the side to blame."""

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


def run_xboard(command, env, cwd, timeout, opponent):
    """Runs xboard to its end and returns its exit status. When it outlives
    `timeout` it is ended with all its programs and Hung is raised: an exited
    program named `opponent` (the process name) is the opponent's fault."""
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
