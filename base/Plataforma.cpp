// Input readiness with select, and the hooks this platform leaves empty.
#include "base/Plataforma.h"

#include <sys/select.h>
#include <unistd.h>

#include <cerrno>

int Bioskey() {
    fd_set lectura;
    FD_ZERO(&lectura);
    FD_SET(STDIN_FILENO, &lectura);
    timeval cero{0, 0};
    const int listos = select(STDIN_FILENO + 1, &lectura, nullptr, nullptr, &cero);
    // After a failure the set is undefined. A closed descriptor counts as
    // readable, so that the read that follows finds the end of input; an
    // interrupted call reports nothing this time.
    if (listos < 0) return errno == EBADF ? 1 : 0;
    return listos > 0 && FD_ISSET(STDIN_FILENO, &lectura) ? 1 : 0;
}

void GotoXY(int, int) {}

void PosY() {}

void CrearDir(const char*) {}
