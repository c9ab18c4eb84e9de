"""Drives the engine binary the way a GUI does: one line at a time, waiting for
the expected answer with a timeout. Python 3 standard library only.

    with Engine(binary) as e:          # started in a fresh temporary folder
        e.send("uci")
        e.expect(r"^uciok$")            # regex on one output line
        e.send("quit")
        assert e.wait() == 0

Every test script takes the binary's path as its first argument; see run().
"""

import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

DEFAULT_TIMEOUT = 10.0
# How long an expected answer may take, as a multiple of each wait: the
# sanitizer build runs several times slower than the release build, and a
# loaded machine slower still. Only waits for something to arrive stretch;
# read_for() windows keep their length.
TIME_SCALE = max(1.0, float(os.environ.get("ZELVAR_TEST_TIME_SCALE", "1") or 1))


class EngineError(AssertionError):
    pass


class Engine:
    """A running engine in a temporary working directory of its own.

    files: {name: text or bytes} written into that directory before the start.
    workdir: run in this existing directory instead (it is kept at close), e.g.
    for several engines or several runs sharing one folder.
    """

    def __init__(self, binary, files=None, workdir=None):
        self.binary = binary
        self._own_dir = workdir is None
        self.dir = tempfile.mkdtemp(prefix="zelvar-test-") if workdir is None else workdir
        for name, content in (files or {}).items():
            mode = "wb" if isinstance(content, bytes) else "w"
            with open(os.path.join(self.dir, name), mode) as f:
                f.write(content)
        self.proc = subprocess.Popen(
            [binary], cwd=self.dir, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, bufsize=0)
        self.lines = []          # every complete output line so far, newline stripped
        self._pending = queue.Queue()
        self._partial = b""      # text after the last newline
        self._stderr = []
        self._ended = False
        self._cursor = 0         # lines before it have been looked at by expect()
        self._readers = [threading.Thread(target=self._read_stdout, daemon=True),
                         threading.Thread(target=self._read_stderr, daemon=True)]
        for reader in self._readers:
            reader.start()

    # --- plumbing -----------------------------------------------------------
    def _read_stdout(self):
        out = self.proc.stdout
        while True:
            chunk = os.read(out.fileno(), 65536)
            if not chunk:
                self._pending.put(None)
                return
            self._pending.put(chunk)

    def _read_stderr(self):
        while True:
            chunk = os.read(self.proc.stderr.fileno(), 65536)
            if not chunk:
                return
            self._stderr.append(chunk)

    def _take(self, timeout):
        """Moves output that arrived within `timeout` into self.lines; returns the
        newly completed lines (possibly none)."""
        new = []
        try:
            chunk = self._pending.get(timeout=max(timeout, 0))
        except queue.Empty:
            return new
        while True:
            if chunk is None:
                self._ended = True
                if self._partial:
                    new.append(self._partial.decode("utf-8", "replace"))
                    self._partial = b""
                break
            data = self._partial + chunk
            *done, self._partial = data.split(b"\n")
            new.extend(d.decode("utf-8", "replace") for d in done)
            try:
                chunk = self._pending.get_nowait()
            except queue.Empty:
                break
        self.lines.extend(new)
        return new

    # --- what a GUI does -------------------------------------------------------
    def send(self, line):
        """Writes one line (a newline is added)."""
        self.send_raw((line + "\n").encode())

    def send_raw(self, data):
        """Writes bytes as they are, e.g. several lines in one write."""
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def close_input(self):
        """Ends the engine's standard input, as a GUI that goes away does."""
        self.proc.stdin.close()

    def expect(self, pattern, timeout=DEFAULT_TIMEOUT):
        """Waits for the next output line matching `pattern` (re.search) and
        returns the match. The lines passed over stay in self.lines."""
        rx = re.compile(pattern)
        deadline = time.monotonic() + timeout * TIME_SCALE
        while True:
            while self._cursor < len(self.lines):
                line = self.lines[self._cursor]
                self._cursor += 1
                m = rx.search(line)
                if m:
                    return m
            left = deadline - time.monotonic()
            if self._ended or left <= 0:
                raise EngineError("no line matching %r within %.1fs; output so far:\n%s" %
                                  (pattern, timeout * TIME_SCALE, self.transcript()))
            self._take(min(left, 0.1))

    def next_line(self, timeout=DEFAULT_TIMEOUT):
        """The next output line not yet looked at, waiting for it."""
        return self.expect(r"", timeout).string

    def read_for(self, seconds):
        """Collects the lines printed during `seconds`; returns them."""
        before = len(self.lines)
        deadline = time.monotonic() + seconds
        while not self._ended:
            left = deadline - time.monotonic()
            if left <= 0:
                break
            self._take(min(left, 0.1))
        self._cursor = len(self.lines)
        return self.lines[before:]

    def wait(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the process to end; returns its exit status. Fails when it
        still runs after `timeout` seconds."""
        try:
            status = self.proc.wait(timeout=timeout * TIME_SCALE)
        except subprocess.TimeoutExpired:
            raise EngineError("engine still running after %.1fs; output:\n%s" %
                              (timeout * TIME_SCALE, self.transcript()))
        while not self._ended:
            self._take(1.0)
        # Standard error has its own reader: what the engine wrote there last
        # is read only once that reader has met the end of the pipe.
        self._readers[1].join(timeout * TIME_SCALE)
        return status

    def stderr(self):
        return b"".join(self._stderr).decode("utf-8", "replace")

    def transcript(self):
        text = "\n".join(self.lines)
        if self._partial:
            text += "\n" + self._partial.decode("utf-8", "replace") + "  <no newline yet>"
        err = self.stderr()
        return text + ("\n--- stderr ---\n" + err if err else "")

    def path(self, name):
        """A file in the engine's working directory."""
        return os.path.join(self.dir, name)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()  # SIGTERM is ignored by the engine
            self.proc.wait()
        # The readers end at the end of their pipes; a pipe closed under a
        # reader would break its read.
        for reader in self._readers:
            reader.join(DEFAULT_TIMEOUT)
        for stream in (self.proc.stdin, self.proc.stdout, self.proc.stderr):
            try:
                stream.close()
            except (OSError, ValueError):
                pass
        if self._own_dir:
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False


class EngineTest(unittest.TestCase):
    """Base class for protocol tests: self.start() gives an Engine that is closed
    after the test; BINARY is set by run()."""

    BINARY = None

    def start(self, files=None, workdir=None):
        engine = Engine(self.BINARY, files, workdir)
        self.addCleanup(engine.close)
        return engine

    def shared_dir(self):
        """A temporary folder for several engines or runs, removed after the test."""
        path = tempfile.mkdtemp(prefix="zelvar-shared-")
        self.addCleanup(shutil.rmtree, path, True)
        return path

    def assertExit(self, engine, status=0, timeout=DEFAULT_TIMEOUT):
        """The engine ends with `status` within `timeout`, and wrote nothing to
        standard error (a sanitizer report lands there)."""
        self.assertEqual(engine.wait(timeout), status, engine.transcript())
        self.assertEqual(engine.stderr(), "", engine.transcript())


def run():
    """Entry of a test script: python3 test_x.py path/to/zelvar [unittest args]."""
    if len(sys.argv) < 2:
        sys.exit("usage: %s path/to/zelvar [unittest options]" % sys.argv[0])
    EngineTest.BINARY = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
