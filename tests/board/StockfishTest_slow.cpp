// Differential test against stockfish: positions from seeded random games,
// standard and Chess960, perft 3 compared with stockfish's "go perft 3"; on a
// mismatch the message lists the root moves whose counts differ.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "tests/board/JuegosComun.h"
#include "tests/board/PerftComun.h"

namespace {

// Runs the engine at this path as a child process and holds its move counts against those of our
// own generator. Each test opens one Stockfish, skips if it cannot be used, sets the castling mode
// once and then lets Comparar replay 40 seeded games. Talk is strictly command, then answer: Perft
// has to read up to the total line, or the rest would be taken for the next answer.
constexpr const char* STOCKFISH = "/usr/games/stockfish";

// Stockfish as a child process, spoken to line by line over two pipes.
class Stockfish {
  public:
    Stockfish() {
        int haciaSf[2], desdeSf[2];
        if (pipe(haciaSf) != 0 || pipe(desdeSf) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(haciaSf[0], 0);
            dup2(desdeSf[1], 1);
            // The child must drop its copy of the writing end, or it would never see end of input
            // when the parent closes its own.
            close(haciaSf[1]);
            close(desdeSf[0]);
            execl(STOCKFISH, STOCKFISH, static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied
            // from the test process.
            _exit(127);
        }
        close(haciaSf[0]);
        // With this end still open in the parent, fgets would block instead of seeing end of file
        // after the child's death.
        close(desdeSf[1]);
        entrada_ = fdopen(haciaSf[1], "w");
        salida_ = fdopen(desdeSf[0], "r");
    }
    ~Stockfish() {
        if (entrada_ != nullptr) {
            std::fputs("quit\n", entrada_);
            std::fclose(entrada_);
        }
        if (salida_ != nullptr) std::fclose(salida_);
        // Waiting comes last, since the child ends only after "quit" or the end of its input; it
        // also reaps the process.
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    Stockfish(const Stockfish&) = delete;
    Stockfish& operator=(const Stockfish&) = delete;

    // The streams open even when the program is missing, because execl fails in the child only;
    // hence the separate look at the file.
    bool Disponible() const { return access(STOCKFISH, X_OK) == 0 && entrada_ && salida_; }

    void Chess960(bool activo) {
        Enviar(std::string("setoption name UCI_Chess960 value ") + (activo ? "true" : "false"));
    }

    // Divide of "go perft": root move text to count, and the total.
    uint64_t Perft(const std::string& fen, int profundidad,
                   std::map<std::string, uint64_t>& divide) {
        Enviar("position fen " + fen);
        Enviar("go perft " + std::to_string(profundidad));
        char linea[512];
        while (std::fgets(linea, sizeof linea, salida_) != nullptr) {
            std::string s(linea);
            // The label has 15 characters, and stoull skips the blank after it: "Nodes searched:
            // 8902" gives 8902.
            if (s.rfind("Nodes searched:", 0) == 0) return std::stoull(s.substr(15));
            const size_t dos = s.find(": ");
            // A move takes four characters, or five with a promotion: "e7e8q: 5" has its colon at
            // 5 and its count from 7. Lines with a later colon are passed over.
            if (dos != std::string::npos && dos <= 5)
                divide[s.substr(0, dos)] = std::stoull(s.substr(dos + 2));
        }
        return 0;
    }

  private:
    void Enviar(const std::string& linea) {
        std::fputs((linea + "\n").c_str(), entrada_);
        // Unflushed, the command would stay in the stdio buffer and Perft would wait for an answer
        // that never comes.
        std::fflush(entrada_);
    }
    pid_t pid_ = -1;
    FILE* entrada_ = nullptr;
    FILE* salida_ = nullptr;
};

std::string Diferencias(const std::map<std::string, uint64_t>& nuestro,
                        const std::map<std::string, uint64_t>& suyo) {
    std::ostringstream texto;
    for (const auto& [mov, n] : suyo) {
        auto it = nuestro.find(mov);
        if (it == nuestro.end())
            texto << " " << mov << " missing (stockfish " << n << ")";
        else if (it->second != n)
            texto << " " << mov << " " << it->second << " vs stockfish " << n;
    }
    for (const auto& [mov, n] : nuestro)
        if (suyo.find(mov) == suyo.end()) texto << " " << mov << " extra (" << n << ")";
    return texto.str();
}

void Comparar(Stockfish& sf, int variante, const std::string& inicio, uint32_t semilla) {
    VarianteTemporal v(variante);
    auto pos = std::make_unique<CPosicion>();
    int ply = 0;
    JugarPartidaAleatoria(*pos, inicio, semilla, 120, [&](CPosicion& p) {
        if (ply++ % 7 != 0) return;
        const std::string fen = p.GenerarFen();
        std::map<std::string, uint64_t> suyo;
        const uint64_t total = sf.Perft(fen, 3, suyo);
        const std::map<std::string, uint64_t> nuestro = DivideSimple(p, 3, variante == 1);
        uint64_t nuestroTotal = 0;
        for (const auto& par : nuestro) nuestroTotal += par.second;
        EXPECT_EQ(nuestroTotal, total) << fen << " differs at:" << Diferencias(nuestro, suyo);
    });
}

TEST(Stockfish, Perft3EnPartidasAleatoriasEstandar) {
    Stockfish sf;
    if (!sf.Disponible()) GTEST_SKIP() << "no stockfish at " << STOCKFISH;
    sf.Chess960(false);
    for (uint32_t semilla = 1; semilla <= 40; semilla++)
        Comparar(sf, 0, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", semilla);
}

TEST(Stockfish, Perft3EnPartidasAleatoriasChess960) {
    Stockfish sf;
    if (!sf.Disponible()) GTEST_SKIP() << "no stockfish at " << STOCKFISH;
    sf.Chess960(true);
    // 331 and 960 share no factor, so the 40 seeds give 40 different start numbers: 331, 662, 33
    // and so on.
    for (uint32_t semilla = 1; semilla <= 40; semilla++)
        Comparar(sf, 1, FenChess960(static_cast<int>(semilla * 331 % 960)), semilla);
}

}  // namespace
