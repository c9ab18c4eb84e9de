"""UCI setoption as a user types it: names in any case, and an "info string"
naming the option and the reason for a line that changes nothing; a refused
hash size neither changes nor reallocates the table; the tablebase folders and
the book file named are the ones the search reads; a damaged table file is
named and never probed."""

import glob
import os

import book
import gaviota
from enginedriver import EngineTest, run
from ucitools import options, uci

GAVIOTA = "/usr/share/gaviotatb/gtb4"  # Debian's tables, when installed


class SetOption(EngineTest):
    def reply(self, e, line):
        """The lines printed for `line`, up to the next readyok."""
        start = len(e.lines)
        e.send(line)
        e.send("isready")
        e.expect(r"^readyok$")
        return e.lines[start:e._cursor - 1]

    def test_names_in_any_case(self):
        e = uci(self.start())
        for line, shown in [("setoption name hash value 48", "48"),
                            ("setoption name HASH value 3", "3"),
                            ("setoption name pawnhash value 5", None)]:
            self.assertEqual(self.reply(e, line), [], line)
            if shown:
                self.assertEqual(options(e)["Hash"], "spin default %s min 1 max 1024" % shown)
        self.assertEqual(options(e)["PawnHash"], "spin default 5 min 1 max 64")
        e.send("quit")
        self.assertExit(e, 0)

    def test_refused_lines_say_why(self):
        rows = [
            ("setoption name Hsh value 3", "info string no option named Hsh"),
            ("setoption name Hash value 99999",
             "info string Hash: value 99999 is out of range 1..1024, not changed"),
            ("setoption name hash value -4",
             "info string Hash: value -4 is out of range 1..1024, not changed"),
            ("setoption name NullMoveMin value lots",
             "info string NullMoveMin: value lots is not a whole number, not changed"),
            ("setoption name Hash", "info string Hash: no value given"),
            ("setoption Hash value 8",
             "info string setoption needs: name <option> [value <value>]"),
        ]
        e = uci(self.start())
        for line, answer in rows:
            self.assertEqual(self.reply(e, line), [answer], line)
        listed = options(e)
        self.assertEqual(listed["Hash"], "spin default 1 min 1 max 1024")
        self.assertEqual(listed["NullMoveMin"], "spin default 200 min 0 max 600")
        e.send("quit")
        self.assertExit(e, 0)

    def test_check_values_in_any_case_and_whole_numbers_only(self):
        # (line, its answer, the option and how the list then shows it)
        rows = [
            ("setoption name OwnBook value false", None, "OwnBook", "check default false"),
            ("setoption name OwnBook value True", None, "OwnBook", "check default true"),
            ("setoption name OwnBook value FALSE", None, "OwnBook", "check default false"),
            ("setoption name OwnBook value TRUE", None, "OwnBook", "check default true"),
            ("setoption name OwnBook value 0",
             "info string OwnBook: value 0 is neither true nor false, not changed",
             "OwnBook", "check default true"),
            ("setoption name UseNullMove value 1",
             "info string UseNullMove: value 1 is neither true nor false, not changed",
             "UseNullMove", "check default true"),
            ("setoption name Hash value 12", None, "Hash", "spin default 12 min 1 max 1024"),
            ("setoption name Hash value 16abc",
             "info string Hash: value 16abc is not a whole number, not changed",
             "Hash", "spin default 12 min 1 max 1024"),
            ("setoption name Hash value 2.5",
             "info string Hash: value 2.5 is not a whole number, not changed",
             "Hash", "spin default 12 min 1 max 1024"),
        ]
        e = uci(self.start())
        for line, answer, name, shown in rows:
            with self.subTest(line=line):
                self.assertEqual(self.reply(e, line), [answer] if answer else [])
                self.assertEqual(options(e)[name], shown)
        e.send("quit")
        self.assertExit(e, 0)

    def test_a_tablebase_folder_that_does_not_exist_is_named(self):
        e = uci(self.start())
        # (value, the folders named, the value listed); blanks around a
        # folder's name are no part of it, and "<empty>" is an empty string
        rows = [
            ("/nonexistent/dir", ["/nonexistent/dir"], None),
            ("/nonexistent/a;.,%s;;/nonexistent/b" % e.dir, ["/nonexistent/a", "/nonexistent/b"],
             None),
            ("/nonexistent/a ; %s , /nonexistent/b" % e.dir, ["/nonexistent/a", "/nonexistent/b"],
             None),
            ("", [], None),
            (e.dir, [], None),
            ("<empty>", [], ""),
        ]
        if os.path.isdir(GAVIOTA):
            rows.append((GAVIOTA + ";/nonexistent/c", ["/nonexistent/c"], None))
        for value, missing, shown in rows:
            with self.subTest(value=value):
                self.assertEqual(self.reply(e, "setoption name NalimovPath value " + value),
                                 ["info string NalimovPath: no folder " + m for m in missing])
                self.assertEqual(options(e)["NalimovPath"],
                                 "string default " + (value if shown is None else shown))
        e.send("quit")
        self.assertExit(e, 0)

    def test_tablebase_folders_written_with_blanks_are_probed(self):
        if not os.path.isdir(GAVIOTA):
            self.skipTest("no Gaviota tables in " + GAVIOTA)
        e = uci(self.start())
        said = self.reply(e, "setoption name NalimovPath value /tmp ; " + GAVIOTA)
        e.send("position fen 8/8/8/4k3/8/8/8/4KR2 w - - 0 1")
        e.send("go depth 3")
        e.expect(r"^bestmove ")
        self.assertTrue([l for l in e.lines if " tbhits " in l], e.transcript())
        self.assertEqual(said, [])
        e.send("quit")
        self.assertExit(e, 0)

    def test_a_damaged_tablebase_file_is_named_once_and_never_probed(self):
        e = uci(self.start())
        self.reply(e, "setoption name CreateLog value true")
        damaged = gaviota.damaged_folder(e.path("tb"))
        if damaged is None:
            self.skipTest("no Gaviota tables")
        os.makedirs(e.path("only"))
        open(e.path("only/" + damaged[-1]), "wb").close()  # the empty KQK
        named = ["info string NalimovPath: damaged file tb/%s, left out" % n for n in damaged]
        said = self.reply(e, "setoption name NalimovPath value tb")
        # Only the whole table answers; the others are searched as any position.
        for table in ["kqk", "kpk", "knk", "krk"]:
            with self.subTest(table=table):
                start = len(e.lines)
                e.send("position fen " + gaviota.POSITIONS[table])
                e.send("go depth 3")
                e.expect(r"^bestmove ")
                hits = [l for l in e.lines[start:] if " tbhits " in l]
                self.assertEqual(bool(hits), table == "krk", e.transcript())
        self.assertEqual(said, named)
        # A folder of nothing but a damaged file: no tables, and the log says so.
        mark = "UCI Received: setoption name NalimovPath value only"
        self.assertEqual(self.reply(e, "setoption name NalimovPath value only"),
                         ["info string NalimovPath: damaged file only/%s, left out" % damaged[-1]])
        e.send("quit")
        self.assertExit(e, 0)
        self.assertEqual([l for l in e.lines if "damaged" in l], named + [
            "info string NalimovPath: damaged file only/%s, left out" % damaged[-1]])
        with open(glob.glob(e.path("log*.txt"))[0], encoding="latin-1") as f:
            before, after = f.read().split(mark)
        for line in named:
            self.assertEqual(before.count(line), 1, before)
        self.assertIn("Using 3-men Nalimov's Endgame Tablebases", before)
        self.assertIn("The Endgames Tablebases were don't found", after)
        self.assertNotIn("Using ", after)

    def test_book_file_names_the_book_the_next_search_reads(self):
        # Knight to a3 from the start: no search plays it.
        e = uci(self.start())
        book.write(e.path("na3.bin"),
                   [("rnbqkbnr/pppppppp/8/8/8/N7/PPPPPPPP/R1BQKBNR b KQkq - 1 1", 10, 0, 0, 0)])
        rows = [
            ("na3.bin", [], "na3.bin"),
            ("nosuch.bin", ["info string BookFile: value nosuch.bin cannot be opened "
                            "(No such file or directory), not changed"], "na3.bin"),
            (".", ["info string BookFile: value . is a folder, not changed"], "na3.bin"),
            ("<empty>", ["info string BookFile: no file given, not changed"], "na3.bin"),
        ]
        for value, answer, shown in rows:
            with self.subTest(value=value):
                said = self.reply(e, "setoption name BookFile value " + value)
                e.send("position startpos")
                e.send("go depth 3")
                self.assertEqual(e.expect(r"^bestmove ").string.split()[1], "b1a3")
                self.assertEqual(said, answer)
                self.assertEqual(options(e)["BookFile"], "string default " + shown)
        e.send("quit")
        self.assertExit(e, 0)

    def test_a_refused_size_reallocates_nothing(self):
        e = uci(self.start())
        self.reply(e, "setoption name CreateLog value true")
        for line in ["setoption name Hash value 99999", "setoption name PawnHash value 0",
                     "setoption name EvaluationHash value x", "setoption name Hash value 2"]:
            self.reply(e, line)
        e.send("quit")
        self.assertExit(e, 0)
        with open(glob.glob(e.path("log*.txt"))[0], encoding="latin-1") as f:
            log = f.read()
        # Only the size taken allocates a table after the log opened.
        after = log[log.index("UCI Received: setoption name Hash value 99999"):]
        self.assertEqual(after.count("Allocated "), 1, after)


if __name__ == "__main__":
    run()
