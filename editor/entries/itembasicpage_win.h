#pragma once
// The first page of the item data window (dialog 202, "1"): inheritance
// source and boxes, name, appearance conditions, start offsets, graphic and
// frame, Z order, transparency and mark, with two previews drawn from the
// controls as they stand. Being the first page it also keeps the window's
// condition clipboard; "継承しない" clears page 2's boxes too.
#include "data/editem.h"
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

class cItemDataWnd;

class cItemBasicPage : public cEntryPage<cEdItem> {
public:
    cItemBasicPage(cItemDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cItemBasicPage() override;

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
    static constexpr int BoxCount = 8;

    void Bind();
    void FillSourceNames();
    void AttachAll();
    bool BoxChecked(int box);
    void ApplyBoxRule(int box);
    void ApplyBoxRules();
    void RunHandlers(uint16_t except);
    void Reinherit();
    void WidenRanges();

    void OnPrev();
    void OnNext();
    void AfterStep();
    void OnSourcePalette();
    void OnSourceEntry();
    void OnGraphicKind();
    void OnGraphicList();
    void OnMarkKind();
    void OnMarkList();
    void DrawPreview() { OnPaint(); }
    void Nothing() {}

    void OnInheritBox(int box);

    cVector<std::string> m_SourceNames;
    cCtrlCheckArray<uint8_t> m_Boxes{BoxCount};
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Name{1};
    cCtrlComboArray<int8_t> m_Combos{5};
    cCtrlComboArray<int16_t> m_Lists{1};      // source entry
    cCtrlEditValArray<int16_t> m_Edits16{5};  // graphic number, frame, mark number, offsets
    cCtrlEditValArray<int8_t> m_Edits8{1};    // Z order
    cCtrlCheckArray<int8_t> m_Checks{1};      // latch
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{5};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Previews{2};
    cEntryCondList m_Conds;
    bool m_Refreshing = false;
    cCtrlHandler<cItemBasicPage> m_Handlers[11];
};
