"""WinBoard games as a GUI plays them: the engine's move, the opponent's moves
legal and illegal, the result lines, resignation and takebacks."""

from enginedriver import run
from wbcommon import WinBoardTest, knight_dance

# White to move with one legal move each turn: the king steps a1-a2 and back.
KING_SHUTTLE = "1r5k/8/8/2b5/8/8/8/K7 w - - 0 1"
# White to move with one legal move, which ends the game: f6f7 stalemates Black;
# out of check, Rxe1 mates.
ONE_MOVE_STALEMATES = "7k/7p/5P1P/8/1p1p4/pP1Pp3/P1p1P3/K1N5 w - - 0 1"
ONE_MOVE_MATES = "3rkr2/3p1p2/8/8/8/8/5PPP/R3q1K1 w - - 0 1"
# The engine's move or a result line, whichever comes first.
MOVE_OR_RESULT = r"^(move \S+|(1-0|0-1|1/2-1/2) \{.*\})$"
LOG = {"zelvar.ini": "CreateLog: true\n"}


class WinBoardGame(WinBoardTest):
    def test_new_and_go_answer_with_a_move_between_empty_lines(self):
        e = self.winboard()
        e.send("new")
        e.send("sd 3")
        e.send("go")
        move = self.expect_move(e)
        at = e.lines.index("move " + move)
        self.assertEqual(e.lines[at - 1], "")
        e.expect(r"^$")
        self.assertRegex(move, r"^[a-h][1-8][a-h][1-8]$")
        self.quit(e)

    def test_opponent_moves_legal_and_illegal(self):
        e = self.winboard()
        e.send("new")
        e.send("force")
        rows = [
            ("usermove e2e4", []),
            ("e7e5", []),  # a bare move
            ("usermove e2e5", ["Illegal move: e2e5"]),
            ("usermove d7d5", ["Illegal move: d7d5"]),  # Black's move, White on move
            ("e1g1", ["Illegal move: e1g1"]),
            ("usermove", ["Illegal move: usermove"]),
            ("usermove zz9", ["Illegal move: zz9"]),
            ("g1f3", []),
        ]
        for n, (line, reply) in enumerate(rows):
            e.send(line)
            self.assertEqual(self.ping(e, n), reply, line)
        e.send("perft 1")  # 1. e4 e5 2. Nf3: Black has 29 moves
        e.expect(r"^   1  29 ")
        self.quit(e)

    def test_error_lines_for_idle_commands_the_engine_does_not_know(self):
        e = self.winboard()
        rows = [
            ("?", ["Error (Unknown command): ?", ""]),
            ("exit", ["Error (Unknown command): exit", ""]),
            (".", []),  # xboard's periodic update may come after "exit"
            ("hint", ["Error (Unknown command): hint", ""]),
            ("draw", ["Error (Unknown command): draw", ""]),
            ("playother", ["Error (Unknown command): playother", ""]),
            ("name Phalanx XXV", []),
            ("ics -", []),
            ("computer", []),
            ("rating 2000 1900", []),
            ("accepted usermove", []),
            ("random", []),
            ("hard", []),
            ("easy", []),
            ("post", []),
            ("nopost", []),
        ]
        for n, (line, reply) in enumerate(rows):
            e.send(line)
            self.assertEqual(self.ping(e, n), reply, line)
        self.quit(e)

    def test_eval_scores_for_the_side_to_move(self):
        e = self.winboard()
        rows = [("8/8/8/4k3/8/8/3Q4/4K3 w - - 0 1", 1), ("8/8/8/4k3/8/8/3Q4/4K3 b - - 0 1", -1)]
        for fen, sign in rows:
            e.send("setboard " + fen)
            e.send("eval")
            score = int(e.expect(r"^Eval: (-?\d+)$").group(1))
            self.assertGreater(score * sign, 500, fen)
        self.quit(e)

    def test_result_lines(self):
        # (position, the game from there: the engine's moves and the opponent's
        # replies in turn, the result line that follows the last of them). The
        # engine plays the side to move; no result line comes before its time.
        shuttle = ["a1a2", "h8g8", "a2a1", "g8h8"]
        fifty = "1/2-1/2 {Fifty moves rule}"
        rows = [
            ("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1", [], "1-0 {White mates}"),
            ("8/8/8/8/8/6k1/6q1/7K w - - 0 1", [], "0-1 {Black mates}"),
            ("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", [], "1/2-1/2 {Stalemate}"),
            ("6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1", ["a1a8"], "1-0 {White mates}"),
            # A single legal move is played without a search: the driver sees the end.
            (ONE_MOVE_STALEMATES, ["f6f7"], "1/2-1/2 {Stalemate}"),
            (ONE_MOVE_MATES, ["a1e1"], "1-0 {White mates}"),
            # The king's forced steps bring the position back a third time.
            (KING_SHUTTLE, shuttle * 2 + ["a1a2"], "1/2-1/2 {Three fold repetition}"),
            # The claim comes with the 101st ply without a capture or a pawn move.
            ("1r5k/8/8/2b5/8/8/8/K7 w - - 100 80", ["a1a2"], fifty),
            ("1r5k/8/8/2b5/8/8/8/K7 w - - 99 80", ["a1a2", "h8g8", "a2a1"], fifty),
            # The same when the record fills on the way.
            ("1r5k/8/8/2b5/8/8/8/K7 w - - 0 510", shuttle * 2 + ["a1a2"],
             "1/2-1/2 {Three fold repetition}"),
            ("1r5k/8/8/2b5/8/8/8/K7 w - - 99 512", ["a1a2", "h8g8", "a2a1"], fifty),
            ("7k/8/8/8/8/8/1r6/K7 w - - 0 1", ["a1b2"], "1/2-1/2 {Insufficient material}"),
        ]
        for fen, game, result in rows:
            with self.subTest(fen=fen):
                e = self.winboard()
                e.send("new")
                e.send("force")
                e.send("setboard " + fen)
                e.send("sd 4")
                e.send("go")
                for ply, move in enumerate(game):
                    if ply % 2:
                        e.send(move)
                    else:
                        self.assertEqual(e.expect(MOVE_OR_RESULT, 30).group(1), "move " + move)
                self.assertEqual(e.expect(MOVE_OR_RESULT, 30).group(1), result)
                # The game is over: nothing more is played.
                self.assertEqual(self.ping(e), [])
                self.quit(e)

    def test_takeback_after_the_end_plays_on(self):
        e = self.winboard()
        e.send("new")
        e.send("force")
        e.send("setboard 7k/8/8/8/8/8/1r6/K7 w - - 0 1")
        e.send("go")
        self.assertEqual(self.expect_move(e), "a1b2")
        e.expect(r"^1/2-1/2 \{Insufficient material\}$")
        e.send("force")
        e.send("undo")
        e.send("go")
        self.assertEqual(self.expect_move(e), "a1b2")
        e.expect(r"^1/2-1/2 \{Insufficient material\}$")
        self.quit(e)

    # --- games longer than the game record (1024 plies) -------------------------
    def test_a_game_past_the_record_goes_on_and_a_dance_is_a_draw(self):
        e = self.winboard()
        self.force_game(e, knight_dance(1200))
        e.send("sd 3")
        e.send("go")
        self.assertEqual(e.expect(MOVE_OR_RESULT, 30).group(1), "1/2-1/2 {Three fold repetition}")
        self.quit(e)

    def test_takebacks_past_the_record_reach_back_512_plies(self):
        # When the record fills, its last 512 plies are kept: back into the
        # dance before 1. e4 e5, to the initial position after 512 plies.
        e = self.winboard()
        self.force_game(e, knight_dance(600) + ["e2e4", "e7e5"] + knight_dance(500) +
                        ["d2d4", "d7d5"])
        e.send("easy")
        e.send("sd 3")
        e.send("go")
        move = self.expect_move(e)
        # A legal move: taken back, the same move is taken from the opponent.
        e.send("force")
        e.send("undo")
        e.send("usermove " + move)
        self.assertEqual(self.ping(e, 2), [])
        for takeback in ("remove", "undo"):
            e.send_raw((takeback + "\n").encode() * 600)
            e.send("perft 1")  # the initial position: 20 moves
            e.expect(r"^   1  20 ", 60)
        self.quit(e)

    def test_takeback_after_a_ponder_rebase(self):
        # The engine's capture fills the record; pondering's expected reply
        # finds it full. The capture can still be taken back.
        for number in (512, 100000):
            with self.subTest(number=number):
                e = self.winboard()
                for line in ["new", "force", "hard", "st 0.5",
                             "setboard 4k3/8/8/3q4/8/8/Q7/4K3 b - - 0 %d" % number]:
                    e.send(line)
                before = self.board(e)
                e.send("go")
                self.assertEqual(self.expect_move(e), "d5a2")
                e.expect(r"^Hint: ", 30)
                e.send("force")
                e.send("undo")
                self.assertEqual(self.board(e), before)
                self.quit(e)

    def test_engine_and_ponder_moves_past_the_record(self):
        # (moves before "go", the opponent's reply while the engine ponders:
        # the expected one, another, or none). The engine's move fills the
        # record, or is the first that finds it full.
        opening = knight_dance(1020) + ["e2e4", "e7e5", "g1f3"]
        rows = [(opening + ["b8c6"], None), (opening, "hit"), (opening, "miss")]
        for moves, reply in rows:
            with self.subTest(plies=len(moves), reply=reply):
                e = self.winboard(LOG)
                self.force_game(e, moves)
                e.send("hard")
                e.send("st 1")
                e.send("go")
                move = self.expect_move(e)
                if reply is not None:
                    hint = self.wait_log(e, r"^## Starting pondering -> Hint: (\S+)$").group(1)
                    other = next(m for m in ("h2h3", "a2a3") if m != hint and m[2:] != move[2:])
                    sent = hint if reply == "hit" else other
                    e.send("usermove " + sent)
                    self.expect_move(e)
                    self.assertIn("## Search mode switched to normal" if reply == "hit" else
                                  "## strMovDuranteBusqueda: " + sent, self.log(e))
                self.assertNotIn("Illegal", "\n".join(e.lines))
                self.quit(e)

    def test_white_and_black_set_the_side_to_move(self):
        # After 1. e4 a6 2. e5 d5 White may take en passant on d6. A "white"
        # that changes nothing keeps the right; a real change of side ends it.
        rows = [(["white"], []), (["black", "white"], ["Illegal move: e5d6"])]
        for changes, reply in rows:
            with self.subTest(changes=changes):
                e = self.winboard()
                e.send("new")
                e.send("force")
                for line in ["e2e4", "a7a6", "e4e5", "d7d5"] + changes + ["e5d6"]:
                    e.send(line)
                self.assertEqual(self.ping(e), reply)
                self.quit(e)
        # "white" with Black on move hands the move to White.
        e = self.winboard()
        e.send("new")
        e.send("force")
        e.send("e2e4")
        e.send("white")
        e.send("e4e5")
        self.assertEqual(self.ping(e), [])
        self.quit(e)

if __name__ == "__main__":
    run()
