#pragma once
// A palette window (dialog 103), one of six: the block, character and item
// lists of the common palette and of the stage palette as a grid of 32-pixel
// entries. A left click chooses the entry the drawing tools place; a right
// click opens the entry's data window or the popup menu of palette commands,
// as the right-click buttons say. The toolbar chooses the drawing tool; the
// menu changes the number of entries and moves ranges of them.
//
// The main editor window creates the six hidden and shows those of the edit
// layer; a palette window cannot be closed by the user. It reopens where it
// was and with the height it had.
#include "base/containers.h"
#include "editor/stage/paletteids.h"
#include "editor/stage/paletteops.h"
#include "ui/dialog_win.h"

#include <cstdint>

class cBlockDataWnd;
class cCharaDataWnd;
class cDataMoveDlg;
class cEdBlock;
class cEdChara;
class cEdItem;
class cItemDataWnd;
class cMainWnd;
class cPropWnd;
class cWindowPos;

class cPaletteWnd : public cDialog {
public:
    // stage: 0 common palette, 1 stage palette; kind: 0 block, 1 character,
    // 2 item. The parent is the main editor window.
    cPaletteWnd(uint16_t resId, cWindow* parent, int modeless, cWindowManager* manager, int stage, int kind);
    ~cPaletteWnd() override;

    void OnIdle() override {}
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    void OnRButtonDown(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // Fits the height the window may take to its list and sets the scroll
    // range; after every change of the entry count.
    void UpdateSize();
    // Set the buttons of the other palette of the pair (the counterpart),
    // not this window's: its tool buttons (right-click buttons) show the
    // tool (mode); this window's own follow by their check group.
    void SetToolButtons(int tool);
    void SetRightClickButtons(int mode);
    // This window's own buttons show the tool (mode): for a change made
    // elsewhere, such as a layer switch.
    void ShowToolButtons(int tool);
    void ShowRightClickButtons(int mode);
    // The chosen entry becomes the held pattern of the drawing tools.
    void TakeChosenEntry();
    // Opens the data window of an entry of the list.
    void OpenEntryWindow(int index);
    int EntryCount() const;
    // The entry under the mouse, not checked against the list.
    int EntryAtCursor() const;

    // The palette operations of this window's list.
    cPaletteOps Ops() const;
    // The window of the other palette for the same kind, or null.
    cPaletteWnd* Counterpart() const;
    // The data window this window holds for its kind, or null.
    cPropWnd* OpenEntryWnd() const;
    // Replaces the data window of the window's kind with a new one owned by
    // owner (this window, or the main editor window for a map cell) and
    // builds it. The window manager deletes it once the author closed it and
    // clears the pointer.
    void NewEntryWindow(cWindow* owner);
    const char* Title() const;

    int32_t m_TopRow = 0;
    int32_t m_Stage;
    int32_t m_EntryKind;
    cVector<cEdBlock>* m_lpBlockList = nullptr;
    cVector<cEdChara>* m_lpCharaList = nullptr;
    cVector<cEdItem>* m_lpItemList = nullptr;
    cBlockDataWnd* m_lpBlockDataWnd = nullptr;
    cCharaDataWnd* m_lpCharaDataWnd = nullptr;
    cItemDataWnd* m_lpItemDataWnd = nullptr;
    cDataMoveDlg* m_lpDataMoveDlg = nullptr;
    cWindowPos* m_lpPos = nullptr;
    // Menu 179, whose first submenu is the popup menu.
    HMENU m_hPopupRoot = nullptr;
    HMENU m_hPopup = nullptr;

private:
    cMainWnd* Main() const;
    // The tallest canvas for the list: its rows, within the work area.
    int MaxCanvasHeight() const;
    void CreateBars();
    void OnSize();
    void OnKey(WPARAM vk);
    void SavePlace(HWND hWnd);
    // The entry menu for the entry under a right release at a point of the
    // screen; that entry becomes the chosen one.
    void OpenPopup(POINT at);
    void AfterListChange();
    void ChangeCount();
    void MoveData();
    void DrawFrame(cSurface& s, int index, int style, int width);
};
