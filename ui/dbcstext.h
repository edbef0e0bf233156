#pragma once
// Counting and trimming Shift-JIS text the way the text controls limit it.
#include <string>

// 1 when text starts with a Shift-JIS lead byte followed by a trail byte.
int IsDbcsPair(const char* text);

// Characters up to the terminator: a lead and trail byte count as one, a line
// feed as none, any other byte as one.
int DbcsCharCount(const char* text);
int DbcsCharCount(const std::string& text);

// Drops a lead byte left alone at the end by a byte-limited read or cut.
void TrimLoneLeadByte(std::string& text);

// The buffer through which dialog item texts are read.
constexpr int DlgTextBufferSize = 5120;

// A read limit the buffer can take (larger limits are lowered to it).
int ClampDlgTextLimit(int limit);
