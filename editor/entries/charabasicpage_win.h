#pragma once
// The first page of the character data window (dialog 140, "1"): the
// inheritance source and boxes, name, control type, faction, character ID,
// the appearance conditions with their rule and latch, the facing, the
// clones and the start offsets, with a preview of the character. Being the
// first page it also keeps the window's condition clipboard.
#include "data/edchara.h"
#include "editor/entries/entrycondlist_win.h"
#include "editor/entries/entrypage_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrlhandler.h"
#include "ui/ctrllist_win.h"
#include "ui/ctrltext_win.h"

#include <string>

class cCharaDataWnd;

class cCharaBasicPage : public cEntryPage<cEdChara> {
public:
    cCharaBasicPage(cCharaDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cCharaBasicPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnIdle() override;

    cCtrlList<cEdCond>& CondList() { return m_Conds.m_List; }

protected:
    int OnPageMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, int result) override;
    void OnShown() override;
    void Rebind() override;

private:
    static constexpr int BoxCount = 9;

    void BuildBindings();
    void AttachAll();
    bool BoxChecked(int box);
    void ApplyBoxRule(int box);
    void ApplyBoxRules();
    void ApplyControlTypeRule();
    void RunNonButtonHandlers(uint16_t except);
    void ShowDataAgain();

    // The handler table.
    void OnStepLeft();
    void OnStepRight();
    void AfterStep();
    void OnSourceKind();
    void OnSourceEntry();
    void OnControlType();
    void OnFacing();
    void OnCloneCount() {}

    void OnInheritBox(int box);

    cVector<std::string> m_SourceNames;
    cCtrlCheckArray<uint8_t> m_Boxes{BoxCount};
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Name{1};
    cCtrlComboArray<int8_t> m_Combos{4};      // source palette, control, player number, judge type
    cCtrlComboArray<int16_t> m_SrcIndex{1};
    cCtrlEditValArray<int8_t> m_Edits8{3};    // faction, character ID, clone count
    cCtrlEditValArray<int16_t> m_Edits16{4};  // start offsets and their per-clone steps
    cCtrlCheckArray<int8_t> m_Checks{4};      // latch, facing, flip X, flip Y
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_CondButtons{3};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};
    cEntryCondList m_Conds;
    bool m_Refreshing = false;
    cCtrlHandler<cCharaBasicPage> m_Handlers[7];
};
