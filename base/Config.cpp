// The settings' built-in defaults.
#include "base/Config.h"

uint32_t CConfig::maxHash = 1;
uint32_t CConfig::maxPHash = 1;
uint32_t CConfig::maxEHash = 1;
uint32_t CConfig::maxTBCache = 1048576;

bool CConfig::usarLibro = true;
bool CConfig::abandonar = true;
int32_t CConfig::puntAbandono = -850;

bool CConfig::logging = false;
bool CConfig::logArchivoUnico = false;
bool CConfig::logDivPartidas = false;

bool CConfig::extraInfo = true;
bool CConfig::usarLE = false;
bool CConfig::usarNullMove = true;
bool CConfig::usarFutility = false;
bool CConfig::usarDeltaPrune = false;
bool CConfig::usarIID = true;

int16_t CConfig::ventanaAsp = 35;
int16_t CConfig::nullRedMin = 32;
int16_t CConfig::nullRedMax = 48;
int16_t CConfig::extJaque = 16;
int16_t CConfig::extRecap = 12;
int16_t CConfig::extRespUnica = 12;
int16_t CConfig::extAmenaza = 12;
int16_t CConfig::extAvancePeon = 12;
int16_t CConfig::extCapFinPeon = 24;
int16_t CConfig::extMarkoff = 8;

int16_t CConfig::valorPeon = 100;
int16_t CConfig::valorCaballo = 300;
int16_t CConfig::valorAlfil = 300;
int16_t CConfig::valorTorre = 500;
int16_t CConfig::valorDama = 900;
void (*CConfig::avisoValorPieza)() = nullptr;

int CConfig::variante = 0;
bool CConfig::enroqueReyTomaTorre = false;

// The strings are built before main, in this order; nothing else is read to build them.
std::string CConfig::version = "4.0.3";
std::string CConfig::nombre = "Zelvar 4.0.3";
std::string CConfig::infoVersion = "Release";
std::string CConfig::nombreLibro = "libro.bin";
std::string CConfig::dirEGTB = "";
std::string CConfig::carpetaLog = "logs\\";
