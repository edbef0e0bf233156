#pragma once
// The world-map event dialog (161): one event's name and pages, edited on a
// copy. OK takes the world-map window's undo point, writes the copy back
// into the event it was opened on and marks the map; Cancel leaves that
// event as it was. A common variable renamed here stays renamed.
#include "data/worldmapevent.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"
#include "ui/ctrllist_win.h"
#include "ui/ctrltext_win.h"
#include "ui/dialog_win.h"

#include <functional>
#include <string>

// What the dialog is opened on: the event it writes back into, and whether
// that event was inserted for it.
struct sWorldEventSource {
    cWorldMapEvent* target = nullptr;
    int32_t inserted = 0;
    // The world map's undo point, taken when the author confirms the event.
    std::function<void()> pushUndo;
};

class cWorldEventDlg : public cDialog {
public:
    cWorldEventDlg(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager, cCtrl* centreOn, int centre,
                   const sWorldEventSource& source);
    ~cWorldEventDlg() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    // 1 when the event was written back; 0 for Cancel or without a target.
    int DoModal(int flags);

    // Enabling from the shown rows; a road or a wall clears the world number.
    void UpdateEnables();
    // A type passed on the way enables the world's fields as it would.
    void ShowPassedChoice(uint16_t id) override;
    void DrawPreview();

    cWorldMapEvent* m_lpTarget = nullptr;
    int32_t m_Inserted = 0;
    std::function<void()> m_PushUndo;
    cWorldMapEvent m_Event;
    cVector<cWorldMapEventPage> m_PageWork;
    cWorldMapEventPage m_Page;
    cVector<std::string> m_GraphicItems;
    cVector<std::string> m_VariableItems;

    cCtrlList<cWorldMapEventPage> m_Pages;
    CtrlListParam<cWorldMapEventPage> m_PagesParam;
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Texts{3};
    cCtrlEditValArray<int32_t> m_Numbers{4};
    cCtrlComboArray<int32_t> m_Combos{5};
    cCtrlCheckArray<int32_t> m_Checks{2};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Preview{1};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Buttons{4};

private:
    void ShowEnables();
    // The page controls show the edit buffer.
    void ShowPage();
    // Every control but the list writes its value; the page goes into the list.
    void StorePage();
    void Browse();
    void Rename();
    void OnOk();
};
