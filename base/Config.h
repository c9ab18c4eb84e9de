// The engine's settings: static members with built-in defaults, changed by
// the configuration file "zelvar.ini", the UCI options and the WinBoard
// "variant" command. There is no instance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CConfig {
  public:
    // Sizes in megabytes; the tablebase cache in bytes.
    static uint32_t maxHash;
    static uint32_t maxPHash;
    static uint32_t maxEHash;
    static uint32_t maxTBCache;
    static std::string dirEGTB;  // empty: the working directory

    static std::string nombreLibro;
    static bool usarLibro;

    static bool abandonar;
    static int32_t puntAbandono;  // centipawns

    static bool logging;
    static bool logArchivoUnico;
    static bool logDivPartidas;
    static std::string carpetaLog;

    static bool extraInfo;
    static bool usarLE;
    static bool usarNullMove;
    static bool usarFutility;
    static bool usarDeltaPrune;
    static bool usarIID;

    // Depths, extensions and reductions in sixteenths of a ply.
    static int16_t ventanaAsp;  // centipawns
    static int16_t nullRedMin;
    static int16_t nullRedMax;
    static int16_t extJaque;
    static int16_t extRecap;
    static int16_t extRespUnica;
    static int16_t extAmenaza;
    static int16_t extAvancePeon;
    static int16_t extCapFinPeon;
    static int16_t extMarkoff;

    // Centipawns; CEval::IniciarMaterial turns them into the material table.
    static int16_t valorPeon;
    static int16_t valorCaballo;
    static int16_t valorAlfil;
    static int16_t valorTorre;
    static int16_t valorDama;
    // Told after the reader changes a piece value, so that the material table
    // follows; registered at start-up by the room that keeps the table.
    static void (*avisoValorPieza)();

    static int variante;  // 0 standard, 1 Chess960, 2 no castling
    // Chess960 castling written and read as the king taking its own rook ("e1h1"),
    // as UCI has it; otherwise "O-O" / "O-O-O", as WinBoard has it. Set while the
    // UCI driver runs.
    static bool enroqueReyTomaTorre;

    // Piece letter by piece code 0..13, the same letter for both colours. Exactly
    // 14 characters, no terminating NUL.
    static constexpr char letrasIdioma[14] = {'X', 'P', 'P', 'N', 'N', 'K', 'K',
                                              'R', 'R', 'Q', 'Q', 'B', 'B', 'X'};

    static std::string version;
    static std::string nombre;
    static std::string infoVersion;

    // The sizes the engine accepts, from any source (file or UCI option). A size
    // of 0 or one outside these ranges would leave a table without entries.
    static constexpr uint32_t HASH_MB_MIN = 1, HASH_MB_MAX = 1024;
    static constexpr uint32_t PHASH_MB_MIN = 1, PHASH_MB_MAX = 64;
    static constexpr uint32_t EHASH_MB_MIN = 1, EHASH_MB_MAX = 512;
    static constexpr uint32_t TBCACHE_MB_MIN = 1, TBCACHE_MB_MAX = 64;
    // The other numbers the configuration file takes, as the UCI options do:
    // piece values and scores in centipawns, reductions and extensions in
    // hundredths of a ply.
    static constexpr int32_t VALOR_MIN = -2000, VALOR_MAX = 2000;
    static constexpr int32_t PUNTAJE_MAX = 32767, VENTANA_MAX = 9000;
    static constexpr int32_t REDUCCION_MAX = 600, EXTENSION_MAX = 500;

    // How the file and the UCI options write a check value.
    static std::string TextoMarca(bool valor) { return valor ? "true" : "false"; }
    // Extensions and reductions are held in sixteenths of a ply and written in
    // hundredths, both ways truncated: 100 gives 16, 75 gives 12.
    static std::string Centesimos(int16_t dieciseisavos) {
        return std::to_string(dieciseisavos * 100 / 16);
    }
    static int16_t Dieciseisavos(int32_t centesimos) {
        return static_cast<int16_t>(centesimos * 16 / 100);
    }

    // The whole word a decimal integer with an optional sign, held within 32
    // bits (a longer number saturates, and so lies outside every range). False,
    // with `valor` unchanged, for anything else: "12abc", "2.5", "".
    static bool LeerEntero(const std::string& texto, int32_t& valor);
    // A check value: "true" or "false" in any case. False, with `valor`
    // unchanged, for anything else.
    static bool LeerMarca(const std::string& texto, bool& valor);

    // The folders of a tablebase list, separated by "," or ";", each without
    // the blanks (spaces, tabs) around it; empty ones left out (a list without
    // any means the working directory).
    static std::vector<std::string> PartirCarpetas(const std::string& lista);
    // Those of them that are no folder one can open, in the list's order.
    static std::vector<std::string> CarpetasQueFaltan(const std::string& lista);

    // The configuration file, in the working directory, and its longest line
    // without the newline.
    static constexpr const char* ARCHIVO = "zelvar.ini";
    static constexpr int MAX_LINEA = 4095;
    // Drops the UTF-8 byte-order mark that Windows editors may begin a text file
    // with from the file's first line: this file's, and an EPD suite's.
    static void QuitarMarcaOrden(std::string& primeraLinea);

    // The files in a folder list's folders that are left out as damaged; the
    // tablebase layer's check, which is handed in because it lives above.
    using ArchivosDanados = std::vector<std::string> (*)(const std::string& lista);

    // Reads the file on top of the settings in force. A missing file changes
    // nothing and says nothing; a line not taken as written (unknown key, value
    // out of range or unreadable, no colon) is said on standard error and in
    // the log as "zelvar.ini:LINE: ...", naming the key; so are a folder list's
    // missing folders and, given `danados`, its damaged files.
    static void Leer(ArchivosDanados danados = nullptr);

    // Applies line `numero` of the file (what Leer does per line).
    static void LeerLinea(const std::string& linea, int numero, ArchivosDanados danados = nullptr);

    // The keys the file takes, for the README: the values a key takes, its
    // setting in force (the default in a new process) and what it sets.
    struct CClaveArchivo {
        std::string nombre, valores, actual, efecto;
    };
    static std::vector<CClaveArchivo> ClavesArchivo();

    // The file is read before the log is opened (its own lines may enable it),
    // so what the reader has to say about rejected lines waits until then: the
    // caller that opens the log writes it out with EscribirAvisos. While a log
    // is already active the words go to it at once.
    static void EscribirAvisos();
    static std::vector<std::string> avisosPendientes;
};
