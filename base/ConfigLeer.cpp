// The configuration file "zelvar.ini": lines of a key, a colon and a value,
// read on top of the settings in force, from one table of the keys.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "base/Config.h"
#include "base/Consola.h"
#include "base/ConsolaLog.h"

namespace {

// A file of nothing but faulty lines keeps no more than this many words, and
// writes no more to standard error in one reading: a GUI that never reads the
// engine's standard error would otherwise block it once the pipe is full.
constexpr size_t kMaxAvisosPendientes = 100;
size_t avisosDados = 0;

bool LogActivo() {
    return consola != nullptr && consola->log != nullptr && consola->log->activo;
}

// A word about a line that was not taken as written: on standard error at once
// (standard output is the GUI's), and in the log, kept for later while no log
// is open.
void Avisar(const std::string& texto) {
    if (avisosDados++ < kMaxAvisosPendientes) std::fputs(texto.c_str(), stderr);
    if (LogActivo())
        consola->EscribirLog("%s", texto.c_str());
    else if (CConfig::avisosPendientes.size() < kMaxAvisosPendientes)
        CConfig::avisosPendientes.push_back(texto);
}

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string Recortar(const std::string& texto) {
    size_t inicio = 0, fin = texto.size();
    while (inicio < fin && EsBlanco(texto[inicio])) ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1])) --fin;
    return texto.substr(inicio, fin - inicio);
}

