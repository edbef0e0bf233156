/*
 * Joins the framework's dialog item tables and the editors' own into one index range, so that a
 * caller can walk them from 0 to ProgramDialogTableCount() - 1. The framework's tables come first,
 * then EditorTables in its written order. The array holds only pointers; a table left out of it is
 * never reached by the walk. Some entries come from function calls, so the array may be filled
 * only during static initialisation, and a lookup from another file's static constructor could
 * come too early.
 */
#include "app/dialogtables.h"

#include "editor/entries/condids.h"
#include "editor/entries/entryids.h"
#include "editor/flows/cmdcodeids.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/flowcmdids2.h"
#include "editor/flows/mediacmdids.h"
#include "editor/flows/statecmdids.h"
#include "editor/project/databaseids.h"
#include "editor/project/prjoptionids.h"
#include "editor/project/systemids.h"
#include "editor/project/worldmapids.h"
#include "editor/stage/paletteids.h"
#include "editor/stage/stagedlgids.h"
#include "editor/stage/stagesettingsids.h"
#include "editor/shared/stagetoolids.h"

#include <iterator>

namespace {

// One line per dialog class of the editors.
const sDlgItemTable* const EditorTables[] = {
    &GraphicPickerItems,
    &BitmapConvItems,
    &StageBasicPageItems(),
    &StageAdvancedPageItems(),
    &StageAdvanced2PageItems(),
    &BackgroundDlgItems,
    // The database window's pages, in tab order.
    &DbPageItems[0], &DbPageItems[1], &DbPageItems[2], &DbPageItems[3], &DbPageItems[4],
    &DbPageItems[5], &DbPageItems[6], &DbPageItems[7], &DbPageItems[8], &DbPageItems[9],
    &AnimePatternDlgItems,
    &SwordPosDlgItems,
    &EffectFrameDlgItems,
    &PaletteWndItems,
    &DataMoveItems,
    &NewStageItems,
    &StageOptionItems,
    // The flow command editors.
    &CmdPickerItems, &ItemCmdPickerItems, &CmdWaitItems, &CmdMoveOffItems,
    &CmdGraphicItems, &CmdBaseAnimeSetItems, &CmdAnimeItems, &CmdEffectItems, &CmdCharaEffectItems,
    &CmdScreenEffectItems, &CmdPictureItems, &CmdScreenColorItems, &CmdBackgroundItems, &CmdSoundItems, &CmdBgmItems,
    &CmdCodeItems,
    &CmdLineMoveItems, &CmdGroundTurnItems, &CmdCircleMoveItems, &CmdChargeItems, &CmdHomingItems, &CmdEvadeItems,
    &CmdTurnItems, &CmdJumpItems, &CmdSwordItems, &CmdShotItems,
    &CmdBlockSummonItems, &CmdCharaSummonItems, &CmdItemSummonItems, &CmdFlowOpItems,
    &CmdStatusItems, &CmdFlowChangeItems, &CmdStageClearItems, &CmdGameWaitItems, &CmdMessageItems, &CmdWarpItems,
    &CmdTargetItems, &CmdStatus2Items, &CmdItemGetItems,
    &PrjOptGeneralItems, &PrjOptInheritItems,
    &WorldMapWndItems,
    &MapChipPaletteItems,
    &WorldEventPaletteItems,
    &WorldMapSettingItems,
    &WorldEventDlgItems,
    &BlockDataPageItems,
    &ItemBasicPageItems,
    &ItemFlowPageItems,
    &CharaBasicPageItems,
    &CondChooserItems,
    &CommonVarCondItems, &StageVarCondItems, &CharaVarCondItems, &StatusCondItems, &StatusCond2Items,
    &StatusCond3Items, &DistanceCondItems,
    // The system settings window's pages, in tab order.
    &SysPageItems(SysTabGeneral), &SysPageItems(SysTabMode), &SysPageItems(SysTabStockSound),
    &SysPageItems(SysTabMenu), &SysPageItems(SysTabTerms), &SysPageItems(SysTabIni),
    &CharaLookPageItems,
    &CharaAbilityPageItems,
    &CharaFlowPageItems,
    &KeyCondDlgItems,
    &CharaGroupWndItems,
};

// Taken from the array itself, so a new entry in EditorTables needs no second edit; int matches
// the index arithmetic below.
constexpr int EditorTableCount = static_cast<int>(std::size(EditorTables));

}

int ProgramDialogTableCount()
{
    return DialogItemTableCount() + EditorTableCount;
}

// If the framework had 10 tables, index 9 would be its last and index 10 would give
// EditorTables[0]. A negative index goes to the framework's lookup unchanged.
const sDlgItemTable& ProgramDialogTableAt(int index)
{
    const int framework = DialogItemTableCount();
    if (index < framework)
        return DialogItemTableAt(index);
    const int i = index - framework;
    // i is not negative here, so only the upper end is tested; an index past the end yields the
    // first editor table, since a reference cannot be null.
    return *EditorTables[i < EditorTableCount ? i : 0];
}
