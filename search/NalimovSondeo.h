// Our own layer in place of the Nalimov probing code: the operations the
// tablebase adapter calls, with the results it relies on. It knows no table
// files yet, so it finds no tables and every lookup answers "none".
#pragma once

#include <cstddef>

// Scans the directory list (empty: the working directory); the largest number
// of men of the tables found, 0 when none. The list may be tokenised in place.
int IInitializeTb(char* directorios);

// Hands the layer its cache buffer; non-zero when taken. Sizes below 32 bytes
// are refused. The previous buffer is forgotten in every case, so the caller
// may free or move it afterwards.
int FTbSetCacheSize(void* buffer, std::size_t bytes);
