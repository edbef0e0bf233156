#pragma once
// Text work of the numeric edit control that needs no window: the key filter,
// the full-width digits of the input method, cleaning typed or pasted text,
// the decimals a step implies and fixed-point printing.
#include <cstdint>
#include <string>

// The edit reads at most this many characters of its text.
constexpr int EditValTextLimit = 1023;

// Whether a WM_CHAR code reaches the edit: '-', the digits, '.' in a floating
// field, and the codes 1 to 39 (backspace, Tab, Enter, Escape, the Ctrl
// letters, space and '!' to '\''). Signs that pass are dropped again when the
// text is read.
bool EditValCharPasses(unsigned code, bool floating);

// The ASCII characters to re-send as WM_CHAR for an input-method result: each
// full-width digit, minus and point becomes its ASCII twin; single-byte
// characters and every other double-byte character are dropped.
std::string FullWidthToAscii(const char* imeResult);

// Keeps the digits, every '.', and '-' where it is the first character of the
// result; drops Shift-JIS double-byte characters and every other byte.
std::string CleanNumberText(const std::string& text);

// atoi of a cleaned text, but saturating instead of overflowing: an optional
// '-', then digits up to the first other character; no digits reads as 0.
int64_t ParseIntPrefix(const std::string& text);

// Number of decimals a step shows: 1 gives 0, 0.5 gives 1, 0.25 and 0.05
// give 2, 0.001 gives 3; at most 10, and 0 for a step too small to show.
int DecimalsOf(double step);

// The value printed with the given number of decimals ("%.Nf").
std::string FormatFixed(double value, int decimals);
