// Opening, writing and closing the log file.
#include "base/ConsolaLog.h"

#include <cerrno>
#include <ctime>

#include "base/Config.h"
#include "base/Consola.h"
#include "base/Plataforma.h"

CConsolaLog::~CConsolaLog() {
    Desactivar();
    pConsola = nullptr;
}

std::string CConsolaLog::NombreNumerado(int numero) {
    char nombre[32];
    snprintf(nombre, sizeof nombre, "log%05d.txt", numero);
    return nombre;
}

FILE* CConsolaLog::CrearNumerado(int ultimo) {
    for (int numero = 0; numero <= ultimo; ++numero) {
        // "x": create or fail, in one step; an existence test followed by a
        // plain open would let two engines truncate one file.
        FILE* archivo = fopen(NombreNumerado(numero).c_str(), "wx");
        if (archivo != nullptr) return archivo;
    }
    return nullptr;
}

void CConsolaLog::Activar() {
    if (!CConfig::logging || activo) return;
    if (CConfig::logArchivoUnico) {
        archivo = fopen(ARCHIVO_UNICO, "a");
        if (archivo == nullptr) {
            Avisar("I couldn't open file zelvarlog.txt\n");
            return;
        }
    } else {
        CrearDir(CConfig::carpetaLog.c_str());
        archivo = CrearNumerado(ULTIMO_NUMERO);
        if (archivo == nullptr) {
            // Every name is taken. The last one may still take more text, but a
            // log that joins another run's file is no log of this run: stay off.
            FILE* ultimo = fopen(NombreNumerado(ULTIMO_NUMERO).c_str(), "a");
            if (ultimo != nullptr)
                fclose(ultimo);
            else
                Avisar("I can't create a log file!\n");
            return;
        }
    }
    ImprimirCabecera();
    activo = true;
    fflush(archivo);
}

void CConsolaLog::Desactivar() {
    activo = false;
    if (archivo == nullptr) return;
    fflush(archivo);
    fclose(archivo);
    archivo = nullptr;
}

void CConsolaLog::Reactivar() {
    Desactivar();
    Activar();
}

void CConsolaLog::ImprimirCabecera() {
    if (archivo == nullptr) return;
    const time_t ahora = time(nullptr);
    char fecha[64] = "";
    // asctime's form without its newline: "Thu Dec  5 09:03:07 2024".
    if (const tm* local = localtime(&ahora))
        strftime(fecha, sizeof fecha, "%a %b %e %H:%M:%S %Y", local);
    fprintf(archivo, "+---------------------------\n");
    fprintf(archivo, "+ %s LogFile\n", CConfig::nombre.c_str());
    fprintf(archivo, "+ Info: %s\n", CConfig::infoVersion.c_str());
    fprintf(archivo, "+ %s\n", fecha);
    fprintf(archivo, "+---------------------------\n\n");
}

void CConsolaLog::Escribir(const char* formato, va_list argumentos) {
    if (!activo || archivo == nullptr) return;
    vfprintf(archivo, formato, argumentos);
    fflush(archivo);
}

void CConsolaLog::EscribirTexto(const std::string& texto) {
    if (!activo || archivo == nullptr) return;
    fwrite(texto.data(), 1, texto.size(), archivo);
    fflush(archivo);
}

void CConsolaLog::Avisar(const char* texto) const {
    if (pConsola != nullptr)
        pConsola->Mostrar("%s", texto);
    else
        fputs(texto, stdout);
}
