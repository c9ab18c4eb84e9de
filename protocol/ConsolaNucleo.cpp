// The protocol-switch loop and the banner.
#include <cstdio>

#include "base/Config.h"
#include "base/Consola.h"
#include "protocol/Protocolo.h"
#include "protocol/ProtocoloEx.h"
#include "protocol/ProtocoloUCI.h"
#include "protocol/ProtocoloWB.h"

void CConsola::Nucleo() {
    for (;;) {
        // The console knows its driver only as the receiver of its input; every
        // one it holds is built here or by main.
        CProtocolo* driver = static_cast<CProtocolo*>(protocolo);
        driver->Nucleo();
        if (protocoloNuevo == PROTOCOLO_NINGUNO) {
            // A loop that ended without a request runs again; its flag must not
            // end it at once, or this would spin.
            driver->salir = false;
            continue;
        }
        // The console holds no driver until the new one is built: a constructor
        // that ends the engine must not find the old one to delete again.
        delete protocolo;
        protocolo = nullptr;
        // The new driver's constructor runs while protocoloActual still names
        // the previous protocol; it prints its own greeting.
        CProtocolo* nuevo = nullptr;
        switch (protocoloNuevo) {
            case PROTOCOLO_CONSOLA:
                nuevo = new CProtocoloEx(this);
                break;
            case PROTOCOLO_UCI:
                nuevo = new CProtocoloUCI(this);
                break;
            case PROTOCOLO_WB:
                nuevo = new CProtocoloWB(this);
                break;
            default:
                Mostrar("Error: unknown protocol\n");
                CerrarMotor(1);
        }
        protocolo = nuevo;
        protocoloActual = protocoloNuevo;
        protocoloNuevo = PROTOCOLO_NINGUNO;
    }
}

void CConsola::Presentacion() const {
    Mostrar("*----------------------------------------------\n");
    Mostrar("| %s - WinBoard and UCI Chess Engine\n", CConfig::nombre.c_str());
    Mostrar("| Author: the Zelvar developers\n");
    Mostrar("| Home: wherever its sources are built\n");
    Mostrar("| Compilation date: %s - %s\n", __DATE__, __TIME__);
    Mostrar("| Contact: see README.md in the sources\n");
    Mostrar("*----------------------------------------------\n");
    Mostrar("\n");
}
