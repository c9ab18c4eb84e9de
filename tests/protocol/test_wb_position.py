"""WinBoard position commands as a GUI sends them: "protover 2" and its feature
line, "new", "force", "variant", "setboard FEN" and "perft N" with its report."""

from enginedriver import EngineTest, run

KIWIPETE = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
FEATURES = ('feature ping=1 setboard=1 usermove=1 draw=0 ics=1 name=1 sigint=0 sigterm=0 '
            'myname="Zelvar 4.0.3" variants="normal,fischerandom,nocastle" done=1')


class WinBoardPosition(EngineTest):
    def winboard(self):
        e = self.start()
        e.send("xboard")
        e.expect(r"^feature done=0$")
        return e

    def perft_report(self, e, depth):
        """The lines of one perft report, up to its closing "telluser" line."""
        e.send("perft %d" % depth)
        e.expect(r"^Results for perft %d$" % depth, timeout=60)
        self.assertEqual(e.next_line(), "Depth Nodes          Total nodes")
        rows = []
        while True:
            line = e.next_line(timeout=60)
            if line.startswith("telluser "):
                return rows, line
            rows.append(line)

    def test_protover_2_lists_the_features(self):
        e = self.winboard()
        e.send("protover 2")
        self.assertEqual(e.next_line(), FEATURES)
        e.send("protover 1")
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)

    def test_setboard_then_perft_4_counts_the_position(self):
        e = self.winboard()
        e.send("protover 2")
        e.expect(r"done=1$")
        e.send("new")
        e.send("force")
        e.send("setboard " + KIWIPETE)
        rows, closing = self.perft_report(e, 4)
        self.assertEqual(rows, [
            "   1  48             48",
            "   2  2039           2087",
            "   3  97862          99949",
            "   4  4085603        4185552",
        ])
        self.assertRegex(closing, r"^telluser Nodes: 4085603 - Time: \d+\.\d{6}$")
        e.send("quit")
        self.assertExit(e, 0)

    def test_bad_fen_prints_its_errors_and_perft_counts_the_initial_position(self):
        e = self.winboard()
        e.send("force")
        e.send("setboard 8/8/8/8/8/8/8/8 w - - 0 1")
        self.assertEqual(e.next_line(), "FEN error: There isn't white king")
        self.assertEqual(e.next_line(), "FEN error: There isn't black king")
        rows, closing = self.perft_report(e, 3)
        self.assertEqual(rows, ["   1  20             20", "   2  400            420",
                                "   3  8902           9322"])
        self.assertTrue(closing.startswith("telluser Nodes: 8902 - Time: "), closing)
        e.send("quit")
        self.assertExit(e, 0)

    def test_perft_depth_out_of_range_is_refused(self):
        e = self.winboard()
        for depth in ("0", "16", "-3", "99999999999999999999"):
            e.send("perft " + depth)
            self.assertEqual(e.next_line(), "telluser Perft depth must be between 1 and 15")
        e.send("perft")  # no depth: dropped
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)

    def test_variant_fischerandom_reads_chess960_castling(self):
        e = self.winboard()
        e.send("variant fischerandom")
        e.send("setboard bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9")
        rows, closing = self.perft_report(e, 3)
        self.assertEqual(rows[-1], "   3  12189          12738")
        # Any other word leaves the variant as it is; Chess960 castling reads the
        # standard position's corner rooks as its outermost rooks.
        e.send("variant normal")
        e.send("setboard " + KIWIPETE)
        rows, closing = self.perft_report(e, 2)
        self.assertEqual(rows[-1], "   2  2039           2087")
        e.send("variant nocastle")
        e.send("setboard " + KIWIPETE)
        self.assertEqual(e.read_for(0.3), [])  # rights dropped without a word
        rows, closing = self.perft_report(e, 1)
        self.assertEqual(rows, ["   1  46             46"])
        e.send("quit")
        self.assertExit(e, 0)

    def test_new_returns_to_the_configured_variant(self):
        # The king on f1 owns a king-side right only under Chess960 castling; in
        # standard chess the right needs the king on e1 and is a FEN error.
        fen = "4k3/8/8/8/8/8/8/5K1R w K - 0 1"
        e = self.winboard()
        e.send("variant fischerandom")
        e.send("setboard " + fen)
        self.assertEqual(e.read_for(0.3), [])
        e.send("new")
        e.send("setboard " + fen)
        e.expect(r"^FEN error: ")
        e.send("quit")
        self.assertExit(e, 0)

        # A variant from the configuration file stays across "new".
        e = self.start(files={"zelvar.ini": "Variant: frc\n"})
        e.send("xboard")
        e.expect(r"^feature done=0$")
        e.send("new")
        e.send("setboard " + fen)
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)

    def test_new_sets_up_the_initial_position(self):
        e = self.winboard()
        e.send("setboard " + KIWIPETE)
        e.send("new")
        rows, _ = self.perft_report(e, 1)
        self.assertEqual(rows, ["   1  20             20"])
        e.send("quit")
        self.assertExit(e, 0)

    def test_commands_without_their_argument_are_dropped(self):
        e = self.winboard()
        e.send("setboard")  # no FEN: dropped
        e.send("variant")
        e.send("protover")
        self.assertEqual(e.read_for(0.3), [])
        e.send("quit")
        self.assertExit(e, 0)


if __name__ == "__main__":
    run()
