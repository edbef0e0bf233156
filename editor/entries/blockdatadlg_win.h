#pragma once
// The only page of the block data window (dialog 137, "1"): inheritance
// source and boxes, name, appearance conditions, graphic and frame, drawing
// order, transparency, mark, block type, immune faction, action with its X,
// the item obtained and the block-summon lock, with two previews drawn from
// the controls as they stand. Being the first page it also keeps the
// window's condition clipboard.
// X takes an action's default only for the action the author settles on:
// picked from the open list it settles at once; stepped to on the closed
// list it only shows whether it has an X until the focus leaves the list or
// the copy is written back, so that a step away and back keeps the X.
#include "data/edblock.h"
#include "editor/entries/blockactionstate.h"
#include "editor/entries/lookfirstpage_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <string>

class cBlockDataWnd;

class cBlockDataDlg : public cLookFirstPage<cBlockDataDlg, cEdBlock> {
public:
    cBlockDataDlg(cBlockDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cBlockDataDlg() override;

protected:
    int OnPageMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, int result) override;
    void BindPage() override;
    void RegisterPage() override;
    void AttachPage() override;
    void WidenRanges() override;
    void ForgetShown() override { m_Action.Forget(); }

private:
    void FillItemNames();
    void OnAction();
    void ShowActionPick(const sBlockActionPick& pick, bool settled);
    void OnItemPalette();
    // The shown item palette enables the item list (one passed on the way too).
    void ShowItemPalette();
    void ShowPassedChoice(uint16_t id) override;
    void Nothing() {}

    cVector<std::string> m_ItemNames;
    cCtrlComboArray<int8_t> m_Combos{5};      // transparency, type, faction, action, item palette
    cCtrlComboArray<int16_t> m_ItemEntry{1};
    cCtrlEditValArray<int32_t> m_ActionX{1};
    cCtrlCheckArray<int8_t> m_Checks{2};      // in front, summon lock
    cBlockActionState m_Action;
};
