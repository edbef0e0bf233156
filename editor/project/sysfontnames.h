#pragma once
// The faces the game's text can use: the font field of the system settings
// holds a position in this table, which the game shares. An empty string
// ends it.
constexpr int SysFontCount = 122;
constexpr int SysDefaultFont = 60;   // "ＭＳ Ｐゴシック"

extern const char* const SysFontNames[SysFontCount + 1];

// The face at a position; null outside the table (a position read from a
// file may be anything).
const char* SysFontName(int position);
