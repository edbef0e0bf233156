#pragma once
// The names of the common variables (data\GValInfo.dat). The number of a
// variable is its index; entry 0 is never offered and never renamed, so the
// lists show the entries from 1 on.
#include "base/containers.h"
#include "data/varname.h"

#include <string>

class cGValInfo : public cVector<cVarName> {
public:
    // data\GValInfo.dat, relative to the project folder.
    static const char* FilePath();

    // The list becomes what the file holds. 0 when the file cannot be
    // opened or is damaged.
    int LoadFile(const char* path);
    // 0 when the file cannot be created or written.
    int SaveFile(const char* path);
};

// A variable as the lists show it: its number in three digits, a blank and
// its name ("005 残り時間"); common and stage variables alike.
std::string VarListText(int number, const std::string& name);