std::string Minusculas(std::string texto) {
    for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

// A text of the file as a message quotes it: on one line, of bounded length.
std::string Cita(const std::string& texto, size_t largo = 40) {
    std::string cita;
    for (char c : texto.substr(0, largo))
        cita += static_cast<unsigned char>(c) < ' ' || c == '\x7f' ? '?' : c;
    return texto.size() > largo ? cita + "..." : cita;
}

// CARPETAS: a text, a list of folders that should exist.
enum class TipoClave { NUMERO, MARCA, TEXTO, CARPETAS, VARIANTE };

// One key of the file: its name (compared without regard to case), what a
// value may be, the setting in force as the file writes it, and the setter of
// a value that passed.
struct Clave {
    const char* nombre;
    TipoClave tipo;
    int32_t minimo, maximo;  // NUMERO: the range a value must lie in
    const char* unidad;      // NUMERO: what it counts, for the README
    const char* efecto;      // for the README
    std::string (*actual)();
    void (*fijarNumero)(int32_t valor);
    void (*fijarMarca)(bool valor);
    void (*fijarTexto)(const std::string& valor);
};

void Pieza(int16_t& destino, int32_t valor) {
    destino = static_cast<int16_t>(valor);
    if (CConfig::avisoValorPieza != nullptr) CConfig::avisoValorPieza();
}

constexpr const char* kVariantes[] = {"normal", "frc", "nocastle"};

constexpr TipoClave NUMERO = TipoClave::NUMERO, MARCA = TipoClave::MARCA, TEXTO = TipoClave::TEXTO,
                    CARPETAS = TipoClave::CARPETAS, VARIANTE = TipoClave::VARIANTE;
constexpr const char* MB = "MB";
constexpr const char* CENTIPEONES = "centipawns";
constexpr const char* CENTESIMAS = "hundredths of a ply";

// The file's keys, in the README's order. The ranges are those of the UCI
// options where one sets the same thing.
const Clave kClaves[] = {
    {"HashMB", NUMERO, CConfig::HASH_MB_MIN, CConfig::HASH_MB_MAX, MB, "transposition table size",
     [] { return std::to_string(CConfig::maxHash); },
     [](int32_t v) { CConfig::maxHash = static_cast<uint32_t>(v); }, nullptr, nullptr},
    {"PHashMB", NUMERO, CConfig::PHASH_MB_MIN, CConfig::PHASH_MB_MAX, MB, "pawn table size",
     [] { return std::to_string(CConfig::maxPHash); },
     [](int32_t v) { CConfig::maxPHash = static_cast<uint32_t>(v); }, nullptr, nullptr},
    {"EHashMB", NUMERO, CConfig::EHASH_MB_MIN, CConfig::EHASH_MB_MAX, MB, "evaluation table size",
     [] { return std::to_string(CConfig::maxEHash); },
     [](int32_t v) { CConfig::maxEHash = static_cast<uint32_t>(v); }, nullptr, nullptr},
    {"EGTBCacheMB", NUMERO, CConfig::TBCACHE_MB_MIN, CConfig::TBCACHE_MB_MAX, MB,
     "tablebase cache size", [] { return std::to_string(CConfig::maxTBCache >> 20); },
     [](int32_t v) { CConfig::maxTBCache = static_cast<uint32_t>(v) << 20; }, nullptr, nullptr},
    // Linux file names are case-sensitive: the book's name is kept as written.
    {"OPNBookFile", TEXTO, 0, 0, nullptr, "opening book file", [] { return CConfig::nombreLibro; },
     nullptr, nullptr, [](const std::string& v) { CConfig::nombreLibro = v; }},
    {"Resign", MARCA, 0, 0, nullptr, "resign lost games under WinBoard",
     [] { return CConfig::TextoMarca(CConfig::abandonar); }, nullptr,
     [](bool v) { CConfig::abandonar = v; }, nullptr},
    {"CreateLog", MARCA, 0, 0, nullptr, "write a log",
     [] { return CConfig::TextoMarca(CConfig::logging); }, nullptr,
     [](bool v) { CConfig::logging = v; }, nullptr},
    {"LogInSingleFile", MARCA, 0, 0, nullptr, "one log file that every start appends to",
     [] { return CConfig::TextoMarca(CConfig::logArchivoUnico); }, nullptr,
     [](bool v) { CConfig::logArchivoUnico = v; }, nullptr},
    {"UniqueLogPerGame", MARCA, 0, 0, nullptr, "read, but nothing uses it",
     [] { return CConfig::TextoMarca(CConfig::logDivPartidas); }, nullptr,
     [](bool v) { CConfig::logDivPartidas = v; }, nullptr},
    {"OpeningsBook", MARCA, 0, 0, nullptr, "use the opening book",
     [] { return CConfig::TextoMarca(CConfig::usarLibro); }, nullptr,
     [](bool v) { CConfig::usarLibro = v; }, nullptr},
    {"ExtraInfo", MARCA, 0, 0, nullptr,
     "the score's mood, speed and depths in WinBoard thinking lines",
     [] { return CConfig::TextoMarca(CConfig::extraInfo); }, nullptr,
     [](bool v) { CConfig::extraInfo = v; }, nullptr},
    {"LazyEval", MARCA, 0, 0, nullptr, "lazy evaluation",
     [] { return CConfig::TextoMarca(CConfig::usarLE); }, nullptr,
     [](bool v) { CConfig::usarLE = v; }, nullptr},
    {"NullMove", MARCA, 0, 0, nullptr, "null-move pruning",
     [] { return CConfig::TextoMarca(CConfig::usarNullMove); }, nullptr,
     [](bool v) { CConfig::usarNullMove = v; }, nullptr},
    {"Futility", MARCA, 0, 0, nullptr, "futility pruning",
     [] { return CConfig::TextoMarca(CConfig::usarFutility); }, nullptr,
     [](bool v) { CConfig::usarFutility = v; }, nullptr},
    {"DeltaPrune", MARCA, 0, 0, nullptr, "delta pruning in the quiescence search",
     [] { return CConfig::TextoMarca(CConfig::usarDeltaPrune); }, nullptr,
     [](bool v) { CConfig::usarDeltaPrune = v; }, nullptr},
    {"IID", MARCA, 0, 0, nullptr, "internal iterative deepening",
     [] { return CConfig::TextoMarca(CConfig::usarIID); }, nullptr,
     [](bool v) { CConfig::usarIID = v; }, nullptr},
    {"LogFolder", TEXTO, 0, 0, nullptr, "read, but the logs go to the working directory",
     [] { return CConfig::carpetaLog; }, nullptr, nullptr,
     [](const std::string& v) { CConfig::carpetaLog = v; }},
    {"EGTBDir", CARPETAS, 0, 0, nullptr,
     "tablebase folders, separated by `,` or `;` (empty: the working directory)",
     [] { return CConfig::dirEGTB; }, nullptr, nullptr,
     [](const std::string& v) { CConfig::dirEGTB = v; }},
    {"AspirationWindow", NUMERO, 0, CConfig::VENTANA_MAX, CENTIPEONES, "aspiration window",
     [] { return std::to_string(CConfig::ventanaAsp); },
     [](int32_t v) { CConfig::ventanaAsp = static_cast<int16_t>(v); }, nullptr, nullptr},
    {"ResignValue", NUMERO, -CConfig::PUNTAJE_MAX, CConfig::PUNTAJE_MAX, CENTIPEONES,
     "the score at or below which the engine may resign",
     [] { return std::to_string(CConfig::puntAbandono); },
     [](int32_t v) { CConfig::puntAbandono = v; }, nullptr, nullptr},
    {"NullMoveMin", NUMERO, 0, CConfig::REDUCCION_MAX, CENTESIMAS, "least null-move reduction",
     [] { return CConfig::Centesimos(CConfig::nullRedMin); },
     [](int32_t v) { CConfig::nullRedMin = CConfig::Dieciseisavos(v); }, nullptr, nullptr},
    {"NullMoveMax", NUMERO, 0, CConfig::REDUCCION_MAX, CENTESIMAS, "greatest null-move reduction",
     [] { return CConfig::Centesimos(CConfig::nullRedMax); },
     [](int32_t v) { CConfig::nullRedMax = CConfig::Dieciseisavos(v); }, nullptr, nullptr},
    {"CheckExtension", NUMERO, 0, CConfig::EXTENSION_MAX, CENTESIMAS, "check extension",
     [] { return CConfig::Centesimos(CConfig::extJaque); },
     [](int32_t v) { CConfig::extJaque = CConfig::Dieciseisavos(v); }, nullptr, nullptr},
    {"RecapExtension", NUMERO, 0, CConfig::EXTENSION_MAX, CENTESIMAS, "recapture extension",
     [] { return CConfig::Centesimos(CConfig::extRecap); },
     [](int32_t v) { CConfig::extRecap = CConfig::Dieciseisavos(v); }, nullptr, nullptr},
    {"SingleRepCheckExtension", NUMERO, 0, CConfig::EXTENSION_MAX, CENTESIMAS,
     "extension of a check with a single reply",
     [] { return CConfig::Centesimos(CConfig::extRespUnica); },
     [](int32_t v) { CConfig::extRespUnica = CConfig::Dieciseisavos(v); }, nullptr, nullptr},
    {"MateThreatExtension", NUMERO, 0, CConfig::EXTENSION_MAX, CENTESIMAS, "mate threat extension",
     [] { return CConfig::Centesimos(CConfig::extAmenaza); },
     [](int32_t v) { CConfig::extAmenaza = CConfig::Dieciseisavos(v); }, nullptr, nullptr},
    {"PawnPushExtension", NUMERO, 0, CConfig::EXTENSION_MAX, CENTESIMAS,
     "extension of a pawn reaching the seventh rank",
     [] { return CConfig::Centesimos(CConfig::extAvancePeon); },
     [](int32_t v) { CConfig::extAvancePeon = CConfig::Dieciseisavos(v); }, nullptr, nullptr},
    {"PawnValue", NUMERO, CConfig::VALOR_MIN, CConfig::VALOR_MAX, CENTIPEONES, "pawn value",
     [] { return std::to_string(CConfig::valorPeon); },
     [](int32_t v) { Pieza(CConfig::valorPeon, v); }, nullptr, nullptr},
    {"KnightValue", NUMERO, CConfig::VALOR_MIN, CConfig::VALOR_MAX, CENTIPEONES, "knight value",
     [] { return std::to_string(CConfig::valorCaballo); },
     [](int32_t v) { Pieza(CConfig::valorCaballo, v); }, nullptr, nullptr},
    {"BishopValue", NUMERO, CConfig::VALOR_MIN, CConfig::VALOR_MAX, CENTIPEONES, "bishop value",
     [] { return std::to_string(CConfig::valorAlfil); },
     [](int32_t v) { Pieza(CConfig::valorAlfil, v); }, nullptr, nullptr},
    {"RookValue", NUMERO, CConfig::VALOR_MIN, CConfig::VALOR_MAX, CENTIPEONES, "rook value",
     [] { return std::to_string(CConfig::valorTorre); },
     [](int32_t v) { Pieza(CConfig::valorTorre, v); }, nullptr, nullptr},
    {"QueenValue", NUMERO, CConfig::VALOR_MIN, CConfig::VALOR_MAX, CENTIPEONES, "queen value",
     [] { return std::to_string(CConfig::valorDama); },
     [](int32_t v) { Pieza(CConfig::valorDama, v); }, nullptr, nullptr},
    {"Variant", VARIANTE, 0, 0, nullptr,
     "`frc` (or `fischerandom`) Chess960, `nocastle` chess without castling",
     [] {
         const int v = CConfig::variante;
         return std::string(v >= 0 && v < 3 ? kVariantes[v] : kVariantes[0]);
     },
     nullptr, nullptr, nullptr},
};

const Clave* Buscar(const std::string& nombre) {
    const std::string buscado = Minusculas(nombre);
    for (const Clave& k : kClaves)
        if (buscado == Minusculas(k.nombre)) return &k;
    return nullptr;
}

// The value as the key's type reads it; false with the reason when it does not.
bool Aplicar(const Clave& k, const std::string& valor, std::string& motivo) {
    switch (k.tipo) {
        case TipoClave::NUMERO: {
            int32_t v = 0;
            if (!CConfig::LeerEntero(valor, v)) {
                motivo = "'" + Cita(valor) + "' is no whole number";
                return false;
            }
            if (v < k.minimo || v > k.maximo) {
                motivo = Cita(valor) + " is outside " + std::to_string(k.minimo) + "-" +
                         std::to_string(k.maximo);
                return false;
            }
            k.fijarNumero(v);
            return true;
        }
        case TipoClave::MARCA: {
            bool v = false;
            if (!CConfig::LeerMarca(valor, v)) {
                motivo = "'" + Cita(valor) + "' is neither true nor false";
                return false;
            }
            k.fijarMarca(v);
            return true;
        }
        case TipoClave::TEXTO:
        case TipoClave::CARPETAS:
            k.fijarTexto(valor);
            return true;
        case TipoClave::VARIANTE: {
            // WinBoard's name for Chess960 as well as the engine's own.
            const std::string v = Minusculas(valor);
            const int variante = v == "normal"                       ? 0
                                 : v == "frc" || v == "fischerandom" ? 1
                                 : v == "nocastle"                   ? 2
                                                                     : -1;
            if (variante < 0) {
                motivo = "'" + Cita(valor) + "' is no variant";
                return false;
            }
            CConfig::variante = variante;
            return true;
        }
    }
    return false;
}

// "zelvar.ini:7: " before a message about line 7.
std::string Lugar(int numero) {
    return std::string(CConfig::ARCHIVO) + ":" + std::to_string(numero) + ": ";
}

}  // namespace

