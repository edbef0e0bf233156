#pragma once
// The world-map editor window (dialog 152): a scrolled view of the chip grid
// with the placed events over it, edited with the mouse on the chip or the
// event layer. It edits the global world map in place; the file is written
// only by the save command or a YES to the save question, and a close without
// saving reads the file back.
#include "data/worldmapevent.h"
#include "editor/project/worldmapids.h"
#include "editor/shared/worldmaplayerview.h"
#include "editor/project/worldmapprompts.h"
#include "ui/dialog_win.h"

class cMapChipPaletteWnd;
class cWorldEventDlg;
class cWorldEventPaletteWnd;
class cWorldMapSettingDlg;

class cWorldMapWnd : public cDialog, public iWorldMapLayerView, public iWorldMapPrompts {
public:
    cWorldMapWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    ~cWorldMapWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // Shows or hides the world-map window with its palette windows.
    void Show() { ShowAll(1); }
    void Hide() { ShowAll(0); }

    // The undo point of an edit: the redo snapshots go.
    void PushUndo();
    void RefreshPalette();
    void UpdateUndoButtons();
    void UpdateUndoMenu();

    void UpdateLayerButtons() override;
    void UpdateLayerMenu() override;
    void OpenChipPalette() override;
    void OpenEventPalette() override;

    eSaveAnswer AskSaveChanges() override;
    void ReportSaveFailure(const std::string& path) override;
    void ReportLoadFailure(const std::string& path) override;

    // The world-map window answers its own minimise without minimising, so
    // this stays 0.
    int32_t m_Minimised = 0;

    int32_t m_OriginX = 0;
    int32_t m_OriginY = 0;
    // Events created or pasted from this window.
    cWorldMapEvent m_WorkEvent;
    // The palette of the edit layer; the other one is null.
    cMapChipPaletteWnd* m_lpChipPalette = nullptr;
    cWorldEventPaletteWnd* m_lpEventPalette = nullptr;
    // The dialogs while they run.
    cWorldMapSettingDlg* m_lpSettingDlg = nullptr;
    cWorldEventDlg* m_lpEventDlg = nullptr;

private:
    void ShowAll(int flag);
    void CreateBars();
    void OnSize();
    void ReadOrigin();
    void OnClose();
    void OnDestroyWindow(HWND hWnd);
    // A mouse message: on the canvas to the pen and the copy drag; outside
    // it to the copy drag going on, which holds the mouse from its press to
    // its release.
    void OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    // WM_CAPTURECHANGED: a copy drag whose mouse another window took ends.
    void OnMouseLost(HWND taker);
    void UpdateCursor(int pixelX, int pixelY);
    void Pen(UINT msg, bool leftHeld);
    void PlaceEvent(int32_t x, int32_t y);
    void CopyDrag(UINT msg);
    void OnPopupCommand(uint16_t id);
    // The event layer's menu at a right release over the canvas, when the
    // window's right-click test lets it open.
    void OfferPopup();
    // The event menu at the release point of a right click on the canvas.
    void OpenPopup(POINT at);
    // The event dialog on an event, the other windows disabled; 1 for OK,
    // which has taken the undo point.
    int RunEventDialog(cWorldMapEvent& event, int created);
    void RunSettings();
    void DeletePalettes();
    void ClearAll(int events);
    void DrawEvents(cSurface& s);
    void DrawCursorFrame(cSurface& s);
    void ShowStatus();
    void MarkModified();

    HMENU m_hPopup = nullptr;
    // The pointer of the mouse message being handled, in canvas pixels.
    int32_t m_MouseX = 0;
    int32_t m_MouseY = 0;
};

