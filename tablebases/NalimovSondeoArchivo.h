// Whether a compressed Gaviota file holds together, judged from what the file
// itself says, before the library is let near it: the library trusts the
// file's block index, and a broken one crashes it.
#pragma once

#include <string>

// The file starts with ten little-endian 32-bit words, the ninth the offset
// where the data starts; between them stands the block index, strictly
// ascending 32-bit offsets, the first the data's start and the last the
// file's size. False for a file that cannot be read, an empty or cut-off one,
// and any index that does not hold together.
bool ArchivoTbIntacto(const std::string& ruta);
