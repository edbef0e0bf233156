#pragma once
// The main editor window (dialog 104): the map of the stage on a canvas with
// two scroll bars, menu 128, the toolbar, the status bar and accelerator
// table 105. It runs every command of the stage editor, owns the six
// palette windows, the character group window and the windows and dialogs
// its commands open, and is called back by them when they close.
//
// The application window creates it anew after every command that replaces
// the stage, so menu, toolbar and view state are set up once, at
// initialisation.
#include "editor/shared/editorhost.h"
#include "editor/stage/layerwindows.h"
#include "editor/stage/mainwndtoolhost_win.h"
#include "editor/stage/maptool.h"
#include "ui/dialog_win.h"

#include <cstdint>

class cBitmapConvDlg;
class cCharaGroupWnd;
class cDatabaseWnd;
class cNewStageDlg;
class cPaletteWnd;
class cPropWnd;
class cPrjOptionWnd;
class cStage;
class cStageOptionDlg;
class cStageSettingsWnd;
class cSystemWnd;
class cWorldMapWnd;

constexpr uint16_t MainWndDialog = 104;
constexpr uint16_t MainWndIcon = 103;
constexpr uint16_t MainWndMenu = 128;
constexpr uint16_t MainWndToolbarId = 124;
constexpr uint16_t MainWndStatusId = 1;
constexpr uint16_t MainWndCanvas = 1006;

class cMainWnd : public cDialog, public iEditorHost {
public:
    cMainWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    // Deletes the windows it owns; the property sheets are the window
    // manager's to delete.
    ~cMainWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // The six palette windows and the character group window, created
    // hidden, then shown as the edit layer and the configuration say.
    void CreatePaletteWindows();
    // An undo snapshot of the layers of the mask; the redo history goes.
    void PushUndo(int layerMask) override;
    // The same of the edit layer alone.
    void PushUndoLayer();
    // Gives the undo memory up and greys undo and redo.
    void FreeUndo();
    // Undo buffers for the stage's undo count and size, with empty histories.
    void AllocStageUndo();
    // Repaints the palette windows of the edit layer.
    void RedrawPaletteWindows();

    // An entry window opened from a map cell, a palette window or the
    // project options closed.
    void OnBlockEntryClosed() override;
    void OnCharaEntryClosed() override;
    void OnItemEntryClosed() override;
    // An entry window's OK or 適用 wrote back a record that the map or the
    // palette windows draw: both are drawn again at once.
    void RefreshAfterEntry() override;

    // The windows that hid this one closed.
    void RefreshAfterStageSettings() override;
    void RefreshAfterWorldMap() override;
    void RefreshAfterDatabase() override;
    void RefreshAfterSettings() override;
    void RefreshAfterPrjOption() override;

    // Shows this window and the windows of the edit layer by their flags;
    // without a stage the palette windows hide.
    void ShowLayerWindows();
    // Hides this window, the palette windows and the character group window.
    void HideAllWindows();
    // The window's own minimise: everything hides and the application window
    // is minimised instead.
    void MinimizeAll();
    // After a change of the edit layer: the windows of the other layers hide.
    void ShowBlockWindows();
    void ShowCharaWindows();
    void ShowItemWindows();

    void UpdateTitle();
    void UpdateMenu();
    void UpdateToolbar();
    void UpdateViewMenu();
    void UpdateLayerMenu();
    void UpdateLayerButtons();
    void UpdateUndoMenu();
    void UpdateUndoButtons();

    // Stage document commands: open stage files, saving, stage palettes,
    // and the question before the program ends (0: it does not end).
    int OpenStage();
    int SaveStage(int overwrite);
    int LoadStagePalette();
    int SaveStagePalette();
    int AskSave();
    // Empties the stage after asking to save a modified one.
    void CloseStage();
    // Writes the common palette; 1 when written.
    int SaveCommonPalette();
    // Warns when the stage file is no longer where the stage path says.
    void CheckStageFileExists();
    // Starts the game program on the stage (whole 0) or on the whole game.
    void TestPlay(int whole);

    // Mouse editing on the canvas: a canvas message to the drawing tools
    // and the selection (nothing without a stage); a message outside the
    // canvas to the drag going on, which holds the mouse from its press to
    // its release.
    void OnMouse(UINT msg);
    // WM_CAPTURECHANGED: a drag whose mouse another window took ends.
    void OnMouseLost(HWND taker);
    // The cursor cell under the mouse, inside the canvas or, during a drag,
    // outside it.
    void UpdateCursor();
    // A new edit layer (the next, or the one given) or tool, by a key or a
    // command: a drag on ends first where it began, as its release would
    // end it, and lets the mouse go (cMapMouse::SetLayer).
    void NextLayer();
    void ChangeLayer(int layer);
    void ChangeTool(int tool);

