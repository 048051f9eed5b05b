#pragma once

#include <windows.h>

// Where the process loads DLLs from. A portable program is usually run from a folder that anything
// can write to (a Downloads folder), and Windows looks for a DLL that is not one of its KnownDLLs in
// the program's own folder first: a file there named like a system DLL would run inside the program.

namespace platform::win32 {

// Makes every later DLL load by name search the system folder only. Call it first thing in the entry,
// before anything can load a DLL. Uses SetDefaultDllDirectories where kernel32 has it (Windows 8 and
// later, Windows 7 with its 2011 loader update); elsewhere it takes the current folder out of the
// search, and the program's delay-loaded DLLs are loaded by their full system path (see the .cpp).
void RestrictDllSearchToSystem();

// Loads the DLL `name` (a bare file name such as "oleacc.dll") from the system folder, its own
// dependencies searched from there; null when it cannot be loaded.
HMODULE LoadFromSystemFolder(const char* name);

}  // namespace platform::win32
