#include "base/savereplacing.h"

#include "base/pathutil.h"
#include "base/platform.h"
#include "base/removetree.h"
#include "base/sjis.h"

#include <cstring>
#include <vector>

namespace {

const char* const TempPrefix = "~";
const char* const EarlierTempSuffix = "~tmp";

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

}

bool IsTempFilePath(const std::string& path)
{
    return EndsWith(path, NameStart(path) + 1, EarlierTempSuffix) || IsExactTempName(path);
}

bool RemoveLeftoverTempFile(const std::string& path)
{
    // Only a file of the exact pattern loses a read-only attribute (copied
    // from read-only media): the looser one can end an author's own name.
    return RemoveOwnFile(path.c_str(), IsExactTempName(path) ? eReadOnlyFile::Clear : eReadOnlyFile::Keep).empty();
}

std::string SaveObstacle(const char* path)
{
    if (!path || !*path)
        return std::string();
    const std::string temp = TempFilePath(path);
    return Platform().NameKind(temp.c_str()) == eNameKind::Missing ? std::string() : temp;
}

sSaveResult SaveReplacing(const char* path, const std::function<bool(cOutStream&)>& write)
{
    sSaveResult result;
    if (!path || !*path)
        return result;
    iPlatform& platform = Platform();
    const std::string temp = TempFilePath(path);
    // A name left over from a killed save or backup may be a second name of
    // another file, the target's even (a backup links the stage under such a
    // name), or a link to one: written through, it would empty that file.
    // The old name goes, and the temporary file is a new one or the save
    // fails.
    if (!RemoveLeftoverTempFile(temp)) {
        result.obstacle = temp;
        return result;
    }
    FILE* f = platform.CreateNewFile(temp.c_str());
    if (!f) {
        // A name that came in the way after the old one went (another
        // program's, made meanwhile) stops the save as a leftover does.
        if (platform.NameKind(temp.c_str()) != eNameKind::Missing)
            result.obstacle = temp;
        return result;
    }
    bool ok;
    {
        cOutStream out(f);
        ok = write(out);
        ok = out.Finish() && ok;
    }
    // Some file systems put a rename on the disk before the data it names.
    ok = ok && platform.FlushFile(f);
    ok = (fclose(f) == 0) && ok;
    if (ok && platform.MoveFileOver(temp.c_str(), path)) {
        result.saved = true;
        return result;
    }
    platform.RemoveFile(temp.c_str());
    return result;
}

namespace {

// Which temporary names of a folder's own files go.
enum class eTempNames {
    None,   // none: only its sub-folders are searched
    Exact,  // this build's exact pattern
    Any     // that and the earlier builds' looser one
};

bool IsTempName(const std::string& name, eTempNames names)
{
    switch (names) {
    case eTempNames::None:
        return false;
    case eTempNames::Exact:
        return IsExactTempName(name);
    case eTempNames::Any:
        return IsTempFilePath(name);
    }
    return false;
}

std::string InFolder(const char* folder, const std::string& name)
{
    return std::string(folder) + (NameStart(folder) == strlen(folder) ? "" : "\\") + name;
}

// A folder, and no link to one. The cheap look first: most names are files.
bool IsOwnFolder(const std::string& path)
{
    return Platform().DirExists(path.c_str()) && Platform().NameKind(path.c_str()) == eNameKind::Folder;
}

// below: the sub-folders are searched as well, at every depth; only the
// exact pattern goes there. No bound is needed: no link to a folder is
// followed, so the walk goes down a tree, which ends (at the latest where a
// path grows too long to be listed).
int RemoveTempFilesIn(const char* folder, eTempNames names, bool below)
{
    std::vector<std::string> entries;
    if (!folder || !Platform().ListFiles(folder, "*", entries))
        return 0;
    int removed = 0;
    for (const std::string& name : entries) {
        const std::string path = InFolder(folder, name);
        if (IsTempName(name, names)) {
            if (RemoveLeftoverTempFile(path))
                ++removed;
        } else if (below && IsOwnFolder(path)) {
            removed += RemoveTempFilesIn(path.c_str(), eTempNames::Exact, true);
        }
    }
    return removed;
}

}

int RemoveTempFiles(const char* folder)
{
    return RemoveTempFilesIn(folder, eTempNames::Any, false);
}

int RemoveTempFilesBelow(const char* folder)
{
    return RemoveTempFilesIn(folder, eTempNames::None, true);
}
