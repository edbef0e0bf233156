#pragma once
// The main editor window (dialog 104). Until the stage editor is built this
// is the least that start-up and the application window need of it: it
// opens, passes its closing on to the application window, hides, shows and
// minimises itself with the palette windows, and creates the (empty)
// palette windows and the character group window. The stage editor
// replaces this file.
#include "ui/dialog_win.h"

class cCharaGroupWnd;
class cDatabaseWnd;
class cPaletteWnd;
class cStageSettingsWnd;
class cWorldMapWnd;

class cMainWnd : public cDialog {
public:
    cMainWnd(uint16_t resId, cWindow* parent, int kind, cWindowManager* manager);
    // Deletes the windows it owns, then its own window.
    ~cMainWnd() override;

    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // Creates the six palette windows and the character group window (each
    // replacing one held before), shown as ShowAll would show them.
    void CreatePaletteWindows();
    // Hides this window, the palette windows and the character group window.
    void HideAll();
    // Shows this window and the palette windows and the character group
    // window that the edit layer and the configuration call for.
    void ShowAll();
    // Shows and hides the palette windows and the character group window by
    // the edit layer and the configuration; nothing while no stage is open.
    void ShowLayerPalettes();
    // The window's own minimise: everything is hidden and the application
    // window minimised in its place.
    void Minimise();

    // Whether a palette window of the stage flag and kind is shown now.
    bool PaletteShown(int stage, int kind) const;
    bool CharaGroupShown() const;

    // After the stage settings window closed: the editor takes the stage's
    // new size and settings and shows its windows again.
    void RefreshAfterStageSettings();

    cPaletteWnd* m_lpCommonBlock = nullptr;
    cPaletteWnd* m_lpCommonChara = nullptr;
    cPaletteWnd* m_lpCommonItem = nullptr;
    cPaletteWnd* m_lpStageBlock = nullptr;
    cPaletteWnd* m_lpStageChara = nullptr;
    cPaletteWnd* m_lpStageItem = nullptr;
    cCharaGroupWnd* m_lpCharaGroup = nullptr;
    cWorldMapWnd* m_lpWorldMapWnd = nullptr;
    cDatabaseWnd* m_lpDatabaseWnd = nullptr;
    cStageSettingsWnd* m_lpStageSettingsWnd = nullptr;
    int32_t m_Minimised = 0;

private:
    cPaletteWnd** PaletteSlot(int stage, int kind);
    void ShowPalettes();
    void DeletePaletteWindows();
};

constexpr uint16_t MainWndDialog = 104;
