// Stockfish as a speed yardstick for the search benchmark: one process driven
// over UCI through two pipes, searching a position to a fixed depth with one
// thread and a 16 MB table, a new game before each position.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Starts the engine as a child process and talks to it in lines of text, one pipe carrying
// commands and the other its answers. The constructor finds the program, forks, and completes the
// greeting and options before a search can be asked for. Each measurement then sends a position
// and reads until the best move, so calls must follow one another. The destructor acts only if the
// command stream was opened.
class CStockfish {
  public:
    // The first stockfish found on PATH or in /usr/games; none: Activo() is false.
    CStockfish() {
        const std::string ruta = Buscar();
        // Leaving here keeps both streams null, so the destructor has nothing to close or wait
        // for.
        if (ruta.empty()) return;
        int haciaEl[2], desdeEl[2];
        if (pipe(haciaEl) != 0 || pipe(desdeEl) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(haciaEl[0], STDIN_FILENO);
            dup2(desdeEl[1], STDOUT_FILENO);
            // The child drops the parent's ends; holding its own write end would keep its input
            // from ever reaching end of file.
            close(haciaEl[1]);
            close(desdeEl[0]);
            execl(ruta.c_str(), ruta.c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit leaves the stdio buffers copied by fork
            // unflushed, so no output appears twice.
            _exit(127);
        }
        close(haciaEl[0]);
        // With this copy closed, reads report end of file once the child is gone, which ends the
        // loops in Esperar and Medir.
        close(desdeEl[1]);
        escritura_ = fdopen(haciaEl[1], "w");
        lectura_ = fdopen(desdeEl[0], "r");
        Enviar("uci");
        Esperar("uciok");
        Enviar("setoption name Threads value 1");
        Enviar("setoption name Hash value 16");
    }
    ~CStockfish() {
        if (escritura_ == nullptr) return;
        Enviar("quit");
        fclose(escritura_);
        fclose(lectura_);
        waitpid(pid_, nullptr, 0);
    }
    CStockfish(const CStockfish&) = delete;
    CStockfish& operator=(const CStockfish&) = delete;

    bool Activo() const { return escritura_ != nullptr && lectura_ != nullptr; }

    struct CMedida {
        unsigned long long nodos = 0, nps = 0, ms = 0;
    };

    // Nodes, nps and time of the last "info" line that gives them.
    CMedida Medir(const char* fen, int profundidad) {
        CMedida m;
        Enviar("ucinewgame");
        Enviar("isready");
        Esperar("readyok");
        Enviar(std::string("position fen ") + fen);
        Enviar("go depth " + std::to_string(profundidad));
        std::string linea;
        while (Leer(linea) && linea.rfind("bestmove", 0) != 0) {
            // Lines without a speed, such as "info string", leave the earlier figures in place.
            if (linea.rfind("info", 0) != 0 || linea.find(" nps ") == std::string::npos) continue;
            m.nodos = Numero(linea, " nodes ");
            m.nps = Numero(linea, " nps ");
            m.ms = Numero(linea, " time ");
        }
        return m;
    }

  private:
    pid_t pid_ = -1;
    FILE* escritura_ = nullptr;
    FILE* lectura_ = nullptr;

    static std::string Buscar() {
        std::string rutas = getenv("PATH") != nullptr ? getenv("PATH") : "";
        rutas += ":/usr/games";
        size_t inicio = 0;
        while (inicio <= rutas.size()) {
            const size_t fin = rutas.find(':', inicio);
            const std::string dir = rutas.substr(inicio, fin - inicio);
            // An empty entry means the current directory, as in a shell: "/bin::/usr/bin" also
            // tries ./stockfish.
            const std::string ruta = (dir.empty() ? "." : dir) + "/stockfish";
            if (access(ruta.c_str(), X_OK) == 0) return ruta;
            if (fin == std::string::npos) break;
            inicio = fin + 1;
        }
        return "";
    }
    static unsigned long long Numero(const std::string& linea, const char* clave) {
        const size_t p = linea.find(clave);
        return p == std::string::npos
                   ? 0
                   : std::strtoull(linea.c_str() + p + std::strlen(clave), nullptr, 10);
    }
    void Enviar(const std::string& linea) {
        std::fprintf(escritura_, "%s\n", linea.c_str());
        // A stream on a pipe is fully buffered; unflushed, the command would stay here while both
        // sides wait.
        std::fflush(escritura_);
    }
    bool Leer(std::string& linea) {
        linea.clear();
        for (int c; (c = std::fgetc(lectura_)) != EOF;) {
            if (c == '\n') return true;
            linea.push_back(static_cast<char>(c));
        }
        // A last line without a newline still counts; false means the end with nothing read.
        return !linea.empty();
    }
    void Esperar(const char* principio) {
        std::string linea;
        while (Leer(linea) && linea.rfind(principio, 0) != 0) {
        }
    }
};
