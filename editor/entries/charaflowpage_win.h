#pragma once
// The fourth page of the character data window (dialog 201, "4"): the
// character's flows, and for the flow chosen in the list its ID, memo,
// test-play flag, timing, group, basic conditions, key conditions and
// commands. The flow list works on a copy of the flows; the current flow is
// copied into an edit buffer that the other controls and the three
// sub-lists show, and every change through them is stored straight back
// into the flow's row, so its command count and letters follow at once.
#include "data/edchara.h"
#include "editor/entries/entrypage_win.h"
#include "editor/flows/nestedflowpage_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrllist_win.h"
#include "ui/ctrltext_win.h"

class cCondChooserDlg;
struct sNestedFlowEdit;
class cKeyCondDlg;

class cCharaFlowPage : public cEntryPage<cEdChara> {
public:
    // The fourth page of a character window.
    cCharaFlowPage(cEntryWndOf<cEdChara>* wnd, cWindow* owner, cWindowManager* manager);
    // The modal "フローデータ" on the flows of an item's flow-change command:
    // OK writes them back, キャンセル nothing.
    cCharaFlowPage(cEntryWndOf<cEdChara>* host, cWindow* owner, cWindowManager* manager, sNestedFlowEdit& nested);
    ~cCharaFlowPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    cCtrlList<cEdFlow>& FlowList() { return m_FlowList; }
    const cEdFlow& EditedFlow() const { return m_Edit; }

protected:
    int OnPageMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, int result) override;
    void OnShown() override;
    void Rebind() override;

private:
    void Init();
    void BecomeDialog();
    void BuildBindings();
    void AttachAll();
    bool BoxChecked();
    void ApplyBoxRule();
    void ApplySourceKindRule();
    void OnTimingChanged();
    // The shown timing's note and the group's enabling.
    void ShowTiming();
    // A timing passed on the way shows its note and enabling.
    void ShowPassedChoice(uint16_t id) override;
    // The flow list's current row changed: every other control shows it.
    void ShowFlow();
    // The edit buffer goes back into the current flow's row.
    void StoreFlow();
    void StoreFlowCtrls();
    void SelectFirstRows();
    void Step(int delta);
    bool RunListCommands(WPARAM wParam);
    void OfferPopup();

    void InsertCondition();
    void EditCondition();
    void InsertKeyCond();
    void EditKeyCond();
    void InsertCommand();
    void EditCommand();

    cVector<cEdFlow> m_Flows;
    cEdFlow m_Edit;
    cCtrlCheckArray<uint8_t> m_Box{1};
    cCtrlComboArray<int8_t> m_Combos{4};     // ID, timing, group, judge type
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Memo{1};
    cCtrlCheckArray<int8_t> m_Checks{3};      // test play only, once, hold repeat
    cCtrlEditValArray<int8_t> m_Ease{1};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{11};
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Note{1};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};
    cCtrlList<cEdFlow> m_FlowList;
    CtrlListParam<cEdFlow> m_FlowParam;
    cCtrlList<cEdCond> m_CondList;
    CtrlListParam<cEdCond> m_CondParam;
    cCtrlList<cEdKeyCond> m_KeyList;
    CtrlListParam<cEdKeyCond> m_KeyParam;
    cCtrlList<cEdCommand> m_CmdList;
    CtrlListParam<cEdCommand> m_CmdParam;
    cCondChooserDlg* m_lpChooser = nullptr;
    cKeyCondDlg* m_lpKeyDlg = nullptr;
    bool m_Refreshing = false;
    sNestedFlowEdit* m_lpNested = nullptr;
};
