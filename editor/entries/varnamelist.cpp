/*
 * Turns a variable table into numbered combo rows; without a table the output is left empty.
 */
#include "editor/entries/varnamelist.h"

#include "base/strutil.h"
#include "data/varname.h"

void MakeVarNameList(cVector<std::string>& out, const cVector<cVarName>* names)
{
    out.clear();
    if (!names)
        return;
    std::string digits;
    // A table of three entries gives two rows, 001 and 002.
    for (int i = 1; i < names->Count(); ++i) {
        std::string line;
        FormatString(line, "%s %s", IntToDigits(digits, i, 3, true, false).c_str(), (*names)[i].name.c_str());
        out.push_back(line);
    }
}
