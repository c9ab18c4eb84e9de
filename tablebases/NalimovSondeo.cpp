// The probing layer's start: which files the directories hold, loading them
// into libgaviotatb, and the library's cache.
#include "tablebases/NalimovSondeo.h"

#include <gtb-probe.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/Config.h"
#include "tablebases/NalimovSondeoArchivo.h"
#include "tablebases/NalimovSondeoTablas.h"

COperacionesSondeo sondeo = SONDEO_GAVIOTA;

namespace {

constexpr std::size_t CACHE_INICIAL = 1u << 20;  // until the adapter sizes it
constexpr std::size_t CACHE_MINIMA = 32;
constexpr int FRACCION_WDL = 0;  // only distance-to-mate probes are made
constexpr char LETRAS_CLASES[CLASES_TB + 1] = "pnbrq";
constexpr char ORDEN_GAVIOTA[] = "qrbnp";  // the order of the men in a file name

bool libreriaCargada = false;
const char** rutas = nullptr;
std::size_t bytesCache = CACHE_INICIAL;
// The scratch folder the library was handed in place of the list's, empty
// for none; kept in plain storage, since the adapter's global unloads the
// layer while the program's statics are being destroyed.
std::array<char, 4096> vista{};

// ".gtb" is the uncompressed scheme 0, ".gtb.cp1" to ".gtb.cp4" the others.
int EsquemaArchivo(const std::string& nombre, std::string& raiz) {
    const std::size_t p = nombre.find(".gtb");
    if (p == std::string::npos || p == 0) return -1;
    raiz = nombre.substr(0, p);
    const std::string resto = nombre.substr(p + 4);
    if (resto.empty()) return tb_UNCOMPRESSED;
    if (resto.size() == 4 && resto.compare(0, 3, ".cp") == 0 && resto[3] >= '1' && resto[3] <= '4')
        return resto[3] - '0';
    return -1;
}

struct CArchivoTb {
    std::string directorio;
    std::string nombre;
    int esquema;
    CMaterialTb material;
    bool intacto;  // an uncompressed file has no index to check
};

std::string Ruta(const CArchivoTb& a) {
    return (std::filesystem::path(a.directorio) / a.nombre).string();
}

void BuscarArchivos(const std::string& directorio, std::vector<CArchivoTb>& encontrados) {
    std::error_code error;
    std::vector<std::string> nombres;
    for (std::filesystem::directory_iterator it(directorio, error), fin; !error && it != fin;
         it.increment(error)) {
        std::error_code e;
        if (it->is_regular_file(e)) nombres.push_back(it->path().filename().string());
    }
    std::sort(nombres.begin(), nombres.end());
    for (const std::string& nombre : nombres) {
        CArchivoTb archivo{directorio, nombre, 0, {}, true};
        std::string raiz;
        archivo.esquema = EsquemaArchivo(nombre, raiz);
        if (archivo.esquema < 0 || !LeerNombreMaterial(raiz, archivo.material)) continue;
        if (archivo.esquema != tb_UNCOMPRESSED) archivo.intacto = ArchivoTbIntacto(Ruta(archivo));
        encontrados.push_back(archivo);
    }
}

// The library reads one compression scheme and, of each name, the first file
// its folders hold: the intact files of `esquema`, one per material.
std::vector<const CArchivoTb*> Elegir(const std::vector<CArchivoTb>& archivos, int esquema) {
    std::vector<const CArchivoTb*> elegidos;
    for (const CArchivoTb& a : archivos) {
        if (!a.intacto || a.esquema != esquema) continue;
        const bool conocido =
            std::any_of(elegidos.begin(), elegidos.end(), [&](const CArchivoTb* e) {
                return std::equal(e->material.cuentas, e->material.cuentas + 2 * CLASES_TB,
                                  a.material.cuentas);
            });
        if (!conocido && elegidos.size() < static_cast<std::size_t>(MAX_TABLAS_TB))
            elegidos.push_back(&a);
    }
    return elegidos;
}

// The library opens every table file its folders hold and trusts its index,
// so a folder with a damaged one is shown to it through a scratch folder of
// links to the files chosen. False when that folder cannot be made.
bool CrearVista(const std::vector<const CArchivoTb*>& elegidos) {
    std::error_code error;
    std::string plantilla =
        (std::filesystem::temp_directory_path(error) / "zelvar-tb-XXXXXX").string();
    if (error || plantilla.size() >= vista.size() || mkdtemp(plantilla.data()) == nullptr)
        return false;
    for (const CArchivoTb* a : elegidos) {
        const std::filesystem::path destino = std::filesystem::absolute(Ruta(*a), error);
        if (!error)
            std::filesystem::create_symlink(destino, std::filesystem::path(plantilla) / a->nombre,
                                            error);
        if (error) {
            std::filesystem::remove_all(plantilla, error);
            return false;
        }
    }
    plantilla.copy(vista.data(), plantilla.size());
    vista[plantilla.size()] = '\0';
    return true;
}

// The folders of the list; none named is the working directory.
std::vector<std::string> PartirLista(const char* lista) {
    std::vector<std::string> partes = CConfig::PartirCarpetas(lista != nullptr ? lista : "");
    if (partes.empty()) partes.push_back(".");
    return partes;
}

void Descargar() {
    if (libreriaCargada) {
        tbcache_done();
        tb_done();
    }
    if (rutas != nullptr) rutas = tbpaths_done(rutas);
    libreriaCargada = false;
    MaterialesTb().clear();
    if (vista[0] != '\0') {
        std::error_code error;
        std::filesystem::remove_all(vista.data(), error);
        vista[0] = '\0';
    }
}

}  // namespace

