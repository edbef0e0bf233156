/*
 * Keeps the editor settings as one block of version-dependent fields with the tool window
 * placements behind it. Load reads the block, then the windows, fills in what older files lack and
 * finally aligns the shown flags. Save aligns the flags before it writes, so the stored placements
 * already agree with each other.
 */
#include "data/editconfig.h"

#include "data/projectfolder.h"

void cEditConfig::RegisterFields(uint32_t version)
{
    ClearFields();
    // Early versions kept a text here that nothing uses any more.
    if (version <= 128)
        RegisterDiscardedString();
    // The tests follow file order. A version 130 file holds the stage path, the three new-stage
    // fields, the three pages, the discarded text and then the event switches, with no bar heights
    // and no resize directions.
    if (version > 72)
        RegisterStringField(&m_StagePath);
    if (version >= 288) {
        RegisterIntField(&m_StatusBarHeight);
        RegisterIntField(&m_ToolbarRowHeight);
    }
    if (version >= 130) {
        RegisterStringField(&m_TemplateStagePath);
        RegisterIntField(&m_StagePaletteChoice);
        RegisterStringField(&m_StagePalettePath);
    }
    if (version > 94) {
        RegisterIntField(&m_BlockDataPage);
        RegisterIntField(&m_CharaDataPage);
        RegisterIntField(&m_ItemDataPage);
    }
    if (version > 197) {
        RegisterIntField(&m_ResizeDirX);
        RegisterIntField(&m_ResizeDirY);
    }
    // Version 130 alone stored one more unused text.
    if (version == 130)
        RegisterDiscardedString();
    RegisterIntField(&m_EditPlacedEvents);
    RegisterIntField(&m_EditBeforePlacing);
    RegisterIntField(&m_AutoWorldNumbers);
    RegisterIntField(&m_ConvUseTransparency);
    RegisterIntField(&m_ConvTransparentIndex);
    if (version > 86) {
        RegisterIntField(&m_ConvReplaceLine);
        RegisterIntField(&m_ConvInLineColour);
        RegisterIntField(&m_ConvOutLineColour);
    }
    RegisterIntField(&m_ConvOverwrite);
    RegisterStringField(&m_ConvOutputFolder);
}

void cEditConfig::SetDefaults()
{
    // Clear has to run before the assignments, or it would wipe the defaults set below.
    Clear();
    m_StatusBarHeight = 20;
    m_ToolbarRowHeight = 28;
    m_TemplateStagePath = ProjectPath(PathDefaultStage);
    m_StagePaletteChoice = 1;
    m_EditBeforePlacing = 1;
    m_AutoWorldNumbers = 1;
    m_ConvUseTransparency = 1;
    m_ConvInLineColour = 1;
    m_ConvOutLineColour = 15;
    m_ConvOutputFolder = "bmp\\convert";
    for (auto& window : m_Windows)
        window.SetDefaults();
}

bool cEditConfig::Load(cInStream& stream)
{
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    bool ok = cDataRecord::Load(stream);
    // The first window that fails ends the loop, and those after it keep the placement they had
    // before the call. The upgrades and the flag alignment below still run then.
    if (ok && version >= 130)
        for (int i = 0; ok && i < ConfigWindowCount; ++i)
            ok = m_Windows[i].Load(stream);
    // These two limits mirror the tests in RegisterFields (above 197, from 288 on); move a limit
    // there and it must move here too.
    if (version < 198) {
        m_ResizeDirX = 0;
        m_ResizeDirY = 0;
    }
    if (version < 288) {
        m_StatusBarHeight = 20;
        m_ToolbarRowHeight = 28;
    }
    SyncShownFlags();
    return ok;
}

bool cEditConfig::Save(cOutStream& stream)
{
    SyncShownFlags();
    SaveFields(stream);
    for (auto& window : m_Windows)
        window.Save(stream);
    return true;
}

void cEditConfig::SyncShownFlags()
{
    // The copy goes one way, from the block window outwards: an item palette marked as shown
    // becomes hidden here when its block window is hidden.
    m_Windows[WndCommonChara].m_Shown = m_Windows[WndCommonBlock].m_Shown;
    m_Windows[WndCommonItem].m_Shown = m_Windows[WndCommonBlock].m_Shown;
    m_Windows[WndStageChara].m_Shown = m_Windows[WndStageBlock].m_Shown;
    m_Windows[WndStageItem].m_Shown = m_Windows[WndStageBlock].m_Shown;
}
