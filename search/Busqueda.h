// The search: one global object `busqueda` holding the root move list, the
// state and limits of the running search and its results. The protocol drivers
// fill the limits and the state before Pensar and read the results after it;
// while a search runs they reach it again through the input poll and change
// only `estado` and `abortar`.
#pragma once

#include <algorithm>
#include <cstdint>

#include "board/Posicion.h"

class CLibro;

// Kind of a UCI information line.
enum SALIDA_UCI { SALIDA_PV = 0, SALIDA_MOV_ACTUAL = 1, SALIDA_NODOS = 2, SALIDA_PRIMER_MOV = 3 };

// What the search asks of the world outside the board: the clock, the input
// poll, the opening book and the endgame tables. Tests and the benchmark replace
// them to run a search with a clock of their own, scripted input, or none.
struct CFuentesBusqueda {
    uint32_t (*reloj)();
    // Reads and handles one waiting line; true when it did.
    bool (*sondearEntrada)();
    CMove (*consultarLibro)(CLibro& libro, CPosicion& pos);
    bool (*leerTablas)(CPosicion& pos, int ply, int& puntaje);

    static CFuentesBusqueda Predeterminadas();
};

class CBusqueda {
  public:
    // Values of `estado`; an odd value means a search is running.
    static constexpr int ESTADO_INACTIVO = 0;
    static constexpr int ESTADO_PENSANDO = 1;
    static constexpr int ESTADO_PONDER = 3;
    static constexpr int ESTADO_ANALISIS = 5;

    // Game-end codes in `resultado`. A code stays until the next new game or
    // FEN set-up; while it is set every search stops after its first root search.
    static constexpr int RESULTADO_NINGUNO = 0;
    static constexpr int RESULTADO_AHOGADO = 1;
    static constexpr int RESULTADO_GANAN_NEGRAS = 2;
    static constexpr int RESULTADO_GANAN_BLANCAS = 3;
    static constexpr int RESULTADO_50_MOVS = 4;
    static constexpr int RESULTADO_REPETICION = 5;
    static constexpr int RESULTADO_MATERIAL = 6;

    static constexpr int PUNTAJE_TABLAS = 0;
    static constexpr int MARGEN_FUTIL = 301;
    static constexpr int MARGEN_RAZOR = 901;
    static constexpr int INC_NODOS_CONTROL_PONDER = 5000;
    static constexpr int INC_NODOS_CONTROL = 20000;
    static constexpr int MARGEN_QUIES = 100;
    static constexpr int KILLER2 = 5000000;
    static constexpr int KILLER1 = 7000000;
    static constexpr int ORDENADO_CAPTURA_GANADORA = 10000000;
    static constexpr int MEJOR_ORDENADO = 128000000;

    // Score scale: a mate found at ply p scores MATE - p (the root is ply 1).
    static constexpr int MATE = 32767;
    static constexpr int INFINITO = 32767;       // bounds of the full window
    static constexpr int FUERA_VENTANA = 32768;  // re-search bounds, beyond every score
    static constexpr int UMBRAL_MATE = 32267;    // above: a won mate; below its negative: lost
    // The pick's mark of a taken move; no ordering score reaches it.
    static constexpr int TOMADO = -1000000;
    // History counters stop here, so that no ordering sum overflows.
    static constexpr int MAX_HISTORIA = 1 << 28;

    // Iteration limit that means "play by the clock", and the table bounds.
    static constexpr int PROF_RELOJ = 40;
    static constexpr int MAX_ITERACIONES = 40;
    static constexpr int MAX_PERFT = 15;
    static constexpr int MAX_PLY_BUSCAR = 39;  // deepest interior node
    static constexpr int MAX_PLY_QUIES = 63;   // deepest quiescence node

    // Limits from outside (UCI "go depth", WinBoard "sd", "perft N") reach these
    // fields unchecked. Whoever USES them clamps at that point: iterations to
    // 1..MAX_ITERACIONES (nodosIteracion has 41 entries), perft and divide depths
    // to 1..MAX_PERFT (perftCuenta has 16). Use the two helpers below; a value of
    // 0 or less must still run one iteration, or the search never polls input.
    // Whether the clock is on is read from profundidadMax as given (exactly
    // PROF_RELOJ), so a clamped "go depth 50" is still a depth-limited search.
    static int IteracionesLimite(int pedido) { return std::clamp(pedido, 1, MAX_ITERACIONES); }
    static int PerftLimite(int pedido) { return std::clamp(pedido, 1, MAX_PERFT); }