bool LeerNombreMaterial(const std::string& raiz, CMaterialTb& material) {
    material = CMaterialTb{};
    int lado = -1;
    for (char c : raiz) {
        if (c == 'k') {
            if (++lado > 1) return false;
            material.hombres++;
            continue;
        }
        const char* clase =
            lado < 0 ? nullptr : std::char_traits<char>::find(LETRAS_CLASES, CLASES_TB, c);
        if (clase == nullptr) return false;
        material.cuentas[CLASES_TB * lado + (clase - LETRAS_CLASES)]++;
        material.hombres++;
    }
    if (lado != 1 || material.hombres > MAX_HOMBRES_TB) return false;
    std::string canonico;
    for (int l = 0; l < 2; l++) {
        canonico += 'k';
        for (const char* c = ORDEN_GAVIOTA; *c != '\0'; c++) {
            const int i = static_cast<int>(
                std::char_traits<char>::find(LETRAS_CLASES, CLASES_TB, *c) - LETRAS_CLASES);
            canonico.append(material.cuentas[CLASES_TB * l + i], *c);
        }
    }
    return canonico == raiz;
}

std::vector<CMaterialTb>& MaterialesTb() {
    static std::vector<CMaterialTb> materiales;
    return materiales;
}

std::vector<std::string> ArchivosTbDanados(const std::string& lista) {
    std::vector<CArchivoTb> archivos;
    for (const std::string& d : PartirLista(lista.c_str())) BuscarArchivos(d, archivos);
    std::vector<std::string> danados;
    for (const CArchivoTb& a : archivos)
        if (!a.intacto) danados.push_back(Ruta(a));
    return danados;
}

int IInitializeTb(char* directorios) {
    std::vector<CArchivoTb> archivos;
    for (const std::string& d : PartirLista(directorios)) BuscarArchivos(d, archivos);
    Descargar();

    // The first intact file found sets the scheme.
    const auto primero = std::find_if(archivos.begin(), archivos.end(),
                                      [](const CArchivoTb& a) { return a.intacto; });
    if (primero == archivos.end()) return 0;
    const int esquema = primero->esquema;
    std::vector<const CArchivoTb*> elegidos = Elegir(archivos, esquema);

    // Only a damaged file of the scheme read would be opened.
    std::vector<std::string> conDanados;
    for (const CArchivoTb& a : archivos)
        if (!a.intacto && a.esquema == esquema) conDanados.push_back(a.directorio);
    std::vector<std::string> dirs;
    if (!conDanados.empty() && CrearVista(elegidos)) {
        dirs.push_back(vista.data());
    } else {
        if (!conDanados.empty()) {  // without a view, the folders with one are left out
            archivos.erase(std::remove_if(archivos.begin(), archivos.end(),
                                          [&](const CArchivoTb& a) {
                                              return std::find(conDanados.begin(), conDanados.end(),
                                                               a.directorio) != conDanados.end();
                                          }),
                           archivos.end());
            elegidos = Elegir(archivos, esquema);
        }
        for (const CArchivoTb* a : elegidos)
            if (std::find(dirs.begin(), dirs.end(), a->directorio) == dirs.end())
                dirs.push_back(a->directorio);
    }
    if (elegidos.empty()) return 0;

    std::vector<CMaterialTb>& materiales = MaterialesTb();
    int hombres = 0;
    for (const CArchivoTb* a : elegidos) {
        materiales.push_back(a->material);
        hombres = std::max(hombres, a->material.hombres);
    }

    rutas = tbpaths_init();
    for (const std::string& d : dirs) rutas = tbpaths_add(rutas, d.c_str());
    tb_init(0, esquema, rutas);
    // A probe made without a cache fails and switches its table off, so the
    // cache is on before the first one.
    tbcache_init(bytesCache, FRACCION_WDL);
    libreriaCargada = true;
    return hombres;
}

int FTbSetCacheSize(void*, std::size_t bytes) {
    if (bytes < CACHE_MINIMA) return 0;
    if (libreriaCargada && !tbcache_restart(bytes, FRACCION_WDL)) {
        tbcache_restart(bytesCache, FRACCION_WDL);  // never left without one
        return 0;
    }
    bytesCache = bytes;
    return 1;
}

void TerminarTb() {
    Descargar();
    bytesCache = CACHE_INICIAL;
}
