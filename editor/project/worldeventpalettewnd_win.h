#pragma once
// The event palette (dialog 158): the world map's template events, which the
// world-map pen copies onto the map, and three placement options kept in the
// editor configuration. The list edits the world map's templates in place;
// the event dialog opens on a template from here. The world-map window
// creates it for its event layer; it cannot be closed by itself.
#include "data/worldmapevent.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrllist_win.h"
#include "ui/dialog_win.h"

class cWorldMapWnd;
class cWorldEventDlg;

class cWorldEventPaletteWnd : public cDialog {
public:
    cWorldEventPaletteWnd(uint16_t resId, cWorldMapWnd* parent, int kind, cWindowManager* manager);
    ~cWorldEventPaletteWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // After every change of the list's selection or contents: the editing
    // state follows the current row, and the map counts as changed.
    void Sync();
    // The list shows the templates again (after they changed elsewhere).
    void Refresh();

    cCtrlList<cWorldMapEvent> m_List;
    CtrlListParam<cWorldMapEvent> m_ListParam;
    cCtrlCheckArray<int32_t> m_Checks{3};

private:
    void InsertTemplate();
    void EditTemplate();
    void ChangeCount();
    // The event dialog on the current template; its result.
    int RunTemplateDialog(int inserted);
    void SavePlace(HWND hWnd);

    cWorldMapWnd* m_lpMapWnd = nullptr;
    // Holds the dialog when no world-map window does.
    cWorldEventDlg* m_lpOwnDlg = nullptr;
};
