// Start and end of the engine as a whole.
#pragma once

// Builds the tables every position and evaluation relies on; main runs it
// first, and so does every test program.
void IniciarMotor();

// Destroys the console (its driver, then its log) and ends the process with
// `estado`: 0 after "quit" or the end of input, 1 after a fatal error.
[[noreturn]] void CerrarMotor(int estado);