std::vector<std::string> CConfig::avisosPendientes;

bool CConfig::LeerEntero(const std::string& texto, int32_t& valor) {
    constexpr int64_t tope = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    size_t i = 0;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
    const size_t primera = i;
    int64_t v = 0;
    for (; i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i])); ++i)
        v = std::min(v * 10 + (texto[i] - '0'), tope);
    if (i == primera || i != texto.size()) return false;
    v = negativo ? -v : v;
    valor = static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
    return true;
}

bool CConfig::LeerMarca(const std::string& texto, bool& valor) {
    const std::string v = Minusculas(texto);
    if (v != "true" && v != "false") return false;
    valor = v == "true";
    return true;
}

// "gtb4, gtb1" and "gtb4 ; gtb1" are written as naturally as "gtb4,gtb1": a
// folder name that begins or ends with a blank is taken for a typing slip.
std::vector<std::string> CConfig::PartirCarpetas(const std::string& lista) {
    std::vector<std::string> carpetas(1);
    for (char c : lista) {
        if (c == ',' || c == ';')
            carpetas.emplace_back();
        else
            carpetas.back() += c;
    }
    for (std::string& carpeta : carpetas) carpeta = Recortar(carpeta);
    carpetas.erase(std::remove(carpetas.begin(), carpetas.end(), std::string()), carpetas.end());
    return carpetas;
}

