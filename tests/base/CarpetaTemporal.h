// Test helpers: a fresh working directory for the length of a test, and the
// text of a file.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The constructor notes the current directory before moving into a new one; the destructor goes
// back first, then deletes the new one with all it holds. The working directory is process-wide,
// so nested instances must end in reverse order.
class CarpetaTemporal {
  public:
    CarpetaTemporal() : anterior(std::filesystem::current_path()) {
        // mkdtemp writes the real name over the six X, so it needs a writable buffer.
        std::string plantilla = (std::filesystem::temp_directory_path() / "zelvar-XXXXXX").string();
        ruta = mkdtemp(plantilla.data());
        std::filesystem::current_path(ruta);
    }
    ~CarpetaTemporal() {
        std::filesystem::current_path(anterior);
        std::filesystem::remove_all(ruta);
    }
    // A copy would delete the same directory a second time.
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::string& Ruta() const { return ruta; }

  private:
    std::filesystem::path anterior;
    std::string ruta;
};

inline std::string LeerArchivo(const std::string& nombre) {
    std::ifstream entrada(nombre, std::ios::binary);
    std::ostringstream texto;
    texto << entrada.rdbuf();
    return texto.str();
}

inline void EscribirArchivo(const std::string& nombre, const std::string& texto) {
    std::ofstream(nombre, std::ios::binary) << texto;
}
