"""A headless X server for one GUI instance, and the small file and program
helpers the GUI tests and the match runner share."""

import os
import subprocess

from ucitools import find_program

# Debian puts the chess programs (xboard, polyglot, the engines) in /usr/games.
GAMES_DIR = "/usr/games"


class Display:
    """An Xvfb server on a display number of its own choosing."""

    def __init__(self):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            [find_program("Xvfb"), "-displayfd", str(write), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"], pass_fds=(write,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.name = ":" + f.readline().strip()

    def env(self, **extra):
        """The environment for a program on this display: GTK's xboard reads
        DISPLAY, not a -display option, and finds polyglot on PATH."""
        path = os.environ.get("PATH", "") + os.pathsep + GAMES_DIR
        return dict(os.environ, DISPLAY=self.name, PATH=path, **extra)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def read_text(path):
    """A log or PGN file's text, or "" when there is none."""
    try:
        with open(path, encoding="latin-1") as f:
            return f.read()
    except OSError:
        return ""
