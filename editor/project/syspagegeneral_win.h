#pragma once
// Tab "1" of the system settings window (dialog 248): the game title, the
// display switches, the font with its sample, the 1UP rule, the
// invincibility effect and the compatibility switches.
#include "editor/project/syspage_win.h"
#include "ui/ctrlbitmap_win.h"

extern const char* const FontSampleText;   // "abc ABC あいう 剣弾魔龍"

class cSysPageGeneral : public cSysPage {
public:
    cSysPageGeneral(cWindow* owner, cWindowManager* manager);

    // Shows the sample in the face the combo shows now, before it is stored.
    void OnPaint() override;

    cCtrlBitmap m_Sample;

protected:
    void RegisterPageCtrls() override;

private:
    int m_SampleFont = -2;   // the combo position the sample was drawn for
};
