#include "base/removetree.h"

#include "base/platform.h"

#include <vector>

namespace {

std::string RemoveName(const std::string& path, bool withFolders, eReadOnlyFile readOnly)
{
    iPlatform& platform = Platform();
    switch (platform.NameKind(path.c_str())) {
    case eNameKind::Missing:
        return std::string();
    case eNameKind::Link:
        return platform.RemoveLink(path.c_str()) ? std::string() : path;
    case eNameKind::Unreadable:
        return path;
    case eNameKind::SecondName:
        // The attribute belongs to the file and so to its other names too:
        // it stays, and so does a read-only second name.
        return platform.RemoveFile(path.c_str()) ? std::string() : path;
    case eNameKind::File:
        return platform.RemoveFile(path.c_str()) ||
                       (readOnly == eReadOnlyFile::Clear && platform.ClearReadOnly(path.c_str()) &&
                        platform.RemoveFile(path.c_str()))
                   ? std::string()
                   : path;
    case eNameKind::Folder:
        break;
    }
    if (!withFolders)
        return path;
    std::vector<std::string> names;
    if (!platform.ListFiles(path.c_str(), "*", names))
        return path;
    // Everything that can go goes, so that a second start has less to do.
    std::string stays;
    for (const std::string& name : names) {
        const std::string left = RemoveName(path + "\\" + name, true, readOnly);
        if (stays.empty())
            stays = left;
    }
    if (!stays.empty())
        return stays;
    return platform.RemoveDir(path.c_str()) ? std::string() : path;
}

}

std::string RemoveOwnFile(const char* path, eReadOnlyFile readOnly)
{
    return path && *path ? RemoveName(path, false, readOnly) : std::string();
}

std::string RemoveOwnTree(const char* path)
{
    return path && *path ? RemoveName(path, true, eReadOnlyFile::Clear) : std::string();
}
