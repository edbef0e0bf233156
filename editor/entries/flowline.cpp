/*
 * Formats one flow as a short row text, with both name lookups guarded against values outside the
 * table and a missing flow giving an empty text.
 */
#include "editor/entries/flowline.h"

#include "base/strutil.h"
#include "data/cmdnames.h"
#include "data/edflow.h"

namespace {

constexpr int LetterChoices = 27;   // "-" and 26 letters

const char* Choice(const char* const* names, int value)
{
    // 0 to 26 index the table; -1 and 27 give "?".
    return value >= 0 && value < LetterChoices ? names[value] : "?";
}

}

void FormatFlowLine(std::string& out, const cEdFlow& flow)
{
    FormatString(out, "×%d %s %s", flow.commands.Count(), Choice(FlowGroupNames, flow.group),
                 Choice(FlowIdNames, flow.flowId));
}

void FlowRowText(std::string& out, unsigned, const cEdFlow* flow)
{
    if (flow)
        FormatFlowLine(out, *flow);
    else
        out.clear();
}