    // The window of the seven layer windows, or null.
    cDialog* LayerWindow(eLayerWindow w) const;
    cPaletteWnd* PaletteWindow(int stage, int kind) const;
    int OriginX() const { return m_OriginX; }
    int OriginY() const { return m_OriginY; }

    cNewStageDlg* m_lpNewStageDlg = nullptr;
    cPaletteWnd* m_lpCommonBlock = nullptr;
    cPaletteWnd* m_lpCommonChara = nullptr;
    cPaletteWnd* m_lpCommonItem = nullptr;
    cPaletteWnd* m_lpStageBlock = nullptr;
    cPaletteWnd* m_lpStageChara = nullptr;
    cPaletteWnd* m_lpStageItem = nullptr;
    cCharaGroupWnd* m_lpCharaGroup = nullptr;
    cWorldMapWnd* m_lpWorldMapWnd = nullptr;
    cStageSettingsWnd* m_lpStageSettingsWnd = nullptr;
    cStageOptionDlg* m_lpStageOptionDlg = nullptr;
    cDatabaseWnd* m_lpDatabaseWnd = nullptr;
    cSystemWnd* m_lpSystemWnd = nullptr;
    cPrjOptionWnd* m_lpPrjOptionWnd = nullptr;
    cBitmapConvDlg* m_lpBitmapConvDlg = nullptr;

    // What the drawing tools need of this window.
    cMainWndToolHost m_ToolHost{*this};

    // Set by MinimizeAll, cleared by the application window when it
    // restores the editor windows.
    int32_t m_Minimised = 0;

    // The clock at the last start of a test play; outlives the windows.
    static uint32_t s_LastTestPlayStart;

private:
    void LayOut(int canvasW, int canvasH);
    void CreateBars();
    void AddToolbarButtons();
    void RecordBarHeights();
    void SetInitialOrigin();
    void OnSize();
    void OnScroll(UINT msg);
    void OnWheel(WPARAM wParam);
    void OnKey(WPARAM vk);
    // D, Q and R: cut, delete and turn around the selection being dragged.
    void OnSelectionKey(int key);
    // The cursor cell and the buttons as the drawing tools take them.
    sMapPointer MapPointer() const;
    void OnDestroyWindow(HWND hWnd);
    void ReadOrigin();

    // Commands.
    void AfterStageReplaced(int modified);
    void ClearLayers(int layerMask, const char* question);
    void ToggleView(unsigned command);
    void OpenStageSettings();
    void OpenStageOption();
    void OpenDatabase();
    void OpenWorldMap();
    void OpenSystem();
    void OpenPrjOption();
    void OpenBitmapConv();
    // A project sheet or the world map over the editor: the editor's windows
    // step aside (hidden) while it exists and come back (the layer's windows
    // shown) before it goes; the others are disabled meanwhile.
    template <class TWindow>
    void StepAsideFor(TWindow& window)
    {
        window.SetOpenerSteps([this] { HideManaged(); }, [this] { ShowLayerWindows(); });
    }
    // A sheet or the world map still open outlives this window: it is told
    // to take no steps back to it. Beside the sheets' openers, so that the
    // window's own file needs none of their headers.
    void WithdrawSteps();
    void HideManaged();
    void UndoTail();
    void OnEntryClosed(int layer);
    void ShowLayer(int layer);
    void ApplyShowAction(eLayerWindow w, eShowAction action);
    void SetLayerCommand(int layer);
    void SetMenuCheck(uint16_t id, bool checked);

    // Drawing.
    void DrawBlockLayer(cSurface& s);
    void DrawCharaLayer(cSurface& s);
    void DrawItemLayer(cSurface& s);
    void DrawCentreGuide(cSurface& s);
    void DrawScrollLimits(cSurface& s);
    void DrawCursor(cSurface& s);
    void DrawPatternCell(cSurface& s, int x, int y, int index);
    void ShowStatus();

    cPaletteWnd** PaletteSlot(int stage, int kind);
    void DeletePaletteWindows();

    int32_t m_OriginX = 0;
    int32_t m_OriginY = 0;
};
