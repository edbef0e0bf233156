/*
 * Takes path strings apart and puts them together again, asking the platform for the current
 * folder and for listings. Relative and full forms share one scheme: RootOf cuts off the drive or
 * share, SplitPath breaks the remainder into names, and the names are joined again with
 * backslashes. Several char* forms do their work through the std::string ones and copy the result
 * back, so their buffers must hold MaxPath bytes. The functions that return int give 1 for success
 * and 0 for failure.
 */
#include "base/pathutil.h"

#include "base/platform.h"
#include "base/savereplacing.h"
#include "base/sjis.h"
#include "base/strutil.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

// Last position of a separator character (double-byte aware), or -1.
int LastSep(const std::string& s, char ch)
{
    return FindLastSjisChar(s.c_str(), ch);
}

// Splits at backslashes (double-byte aware), dropping empty parts.
std::vector<std::string> SplitPath(const std::string& s)
{
    std::vector<std::string> parts;
    std::string cur;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The trail byte goes along unseen, as it may equal a backslash. A lead byte at the very
        // end has no partner and is taken as a plain character.
        if (IsSjisLead(c) && i + 1 < s.size()) {
            cur += s[i];
            cur += s[++i];
            continue;
        }
        // A slash separates as well, so a/b\c gives three names.
        if (c == '\\' || c == '/') {
            if (!cur.empty())
                parts.push_back(cur);
            cur.clear();
        } else {
            cur += s[i];
        }
    }
    if (!cur.empty())
        parts.push_back(cur);
    return parts;
}

// File names compare without regard to ASCII case, as the file system does.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (IsSjisLead(x) && i + 1 < a.size()) {
            // Both bytes must match exactly: a trail byte can lie in the range A to Z, and folding
            // it would make two different characters equal.
            if (x != y || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// The root of an absolute path: "C:" or "\\server\share".
std::string RootOf(const std::string& path, size_t& rest)
{
    // rest receives the index where the root ends: 2 for C:\maps, and 11 for \\srv\share\maps with
    // the root \\srv\share. A path with neither form gives an empty root and 0.
    if (path.size() >= 2 && path[1] == ':') {
        rest = 2;
        return path.substr(0, 2);
    }
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
        size_t a = path.find('\\', 2);
        size_t b = a == std::string::npos ? std::string::npos : path.find('\\', a + 1);
        rest = b == std::string::npos ? path.size() : b;
        return path.substr(0, rest);
    }
    rest = 0;
    return std::string();
}

}

size_t NameStart(const std::string& path)
{
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (IsSjisLead(c) && i + 1 < path.size())
            ++i;
        else if (c == '\\' || c == '/')
            start = i + 1;
    }
    return start;
}

std::string WithoutTrailingSeparator(const std::string& path)
{
    // An empty path also has its name start equal to its size, so it must leave here before size()
    // - 1 wraps around.
    if (path.empty() || NameStart(path) != path.size())
        return path;
    return path.substr(0, path.size() - 1);
}

