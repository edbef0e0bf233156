#pragma once
// The editor's own settings (not project data), kept in "e_data\EditConfig.dat":
// the stage open at exit, layout sizes, the last inputs of a few dialogs, the
// page each entry window showed last, and the placement of eleven tool windows.
// The fields are read and written directly by the windows that own them.
#include "base/datarecord.h"
#include "data/windowpos.h"

#include <cstdint>
#include <string>

// The tool windows with a saved placement, in file order.
enum eConfigWindow : int {
    WndMain = 0,
    WndCommonBlock,
    WndStageBlock,
    WndCommonChara,
    WndStageChara,
    WndCommonItem,
    WndStageItem,
    WndCharaGroup,
    WndWorldMap,
    WndWorldChip,
    WndWorldEvent,
    ConfigWindowCount
};

class cEditConfig : public cDataRecord {
public:
    std::string m_StagePath;              // stage file open at exit, reopened at start-up
    int32_t m_StatusBarHeight = 20;
    int32_t m_ToolbarRowHeight = 28;
    // New-stage dialog.
    std::string m_TemplateStagePath;
    int32_t m_StagePaletteChoice = 1;
    std::string m_StagePalettePath;
    // Pages shown last by the entry windows.
    int32_t m_BlockDataPage = 0;
    int32_t m_CharaDataPage = 0;
    int32_t m_ItemDataPage = 0;
    // Stage settings: 0 grow (or cut) at the right / bottom, 1 at the left / top.
    int32_t m_ResizeDirX = 0;
    int32_t m_ResizeDirY = 0;
    // World-map event palette.
    int32_t m_EditPlacedEvents = 0;
    int32_t m_EditBeforePlacing = 1;
    int32_t m_AutoWorldNumbers = 1;
    // Bitmap conversion tool.
    int32_t m_ConvUseTransparency = 1;
    int32_t m_ConvTransparentIndex = 0;
    int32_t m_ConvReplaceLine = 0;
    int32_t m_ConvInLineColour = 1;
    int32_t m_ConvOutLineColour = 15;
    int32_t m_ConvOverwrite = 0;
    std::string m_ConvOutputFolder;

    cWindowPos m_Windows[ConfigWindowCount];

    cEditConfig() { cEditConfig::SetDefaults(); }

    void SetDefaults() override;
    // Loads the file's layout, then the window placements (files of version
    // 130 on), then upgrades older files.
    bool Load(cInStream& stream) override;
    bool Save(cOutStream& stream) override;

    // The character and item palette windows of a palette are shown and
    // hidden with its block window.
    void SyncShownFlags();

protected:
    void RegisterFields(uint32_t version) override;
};
