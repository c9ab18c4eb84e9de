// Test helper: for its lifetime the console logs into a file of its own in a
// temporary directory, so a test can read back the lines the engine wrote.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "base/Config.h"
#include "base/Consola.h"
#include "base/ConsolaLog.h"

class LogCapturado {
  public:
    LogCapturado() {
        char plantilla[] = "/tmp/zelvar-log-XXXXXX";
        if (mkdtemp(plantilla) == nullptr) ADD_FAILURE() << "no temporary directory";
        dir_ = plantilla;
        char actual[4096];
        if (getcwd(actual, sizeof actual) != nullptr) anterior_ = actual;
        if (chdir(dir_.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir_;
        logging_ = CConfig::logging;
        unico_ = CConfig::logArchivoUnico;
        CConfig::logging = CConfig::logArchivoUnico = true;
        logAnterior_ = consola->log;
        consola->log = new CConsolaLog(consola);
        consola->log->Activar();
    }
    ~LogCapturado() {
        delete consola->log;
        consola->log = logAnterior_;
        CConfig::logging = logging_;
        CConfig::logArchivoUnico = unico_;
        std::remove((dir_ + "/" + CConsolaLog::ARCHIVO_UNICO).c_str());
        if (chdir(anterior_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << anterior_;
        rmdir(dir_.c_str());
    }
    LogCapturado(const LogCapturado&) = delete;
    LogCapturado& operator=(const LogCapturado&) = delete;

    // Everything logged so far (the log flushes after every write).
    std::string Texto() const {
        std::ifstream archivo(dir_ + "/" + CConsolaLog::ARCHIVO_UNICO);
        return std::string(std::istreambuf_iterator<char>(archivo), {});
    }

  private:
    std::string dir_, anterior_;
    CConsolaLog* logAnterior_ = nullptr;
    bool logging_ = false, unico_ = false;
};
