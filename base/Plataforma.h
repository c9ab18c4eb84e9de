// The few calls that depend on the operating system.
#pragma once

// 1 when standard input has something to read (a line, or its end), else 0;
// never waits.
int Bioskey();

// Terminal and folder hooks; nothing to do on this platform.
void GotoXY(int columna, int fila);
void PosY();
void CrearDir(const char* carpeta);
