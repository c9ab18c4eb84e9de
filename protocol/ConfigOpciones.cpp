// The UCI options table and the one reader and writer of its rows.
#include "protocol/ConfigOpciones.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/Config.h"
#include "base/Consola.h"
#include "base/ConsolaLog.h"
#include "board/Posicion.h"
#include "eval/EHash.h"
#include "eval/Evaluacion.h"
#include "eval/PHash.h"
#include "search/Busqueda.h"
#include "search/Hash.h"
#include "tablebases/Nalimov.h"
#include "tablebases/NalimovSondeo.h"

namespace {

// A piece value counts at once: the material table is rebuilt, and so are the
// sums of the position set up, which a "go" without a new "position" searches
// (sums left at the old values break the position's consistency).
void ValorPieza(int16_t& destino, int32_t valor) {
    // Narrowing to 16 bits relies on Aplicar having tested the row's range first, so VALOR_MIN and
    // VALOR_MAX must themselves fit in an int16_t.
    destino = static_cast<int16_t>(valor);
    // This call takes no argument, so the new value reaches the table only through the field
    // stored above; calling it earlier would rebuild from the old value.
    CEval::IniciarMaterial();
    gPos.ResetearPiezasBitboards();
}

bool LogActivo() {
    // The tests run left to right, so a missing console or log reads as "not active" instead of
    // being dereferenced. The answer is the log's own state, not CConfig::logging.
    return consola != nullptr && consola->log != nullptr && consola->log->activo;
}

// The book the next search reads. A name that does not open would leave the
// engine without a book while the GUI shows it chosen: it is refused, and the
// book in force stays.
std::string NombrarLibro(const std::string& nombre) {
    // Each refusal returns before nombreLibro is assigned, so a bad name leaves the previous book
    // untouched.
    if (nombre.empty()) return "no file given";
    std::error_code error;
    // Folders need a test of their own because on Linux fopen can open a folder for reading. The
    // overload with an error code does not throw: if the check itself fails it gives false, and
    // the fopen below then decides.
    if (std::filesystem::is_directory(nombre, error)) return "value " + nombre + " is a folder";
    // Opened only to prove that it can be read; nothing is read here and the file is closed at
    // once.
    std::FILE* archivo = std::fopen(nombre.c_str(), "rb");
    if (archivo == nullptr)
        return "value " + nombre + " cannot be opened (" + std::strerror(errno) + ")";
    std::fclose(archivo);
    CConfig::nombreLibro = nombre;
    // The empty string is what Aplicar takes as "accepted".
    return {};
}

// The option counts in units of 1 << 20 = 1048576, while maxTBCache holds the product: 8 is stored
// as 8388608, and dividing gives 8 back for the list. The product is computed in 32 unsigned bits,
// where 4096 would wrap to 0, so TBCACHE_MB_MAX has to stay below 4096.
constexpr int32_t MB_TBCACHE = 1 << 20;
constexpr int32_t VALOR_MIN = CConfig::VALOR_MIN, VALOR_MAX = CConfig::VALOR_MAX;
// The reduction and extension limits are compared with the number as typed, before Dieciseisavos
// converts it, so they belong to the unit that Centesimos prints and not to the stored one.
constexpr int32_t REDUCCION_MAX = CConfig::REDUCCION_MAX, EXTENSION_MAX = CConfig::EXTENSION_MAX,
                  VENTANA_MAX = CConfig::VENTANA_MAX;

using S = std::string;
constexpr TipoOpcion SPIN = TipoOpcion::SPIN, BUTTON = TipoOpcion::BUTTON,
                     CHECK = TipoOpcion::CHECK, STRING = TipoOpcion::STRING;

// In the order of the list. Rows: name, type, min, max, the setting in force,
// then the setter for the type, then what runs after every value.
const COpcionUCI kOpciones[] = {
    {"Hash", SPIN, CConfig::HASH_MB_MIN, CConfig::HASH_MB_MAX,
     [] { return std::to_string(CConfig::maxHash); },
     [](int32_t v) { CConfig::maxHash = static_cast<uint32_t>(v); }, nullptr, nullptr,
     [] { tablaHash.Alojar(); }},
    // The pawn table keeps its entries: they depend on the pawns alone.
    {"Clear Hash", BUTTON, 0, 0, nullptr, nullptr, nullptr, nullptr,
     [] {
         // A button has no setter, so its work sits in the last function of the row, which Aplicar
         // reaches whatever value text came along.
         tablaHash.Limpiar();
         tablaEHash.Limpiar();
     }},
    {"OwnBook", CHECK, 0, 0, [] { return CConfig::TextoMarca(CConfig::usarLibro); }, nullptr,
     [](bool v) { CConfig::usarLibro = v; }, nullptr, nullptr},
    // Linux paths are case-sensitive: the words are kept as given.
    {"NalimovPath", STRING, 0, 0, [] { return CConfig::dirEGTB; }, nullptr, nullptr,
     [](const S& v) -> S {
         // An unchanged path counts as taken without starting the tablebases again. The comparison
         // has to precede the assignment, which would make the two equal every time.
         if (v == CConfig::dirEGTB) return {};
         CConfig::dirEGTB = v;
         // A new path restarts the tablebases with the cache size in force; the NalimovCache row
         // below goes through IniciarCache instead and leaves the path alone.
         tablasFinales.Iniciar(CConfig::dirEGTB, CConfig::maxTBCache);
         return {};
     },
     nullptr,
     [](const S& v) {
         // These are remarks, not refusals: the setter above accepts any path, so a missing folder
         // or a damaged file never blocks the value. An empty list means there is nothing to
         // report.
         std::vector<S> notas;
         for (const S& carpeta : CConfig::CarpetasQueFaltan(v))
             notas.push_back("no folder " + carpeta);
         for (const S& archivo : ArchivosTbDanados(v))
             notas.push_back("damaged file " + archivo + ", left out");
         return notas;
     }},
    {"NalimovCache", SPIN, static_cast<int32_t>(CConfig::TBCACHE_MB_MIN),
     static_cast<int32_t>(CConfig::TBCACHE_MB_MAX),
     [] { return std::to_string(CConfig::maxTBCache / MB_TBCACHE); },
     [](int32_t v) { CConfig::maxTBCache = static_cast<uint32_t>(v) * MB_TBCACHE; }, nullptr,
     nullptr, [] { tablasFinales.IniciarCache(CConfig::maxTBCache); }},
    {"Ponder", CHECK, 0, 0, [] { return CConfig::TextoMarca(busqueda.ponder); }, nullptr,
     [](bool v) { busqueda.ponder = v; }, nullptr, nullptr},
    // Two names for one setting: the engine's own and the one UCI interfaces know.
    {"PlayFRC", CHECK, 0, 0, [] { return CConfig::TextoMarca(CConfig::variante == 1); }, nullptr,
     [](bool v) { CConfig::variante = v ? 1 : 0; }, nullptr, nullptr},
    {"UCI_Chess960", CHECK, 0, 0, [] { return CConfig::TextoMarca(CConfig::variante == 1); },
     nullptr, [](bool v) { CConfig::variante = v ? 1 : 0; }, nullptr, nullptr},
    {"UseLazyEval", CHECK, 0, 0, [] { return CConfig::TextoMarca(CConfig::usarLE); }, nullptr,
     [](bool v) { CConfig::usarLE = v; }, nullptr, nullptr},
    {"UseNullMove", CHECK, 0, 0, [] { return CConfig::TextoMarca(CConfig::usarNullMove); }, nullptr,
     [](bool v) { CConfig::usarNullMove = v; }, nullptr, nullptr},
    {"EvaluationHash", SPIN, CConfig::EHASH_MB_MIN, CConfig::EHASH_MB_MAX,
     [] { return std::to_string(CConfig::maxEHash); },
     [](int32_t v) { CConfig::maxEHash = static_cast<uint32_t>(v); }, nullptr, nullptr,
     [] { tablaEHash.Alojar(); }},
    {"PawnHash", SPIN, CConfig::PHASH_MB_MIN, CConfig::PHASH_MB_MAX,
     [] { return std::to_string(CConfig::maxPHash); },
     [](int32_t v) { CConfig::maxPHash = static_cast<uint32_t>(v); }, nullptr, nullptr,
     [] { tablaPHash.Alojar(); }},
    {"QueenValue", SPIN, VALOR_MIN, VALOR_MAX, [] { return std::to_string(CConfig::valorDama); },
     [](int32_t v) { ValorPieza(CConfig::valorDama, v); }, nullptr, nullptr, nullptr},
    {"RookValue", SPIN, VALOR_MIN, VALOR_MAX, [] { return std::to_string(CConfig::valorTorre); },
     [](int32_t v) { ValorPieza(CConfig::valorTorre, v); }, nullptr, nullptr, nullptr},
    {"BishopValue", SPIN, VALOR_MIN, VALOR_MAX, [] { return std::to_string(CConfig::valorAlfil); },
     [](int32_t v) { ValorPieza(CConfig::valorAlfil, v); }, nullptr, nullptr, nullptr},
    {"KnightValue", SPIN, VALOR_MIN, VALOR_MAX,
     [] { return std::to_string(CConfig::valorCaballo); },
     [](int32_t v) { ValorPieza(CConfig::valorCaballo, v); }, nullptr, nullptr, nullptr},
    {"PawnValue", SPIN, VALOR_MIN, VALOR_MAX, [] { return std::to_string(CConfig::valorPeon); },
     [](int32_t v) { ValorPieza(CConfig::valorPeon, v); }, nullptr, nullptr, nullptr},
    {"NullMoveMin", SPIN, 0, REDUCCION_MAX, [] { return CConfig::Centesimos(CConfig::nullRedMin); },
     [](int32_t v) { CConfig::nullRedMin = CConfig::Dieciseisavos(v); }, nullptr, nullptr, nullptr},
    {"NullMoveMax", SPIN, 0, REDUCCION_MAX, [] { return CConfig::Centesimos(CConfig::nullRedMax); },
     [](int32_t v) { CConfig::nullRedMax = CConfig::Dieciseisavos(v); }, nullptr, nullptr, nullptr},
    {"AspirationWindow", SPIN, 0, VENTANA_MAX, [] { return std::to_string(CConfig::ventanaAsp); },
     [](int32_t v) { CConfig::ventanaAsp = static_cast<int16_t>(v); }, nullptr, nullptr, nullptr},
    {"CheckExtension", SPIN, 0, EXTENSION_MAX,
     [] { return CConfig::Centesimos(CConfig::extJaque); },
     [](int32_t v) { CConfig::extJaque = CConfig::Dieciseisavos(v); }, nullptr, nullptr, nullptr},
    {"RecaptureExtension", SPIN, 0, EXTENSION_MAX,
     [] { return CConfig::Centesimos(CConfig::extRecap); },
     [](int32_t v) { CConfig::extRecap = CConfig::Dieciseisavos(v); }, nullptr, nullptr, nullptr},
    {"OneReplyCheckExtension", SPIN, 0, EXTENSION_MAX,
     [] { return CConfig::Centesimos(CConfig::extRespUnica); },
     [](int32_t v) { CConfig::extRespUnica = CConfig::Dieciseisavos(v); }, nullptr, nullptr,
     nullptr},
    {"MateThreatExtension", SPIN, 0, EXTENSION_MAX,
     [] { return CConfig::Centesimos(CConfig::extAmenaza); },
     [](int32_t v) { CConfig::extAmenaza = CConfig::Dieciseisavos(v); }, nullptr, nullptr, nullptr},
    {"PawnPushExtension", SPIN, 0, EXTENSION_MAX,
     [] { return CConfig::Centesimos(CConfig::extAvancePeon); },
     [](int32_t v) { CConfig::extAvancePeon = CConfig::Dieciseisavos(v); }, nullptr, nullptr,
     nullptr},
    {"BookFile", STRING, 0, 0, [] { return CConfig::nombreLibro; }, nullptr, nullptr, NombrarLibro,
     nullptr},
    {"CreateLog", CHECK, 0, 0, [] { return CConfig::TextoMarca(LogActivo()); }, nullptr,
     [](bool v) {
         // A value equal to the log's present state does nothing, so an open log is not activated
         // twice. Without a console or log there is nothing to switch, and CConfig::logging keeps
         // its value too.
         if (consola == nullptr || consola->log == nullptr || v == LogActivo()) return;
         CConfig::logging = v;
         if (v)
             consola->log->Activar();
         else
             consola->log->Desactivar();
     },
     nullptr, nullptr},
};

// Two names alike but for the case of their letters.
bool MismoNombre(const std::string& nombre, const char* fila) {
    // Equal lengths are required first, which lets the loop index both texts with one counter and
    // keeps a mere prefix such as "Has" from matching "Hash".
    if (nombre.size() != std::strlen(fila)) return false;
    // The casts to unsigned char matter because std::tolower is undefined for negative values
    // other than EOF, which bytes above 127 become where char is signed.
    for (size_t i = 0; i < nombre.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(nombre[i])) !=
            std::tolower(static_cast<unsigned char>(fila[i])))
            return false;
    return true;
}

