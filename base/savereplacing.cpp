#include "base/savereplacing.h"

#include "base/platform.h"

#include <cstring>

std::string TempFilePath(const char* path)
{
    return std::string(path ? path : "") + TempFileSuffix;
}

bool IsTempFilePath(const std::string& path)
{
    const size_t n = strlen(TempFileSuffix);
    return path.size() >= n && path.compare(path.size() - n, n, TempFileSuffix) == 0;
}

bool SaveReplacing(const char* path, const std::function<bool(cOutStream&)>& write)
{
    if (!path || !*path)
        return false;
    iPlatform& platform = Platform();
    const std::string temp = TempFilePath(path);
    // "wb" empties a file left over from a killed save; one that cannot be
    // opened so is removed first.
    FILE* f = platform.OpenFile(temp.c_str(), "wb");
    if (!f && platform.RemoveFile(temp.c_str()))
        f = platform.OpenFile(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok;
    {
        cOutStream out(f);
        ok = write(out);
        ok = out.Finish() && ok;
    }
    ok = (fclose(f) == 0) && ok;
    if (ok && platform.MoveFileOver(temp.c_str(), path))
        return true;
    platform.RemoveFile(temp.c_str());
    return false;
}
