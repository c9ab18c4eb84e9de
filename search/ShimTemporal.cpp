// TEMPORARY until the hash table, statistics, evaluation and output land.
#include "board/Posicion.h"
#include "search/Busqueda.h"
#include "search/Estadisticas.h"
#include "search/Evaluacion.h"
#include "search/Hash.h"

CEstadisticas estadisticas;
int32_t CEval::maxDifPos = 0;

int CEval::Eval(const CPosicion& pos, int, int) {
    const int t = pos.material[1] - pos.material[0];
    return pos.turno == 1 ? t : -t;
}

void CTablaHash::ActualizarEdad() { edad = edad >= 7 ? 1 : edad + 1; }
void CTablaHash::Guardar(uint64_t&, int, int, TIPO_LIM, CMove, int, int) {}
int CTablaHash::Leer(uint64_t&, int, int, int, CMove& mov, int&, int& amenaza, int&) {
    mov = NO_MOV;
    amenaza = 0;
    return 0;
}
CMove CTablaHash::ObtenerMov(CPosicion&) { return NO_MOV; }

void CPosicion::ActualizarPV(int ply, CMove m) {
    pv.movs[ply][ply] = m;
    for (int i = ply + 1; i < pv.longitud[ply + 1]; i++) pv.movs[ply][i] = pv.movs[ply + 1][i];
    pv.longitud[ply] = pv.longitud[ply + 1];
}
void CPosicion::MostrarPV(std::string& texto, int) { texto.clear(); }

void CBusqueda::MostrarCalculo(int, int, int, float) {}
void CBusqueda::MostrarCalculoUCI(int, SALIDA_UCI, int) {}