// The words of the UCI "option" line. There is no default label, so a compiler with switch
// warnings enabled can point out an enumerator added without a case here.
const char* NombreTipo(TipoOpcion tipo) {
    switch (tipo) {
        case TipoOpcion::SPIN:
            return "spin";
        case TipoOpcion::BUTTON:
            return "button";
        case TipoOpcion::CHECK:
            return "check";
        // Leaves the switch for the shared return below, which also gives the function a result on
        // every path.
        case TipoOpcion::STRING:
            break;
    }
    return "string";
}

}  // namespace

// Together with end() this lets callers walk kOpciones, which the unnamed namespace hides from
// other files. The walk follows the order of the rows.
const COpcionUCI* COpcionesUCI::begin() {
    return std::begin(kOpciones);
}

const COpcionUCI* COpcionesUCI::end() {
    return std::end(kOpciones);
}

// A linear search in which the first match wins, so row names must differ by more than letter
// case. The pointer leads into the constant table: it stays valid while the program runs, and the
// caller must not delete it.
const COpcionUCI* COpcionesUCI::Buscar(const std::string& nombre) {
    for (const COpcionUCI& opcion : kOpciones)
        if (MismoNombre(nombre, opcion.nombre)) return &opcion;
    return nullptr;
}

// With variante at 1, the PlayFRC row gives "option name PlayFRC type check default true"; "Clear
// Hash" ends after "type button".
std::string COpcionesUCI::Linea(const COpcionUCI& opcion) {
    std::string linea =
        std::string("option name ") + opcion.nombre + " type " + NombreTipo(opcion.tipo);
    // A button's actual is null, so this test also prevents a call through a null pointer.
    if (opcion.tipo != TipoOpcion::BUTTON) linea += " default " + opcion.actual();
    // The other types carry 0 and 0 as fillers, which must not be shown as a range.
    if (opcion.tipo == TipoOpcion::SPIN)
        linea += " min " + std::to_string(opcion.minimo) + " max " + std::to_string(opcion.maximo);
    return linea + "\n";
}

