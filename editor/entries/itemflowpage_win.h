#pragma once
// The second page of the item data window (dialog 203, "2"): what happens
// when the item is taken - enlargement, take type, shown above the head,
// sound effect - and the item's command list, edited through the item
// command picker. The five inheritance boxes follow the source chosen on
// page 1.
#include "data/editem.h"
#include "editor/entries/entrypage_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrlhandler.h"
#include "ui/ctrllist_win.h"

#include <string>

class cItemDataWnd;

class cItemFlowPage : public cEntryPage<cEdItem> {
public:
    cItemFlowPage(cItemDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cItemFlowPage() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

    cCtrlList<cEdCommand>& CmdList() { return m_CmdList; }

protected:
    int OnPageMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, int result) override;
    void OnShown() override;
    void Rebind() override;

private:
    static constexpr int BoxCount = 5;

    void Bind();
    void FillSoundNames();
    void AttachAll();
    bool BoxChecked(int box);
    void ApplyBoxRule(int box);
    void ApplyBoxRules();
    void UpdateBoxes();

    void OnPrev();
    void OnNext();
    void Step(int delta);
    void Nothing() {}

    void OnInheritBox(int box);
    void EditCommand();
    void InsertCommand();
    int RunPicker(cEdCommand& command, int isNew);

    cVector<std::string> m_SoundNames;
    cCtrlCheckArray<uint8_t> m_Boxes{BoxCount};
    cCtrlComboArray<int8_t> m_Combos{2};     // enlargement, take type
    cCtrlComboArray<int16_t> m_Sound{1};
    cCtrlCheckArray<int8_t> m_Checks{1};     // above the head
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{3};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};
    cCtrlList<cEdCommand> m_CmdList;
    CtrlListParam<cEdCommand> m_CmdParam;
    bool m_Refreshing = false;
    cCtrlHandler<cItemFlowPage> m_Handlers[3];
};
