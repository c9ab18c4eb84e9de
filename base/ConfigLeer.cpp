// The configuration file "zelvar.ini": lines of a key ending in a colon and a
// value, read on top of the settings in force.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>
#include <string>

#include "base/Config.h"
#include "base/Consola.h"
#include "base/ConsolaLog.h"

namespace {

// A file of nothing but faulty lines keeps no more than this many words.
constexpr size_t kMaxAvisosPendientes = 100;

bool LogActivo() {
    return consola != nullptr && consola->log != nullptr && consola->log->activo;
}

// A word in the log about a line that was not taken as written; kept for later
// while no log is open.
void Avisar(const std::string& texto) {
    if (LogActivo())
        consola->EscribirLog("%s", texto.c_str());
    else if (CConfig::avisosPendientes.size() < kMaxAvisosPendientes)
        CConfig::avisosPendientes.push_back(texto);
}

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The first two words of the line; false when it has fewer.
bool DosPalabras(const std::string& linea, std::string& clave, std::string& valor) {
    std::string* destino[2] = {&clave, &valor};
    size_t i = 0;
    for (std::string* palabra : destino) {
        while (i < linea.size() && EsBlanco(linea[i])) ++i;
        const size_t inicio = i;
        while (i < linea.size() && !EsBlanco(linea[i])) ++i;
        if (i == inicio) return false;
        palabra->assign(linea, inicio, i - inicio);
    }
    return true;
}

std::string Minusculas(std::string texto) {
    for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

// A number of the file; a value without digits reads as 0.
int32_t Numero(const std::string& texto) {
    int32_t v = 0;
    CConfig::LeerEntero(texto, v);
    return v;
}

int16_t Numero16(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Hundredths of a ply into sixteenths: 100 gives 16, 75 gives 12, 5 gives 0.
int16_t Centesimas(const std::string& valor) {
    return Numero16(int64_t{Numero(valor)} * 16 / 100);
}

// A size in megabytes: 0 keeps the setting quietly; a size the tables cannot
// take keeps it too, with a word in the log, since a wrapped or zero size would
// leave a table without entries.
void Tamano(const char* clave, const std::string& valor, uint32_t& destino, uint32_t minimo,
            uint32_t maximo, uint32_t bytesPorUnidad) {
    const int32_t mb = Numero(valor);
    if (mb == 0) return;
    if (mb < static_cast<int64_t>(minimo) || mb > static_cast<int64_t>(maximo)) {
        Avisar(std::string("Config: ") + clave + " " + valor + " is outside " +
               std::to_string(minimo) + "-" + std::to_string(maximo) + ", kept " +
               std::to_string(destino / bytesPorUnidad) + "\n");
        return;
    }
    destino = static_cast<uint32_t>(mb) * bytesPorUnidad;
}

void Pieza(int16_t& destino, const std::string& valor) {
    destino = Numero16(Numero(valor));
    if (CConfig::avisoValorPieza != nullptr) CConfig::avisoValorPieza();
}

struct Clave {
    const char* nombre;
    void (*aplicar)(const std::string& valor);
};

// Compared exactly, colon included, in this order.
const Clave kClaves[] = {
    {"HashMB:",
     [](const std::string& v) {
         Tamano("HashMB:", v, CConfig::maxHash, CConfig::HASH_MB_MIN, CConfig::HASH_MB_MAX, 1);
     }},
    {"PHashMB:",
     [](const std::string& v) {
         Tamano("PHashMB:", v, CConfig::maxPHash, CConfig::PHASH_MB_MIN, CConfig::PHASH_MB_MAX, 1);
     }},
    {"EHashMB:",
     [](const std::string& v) {
         Tamano("EHashMB:", v, CConfig::maxEHash, CConfig::EHASH_MB_MIN, CConfig::EHASH_MB_MAX, 1);
     }},
    {"EGTBCacheMB:",
     [](const std::string& v) {
         Tamano("EGTBCacheMB:", v, CConfig::maxTBCache, CConfig::TBCACHE_MB_MIN,
                CConfig::TBCACHE_MB_MAX, 1u << 20);
     }},
    // Linux file names are case-sensitive: the book's name is kept as written.
    {"OPNBookFile:", [](const std::string& v) { CConfig::nombreLibro = v; }},
    {"Resign:", [](const std::string& v) { CConfig::abandonar = Minusculas(v) == "true"; }},
    {"CreateLog:", [](const std::string& v) { CConfig::logging = Minusculas(v) == "true"; }},
    {"LogInSingleFile:",
     [](const std::string& v) { CConfig::logArchivoUnico = Minusculas(v) == "true"; }},
    {"UniqueLogPerGame:",
     [](const std::string& v) { CConfig::logDivPartidas = Minusculas(v) == "true"; }},
    {"OpeningsBook:", [](const std::string& v) { CConfig::usarLibro = Minusculas(v) == "true"; }},
    {"ExtraInfo:", [](const std::string& v) { CConfig::extraInfo = Minusculas(v) == "true"; }},
    {"LazyEval:", [](const std::string& v) { CConfig::usarLE = Minusculas(v) == "true"; }},
    {"NullMove:", [](const std::string& v) { CConfig::usarNullMove = Minusculas(v) == "true"; }},
    {"Futility:", [](const std::string& v) { CConfig::usarFutility = Minusculas(v) == "true"; }},
    {"DeltaPrune:",
     [](const std::string& v) { CConfig::usarDeltaPrune = Minusculas(v) == "true"; }},
    {"IID:", [](const std::string& v) { CConfig::usarIID = Minusculas(v) == "true"; }},
    {"LogFolder:", [](const std::string& v) { CConfig::carpetaLog = v; }},
    {"EGTBDir:", [](const std::string& v) { CConfig::dirEGTB = v; }},
    {"AspirationWindow:", [](const std::string& v) { CConfig::ventanaAsp = Numero16(Numero(v)); }},
    {"ResignValue:", [](const std::string& v) { CConfig::puntAbandono = Numero(v); }},
    {"NullMoveMin:", [](const std::string& v) { CConfig::nullRedMin = Centesimas(v); }},
    {"NullMoveMax:", [](const std::string& v) { CConfig::nullRedMax = Centesimas(v); }},
    {"CheckExtension:", [](const std::string& v) { CConfig::extJaque = Centesimas(v); }},
    {"RecapExtension:", [](const std::string& v) { CConfig::extRecap = Centesimas(v); }},
    {"SingleRepCheckExtension:",
     [](const std::string& v) { CConfig::extRespUnica = Centesimas(v); }},
    {"MateThreatExtension:", [](const std::string& v) { CConfig::extAmenaza = Centesimas(v); }},
    {"PawnPushExtension:", [](const std::string& v) { CConfig::extAvancePeon = Centesimas(v); }},
    {"PawnValue:", [](const std::string& v) { Pieza(CConfig::valorPeon, v); }},
    {"KnightValue:", [](const std::string& v) { Pieza(CConfig::valorCaballo, v); }},
    {"BishopValue:", [](const std::string& v) { Pieza(CConfig::valorAlfil, v); }},
    {"RookValue:", [](const std::string& v) { Pieza(CConfig::valorTorre, v); }},
    {"QueenValue:", [](const std::string& v) { Pieza(CConfig::valorDama, v); }},
    {"Variant:",
     [](const std::string& v) {
         const std::string nombre = Minusculas(v);
         CConfig::variante = nombre == "frc" ? 1 : nombre == "nocastle" ? 2 : 0;
     }},
};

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
    if (i == primera) return false;
    v = negativo ? -v : v;
    valor = static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
    return true;
}

void CConfig::EscribirAvisos() {
    // With logging off they are dropped, as every log line is then.
    if (consola != nullptr)
        for (const std::string& aviso : avisosPendientes) consola->EscribirLog("%s", aviso.c_str());
    avisosPendientes.clear();
}

void CConfig::LeerLinea(const std::string& linea) {
    std::string clave, valor;
    if (!DosPalabras(linea, clave, valor)) return;
    if (clave[0] == ';' || clave[0] == '[') return;  // comment, section heading
    for (const Clave& k : kClaves) {
        if (clave == k.nombre) {
            k.aplicar(valor);
            return;
        }
    }
}

void CConfig::Leer() {
    std::FILE* archivo = std::fopen("zelvar.ini", "rb");
    if (archivo == nullptr) return;

    // Read by characters so that a line of any length costs no more than the
    // limit; an over-long line is skipped and the reading goes on after it.
    std::string linea;
    bool demasiadoLarga = false;
    int numero = 1;
    for (int c = std::getc(archivo);; c = std::getc(archivo)) {
        if (c == EOF || c == '\n') {
            if (demasiadoLarga)
                Avisar("Config: line " + std::to_string(numero) + " is longer than " +
                       std::to_string(MAX_LINEA) + " characters, skipped\n");
            else
                LeerLinea(linea);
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
