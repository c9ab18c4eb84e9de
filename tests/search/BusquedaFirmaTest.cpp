// The search's signature: the first positions of the benchmark at a small
// iteration give the node count kept beside the benchmark. A change that is not
// meant to alter the search must not alter it.
#include <gtest/gtest.h>

#include "bench/BusquedaFirma.h"

TEST(BusquedaFirma, NodosDeLasPrimerasPosiciones) {
    uint64_t total = 0;
    for (int i = 0; i < firma::POSICIONES_PRUEBA; i++) {
        const firma::CResultado r = firma::Buscar(firma::POSICIONES[i], firma::ITERACION_PRUEBA);
        EXPECT_NE(r.mov, NO_MOV) << firma::POSICIONES[i];
        total += r.nodos;
    }
    EXPECT_EQ(total, firma::NODOS_PRUEBA);
}
