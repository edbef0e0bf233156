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
    });
    fclose(in);
    return ok;
}
