"""Damaged and badly timed input in all three protocols, one fixed seed each
(fuzz.py runs many seeds by hand): the engine stays alive, answers, finds a
legal move for a fresh position, and "quit" ends it with status 0 and a clean
standard error."""


from enginedriver import EngineTest, run
from fuzz import Moves, fuzz

# (protocol, seed, bursts): a few dozen seconds each in the sanitizer build.
RUNS = [("console", 1, 30), ("uci", 2, 25), ("wb", 3, 40)]


class Fuzz(EngineTest):
    @classmethod
    def setUpClass(cls):
        cls.moves = Moves()  # stockfish's legal moves when it is installed

    @classmethod
    def tearDownClass(cls):
        cls.moves.close()

    def test_each_protocol_survives_its_seed(self):
        for protocol, seed, bursts in RUNS:
            with self.subTest(protocol=protocol, seed=seed):
                fuzz(self.BINARY, protocol, seed, bursts, self.moves)


if __name__ == "__main__":
    run()
