#pragma once
// String and number helpers over Shift-JIS byte strings.
#include <cstdarg>
#include <string>
#include <vector>

// Formatted text goes through a buffer of this size; longer text is cut.
constexpr int FormatBufferSize = 5120;

std::string& FormatString(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string& FormatStringV(std::string& out, const char* format, va_list args);
std::string& AppendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

const char* CStr(const std::string& s);
inline bool StrIsEmpty(const std::string& s) { return s.empty(); }
inline bool StrNotEmpty(const std::string& s) { return !s.empty(); }
const char* StrAssignCStr(std::string& s, const char* text);
void StrCopy(std::string& dst, const std::string& src);
int StrSyncCStr(std::string& s);
const char* StrCharAt(const std::string& s, int index);
std::string StrMid(const std::string& s, int position, int count);

int DigitCount(int value);
std::string& IntToDigits(std::string& out, int value, int width, bool keepZeros, bool showPlus);
int Clamp(int* value, int low, int high);

template <class T>
void SafeFree(T*& p)
{
    if (p) {
        delete p;
        p = nullptr;
    }
}

template <class V>
void VecFree(V& v)
{
    V().swap(v);
}

// Copies text into a fixed buffer of size bytes, always zero-terminated.
void CopyToBuffer(char* dst, size_t size, const char* src);
