// Start of the engine as a whole; its end, CerrarMotor, sits with the console.
#pragma once

// Builds the tables every position and evaluation relies on and registers the
// rooms' callbacks; main runs it first, and so does every test program.
void IniciarMotor();
