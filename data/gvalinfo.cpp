#include "data/gvalinfo.h"

#include "app/projectfolder.h"
#include "app/strutil.h"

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
    FormatString(text, "%03d %s", number, name.c_str());
    return text;
}
