// The UCI "position" command on a long game: "position startpos moves" with a
// 600-ply line, as a GUI sends it before every move late in a game. Each run
// splits the line into words, makes the moves and draws the board (to a null
// output). Prints the median and the spread of the runs; not a test.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/Consola.h"
#include "board/Posicion.h"
#include "protocol/ProtocoloUCI.h"
#include "protocol/Zelvar.h"

namespace {

constexpr int PLIES = 600;
constexpr int RUNS = 301;

// A seeded random game of exactly PLIES plies in coordinates, or empty when
// this seed's game ends before.
std::string LineaAleatoria(uint32_t semilla) {
    std::mt19937 azar(semilla);
    gPos.NuevaPartida();
    std::string linea;
    for (int ply = 0; ply < PLIES; ply++) {
        CMove lista[MAX_MOVS_LISTA];
        const int n = gPos.GenerarMovimientos(lista);
        std::vector<CMove> legales;
        for (int i = 0; i < n; i++)
            if (gPos.ProbarMov(lista, i)) legales.push_back(lista[i]);
        if (legales.empty()) return "";
        const CMove m = legales[azar() % legales.size()];
        (linea += ' ') += gPos.Mov2Coord(m);
        gPos.Hacer(&m, 0);
    }
    return linea;
}

}  // namespace

int main() {
    IniciarMotor();
    consola = new CConsola();
    std::string movs;
    for (uint32_t semilla = 1; movs.empty(); semilla++) movs = LineaAleatoria(semilla);
    const std::string orden = "position startpos moves" + movs + "\n";

    // The board goes to a null output for the runs.
    std::fflush(stdout);
    const int salida = dup(STDOUT_FILENO);
    const int nulo = open("/dev/null", O_WRONLY);
    dup2(nulo, STDOUT_FILENO);

    std::vector<double> microsegundos;
    for (int r = 0; r < RUNS; r++) {
        const auto inicio = std::chrono::steady_clock::now();
        char** palabras = consola->DividirCadena(orden.c_str());
        CProtocoloUCI::FijarPosicion(palabras);
        consola->LimpiarTablaCadenas(palabras);
        const auto fin = std::chrono::steady_clock::now();
        microsegundos.push_back(std::chrono::duration<double, std::micro>(fin - inicio).count());
    }

    std::fflush(stdout);
    dup2(salida, STDOUT_FILENO);
    close(nulo);
    close(salida);

    std::sort(microsegundos.begin(), microsegundos.end());
    std::printf("position startpos moves, %d plies, %d runs\n", PLIES, RUNS);
    std::printf("median %.1f us, fastest %.1f us, 90th percentile %.1f us\n",
                microsegundos[RUNS / 2], microsegundos.front(), microsegundos[RUNS * 9 / 10]);
    std::printf("final position %s\n", gPos.GenerarFen().c_str());
    return 0;
}