bool IsAbsolutePath(const std::string& path)
{
    if (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/'))
        return true;
    return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

bool RelativePathFrom(const std::string& folder, const std::string& path, std::string& out)
{
    size_t folderRest, pathRest;
    std::string folderRoot = RootOf(folder, folderRest);
    std::string pathRoot = RootOf(path, pathRest);
    // An empty root means that one of the two is not absolute, so there is nothing common to start
    // from.
    if (folderRoot.empty() || pathRoot.empty() || !SameName(folderRoot, pathRoot))
        return false;
    std::vector<std::string> from = SplitPath(folder.substr(folderRest));
    std::vector<std::string> to = SplitPath(path.substr(pathRest));
    size_t common = 0;
    while (common < from.size() && common < to.size() && SameName(from[common], to[common]))
        ++common;
    std::string result;
    if (common == from.size())
        result = ".";
    // One step up for each folder name that path does not share; only the first goes without a
    // leading backslash.
    for (size_t i = common; i < from.size(); ++i)
        result += i == common ? ".." : "\\..";
    for (size_t i = common; i < to.size(); ++i)
        result += "\\" + to[i];
    out = result;
    return true;
}

std::string FullPathFrom(const std::string& folder, const std::string& path)
{
    std::string joined;
    size_t rest;
    std::string root;
    if (IsAbsolutePath(path)) {
        root = RootOf(path, rest);
        joined = path.substr(rest);
    } else if (!path.empty() && path[0] == '\\') {
        // A single leading backslash starts at the root of the folder's drive: \img\a.bmp against
        // C:\game gives C:\img\a.bmp.
        root = RootOf(folder, rest);
        joined = path;
    } else {
        root = RootOf(folder, rest);
        joined = folder.substr(rest) + "\\" + path;
    }
    std::vector<std::string> parts;
    for (const auto& p : SplitPath(joined)) {
        if (p == ".")
            continue;
        if (p == "..") {
            // A step above the root is ignored: ..\..\x against C:\game gives C:\x.
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(p);
    }
    std::string out = root;
    for (const auto& p : parts)
        out += "\\" + p;
    // The root alone needs its backslash, since C: by itself means the current folder of that
    // drive on Windows.
    if (parts.empty())
        out += "\\";
    // A trailing backslash names a folder and stays.
    if (!parts.empty() && !path.empty() && path.back() == '\\' && LastSep(path, '\\') == static_cast<int>(path.size()) - 1)
        out += "\\";
    return out;
}

int StrMakePathRelative(std::string& path)
{
    // A path that is already relative counts as done and stays as it is.
    if (!IsAbsolutePath(path))
        return 1;
    std::string cwd;
    if (!Platform().GetCurrentDir(cwd))
        return 0;
    std::string rel;
    // One byte of MaxPath belongs to the terminating zero, so 259 bytes pass and 260 fail. path is
    // unchanged after a failure.
    if (!RelativePathFrom(cwd, path, rel) || rel.size() >= MaxPath)
        return 0;
    path = rel;
    return 1;
}

int MakePathRelative(char* path)
{
    std::string s(path);
    if (!StrMakePathRelative(s))
        return 0;
    // Reached only on success; otherwise the caller's buffer keeps its old path.
    CopyToBuffer(path, MaxPath, s.c_str());
    return 1;
}

int StrMakePathAbsolute(std::string& path)
{
    if (IsAbsolutePath(path))
        return 1;
    std::string cwd;
    if (!Platform().GetCurrentDir(cwd))
        return 0;
    std::string full = FullPathFrom(cwd, path);
    // A full path beyond the path limit would be cut into another path.
    if (full.size() >= MaxPath)
        return 0;
    path = full;
    return 1;
}

int MakePathAbsolute(char* path)
{
    std::string s(path);
    if (!StrMakePathAbsolute(s))
        return 0;
    CopyToBuffer(path, MaxPath, s.c_str());
    return 1;
}

// Only a backslash counts as the end of the folder part here, and a path without one stays whole.
void StrStripDir(std::string& path)
{
    int sep = LastSep(path, '\\');
    if (sep >= 0)
        path.erase(0, static_cast<size_t>(sep) + 1);
}

void StripDir(char* path)
{
    int sep = FindLastSjisChar(path, '\\');
    // The two ranges overlap, which memmove allows and strcpy does not; the added 1 moves the
    // terminating zero along.
    if (sep >= 0)
        memmove(path, path + sep + 1, strlen(path + sep + 1) + 1);
}

void StrStripFileName(std::string& path)
{
    int sep = LastSep(path, '\\');
    path.resize(sep >= 0 ? static_cast<size_t>(sep) + 1 : 0);
}

void StripFileName(char* path)
{
    int sep = FindLastSjisChar(path, '\\');
    path[sep >= 0 ? sep + 1 : 0] = 0;
}

// extension comes without its dot: a.txt with "bmp" gives a.bmp. Null takes the dot away too and
// gives a, while an empty string leaves "a." behind. Without a dot in src nothing is added, and
// dst is a plain copy although the result is 0.
int StrChangeFileExt(std::string& dst, const std::string& src, const char* extension)
{
    dst = src;
    int dot = LastSep(src, '.');
    if (dot < 0)
        return 0;
    dst.resize(extension ? static_cast<size_t>(dot) + 1 : static_cast<size_t>(dot));
    if (extension)
        dst += extension;
    return 1;
}

int ChangeFileExt(char* dst, const char* src, const char* extension)
{
    // Built in a string of its own, so dst and src may be the same buffer. The copy back is made
    // even when the result is 0.
    std::string out;
    int ok = StrChangeFileExt(out, src, extension);
    CopyToBuffer(dst, MaxPath, out.c_str());
    return ok;
}

int StrRemoveExt(std::string& path)
{
    int dot = LastSep(path, '.');
    if (dot < 0)
        return 0;
    // The dot goes with the extension; a path without one is left alone and gives 0.
    path.resize(static_cast<size_t>(dot));
    return 1;
}

int RemoveExt(char* path)
{
    int dot = FindLastSjisChar(path, '.');
    if (dot < 0)
        return 0;
    path[dot] = 0;
    return 1;
}

// Gives the part after the last dot, without the dot. A name that ends in a dot succeeds with an
// empty extension; one with no dot leaves dst as it was.
int StrGetFileExt(std::string& dst, const std::string& fileName)
{
    int dot = LastSep(fileName, '.');
    if (dot < 0)
        return 0;
    dst = fileName.substr(static_cast<size_t>(dot) + 1);
    return 1;
}

int GetFileExt(char* dst, const char* fileName)
{
    std::string ext;
    if (!StrGetFileExt(ext, fileName))
        return 0;
    CopyToBuffer(dst, MaxPath, ext.c_str());
    return 1;
}

bool HasExt(const char* fileName, const char* extension)
{
    std::string ext;
    // The comparison is exact, letter case included: a.BMP does not have the extension "bmp".
    return StrGetFileExt(ext, fileName) && ext == extension;
}

// Adds to list and keeps what it already holds, each name with the folder in front. The result is
// 1 only when this call added something, so a folder with nothing but temporary files gives 0.
int FindFiles(std::vector<std::string>& list, const char* folder, const char* extension)
{
    std::vector<std::string> names;
    if (!Platform().ListFiles(folder, extension, names) || names.empty())
        return 0;
    bool any = false;
    for (const auto& name : names) {
        // A temporary file of an interrupted save is no file of the project.
        if (IsTempFilePath(name))
            continue;
        list.push_back(Format("%s\\%s", folder, name.c_str()));
        any = true;
    }
    return any ? 1 : 0;
}

namespace {

// The numbers NNN of the entries "NAME_NNN" that one listing of the folder
// of base ("FOLDER\NAME") shows, letters compared without case. False when
// the folder cannot be listed.
bool ListedNumbers(const std::string& base, std::vector<int>& numbers)
{
    const size_t start = NameStart(base);
    // The separator before the name is left off; a bare name is looked for in the current folder.
    const std::string folder = start ? base.substr(0, start - 1) : std::string(".");
    const std::string prefix = base.substr(start) + "_";
    std::vector<std::string> names;
    // The folder is empty when base is a name right under the root, such as \map. That counts as
    // not listable, and the caller tries the numbers one by one.
    if (folder.empty() || !Platform().ListFiles(folder.c_str(), "*", names))
        return false;
    // Trail bytes are folded here too, so a different character may match; its number still has to
    // pass the caller's FileExists.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (const std::string& name : names) {
        // Exactly three characters may follow the prefix: for map_ only names of 7 bytes go on.
        if (name.size() != prefix.size() + 3)
            continue;
        bool same = true;
        for (size_t i = 0; same && i < prefix.size(); ++i)
            same = lower(static_cast<unsigned char>(name[i])) == lower(static_cast<unsigned char>(prefix[i]));
        const char* digits = name.c_str() + prefix.size();
        if (same && isdigit(static_cast<unsigned char>(digits[0])) && isdigit(static_cast<unsigned char>(digits[1])) &&
            isdigit(static_cast<unsigned char>(digits[2])))
            numbers.push_back((digits[0] - '0') * 100 + (digits[1] - '0') * 10 + (digits[2] - '0'));
    }
    return true;
}

}

// Finds the highest number from 000 to 999 in use behind the name, and writes dst only when there
// is one. The number follows the new extension: data\map.txt with "bak" looks for
// data\map.bak_007, and with null for data\map_007.
int FindLastNumberedFile(std::string& dst, const char* path, const char* extension)
{
    std::string base;
    StrChangeFileExt(base, path, extension);
    // Written digit by digit to keep leading zeros: 42 gives 0, 4 and 2, so _042.
    auto numbered = [&](int n) { return Format("%s_%d%d%d", base.c_str(), n / 100, n / 10 % 10, n % 10); };
    // One listing of the folder rather than a look for each of the thousand
    // names: the numbers it shows are tried from the highest down, each
    // confirmed as the look would.
    std::vector<int> listed;
    const bool byListing = ListedNumbers(base, listed);
    // Highest first, so that the first name confirmed below is the answer.
    if (byListing)
        std::sort(listed.begin(), listed.end(), [](int a, int b) { return a > b; });
    std::vector<int> all;
    // Only a folder that could not be listed costs the full thousand looks; a listing without
    // numbers leads straight to 0.
    if (!byListing)
        for (int n = 999; n >= 0; --n)
            all.push_back(n);
    for (int n : byListing ? listed : all) {
        std::string name = numbered(n);
        if (Platform().FileExists(name.c_str())) {
            dst = name;
            return 1;
        }
    }
    return 0;
}

int FindLastNumberedFile(char* dst, const char* path, const char* extension)
{
    std::string found;
    // The std::string argument selects the other overload, and the caller's buffer is left alone
    // when nothing is found.
    if (!FindLastNumberedFile(found, path, extension))
        return 0;
    CopyToBuffer(dst, MaxPath, found.c_str());
    return 1;
}
