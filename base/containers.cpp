/*
 * Writes one line to both logs, then applies the policy: index 5 among 3 four-byte vector elements
 * gives "err V[5] ( 3 , 4 )".
 */
#include "base/containers.h"

#include "base/log.h"
#include "base/platform.h"
#include "base/strutil.h"

void ReportBadIndex(char kind, int index, int size, int elementSize, eErrorPolicy policy)
{
    std::string text;
    FormatString(text, kind == 'V' ? "err V[%d] ( %d , %d )" : "err L[%d] ( %d , %d )", index, size, elementSize);
    DebugLog(text.c_str());
    WriteReport("%s", text.c_str());
    if (policy == eErrorPolicy::Close)
        Platform().RequestClose();
    else
        Platform().EndProgram();
}