    CMove movsRaiz[256]{};
    int estado{};
    int numMovsRaiz{};
    int profSelectiva{};
    int profIteracion{};
    int profundidadMax{};  // PROF_RELOJ turns the clock on; see the clamping rule above
    // WinBoard "sd" caps the depth and keeps the time control: with this set the
    // clock governs a search below PROF_RELOJ too. The WinBoard driver sets it.
    bool limiteConReloj{};
    bool PorReloj() const { return profundidadMax == PROF_RELOJ || limiteConReloj; }
    int resultado{};
    CMove movPonder{};
    uint64_t hashPonder{};
    int puntaje{};
    bool mostrarPensamiento{};
    bool movDeLibro{};
    char textoMovActual[256]{};
    uint64_t nodosMax{};  // 0 = no limit
    uint32_t tiempoInicio{};
    // The same start in milliseconds, for UCI's "time" (the clock above counts
    // centiseconds and steers the time control alone). The UCI driver notes both
    // from one reading; the output trusts it only while it gives tiempoInicio.
    uint64_t inicioMs{};
    CPosicion* posicion{};
    CMove mejorMov{};
    int numMovsLegales{};
    int movsTotales{};
    int movsPendientes{};
    int perftLimite{};  // perft or divide depth plus 1; see the clamping rule above
    bool ponder{};
    bool abortar{};
    // Perft counts by level, index 0 unused. 64 bits: perft 8 of the initial
    // position is already 84998978956.
    uint64_t perftCuenta[MAX_PERFT + 1]{};
    // Node counts in 64 bits, like the statistics: a long analysis passes 2^32.
    uint64_t nodosIteracion[MAX_ITERACIONES + 1]{};
    uint64_t nodosRaiz[256]{};
    bool extensionPermitida{};
    bool falloBajo{};
    bool siguiendoPV{};

    CFuentesBusqueda fuentes = CFuentesBusqueda::Predeterminadas();

    CBusqueda();

    // --- iterative deepening (Busqueda.cpp)
    // One full think on `pos` (always gPos): the move to play, NO_MOV only when
    // the side to move has no legal move (or pondering found nothing to ponder).
    CMove Pensar(CPosicion& pos);

    // --- alpha-beta (BusquedaAlfaBeta.cpp)
    int BuscarRaiz(int alpha, int beta, int depth, int ply);
    int Buscar(int alpha, int beta, int depth, int ply, int nullOk, int recapture);
    // An extension e (sixteenths) at `ply` of iteration d, after the cap: none
    // beyond ply 4 d, shrinking linearly beyond ply 2 d.
    static int EscalarExtension(int e, int ply, int d) {
        if (ply <= 2 * d) return e;
        if (ply > 4 * d) return 0;
        return e * (4 * d - ply) / (2 * d);
    }

    // --- quiescence, ordering, checks (BusquedaQuiescencia.cpp, BusquedaOrden.cpp,
    // BusquedaChequeos.cpp)
    int Qsearch(int alpha, int beta, int ply, bool checkRepetition);
    void OrdenarMov(CMove* moves, int* scores, int* exchange, int count, CMove hashMove, int ply);
    CMove SiguienteMov(int& index, CMove* moves, int* scores, int count);
    bool ChequeoFinTiempo();
    bool ConvieneAbandonar();

    // --- progress output (BusquedaSalida.cpp): thinking, stat01 and UCI info
    // lines, printed from the third iteration on in the running protocol's form.
    // kind 0 a new best line, 1 a finished iteration, 2 the root move about to be
    // searched; bound 0 exact, 1 lower (failed high), 2 upper (failed low).
    void MostrarCalculo(int puntaje, int tipo, int cota, float factorRamificacion);
    void MostrarCalculoWB(int puntaje, int final, int cota, bool soloStat, bool stat01,
                          float factorRamificacion);
    void MostrarCalculoUCI(int puntaje, SALIDA_UCI tipo, int cota);
    // The "stat01:" line alone, for the WinBoard period command.
    void MostrarInfoStat01();
    // --- end progress output

    // --- perft and divide (Perft.cpp): legal move paths counted level by level.
    // A depth outside 1..MAX_PERFT is refused with a "telluser" line.
    void CalcularPerft(CPosicion& pos, int profundidad);
    void CalcularDivide(CPosicion& pos, int profundidad);
    void Perft(int nivel);
    void Divide(int nivel);
    void DivideRaiz(int profundidad);
    // --- end perft and divide

  private:
    // Steps of Pensar, in the order it takes them (Busqueda.cpp).
    void PrepararPensar(CPosicion& pos);
    bool PrepararPonder();
    void GenerarRaiz();
    void AsignarTiempo();
    void LimpiarTablas();
    CMove Iterar();
    void CalcularRespuesta(CMove mejor);
    CMove PrimerMovLegal();
    bool PuedeCerrarPartida() const { return estado != ESTADO_PONDER && estado != ESTADO_ANALISIS; }

    // Pieces of the interior search (BusquedaAlfaBeta.cpp).
    int BuscarHijo(int alpha, int beta, int nd, int ply, int recapture);
    bool EsTablasPorRepeticion(int ply) const;
    int PuntajeRegla50(int ply);
    int SondearTablas(int ply, bool& encontrado);
    int MovNulo(int beta, int depth, int ply, int npm, bool& amenaza);
    CMove IteracionInterna(int alpha, int beta, int depth, int ply, bool& abortada);
    int Extension(CMove m, int ply, int count, int searched, bool inCheck, bool threat,
                  int recapture, bool& recaptured);
    void PremiarCorte(CMove m, int depth, int ply);

#ifdef ZELVAR_CHECKS
  public:
    // Null moves made on the current line; their key change is allowed for when
    // every node checks the position in full.
    uint64_t desvioClave = 0;
    uint64_t desvioClaveP = 0;
    void ExigirNodoIntegro(const char* donde) const;
#endif
};

extern CBusqueda busqueda;
