#include "base/savereplacing.h"

#include "base/platform.h"
#include "base/sjis.h"

#include <cstring>
#include <vector>

namespace {

const char* const TempPrefix = "~";
const char* const EarlierTempSuffix = "~tmp";

// Where the file name of a path starts: after its last backslash or slash,
// never after the trail byte of a double-byte character.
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

bool EndsWith(const std::string& text, size_t from, const std::string& tail)
{
    return text.size() >= from + tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}

std::string TempFilePath(const char* path)
{
    const std::string target = path ? path : "";
    const size_t start = NameStart(target);
    std::string temp = target.substr(0, start) + TempPrefix;
    for (size_t i = start; i < target.size(); ++i) {
        const char c = target[i];
        if (IsSjisLead(static_cast<unsigned char>(c)) && i + 1 < target.size()) {
            temp += c;
            temp += target[++i];
        } else {
            temp += c == '.' ? '_' : c;
        }
    }
    return temp + "." + TempFileExt;
}

namespace {

// The pattern of this build's temporary names. The earlier builds' "~tmp"
// suffix is loose enough to end an author's own name as well: a file of
// that name is removed only while writable and never loses an attribute.
bool IsExactTempName(const std::string& path)
{
    const size_t start = NameStart(path);
    const std::string ext = std::string(".") + TempFileExt;
    if (path.compare(start, strlen(TempPrefix), TempPrefix) != 0 || !EndsWith(path, start + 2, ext))
        return false;
    // The only dot is the one before the extension.
    for (size_t i = start; i < path.size() - ext.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(path[i]);
        if (IsSjisLead(c))
            ++i;
        else if (c == '.')
            return false;
    }
    return true;
}

// Set by a save that a leftover temporary file stopped.
std::string g_SaveObstacle;

}

bool IsTempFilePath(const std::string& path)
{
    return EndsWith(path, NameStart(path) + 1, EarlierTempSuffix) || IsExactTempName(path);
}

bool RemoveLeftoverTempFile(const std::string& path)
{
    iPlatform& platform = Platform();
    if (platform.RemoveFile(path.c_str()) || !platform.FileExists(path.c_str()))
        return true;
    // A folder of that name is nothing a save left.
    return IsExactTempName(path) && !platform.DirExists(path.c_str()) && platform.ClearReadOnly(path.c_str()) &&
           platform.RemoveFile(path.c_str());
}

std::string TakeSaveObstacle()
{
    std::string obstacle;
    obstacle.swap(g_SaveObstacle);
    return obstacle;
}

bool SaveReplacing(const char* path, const std::function<bool(cOutStream&)>& write)
{
    if (!path || !*path)
        return false;
    iPlatform& platform = Platform();
    const std::string temp = TempFilePath(path);
    g_SaveObstacle.clear();
    // A name left over from a killed save or backup may be a second name of
    // another file, the target's even (a backup links the stage under such a
    // name): written through, it would empty that file. The old name goes,
    // and the temporary file is a new one or the save fails.
    if (!RemoveLeftoverTempFile(temp)) {
        g_SaveObstacle = temp;
        return false;
    }
    FILE* f = platform.CreateNewFile(temp.c_str());
    if (!f)
        return false;
    bool ok;
    {
        cOutStream out(f);
        ok = write(out);
        ok = out.Finish() && ok;
    }
    // Some file systems put a rename on the disk before the data it names.
    ok = ok && platform.FlushFile(f);
    ok = (fclose(f) == 0) && ok;
    if (ok && platform.MoveFileOver(temp.c_str(), path))
        return true;
    platform.RemoveFile(temp.c_str());
    return false;
}

int RemoveTempFiles(const char* folder)
{
    std::vector<std::string> names;
    if (!folder || !Platform().ListFiles(folder, "*", names))
        return 0;
    int removed = 0;
    for (const std::string& name : names) {
        if (!IsTempFilePath(name))
            continue;
        const std::string path = std::string(folder) + (NameStart(folder) == strlen(folder) ? "" : "\\") + name;
        if (RemoveLeftoverTempFile(path))
            ++removed;
    }
    return removed;
}
