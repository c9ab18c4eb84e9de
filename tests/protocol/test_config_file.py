"""zelvar.ini as users write it, read when WinBoard starts: blanks or none
around the colon, an equals sign, keys in any case, and the lines not taken
(unknown key, value out of range or unreadable), each named on standard error
and in the log with the file and line, never on standard output; so are the
missing folders and damaged table files of EGTBDir."""

import os

import gaviota
from enginedriver import run
from wbcommon import WinBoardTest

# (line of the file, the table size in MB after it, what standard error says)
LINES = [
    ("CreateLog: true", None, None),
    ("HashMB:4", 4, None),
    ("HashMB = 8", 8, None),
    ("Hashmb: 16", 16, None),
    ("HashMB: 2000", 16, "zelvar.ini:5: HashMB: 2000 is outside 1-1024, kept 16"),
    ("HashMB: lots", 16, "zelvar.ini:6: HashMB: 'lots' is no whole number, kept 16"),
    ("HashSize: 64", 16, "zelvar.ini:7: unknown key 'HashSize', skipped"),
    ("HashMB 64", 16, "zelvar.ini:8: HashMB: no ':' after the key, skipped"),
    ("; HashMB: 64", 16, None),
]


class ConfigFile(WinBoardTest):
    def start_with(self, lines):
        e = self.winboard({"zelvar.ini": "".join(l + "\n" for l in lines)})
        self.ping(e)
        return e

    def test_each_form_sets_the_size_or_names_its_line(self):
        for last in range(2, len(LINES) + 1):
            lines = [line for line, _, _ in LINES[:last]]
            e = self.start_with(lines)
            size = LINES[last - 1][1]
            self.wait_log(e, r"^## Allocated \d+ hash entries = %d bytes$" % (size << 20))
            said = [s for _, _, s in LINES[:last] if s]
            log = self.log(e)
            for s in said:
                self.assertIn("## " + s + "\n", log)
            self.quit_saying(e, said)

    def quit_saying(self, e, said):
        """Ends the engine; standard error held exactly `said` (and no sanitizer
        report), standard output none of it."""
        e.send("quit")
        self.assertEqual(e.wait(), 0, e.transcript())
        self.assertEqual(e.stderr().splitlines(), said, e.transcript())
        self.assertFalse([l for l in e.lines if "zelvar.ini" in l], e.transcript())

    def test_a_byte_order_mark_is_skipped(self):
        e = self.winboard({"zelvar.ini": b"\xef\xbb\xbfHashMB: 4\r\nCreateLog: true\r\n"})
        self.ping(e)
        self.wait_log(e, r"^## Allocated \d+ hash entries = %d bytes$" % (4 << 20))
        self.quit_saying(e, [])

    def test_a_tablebase_folder_that_does_not_exist_is_said(self):
        real = [".", "/usr/share/gaviotatb/gtb4"]
        e = self.start_with(["EGTBDir: /nonexistent/dir",
                             "EGTBDir: /nonexistent/a;%s,/nonexistent/b;;" % ";".join(real),
                             "EGTBDir:", "EGTBDir: .,"])
        said = ["zelvar.ini:1: EGTBDir: no folder '/nonexistent/dir'",
                "zelvar.ini:2: EGTBDir: no folder '/nonexistent/a'"]
        if not os.path.isdir(real[1]):
            said.append("zelvar.ini:2: EGTBDir: no folder '%s'" % real[1])
        said.append("zelvar.ini:2: EGTBDir: no folder '/nonexistent/b'")
        self.quit_saying(e, said)

    def test_tablebase_folders_are_read_without_the_blanks_around_them(self):
        tables = "/usr/share/gaviotatb/gtb4"
        if not os.path.isdir(tables):
            self.skipTest("no Gaviota tables in " + tables)
        e = self.start_with(["CreateLog: true", "EGTBDir: /tmp , %s" % tables])
        self.wait_log(e, r"^## Using 3-men Nalimov's Endgame Tablebases$")
        self.quit_saying(e, [])

    def test_a_damaged_tablebase_file_is_said_and_never_probed(self):
        e = self.start({"zelvar.ini": "CreateLog: true\nEGTBDir: tb\n"})
        damaged = gaviota.damaged_folder(e.path("tb"))
        if damaged is None:
            self.skipTest("no Gaviota tables")
        e.send("xboard")
        e.send("protover 2")
        e.expect(r"done=1$")
        e.send("post")
        e.send("easy")
        # Only the whole table answers; the others are searched as any position
        # (KNK is a draw claimed without a search).
        for table in ["kqk", "kpk", "krk"]:
            with self.subTest(table=table):
                e.send("force")
                e.send("setboard " + gaviota.POSITIONS[table])
                e.send("sd 3")
                start = len(e.lines)
                e.send("go")
                self.expect_move(e)
                hits = [l for l in e.lines[start:] if "|tbhits:" in l]
                self.assertEqual(bool(hits), table == "krk", e.transcript())
        said = ["zelvar.ini:2: EGTBDir: damaged file 'tb/%s', left out" % n for n in damaged]
        self.quit_saying(e, said)
        log = self.log(e)
        for s in said:
            self.assertEqual(log.count(s), 1, log)
        self.assertIn("## Using 3-men Nalimov's Endgame Tablebases\n", log)

    def test_a_faulty_line_is_said_without_a_log(self):
        e = self.start_with(["PHashMB: 65", "CreateLog: maybe"])
        self.quit_saying(e, [
            "zelvar.ini:1: PHashMB: 65 is outside 1-64, kept 1",
            "zelvar.ini:2: CreateLog: 'maybe' is neither true nor false, kept false"])


if __name__ == "__main__":
    run()