// Selects the one setter that the row's type guarantees, so a new row must fill the setter
// matching its type. The row's notas are not consulted here; a caller who wants them asks
// separately.
std::string COpcionesUCI::Aplicar(const COpcionUCI& opcion, const std::string& valor) {
    switch (opcion.tipo) {
        case TipoOpcion::SPIN: {
            int32_t v = 0;
            if (!CConfig::LeerEntero(valor, v)) return "value " + valor + " is not a whole number";
            // Both ends are allowed. The test must come before the setter, because several setters
            // cast to unsigned or to 16 bits without looking: -1 cast to uint32_t would become
            // 4294967295.
            if (v < opcion.minimo || v > opcion.maximo)
                return "value " + valor + " is out of range " + std::to_string(opcion.minimo) +
                       ".." + std::to_string(opcion.maximo);
            opcion.fijarNumero(v);
            break;
        }
        case TipoOpcion::CHECK: {
            bool v = false;
            if (!CConfig::LeerMarca(valor, v))
                return "value " + valor + " is neither true nor false";
            opcion.fijarMarca(v);
            break;
        }
        case TipoOpcion::STRING: {
            // Only the row can judge a text, so its reason is passed on unchanged: BookFile may
            // refuse, while NalimovPath returns an empty reason for any path.
            const std::string motivo = opcion.fijarTexto(valor);
            if (!motivo.empty()) return motivo;
            break;
        }
        case TipoOpcion::BUTTON:
            break;
    }
    // Must follow the setter: the Hash row stores maxHash first, and Alojar, called without
    // arguments, then works from that setting. It also runs when the value equals the old one.
    // Rows whose setter does the whole job leave it null.
    if (opcion.siempre != nullptr) opcion.siempre();
    return {};
}
