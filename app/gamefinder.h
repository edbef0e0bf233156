#pragma once
// The portable half of the test-play game finder: reading one string out of
// a string-table resource block, and the marker the game program carries.
#include <cstddef>
#include <string>

// The game program's string resource 1 reads exactly this (UTF-16).
constexpr unsigned GameMarkerStringId = 1;
extern const char16_t* const GameMarker;   // u"GAME"

// A string-table block holds 16 strings, each a 16-bit length followed by
// that many UTF-16 code units. Copies string `index` (0..15) of the block of
// `size` bytes into out. False when it is empty or the block is shorter than
// its lengths claim: the block may come from any executable of the folder.
bool StringFromTableBlock(const void* block, size_t size, unsigned index, std::u16string& out);

// Case-sensitive and whole: "game" and "GAME " are not the marker.
bool IsGameMarker(const std::u16string& text);