std::vector<std::string> CConfig::CarpetasQueFaltan(const std::string& lista) {
    std::vector<std::string> faltan;
    for (const std::string& carpeta : PartirCarpetas(lista)) {
        std::error_code error;
        if (!std::filesystem::is_directory(carpeta, error)) faltan.push_back(carpeta);
    }
    return faltan;
}

void CConfig::EscribirAvisos() {
    // With logging off they are dropped, as every log line is then.
    if (consola != nullptr)
        for (const std::string& aviso : avisosPendientes) consola->EscribirLog("%s", aviso.c_str());
    avisosPendientes.clear();
}

std::vector<CConfig::CClaveArchivo> CConfig::ClavesArchivo() {
    std::vector<CClaveArchivo> claves;
    for (const Clave& k : kClaves) {
        std::string valores;
        switch (k.tipo) {
            case TipoClave::NUMERO:
                valores =
                    std::to_string(k.minimo) + " to " + std::to_string(k.maximo) + " " + k.unidad;
                break;
            case TipoClave::MARCA:
                valores = "true, false";
                break;
            case TipoClave::TEXTO:
            case TipoClave::CARPETAS:
                valores = "text";
                break;
            case TipoClave::VARIANTE:
                valores = "normal, frc, fischerandom, nocastle";
                break;
        }
        claves.push_back({k.nombre, valores, k.actual(), k.efecto});
    }
    return claves;
}

