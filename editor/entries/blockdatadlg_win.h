#pragma once
// The only page of the block data window (dialog 137, "1"): inheritance
// source and boxes, name, appearance conditions, graphic and frame, drawing
// order, transparency, mark, block type, immune faction, action with its X,
// the item obtained and the block-summon lock, with two previews drawn from
// the controls as they stand. Being the first page it also keeps the
// window's condition clipboard.
#include "data/edblock.h"
#include "editor/entries/blockactionstate.h"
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

class cBlockDataWnd;

class cBlockDataDlg : public cEntryPage<cEdBlock> {
public:
    cBlockDataDlg(cBlockDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cBlockDataDlg() override;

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
    static constexpr int BoxCount = 11;

    void Bind();
    void FillEntryNames();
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
    void OnAction();
    void OnItemPalette();
    void DrawPreview() { OnPaint(); }
    void Nothing() {}

    void OnInheritBox(int box);

    cVector<std::string> m_SourceNames;
    cVector<std::string> m_ItemNames;
    cCtrlCheckArray<uint8_t> m_Boxes{BoxCount};
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Name{1};
    cCtrlComboArray<int8_t> m_Combos{9};
    cCtrlComboArray<int16_t> m_Lists{2};      // source entry, item entry
    cCtrlEditValArray<int16_t> m_Edits16{3};  // graphic number, frame, mark number
    cCtrlEditValArray<int32_t> m_ActionX{1};
    cCtrlCheckArray<int8_t> m_Checks{3};      // latch, in front, summon lock
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{5};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Previews{2};
    cEntryCondList m_Conds;
    cBlockActionState m_Action;
    bool m_Refreshing = false;
    cCtrlHandler<cBlockDataDlg> m_Handlers[14];
};
