/*
 * Builds the stage that a new-stage choice describes and puts it in place of the open one. A fresh
 * cStage is filled from a template file or from defaults, then its three palette lists are kept,
 * emptied, copied from the common palette or imported, and a normalisation follows. Just the last
 * steps touch the caller's stage and editing state, so each failure path can return before them.
 */
#include "editor/stage/newstage.h"

#include "base/pathutil.h"
#include "base/platform.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/setinherit.h"
#include "data/stage.h"
#include "data/stageload.h"
#include "editor/shared/stageedit.h"
#include "ui/messagebox.h"

#include <memory>

namespace {

const char* const MakingText = "ステージを作成しています...";
const char* const MakingCaption = "ステージの新規作成";
const char* const NoPaletteFileText = "ステージパレットファイル %s が見つかりません！";
const char* const NoTemplateText = "ステージファイル %s が見つかりません！";
const char* const PaletteReadFailedText = "ステージパレットファイル %s の読み込みに失敗しました！";

template <class Entry, class SetInherit>
void CopyFromCommon(cVector<Entry>& to, const cVector<Entry>& from, eEntryKind kind, const cPrjOption& options,
                    const cDataContext& context, SetInherit setInherit)
{
    to = from;
    if (to.Count() == 0)
        return;
    // Entry 0 goes back to a default-constructed entry and takes no part in inheritance, so a
    // common list of 3 entries gives inheriting entries 1 and 2.
    to[0] = Entry();
    const int32_t source = options.SrcKind(SituationStageEntry, kind);
    const cInheritFlags& flags = options.InheritCheck(SituationStageEntry, kind);
    for (int i = 1; i < to.Count(); ++i)
        setInherit(to[i], static_cast<int32_t>(kind), source, i, flags, context);
}

}

int MakeNewStage(const sNewStageChoice& choice, cStage& stage, cStageEdit& edit, const cPrjOption& options,
                 const cPalette& common, iNewStageProgress& progress)
{
    progress.Show(MakingText, MakingCaption);
    // The progress window closes before the message box opens, and the returned 0 is passed
    // straight on to the caller.
    auto fail = [&](const char* format, const std::string& path) {
        progress.Close();
        ErrorMessage(format, path.c_str());
        return 0;
    };
    if (choice.palette == NewPaletteFromFile && !Platform().FileExists(choice.palettePath.c_str()))
        return fail(NoPaletteFileText, choice.palettePath);

    auto made = std::make_unique<cStage>();
    // An option of the editor, not of the stage.
    made->m_WheelDirection = stage.m_WheelDirection;
    if (!choice.templatePath.empty()) {
        std::string newest;
        if (!FindLastNumberedFile(newest, choice.templatePath.c_str(), "stg4") ||
            !LoadStageFile(*made, newest.c_str()))
            return fail(NoTemplateText, choice.templatePath);
    } else {
        made->Reset();
        made->Normalize();
    }

    switch (choice.palette) {
    case NewPaletteEmpty:
        // The normalisation adds entry 1 from the project options' defaults.
        made->m_StgBlockList.Reset(1);
        made->m_StgCharaList.Reset(1);
        made->m_StgItemList.Reset(1);
        break;
    case NewPaletteFromCommon: {
        // The context starts from the new stage's own and is pointed at the palette and options
        // passed in, so inheritance is resolved against those.
        cDataContext context = made->Context();
        context.commonPalette = &common;
        context.options = &options;
        CopyFromCommon(made->m_StgBlockList, common.blocks, EntryBlock, options, context, SetBlockInherit);
        CopyFromCommon(made->m_StgCharaList, common.charas, EntryChara, options, context, SetCharaInherit);
        CopyFromCommon(made->m_StgItemList, common.items, EntryItem, options, context, SetItemInherit);
        break;
    }
    case NewPaletteFromFile:
        if (!made->ImportPalette(choice.palettePath.c_str()))
            return fail(PaletteReadFailedText, choice.palettePath);
        break;
    // NewPaletteOfTemplate lands here, as does a value outside the enum: the lists stay as the
    // template or the default stage left them.
    default:
        break;
    }
    made->Normalize();

    stage = std::move(*made);
    // The snapshots hold the cells of the stage that was open.
    edit.ResetUndo();
    edit.m_StageOpen = 1;
    edit.m_StagePath.clear();
    progress.Close();
    return 1;
}
