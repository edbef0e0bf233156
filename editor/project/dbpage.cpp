#include "editor/project/dbpage.h"

#include "base/pathutil.h"
#include "ui/dbcstext.h"

std::string LimitDbName(const std::string& name)
{
    std::string out = name;
    // A cut second byte leaves its lead byte alone, which still counts as a
    // character: one more byte goes.
    while (!out.empty() && DbcsCharCount(out) > DbNameChars)
        out.pop_back();
    TrimLoneLeadByte(out);
    return out;
}

bool DbNameFromPath(const std::string& path, std::string& name)
{
    std::string file = path;
    StrStripDir(file);
    if (!StrRemoveExt(file))
        return false;
    name = LimitDbName(file);
    return true;
}
