#include "base/copyreplacing.h"

#include "base/platform.h"
#include "base/savereplacing.h"

#include <cstdio>
#include <vector>

bool CopyFileReplacing(const char* from, const char* to)
{
    if (!from || !*from)
        return false;
    FILE* in = Platform().OpenFile(from, "rb");
    if (!in)
        return false;
    // Block by block: a stage file can be larger than what is worth holding twice.
    std::vector<char> block(size_t{1} << 16);
    const bool ok = SaveReplacing(to, [&](cOutStream& out) {
        size_t n;
        while ((n = fread(block.data(), 1, block.size(), in)) > 0)
            out.Write(block.data(), n);
        return !ferror(in);
    }).saved;
    fclose(in);
    return ok;
}

bool LinkOrCopyReplacing(const char* from, const char* to)
{
    if (!from || !*from || !to || !*to)
        return false;
    iPlatform& platform = Platform();
    // The link takes the temporary name of a save first, so that an earlier
    // target is replaced in one step and a killed run leaves only a
    // temporary file, which start-up removes.
    const std::string temp = TempFilePath(to);
    if (platform.FileExists(temp.c_str()))
        RemoveLeftoverTempFile(temp);
    if (!platform.LinkFile(from, temp.c_str()))
        return CopyFileReplacing(from, to);
    const bool moved = platform.MoveFileOver(temp.c_str(), to);
    // A rename onto another name of the same file changes nothing and keeps
    // both names (a target linked by a save that was killed).
    if (!moved || platform.FileExists(temp.c_str()))
        platform.RemoveFile(temp.c_str());
    return moved;
}
