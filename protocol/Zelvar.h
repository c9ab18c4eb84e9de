// Start and end of the engine as a whole.
#pragma once

// Builds the tables every position and evaluation relies on; main runs it
// first, and so does every test program.
void IniciarMotor();

// The end, CerrarMotor, is declared with the console it destroys (base/Consola.h),
// so that every room can reach it.
