#pragma once
// The test-play game finder: the game program of the project folder is the
// first executable whose string resource 1 reads "GAME", or the path the
// project options name.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The project options' choice (automatic search, else the configured path,
// relative to the project folder). out (MaxPath bytes) receives the
// program's path; 1 when found, else 0 with out empty.
int FindGameProgram(char* out, int32_t autoFindGame, const std::string& gamePath);
// 1 with the file name of the first marked executable of the current
// directory in out (MaxPath bytes), in the order the file search gives them.
int FindGameByMarker(char* out);
// Appends the name of every "*.exe" of the current directory; 0 when none.
int ListExecutables(std::vector<std::string>& names);
// String id of a module's string table; false when it is missing or empty.
bool LoadResourceStringW(HMODULE module, unsigned id, std::u16string& out);
