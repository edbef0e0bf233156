/*
 * Loads and saves the variable names through the shared vector-file helpers, the object itself
 * being the list, and formats one variable for display.
 */
#include "data/gvalinfo.h"

#include "data/projectfolder.h"
#include "base/strutil.h"

const char* cGValInfo::FilePath()
{
    return ProjectPath(PathGValInfo);
}

int cGValInfo::LoadFile(const char* path)
{
    return LoadVecFromFile<cVarName>(*this, path);
}

int cGValInfo::SaveFile(const char* path)
{
    return SaveVecToFile<cVarName>(*this, path);
}

std::string VarListText(int number, const std::string& name)
{
    std::string text;
    // Three digits are a minimum: 1000 shows all four.
    FormatString(text, "%03d %s", number, name.c_str());
    return text;
}
