#pragma once
// Tab "3" of the system settings window (dialog 249): the stock targets with
// their reset-after-death boxes, the 17 system sound effects with "参照" and
// "再生", the music of four screens with "再生" and their loop boxes, and the
// bitmap format. The buttons act on a click only, and play what the controls
// show, stored or not.
#include "editor/project/syspage_win.h"

class cSysPageStockSound : public cSysPage {
public:
    cSysPageStockSound(cWindow* owner, cWindowManager* manager);

    cSysButtonArray m_Buttons;
    // "なし", then one row per music entry; built once with the page.
    cVector<std::string> m_MusicNames;

protected:
    void RegisterPageCtrls() override;
    void OnPageCommand(uint16_t id, unsigned code) override;

private:
    void PlayMusic(int row);
    void BrowseSound(int row);
    void PlaySound(int row);
};
