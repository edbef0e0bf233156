#pragma once
// How a background layer shows in the basic settings page: the row text of
// the layer list and the palette entry of the colour preview.
#include <string>

class cStageBg;

// "○" when shown from the start, else "‐"; then " 色番号%d" for a colour
// layer, else " %s" with the bitmap path. The list's row-text function.
void StageBgRowText(std::string& out, unsigned index, const cStageBg* layer);

// The palette entry a typed colour number shows, -1 for a number outside the
// 256-colour palette (the preview then draws nothing).
int StageBgPreviewEntry(int colourNo);
