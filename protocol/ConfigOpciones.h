// The settings a UCI interface can change: one row per option with its name,
// type, range and the setting it reads and writes. The option list of the
// "uci" answer and "setoption" both read these rows, so that no name or bound
// is written twice.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class TipoOpcion { SPIN, BUTTON, CHECK, STRING };

struct COpcionUCI {
    const char* nombre;
    TipoOpcion tipo;
    int32_t minimo;  // spin: the range a value must lie in, tested on the whole number
    int32_t maximo;
    // The setting in force, as the list shows it after "default"; spin and check
    // rows return a number or "true"/"false". Empty for a button.
    std::string (*actual)();
    // spin: a value in range; check: the value read as "true" or "false" in
    // any case; string: the value, which the row may refuse (returning why,
    // empty when taken). The row leaves the other two empty.
    void (*fijarNumero)(int32_t valor);
    void (*fijarMarca)(bool valor);
    std::string (*fijarTexto)(const std::string& valor);
    // After every value a row takes (the reallocations); a button's action. May
    // be empty.
    void (*siempre)();
    // What is worth saying about a value taken, one line each (the folders of a
    // list that do not exist, the damaged table files in the others). May be
    // empty.
    std::vector<std::string> (*notas)(const std::string& valor) = nullptr;
};

class COpcionesUCI {
  public:
    static const COpcionUCI* begin();
    static const COpcionUCI* end();
    static size_t Cantidad() { return static_cast<size_t>(end() - begin()); }

    // The row of an option name, in any case (UCI names are not case-sensitive);
    // null when there is none.
    static const COpcionUCI* Buscar(const std::string& nombre);

    // The row's "option name ... type ..." line, with the setting in force as
    // its default, newline included.
    static std::string Linea(const COpcionUCI& opcion);

    // "setoption": the value as given, read by the row's type. A spin value
    // that is not a whole number or is out of range, a check value other than
    // true or false, or a string its row refuses (a book file that cannot be
    // opened), changes nothing, not even a table's size or contents. Returns
    // why a value was refused, empty when it was taken.
    static std::string Aplicar(const COpcionUCI& opcion, const std::string& valor);
};
