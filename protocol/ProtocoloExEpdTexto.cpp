// The texts of the EPD suites: output names, operations, the solving rule and
// the prompts' answers.
#include <sys/stat.h>

#include <algorithm>
#include <cinttypes>

#include "protocol/ProtocoloExEpd.h"

namespace {

constexpr bool EsEspacio(char c) {
    return c == ' ' || c == '\t';
}
constexpr bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

// Past the spaces, then past one run of other characters.
const char* SaltarCampo(const char* p) {
    while (EsEspacio(*p)) p++;
    while (*p != '\0' && !EsEspacio(*p)) p++;
    return p;
}

// A full FEN's half-move clock and move number: digits only.
bool EsContador(const char* p) {
    while (EsEspacio(*p)) p++;
    const char* inicio = p;
    while (EsDigito(*p)) p++;
    return p != inicio && (*p == '\0' || EsEspacio(*p));
}

// The text of an operand or an opcode: a quoted string up to its closing quote
// (spaces and ";" included), or a run up to a space or a ";".
std::string LeerPalabra(const char*& p) {
    const char* inicio = p;
    if (*p == '"') {
        p++;
        while (*p != '\0' && *p != '"') p++;
        if (*p == '"') p++;
    } else {
        while (*p != '\0' && *p != ';' && !EsEspacio(*p)) p++;
    }
    return std::string(inicio, p);
}

// A SAN text as the solutions are compared: without the check and mate signs
// at its end, castling with letters, a promotion without its "=". Suites also
// write "0-0" and "a8Q"; the engine writes "O-O" and "a8=Q".
std::string FormaComparable(const std::string& san) {
    size_t largo = san.size();
    while (largo > 0 && (san[largo - 1] == '+' || san[largo - 1] == '#')) largo--;
    std::string texto = san.substr(0, largo);
    if (texto == "0-0") return "O-O";
    if (texto == "0-0-0") return "O-O-O";
    // Only just before the last letter: a promotion's piece.
    if (texto.size() >= 2 && texto[texto.size() - 2] == '=') texto.erase(texto.size() - 2, 1);
    return texto;
}

}  // namespace

CNombresEPD NombresSalidaEPD(const std::string& nombreEPD) {
    const size_t barra = nombreEPD.rfind('/');
    const size_t inicioNombre = barra == std::string::npos ? 0 : barra + 1;
    const size_t punto = nombreEPD.find('.', inicioNombre);
    const std::string base = nombreEPD.substr(0, punto);
    return {base + "-results.txt", base + "-notfound.epd"};
}

std::vector<COperacionEPD> LeerOperacionesEPD(const char* linea) {
    const char* p = linea;
    for (int campo = 0; campo < 4; campo++) p = SaltarCampo(p);
    for (int contador = 0; contador < 2 && EsContador(p); contador++) p = SaltarCampo(p);

    std::vector<COperacionEPD> operaciones;
    for (;;) {
        while (EsEspacio(*p) || *p == ';') p++;
        if (*p == '\0') return operaciones;
        COperacionEPD operacion;
        operacion.codigo = LeerPalabra(p);
        for (;;) {
            while (EsEspacio(*p)) p++;
            if (*p == '\0' || *p == ';') break;
            operacion.operandos.push_back(LeerPalabra(p));
        }
        operaciones.push_back(std::move(operacion));
    }
}

bool MismoSAN(const std::string& san, const std::string& operando) {
    const std::string a = FormaComparable(san);
    return !a.empty() && a == FormaComparable(operando);
}

bool ResuelveEPD(const char* linea, const std::string& san) {
    const std::vector<COperacionEPD> operaciones = LeerOperacionesEPD(linea);
    auto nombrada = [&](const char* codigo, bool& hay) {
        bool nombra = false;
        for (const COperacionEPD& op : operaciones) {
            if (op.codigo != codigo) continue;
            hay = true;
            for (const std::string& operando : op.operandos) nombra |= MismoSAN(san, operando);
        }
        return nombra;
    };
    bool hayBM = false, hayAM = false;
    const bool enBM = nombrada("bm", hayBM);
    if (hayBM) return enBM;
    const bool enAM = nombrada("am", hayAM);
    return hayAM && !enAM;
}

std::string LineaJugadaEPD(const std::string& san, int puntaje, int profundidad,
                           uint32_t centisegundos, uint64_t nodos) {
    char numeros[160];
    std::snprintf(numeros, sizeof numeros, " Eval: %.2f Depth: %d Time: %.2f Nodes: %" PRIu64,
                  puntaje / 100.0, profundidad, centisegundos / 100.0, nodos);
    return "Zelvar's move: " + san + numeros;
}

int64_t LeerEnteroAcotado(const char* texto, int64_t maximo) {
    const char* p = texto;
    while (EsEspacio(*p)) p++;
    bool negativo = false;
    if (*p == '+' || *p == '-') negativo = *p++ == '-';
    int64_t valor = 0;
    for (; EsDigito(*p); p++) valor = std::min(maximo, valor * 10 + (*p - '0'));
    return negativo ? -valor : valor;
}

void QuitarFinesDeLinea(std::string& texto) {
    texto.erase(
        std::remove_if(texto.begin(), texto.end(), [](char c) { return c == '\r' || c == '\n'; }),
        texto.end());
}

FILE* AbrirArchivoLectura(const std::string& nombre) {
    struct stat datos;
    if (stat(nombre.c_str(), &datos) == 0 && S_ISDIR(datos.st_mode)) return nullptr;
    return std::fopen(nombre.c_str(), "r");
}

bool LeerLineaArchivo(FILE* archivo, std::string& linea) {
    // Byte by byte, so that a stray NUL cannot hide a line end.
    linea.clear();
    int c = std::getc(archivo);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = std::getc(archivo)) linea.push_back(static_cast<char>(c));
    QuitarFinesDeLinea(linea);
    std::replace(linea.begin(), linea.end(), '\t', ' ');
    return true;
}
