// The book's choice: the legal moves that reach book positions, weighed by
// their results and annotations, with a random term among the good ones.
#include <cstdlib>

#include "base/Consola.h"
#include "book/Libro.h"

namespace {

// Picks a book move by making each legal move, looking up the position it leads to and taking the
// move back. ElegirMov first has ContarRespuestas total the replies, which decides whether there
// is anything to choose from, then goes through the same moves again to weigh them. Weights are
// then raised by a random term or set to zero, and the highest wins. Both passes work on the
// caller's position, so each Hacer needs its Deshacer before the next move or a return.
constexpr int MAX_CANDIDATOS = 256;
constexpr int64_t PESO_MINIMO = -32767;
constexpr int64_t FRACCION_SORTEO = 15;              // in the draw: 15 w > the best weight
constexpr float MARGEN_SORTEO = 1.2f;                // the random term reaches 1.2 times the best
constexpr float ESCALA_RAND = 1.0f / 2147483648.0f;  // 2^-31: glibc's rand() range

// The legal moves in generation order: the evasions in check, else the
// captures and then the other moves, each kept when it leaves the king safe.
int MovimientosLegales(CPosicion& pos, CMove* legales) {
    CMove lista[MAX_MOVS_LISTA];
    // The flag selects both the generator's list and the test: evasions are copied without
    // ProbarMov, so they must already be legal.
    const bool enJaque = pos.EnJaque();
    const int n = pos.GenerarMovimientos(lista, enJaque);
    int k = 0;
    for (int i = 0; i < n; i++)
        if (enJaque || pos.ProbarMov(lista, i)) legales[k++] = lista[i];
    return k;
}

int VecesEnPartida(const CPosicion& pos) {
    int arbol = 0, partida = 0;
    // With ply 0 the count starts at 1 for the position on the board and every earlier match goes
    // to partida, so 3 means it now stands for the third time.
    pos.ConteoRepeticiones(0, &arbol, &partida);
    return partida;
}

int64_t PesoAnotado(int64_t w, uint32_t flag) {
    switch (flag) {
        case LIBRO_MUY_BUENA:
            return w * 4;
        case LIBRO_BUENA:
            return w * 3;
        case LIBRO_INTERESANTE:
            return w * 2;
        case LIBRO_DUDOSA:
            return w / 2;
        case LIBRO_MALA:
            return w / 3;
        case LIBRO_MUY_MALA:
            return w / 4;
        default:
            return w;
    }
}

void Log(const char* formato, const char* texto) {
    if (consola != nullptr) consola->EscribirLog(formato, texto);
}

}  // namespace

int64_t CLibro::ContarRespuestas(CPosicion& pos, int& numRespuestas, int64_t& sumaBlancas,
                                 int64_t& sumaNegras, int64_t& sumaTablas) {
    if (!AbrirLectura()) {
        Log("I can't open file %s!\n", nombreArchivo.c_str());
        return 0;
    }
    numRespuestas = 0;
    sumaBlancas = sumaNegras = sumaTablas = 0;
    int64_t partidas = 0;
    CMove legales[MAX_MOVS_LISTA];
    const int n = MovimientosLegales(pos, legales);
    for (int i = 0; i < n; i++) {
        CEntradaLibro rec;
        pos.Hacer(legales, i);
        if (VecesEnPartida(pos) <= 2 && BuscarEntrada(pos, rec)) {
            numRespuestas++;
            sumaBlancas += rec.ganaBlancas;
            sumaNegras += rec.ganaNegras;
            sumaTablas += rec.tablas;
            // The first term is widened so that the sum is taken in 64 bits; three 32-bit counts
            // could wrap.
            partidas += int64_t{rec.ganaBlancas} + rec.ganaNegras + rec.tablas;
        }
        pos.Deshacer();
    }
    return partidas;
}

CMove CLibro::ElegirMov(CPosicion& pos) {
    if (!AbrirLectura()) {
        Log("I can't open file %s!\n", nombreArchivo.c_str());
        return NO_MOV;
    }
    std::srand(fuenteSemilla());

    int numRespuestas = 0;
    int64_t sumaB = 0, sumaN = 0, sumaT = 0;
    const int64_t partidas = ContarRespuestas(pos, numRespuestas, sumaB, sumaN, sumaT);
    if (numRespuestas == 0) {
        if (consola != nullptr)
            consola->EscribirLog("This position don't have moves in the book\n");
        return NO_MOV;
    }
    if (consola != nullptr) {
        consola->EscribirLog("This position has been played %lu times\n",
                             static_cast<unsigned long>(partidas));
        consola->EscribirLog("and there are %d possible moves in the book\n", numRespuestas);
    }

    CMove candidatos[MAX_CANDIDATOS];
    int64_t pesos[MAX_CANDIDATOS];
    int numCandidatos = 0;
    CMove legales[MAX_MOVS_LISTA];
    const int n = MovimientosLegales(pos, legales);
    for (int i = 0; i < n; i++) {
        const std::string texto = pos.Mov2Coord(legales[i]);
        pos.Hacer(legales, i);
        // One repeating move is enough to give up the book, even when candidates were already
        // collected.
        if (VecesEnPartida(pos) > 2) {
            pos.Deshacer();
            pos.contadorLibro = 70;  // the game repeats: out of book for good
            return NO_MOV;
        }
        CEntradaLibro rec;
        if (BuscarEntrada(pos, rec) && numCandidatos < MAX_CANDIDATOS) {
            // The move has been made, so turno 0 (Black to move) means White played it. With 30
            // wins, 10 losses and 9 draws for the mover, the base weight is 30 - 10 + 4 = 24, and
            // "!" makes it 72.
            const bool movioBlanco = pos.turno == 0;
            const int64_t propias = movioBlanco ? rec.ganaBlancas : rec.ganaNegras;
            const int64_t ajenas = movioBlanco ? rec.ganaNegras : rec.ganaBlancas;
            const int64_t w = PesoAnotado(propias - ajenas + rec.tablas / 2, rec.flag);
            if (consola != nullptr)
                consola->EscribirLog("(%s%s) + %5u - %5u = %5u score %5ld\n", texto.c_str(),
                                     Flag2Str(rec.flag).c_str(), rec.ganaBlancas, rec.ganaNegras,
                                     rec.tablas, static_cast<long>(w));
            candidatos[numCandidatos] = legales[i];
            pesos[numCandidatos++] = w;
        }
        pos.Deshacer();
    }

    int64_t max = PESO_MINIMO;
    for (int i = 0; i < numCandidatos; i++)
        if (pesos[i] > max) max = pesos[i];
    for (int i = 0; i < numCandidatos; i++) {
        // With a best weight of 150, a 10 gives 150 > 150 and falls to 0, while an 11 stays and
        // may gain up to about 180. When no weight is positive, none passes this test and all
        // become 0.
        if (FRACCION_SORTEO * pesos[i] > max) {
            const float r = static_cast<float>(std::rand());
            pesos[i] +=
                static_cast<int64_t>(r * ESCALA_RAND * (static_cast<float>(max) * MARGEN_SORTEO));
        } else {
            pesos[i] = 0;
        }
    }
    CMove elegido = NO_MOV;
    int64_t mejor = PESO_MINIMO;
    // Weights are now 0 or more, so any candidate beats the floor and NO_MOV is left only when
    // there are none; on a tie the earlier move in generation order stays.
    for (int i = 0; i < numCandidatos; i++)
        if (pesos[i] > mejor) {
            mejor = pesos[i];
            elegido = candidatos[i];
        }
    return elegido;
}
