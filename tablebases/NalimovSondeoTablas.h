// Inside the probing layer: the materials whose Gaviota files the last scan
// found. Id n (from 1) stands for entry n - 1.
#pragma once

#include <string>
#include <vector>

constexpr int MAX_TABLAS_TB = 512;  // ids the layer hands out; more files are ignored
constexpr int MAX_HOMBRES_TB = 8;   // men an index can pack, kings included
constexpr int CLASES_TB = 5;        // pawn, knight, bishop, rook, queen

struct CMaterialTb {
    int cuentas[2 * CLASES_TB];  // as IDescFindFromCounters takes them
    int hombres;                 // kings included
};

// The stem of a Gaviota file ("kqkr") read into its material; false for any
// other name, and for a stem not written in the library's own order.
bool LeerNombreMaterial(const std::string& raiz, CMaterialTb& material);

std::vector<CMaterialTb>& MaterialesTb();
