"""Log files as a user gets them: "CreateLog: true" in zelvar.ini turns logging
on when the WinBoard protocol starts; the log holds a header and the traffic."""

import os
import re

from enginedriver import EngineTest, run

HEADER = re.compile(
    r"\A\+-{27}\n"
    r"\+ Zelvar 4\.0\.3 LogFile\n"
    r"\+ Info: Release\n"
    r"\+ (Mon|Tue|Wed|Thu|Fri|Sat|Sun) [A-Z][a-z]{2} [ \d]\d \d\d:\d\d:\d\d \d{4}\n"
    r"\+-{27}\n\n")


class Logs(EngineTest):
    def run_winboard_session(self, files, lines, workdir=None):
        e = self.start(files, workdir)
        e.send("xboard")
        e.expect(r"^feature done=0$")
        for line in lines:
            e.send(line)
        e.send("quit")
        self.assertExit(e, 0)
        return e

    def read(self, e, name):
        with open(e.path(name), encoding="utf-8") as f:
            return f.read()

    def test_log_holds_header_and_traffic_verbatim(self):
        e = self.run_winboard_session({"zelvar.ini": "CreateLog: true\n"}, ["frobnicate %s%n %d"])
        log = self.read(e, "log00000.txt")
        self.assertRegex(log, HEADER)
        # In order: the driver's start, the input line as read, the driver's
        # copy of it, the reply as printed, and the closing line last.
        expected = [
            "## WB support started\n## Conected with pipe\n",
            "frobnicate %s%n %d\n## WB Received: frobnicate %s%n %d\n\n",
            "Error (Unknown command): frobnicate %s%n %d\n\n",
            "quit\n## WB Received: quit\n\n",
        ]
        at = 0
        for piece in expected:
            found = log.find(piece, at)
            self.assertGreaterEqual(found, 0, "%r not found in order in:\n%s" % (piece, log))
            at = found + len(piece)
        self.assertTrue(log.endswith("## WB support closed\n"), log)
        # Console mode never logs, and "feature done=0" precedes the log's start.
        self.assertNotIn("feature done=0", log)

    def test_numbering_takes_the_lowest_free_number_and_keeps_old_logs(self):
        cases = [
            ({}, "log00000.txt"),
            ({"log00000.txt": "old 0\n", "log00001.txt": "old 1\n"}, "log00002.txt"),
            ({"log00001.txt": "old 1\n"}, "log00000.txt"),
        ]
        for existing, created in cases:
            with self.subTest(existing=sorted(existing)):
                files = dict(existing, **{"zelvar.ini": "CreateLog: true\n"})
                e = self.run_winboard_session(files, [])
                self.assertRegex(self.read(e, created), HEADER)
                for name, text in existing.items():
                    self.assertEqual(self.read(e, name), text)
                logs = sorted(n for n in os.listdir(e.dir) if n.startswith("log"))
                self.assertEqual(logs, sorted(list(existing) + [created]))

    def test_single_file_mode_appends_one_header_per_start(self):
        files = {"zelvar.ini": "CreateLog: true\nLogInSingleFile: true\n",
                 "zelvarlog.txt": "earlier run\n"}
        e = self.run_winboard_session(files, [])
        log = self.read(e, "zelvarlog.txt")
        self.assertTrue(log.startswith("earlier run\n"), log)
        self.assertRegex(log[len("earlier run\n"):], HEADER)
        self.assertFalse([n for n in os.listdir(e.dir) if n.startswith("log0")])

    def test_single_file_mode_two_runs_leave_two_headers(self):
        folder = self.shared_dir()
        files = {"zelvar.ini": "CreateLog: true\nLogInSingleFile: true\n"}
        self.run_winboard_session(files, ["first run"], folder)
        e = self.run_winboard_session({}, ["second run"], folder)
        log = self.read(e, "zelvarlog.txt")
        self.assertEqual(len(re.findall(r"^\+ Zelvar 4\.0\.3 LogFile$", log, re.M)), 2, log)
        self.assertLess(log.index("first run"), log.index("second run"))

    def test_engines_starting_together_in_one_folder_keep_their_own_logs(self):
        # As in a tournament running several instances in one folder: each log
        # must be created by exactly one engine, or one truncates another's.
        folder = self.shared_dir()
        with open(os.path.join(folder, "zelvar.ini"), "w") as f:
            f.write("CreateLog: true\n")
        count = 12
        engines = [self.start(workdir=folder) for _ in range(count)]
        for e in engines:
            e.send("xboard")
        for i, e in enumerate(engines):
            e.expect(r"^feature done=0$")
            e.send("marker-%d" % i)
            e.expect(r"^Error \(Unknown command\): marker-%d$" % i)
        for e in engines:
            e.send("quit")
        for e in engines:
            self.assertExit(e, 0)
        logs = sorted(n for n in os.listdir(folder) if n.startswith("log"))
        self.assertEqual(logs, ["log%05d.txt" % i for i in range(count)])
        seen = []
        for name in logs:
            with open(os.path.join(folder, name)) as f:
                text = f.read()
            self.assertRegex(text, HEADER)
            self.assertEqual(text.count("LogFile\n"), 1, text)
            markers = re.findall(r"^marker-(\d+)$", text, re.M)
            self.assertEqual(len(markers), 1, text)
            seen.append(int(markers[0]))
        self.assertEqual(sorted(seen), list(range(count)))

    def test_logging_off_writes_no_file(self):
        e = self.run_winboard_session({"zelvar.ini": "CreateLog: false\n"}, ["hello"])
        self.assertEqual(sorted(os.listdir(e.dir)), ["zelvar.ini"])


if __name__ == "__main__":
    run()
