// The UCI "go" command: its words, the search, and the "bestmove" answer.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>

#include "protocol/ProtocoloUCI.h"
#include "search/Busqueda.h"
#include "search/Tiempo.h"

namespace {

// A number from outside held in a field of type T: negative or not a number
// gives 0, beyond the type its largest value.
template <class T>
T Acotar(double valor) {
    if (!(valor > 0)) return 0;
    if (valor >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(valor);
}

bool BlancasMueven() {
    return gPos.turno == 1;
}

// The clocks come as White's and Black's; the time control keeps them as the
// side to move's and the opponent's.
void Reloj(bool deBlancas, double centisegundos) {
    if (deBlancas == BlancasMueven())
        controlTiempo.SetTiempoRestante(centisegundos);
    else
        controlTiempo.SetTiempoOponente(centisegundos);
}

void Incremento(bool deBlancas, double centisegundos) {
    uint32_t& campo =
        deBlancas == BlancasMueven() ? controlTiempo.incremento : controlTiempo.incrementoOponente;
    campo = CControlTiempo::Centisegundos(centisegundos);
    controlTiempo.relojDado = true;
}

enum class Argumento { NINGUNO, TIEMPO, ENTERO };

// A time argument is milliseconds as a decimal floating-point number (fraction
// and exponent allowed) and reaches `aplicar` in centiseconds, not yet
// truncated; an integer is read as a decimal integer, 0 without digits.
struct CPalabraGo {
    const char* palabra;
    Argumento argumento;
    bool terminaLectura;  // the words after it are not read
    void (*aplicar)(double valor, int& estado);
};

const CPalabraGo kPalabrasGo[] = {
    {"infinite", Argumento::NINGUNO, true,
     [](double, int& estado) { estado = CBusqueda::ESTADO_ANALISIS; }},
    // The answer waits for "stop" or "ponderhit" whatever the Ponder option says,
    // so the search ponders too.
    {"ponder", Argumento::NINGUNO, false,
     [](double, int& estado) { estado = CBusqueda::ESTADO_PONDER; }},
    {"wtime", Argumento::TIEMPO, false, [](double v, int&) { Reloj(true, v); }},
    {"btime", Argumento::TIEMPO, false, [](double v, int&) { Reloj(false, v); }},
    {"winc", Argumento::TIEMPO, false, [](double v, int&) { Incremento(true, v); }},
    {"binc", Argumento::TIEMPO, false, [](double v, int&) { Incremento(false, v); }},
    // The search sets its own count before it computes the budget.
    {"movestogo", Argumento::ENTERO, false,
     [](double v, int&) { controlTiempo.movsRestantes = Acotar<uint32_t>(v); }},
    // Exactly PROF_RELOJ plays by the clock; the search clamps what it uses.
    {"depth", Argumento::ENTERO, false,
     [](double v, int&) { busqueda.profundidadMax = Acotar<int>(v); }},
    {"nodes", Argumento::ENTERO, false,
     [](double v, int&) { busqueda.nodosMax = Acotar<decltype(busqueda.nodosMax)>(v); }},
    // Clears the clocks given before it.
    {"movetime", Argumento::TIEMPO, false,
     [](double v, int&) { controlTiempo.SetCTFijo(Acotar<int>(v)); }},
};

double LeerArgumento(Argumento tipo, const char* texto) {
    if (tipo == Argumento::TIEMPO) return std::strtod(texto, nullptr) / 10;
    // strtoll saturates on overflow and gives 0 without digits.
    return static_cast<double>(std::strtoll(texto, nullptr, 10));
}

const CPalabraGo* BuscarPalabraGo(const char* palabra) {
    for (const CPalabraGo& p : kPalabrasGo)
        if (std::strcmp(p.palabra, palabra) == 0) return &p;
    return nullptr;
}

}  // namespace

void CProtocoloUCI::FijarLimitesGo(char** palabras) {
    busqueda.nodosMax = 0;
    busqueda.profundidadMax = CBusqueda::PROF_RELOJ;
    controlTiempo.Limpiar();
    int estado = CBusqueda::ESTADO_PENSANDO;
    // Unknown words ("searchmoves" and its moves among them) are skipped alone; a
    // word missing its argument ends the reading.
    for (char** p = palabras + 1; *p != nullptr; ++p) {
        const CPalabraGo* palabra = BuscarPalabraGo(*p);
        if (palabra == nullptr) continue;
        double valor = 0;
        if (palabra->argumento != Argumento::NINGUNO) {
            if (p[1] == nullptr) break;
            valor = LeerArgumento(palabra->argumento, *++p);
        }
        palabra->aplicar(valor, estado);
        if (palabra->terminaLectura) break;
    }
    busqueda.estado = estado;
}

void CProtocoloUCI::cmdGo(char** palabras, const char*) {
    FijarLimitesGo(palabras);
    std::fill(std::begin(busqueda.movsRaiz), std::end(busqueda.movsRaiz), NO_MOV);
    busqueda.numMovsRaiz = 0;
    busqueda.inicioMs = CTiempo::Milisegundos();
    busqueda.tiempoInicio = CTiempo::DeMilisegundos(busqueda.inicioMs);
    const CMove mejor = busqueda.Pensar(gPos);

    // A ponder or analysis search that ended by itself still waits: the lines
    // read now see a running search, so only "stop", "ponderhit", "isready" and
    // "quit" act. The end of input is taken as "stop"; the loop that reads the
    // next command then ends the engine.
    std::string linea;
    while (busqueda.estado == CBusqueda::ESTADO_PONDER ||
           busqueda.estado == CBusqueda::ESTADO_ANALISIS) {
        if (pConsola->LeerEntrada(linea))
            ProcesarEntrada(linea.c_str());
        else
            CmdStop(nullptr, nullptr);
    }

    busqueda.estado = CBusqueda::ESTADO_INACTIVO;
    pConsola->Mostrar("\nbestmove %s ", TextoRespuesta(mejor).c_str());
    if (busqueda.ponder && mejor != NO_MOV && busqueda.movPonder != NO_MOV)
        pConsola->Mostrar("ponder %s", TextoRespuesta(busqueda.movPonder).c_str());
    pConsola->Mostrar("\n");
}
