/*
 * Builds the list text of a background layer and checks the colour number for its preview.
 */
#include "editor/stage/stagebgtext.h"

#include "base/strutil.h"
#include "data/stagebg.h"

void StageBgRowText(std::string& out, unsigned, const cStageBg* layer)
{
    if (!layer)
        return;
    // Appends to out without clearing it, so text already there stays in front.
    AppendFormat(out, "%s", layer->m_ShownAtStart ? "○" : "‐");
    if (layer->m_ColourOn)
        AppendFormat(out, " 色番号%d", layer->m_ColourNo);
    else
        AppendFormat(out, " %s", layer->m_Bitmap.c_str());
}

int StageBgPreviewEntry(int colourNo)
{
    return colourNo >= 0 && colourNo < 256 ? colourNo : -1;
}