// A line is a key, a colon (or an equals sign) and a value, blanks around
// either allowed; keys are matched whatever their case, as INI readers do, so
// that "Hashmb: 128" sets the table size rather than nothing. Every line not
// taken as written, the reason and the value kept are said.
void CConfig::LeerLinea(const std::string& linea, int numero, ArchivosDanados danados) {
    const std::string texto = Recortar(linea);
    if (texto.empty() || texto[0] == ';' || texto[0] == '#' || texto[0] == '[') return;
    const size_t separador = texto.find_first_of(":=");
    if (separador == std::string::npos) {
        size_t fin = 0;
        while (fin < texto.size() && !EsBlanco(texto[fin])) ++fin;
        Avisar(Lugar(numero) + Cita(texto.substr(0, fin)) + ": no ':' after the key, skipped\n");
        return;
    }
    const std::string nombre = Recortar(texto.substr(0, separador));
    const std::string valor = Recortar(texto.substr(separador + 1));
    const Clave* k = Buscar(nombre);
    if (k == nullptr) {
        Avisar(Lugar(numero) + "unknown key '" + Cita(nombre) + "', skipped\n");
        return;
    }
    std::string motivo;
    const bool esTexto = k->tipo == TipoClave::TEXTO || k->tipo == TipoClave::CARPETAS;
    if (valor.empty() && !esTexto) {
        motivo = "no value";
    } else if (Aplicar(*k, valor, motivo)) {
        // Taken, since the other folders may hold tables; but a mistyped one
        // would otherwise go unnoticed until a tablebase position.
        if (k->tipo == TipoClave::CARPETAS) {
            for (const std::string& carpeta : CarpetasQueFaltan(valor))
                Avisar(Lugar(numero) + k->nombre + ": no folder '" + Cita(carpeta, 200) + "'\n");
            if (danados != nullptr)
                for (const std::string& archivo : danados(valor))
                    Avisar(Lugar(numero) + k->nombre + ": damaged file '" + Cita(archivo, 200) +
                           "', left out\n");
        }
        return;
    }
    Avisar(Lugar(numero) + k->nombre + ": " + motivo + ", kept " + k->actual() + "\n");
}

void CConfig::QuitarMarcaOrden(std::string& primeraLinea) {
    if (primeraLinea.compare(0, 3, "\xEF\xBB\xBF") == 0) primeraLinea.erase(0, 3);
}

void CConfig::Leer(ArchivosDanados danados) {
    std::FILE* archivo = std::fopen(ARCHIVO, "rb");
    if (archivo == nullptr) return;
    avisosDados = 0;

    // Read by characters so that a line of any length costs no more than the
    // limit; an over-long line is skipped and the reading goes on after it.
    std::string linea;
    bool demasiadoLarga = false;
    int numero = 1;
    for (int c = std::getc(archivo);; c = std::getc(archivo)) {
        if (c == EOF || c == '\n') {
            if (numero == 1) QuitarMarcaOrden(linea);
            if (demasiadoLarga)
                Avisar(Lugar(numero) + "longer than " + std::to_string(MAX_LINEA) +
                       " characters, skipped\n");
            else
                LeerLinea(linea, numero, danados);
            if (c == EOF) break;
            linea.clear();
            demasiadoLarga = false;
            ++numero;
            continue;
        }
        if (linea.size() < static_cast<size_t>(MAX_LINEA))
            linea.push_back(static_cast<char>(c));
        else
            demasiadoLarga = true;
    }
    std::fclose(archivo);
}
