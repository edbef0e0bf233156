#pragma once
// Paths of the project folder: Shift-JIS byte strings with backslashes, at
// most MaxPath bytes. A backslash or dot that is the trail byte of a
// double-byte character is part of that character, never a separator.
#include <string>
#include <vector>

constexpr int MaxPath = 260;

bool IsAbsolutePath(const std::string& path);

// Where the last name of a path starts: after its last backslash or slash,
// never after the trail byte of a double-byte character. The path's length
// when it ends with a separator, 0 when it has none.
size_t NameStart(const std::string& path);
// The path without the one separator that ends it, where one does; a last
// byte 0x5C that ends a double-byte character ("表", "ソ") is part of the
// name and stays.
std::string WithoutTrailingSeparator(const std::string& path);

int MakePathRelative(char* path);
int StrMakePathRelative(std::string& path);
int MakePathAbsolute(char* path);
int StrMakePathAbsolute(std::string& path);

void StripDir(char* path);
void StrStripDir(std::string& path);
void StripFileName(char* path);
void StrStripFileName(std::string& path);

int ChangeFileExt(char* dst, const char* src, const char* extension);
int StrChangeFileExt(std::string& dst, const std::string& src, const char* extension);
int RemoveExt(char* path);
int StrRemoveExt(std::string& path);
int GetFileExt(char* dst, const char* fileName);
int StrGetFileExt(std::string& dst, const std::string& fileName);
bool HasExt(const char* fileName, const char* extension);
inline bool HasFileExt(const char* fileName, const char* extension) { return HasExt(fileName, extension); }

int FindFiles(std::vector<std::string>& list, const char* folder, const char* extension);
inline int FindFilesByExt(std::vector<std::string>& list, const char* folder, const char* extension)
{
    return FindFiles(list, folder, extension);
}
int FindLastNumberedFile(char* dst, const char* path, const char* extension);
int FindLastNumberedFile(std::string& dst, const char* path, const char* extension);

// Relative form of an absolute path as seen from a folder (both absolute,
// Windows style); false when there is none (another drive or share).
bool RelativePathFrom(const std::string& folder, const std::string& path, std::string& out);
// Full form of a path against a folder, with "." and ".." resolved.
std::string FullPathFrom(const std::string& folder, const std::string& path);
