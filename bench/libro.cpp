// Time of one CLibro::ElegirMov on a book of a million records: random keys
// around the records of the moves from the initial position, so that every
// legal move is looked up by bisection in a file that is never loaded.
#include "book/Libro.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include "board/Posicion.h"
#include "protocol/Zelvar.h"

namespace {

void Poner(std::ofstream& f, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; i++) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

int main() {
    IniciarMotor();
    constexpr long registros = 1000000;
    const char* nombre = "/tmp/zelvar-bench-libro.bin";

    auto pos = std::make_unique<CPosicion>();
    pos->NuevaPartida();
    std::vector<uint64_t> claves;
    CMove lista[MAX_MOVS_LISTA];
    const int n = pos->GenerarMovimientos(lista);
    for (int i = 0; i < n; i++) {
        pos->Hacer(lista, i);
        claves.push_back(pos->clave);
        pos->Deshacer();
    }
    std::mt19937_64 azar(2024);
    while (static_cast<long>(claves.size()) < registros) claves.push_back(azar());
    std::sort(claves.begin(), claves.end());
    {
        std::ofstream f(nombre, std::ios::binary);
        for (uint64_t c : claves) {
            Poner(f, c, 8);
            for (int k = 0; k < 4; k++) Poner(f, azar() % 1000, 4);
        }
    }

    constexpr int llamadas = 2000;
    using Reloj = std::chrono::steady_clock;
    long long testigo = 0;
    const auto t0 = Reloj::now();
    for (int i = 0; i < llamadas; i++) {
        CLibro libro(nombre);
        testigo += libro.ElegirMov(*pos);
    }
    const double s = std::chrono::duration<double>(Reloj::now() - t0).count();
    std::printf("ElegirMov on %ld records: %d calls in %.3f s: %.3f ms a call\n", registros,
                llamadas, s, 1000.0 * s / llamadas);
    std::printf("check %lld\n", testigo);
    std::remove(nombre);
}
