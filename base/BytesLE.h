// Little-endian numbers as the engine's files store them (the book's records,
// the tablebase files' headers), read the same on any host.
#pragma once

#include <cstddef>

template <class T>
T LeerLE(const unsigned char* p) {
    T v = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) v = static_cast<T>((v << 8) | p[i]);
    return v;
}
