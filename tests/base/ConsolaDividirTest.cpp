// Splitting a command line into words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Consola.h"

namespace {

std::vector<std::string> Palabras(const std::string& linea) {
    char** tabla = consola->DividirCadena(linea.c_str());
    std::vector<std::string> palabras;
    for (char** p = tabla; *p != nullptr; ++p) palabras.emplace_back(*p);
    consola->LimpiarTablaCadenas(tabla);
    return palabras;
}

struct Caso {
    const char* linea;
    std::vector<std::string> palabras;
};

TEST(DividirCadena, WordsOfALine) {
    const Caso casos[] = {
        // A run that is only the newline is one empty word.
        {"\n", {""}},
        {"go \n", {"go", ""}},
        {" \n", {""}},
        {"   go   depth  5\n", {"go", "depth", "5"}},
        {"go\n", {"go"}},
        // A tab separates as a space does; a line ended by CR LF ends as one
        // ended by LF, so "stop" from such a GUI is "stop".
        {"go\tdepth\t\t5\n", {"go", "depth", "5"}},
        {"quit\r\n", {"quit"}},
        {"stop\r\r\n", {"stop"}},
        {"go \r\n", {"go", ""}},
        {"\r\n", {""}},
        {"quit\r", {"quit"}},
        // Only at the line's end: a carriage return inside a word stays in it.
        {"a\rb c\n", {"a\rb", "c"}},
        {"position startpos moves e2e4 e7e5\n", {"position", "startpos", "moves", "e2e4", "e7e5"}},
        // Without a newline: no empty word at the end, and spaces alone give none.
        {"go ", {"go"}},
        {"   ", {}},
        {"", {}},
        {"%s %n", {"%s", "%n"}},
    };
    for (const Caso& caso : casos) EXPECT_EQ(Palabras(caso.linea), caso.palabras) << caso.linea;
}

TEST(DividirCadena, ListHasRoomForEveryWordOfALongLine) {
    // A "position ... moves" line of a long game has thousands of words.
    std::string linea = "position startpos moves";
    for (int i = 0; i < 6000; ++i) linea += i % 2 ? " e7e5" : " e2e4";
    linea += " \n";
    const std::vector<std::string> palabras = Palabras(linea);
    ASSERT_EQ(palabras.size(), 3u + 6000u + 1u);
    EXPECT_EQ(palabras[3], "e2e4");
    EXPECT_EQ(palabras[6002], "e7e5");
    EXPECT_EQ(palabras.back(), "");
}

}  // namespace
