#pragma once
// cDbPageCharaExc: tab 2 "キャラの専用bmp", the character special bitmaps
// (dialog 141, list 1054). Besides the file part it binds the giant flag
// 14391 "巨大キャラ" and the giant scale 1266 (×4 to ×100), which is enabled
// only while 14391 is ticked. Its store at Apply rebuilds the special
// character surfaces from the database list, even when the tab was never
// shown.
#include "editor/project/dbpageof_win.h"
#include "data/dbcharaexc.h"
#include "ui/ctrlcombo_win.h"

class cDbPageCharaExc : public cDbPageOf<cDbCharaExc> {
public:
    cDbPageCharaExc(cWindow* owner, cWindowManager* manager);
    ~cDbPageCharaExc() override { Destroy(); }

    // The surfaces follow the database list; a failure is reported and Apply goes on.
    void AfterStore() override;

protected:
    void RegisterPageCtrls() override;
    void UpdateHook() override;

private:
    cCtrlCheck<int32_t> m_Giant;
    CtrlBinding<int32_t> m_GiantParam;
    cCtrlCombo<int32_t> m_GiantScale;
    CtrlComboParam<int32_t> m_GiantScaleParam;
};
