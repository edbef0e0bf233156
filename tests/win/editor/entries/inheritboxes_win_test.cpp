// The inheritance boxes of every entry page that has them (the block page,
// both item pages, the four character pages), through the real windows: a
// box the author ticks locks exactly the controls of its group and leaves
// every other control of the page as it was; the untick gives them back.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "data/datacontext.h"
#include "data/edcommand.h"
#include "data/edkeycond.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entryids.h"
#include "editor/entries/itemdatawnd_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/stage/openentry_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/sheettab_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Entry 2 of each stage palette inherits from entry 1 of the common palette
// with no box ticked; for characters entry 2 is a computer character and
// entry 3 the player, inheriting from common entry 2. Each source holds the
// values of the entry that follows it, so a tick copies nothing new and only
// the box's own rule can change what is enabled. The values leave every
// control of the boxes' groups enabled: graphics of the character sheet
// (with a frame), a mark shown, an action with an X, an item to obtain, a
// group switched on, a sight with a range.
class InheritBoxesTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        m_CommonBlocks = CommonPalette.blocks;
        m_CommonCharas = CommonPalette.charas;
        m_CommonItems = CommonPalette.items;
        m_SavedContext = ProgramDataContext();
        ProgramDataContext().commonPalette = &CommonPalette;
        ProgramDataContext().stagePalette = &Stage;
        cBlockDataWnd::RememberedPage = 0;
        cItemDataWnd::RememberedPage = 0;
        cCharaDataWnd::RememberedPage = 0;
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = "data\\stg4\\a.stg4_693";
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);

        cEdBlock block;
        block.graphicSheet = 1;
        block.graphicNo = 1;
        block.markMode = 1;
        block.markNo = 1;
        block.action = 3;   // 移動速度変更, with an X
        block.actionValue = 350;
        block.itemKind = PaletteCommon;
        block.itemIndex = 1;
        Follow(Stage.m_StgBlockList, CommonPalette.blocks, {block});

        cEdItem item;
        item.graphicSheet = 1;
        item.graphicNo = 1;
        item.markMode = 1;
        item.markNo = 1;
        item.commands.push_back(FlowCommand(1, 2));
        Follow(Stage.m_StgItemList, CommonPalette.items, {item});

        cEdChara computer;
        computer.control = 1;
        computer.graphicSheet = 1;
        computer.graphicNo = 1;
        computer.markMode = 1;
        computer.markNo = 1;
        computer.hasGroup = 1;
        cEdFlow flow;
        flow.conditions.Resize(1);
        flow.conditions[0].kind = 1;
        cEdKeyCond key;
        key.keyStates[12] = 1;
        key.pressUnbounded = 1;   // which lets the flow repeat while held
        flow.keyConditions.push_back(key);
        flow.commands.push_back(FlowCommand(0, 1));
        computer.flows.push_back(flow);
        cEdChara player = computer;
        player.control = 0;
        player.sight = 1;
        player.sightRange = 3;
        Follow(Stage.m_StgCharaList, CommonPalette.charas, {computer, player});
    }
    void TearDown() override
    {
        ProgramWinTest::TearDown();
        CommonPalette.blocks = m_CommonBlocks;
        CommonPalette.charas = m_CommonCharas;
        CommonPalette.items = m_CommonItems;
        ProgramDataContext() = m_SavedContext;
        cBlockDataWnd::RememberedPage = 0;
        cItemDataWnd::RememberedPage = 0;
        cCharaDataWnd::RememberedPage = 0;
    }

    static cEdCommand FlowCommand(int group, int number)
    {
        cEdCommand c;
        c.cmdGroup = static_cast<int8_t>(group);
        c.cmdNumber = static_cast<int8_t>(number);
        return c;
    }
    // Stage entry 2 + i follows common entry 1 + i, which holds the same values.
    template <class Entry>
    static void Follow(cVector<Entry>& stageList, cVector<Entry>& commonList, const std::vector<Entry>& entries)
    {
        const int count = 2 + static_cast<int>(entries.size());
        stageList.Reset(count);
        commonList.Reset(count);
        for (size_t i = 0; i < entries.size(); ++i) {
            const int source = 1 + static_cast<int>(i);
            commonList[source] = entries[i];
            commonList[source].name = "source";
            Entry& follower = stageList[source + 1];
            follower = entries[i];
            follower.name = "source";
            follower.srcKind = PaletteCommon;
            follower.srcIndex = static_cast<int16_t>(source);
        }
    }
    static void Pump() { PumpMessages(&WindowManager, 10); }

    // The window a palette window holds.
    static HWND EntrySheet(eEntryKind kind) { return EntrySheetOf(MainWnd->PaletteWindow(1, kind), kind); }

    // Whether each control of the page is enabled; an up-down control follows
    // its edit and is left out.
    static std::map<HWND, bool> EnabledStates(HWND page)
    {
        std::map<HWND, bool> states;
        for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            char cls[64] = {};
            GetClassNameA(c, cls, sizeof cls);
            if (std::string(cls) != UPDOWN_CLASSA)
                states[c] = IsWindowEnabled(c) != FALSE;
        }
        return states;
    }

    cVector<cEdBlock> m_CommonBlocks;
    cVector<cEdChara> m_CommonCharas;
    cVector<cEdItem> m_CommonItems;
    cDataContext m_SavedContext;
};

}

TEST_F(InheritBoxesTest, ATickedBoxLocksExactlyTheControlsOfItsGroupAndTheUntickGivesThemBack)
{
    const uint16_t Conditions[] = {EntryCondListId,  EntryCondInsertId, EntryCondEditId,
                                   EntryCondDeleteId, EntryCondJudgeId,  EntryCondLatchId};
    const std::vector<uint16_t> conditions(std::begin(Conditions), std::end(Conditions));
    const std::vector<uint16_t> graphic = {LookGraphicKindId, LookGraphicNoId, LookGraphicPickId, LookGraphicOffsetId};
    const std::vector<uint16_t> mark = {LookMarkModeId, LookMarkNoId, LookMarkPickId};
    const std::vector<uint16_t> commands = {FlowCmdInsertId, FlowCmdEditId, FlowCmdDeleteId, FlowCmdListId};
    struct sCase {
        eEntryKind kind;
        int entry;   // of the stage palette
        int page;
        uint16_t box;
        std::vector<uint16_t> locked;
    } const cases[] = {
        {EntryBlock, 2, 0, 1024, {EntryNameId}},
        {EntryBlock, 2, 0, 1025, conditions},
        {EntryBlock, 2, 0, 1026, graphic},
        {EntryBlock, 2, 0, 1027, {BlockInFrontId}},
        {EntryBlock, 2, 0, 1028, {BlockTransparentId}},
        {EntryBlock, 2, 0, 1029, mark},
        {EntryBlock, 2, 0, 1030, {BlockTypeId}},
        {EntryBlock, 2, 0, 1031, {BlockFactionId}},
        {EntryBlock, 2, 0, 1032, {BlockActionId, BlockActionXId}},
        {EntryBlock, 2, 0, 1033, {BlockItemKindId, BlockItemIndexId}},
        {EntryBlock, 2, 0, 1034, {BlockSummonLockId}},

        {EntryItem, 2, 0, 1024, {EntryNameId}},
        {EntryItem, 2, 0, 1025, conditions},
        {EntryItem, 2, 0, 1026, {ItemOffsetXId}},
        {EntryItem, 2, 0, 1027, {ItemOffsetYId}},
        {EntryItem, 2, 0, 1028, graphic},
        {EntryItem, 2, 0, 1029, {LookZOrderId}},
        {EntryItem, 2, 0, 1030, {LookTransparentId}},
        {EntryItem, 2, 0, 1031, mark},
        {EntryItem, 2, 1, 1024, {ItemGiantId}},
        {EntryItem, 2, 1, 1025, {ItemTakeTypeId}},
        {EntryItem, 2, 1, 1026, {ItemOverHeadId}},
        {EntryItem, 2, 1, 1027, {ItemSoundId}},
        {EntryItem, 2, 1, 1028, commands},

        {EntryChara, 2, 0, 1024, {EntryNameId}},
        {EntryChara, 2, 0, 1025, {CharaControlId}},
        {EntryChara, 2, 0, 1026, {CharaFactionId}},
        {EntryChara, 2, 0, 1027, {CharaIdId}},
        {EntryChara, 2, 0, 1028, conditions},
        {EntryChara, 2, 0, 1029, {CharaFacingId}},
        {EntryChara, 2, 0, 1030, {CharaCloneCountId}},
        {EntryChara, 2, 0, 1031, {CharaOffsetXId, CharaCloneStepXId, CharaMirrorXId}},
        {EntryChara, 2, 0, 1032, {CharaOffsetYId, CharaCloneStepYId, CharaMirrorYId}},
        {EntryChara, 2, 1, 1024, graphic},
        {EntryChara, 2, 1, 1025, {LookAnimeSetId}},
        {EntryChara, 2, 1, 1026, {LookZOrderId}},
        {EntryChara, 2, 1, 1027, {LookTransparentId}},
        {EntryChara, 2, 1, 1028, {LookStartEffectId, LookStartPlayId, LookStartLoopId}},
        {EntryChara, 2, 1, 1029, {LookDeathEffectId, LookDeathPlayId}},
        {EntryChara, 2, 1, 1030, mark},
        {EntryChara, 2, 1, 1031, {LookFixedDirId}},
        {EntryChara, 2, 1, 1032, {LookFlyingId}},
        {EntryChara, 2, 1, 1033, {LookInvincibleId, LookInvincibleFxId}},
        {EntryChara, 2, 1, 1034, {LookBlockId}},
        {EntryChara, 2, 1, 1035, {LookGiantId}},
        {EntryChara, 2, 1, 11036, {LookAutoScrollId}},
        {EntryChara, 2, 2, 1024, {AbilityHpId}},
        {EntryChara, 2, 2, 1025, {AbilitySpId}},
        {EntryChara, 2, 2, 1026, {AbilityHitRangeId}},
        {EntryChara, 2, 2, 1027, {AbilityPowerId}},
        {EntryChara, 2, 2, 1028, {AbilityImpactId}},
        {EntryChara, 2, 2, 1029, {AbilityEffectId}},
        {EntryChara, 2, 2, 1030, {AbilityDefenceId}},
        {EntryChara, 2, 2, 1031, {AbilityResistId}},
        {EntryChara, 2, 2, 1032, {AbilityStopEaseId}},
        {EntryChara, 2, 2, 1033, {AbilityActRangeId, AbilityActJudgeId}},
        {EntryChara, 2, 2, 1034, {AbilityHasGroupId, AbilityGroupId}},
        {EntryChara, 2, 2, 1035, {AbilityScoreId}},
        {EntryChara, 2, 2, 11036, {AbilityHoldsItemId}},
        {EntryChara, 2, 3, FlowBoxId,
         {FlowInsertId,     FlowDeleteId,     FlowListId,      FlowMemoId,      FlowTimingId,     FlowGroupId,
          FlowIdComboId,    FlowTestOnlyId,   FlowCondInsertId, FlowCondEditId, FlowCondDeleteId, FlowCondListId,
          FlowCondJudgeId,  FlowCondLatchId,  FlowKeyInsertId, FlowKeyEditId,   FlowKeyDeleteId,  FlowKeyListId,
          FlowEaseId,       FlowHoldRepeatId, FlowCmdInsertId, FlowCmdEditId,   FlowCmdDeleteId,  FlowCmdListId}},
        // Only the player has a sight.
        {EntryChara, 3, 1, 1041, {LookSightId, LookSightRangeId}},
    };
    OpenWindows();
    HWND sheet = nullptr;
    const sCase* shown = nullptr;   // the case whose entry the window shows
    auto close = [&sheet] {
        if (sheet && IsWindow(sheet)) {
            ClickSheetButton(sheet, PSBTN_CANCEL);
            Settle();
        }
        sheet = nullptr;
    };
    for (const sCase& c : cases) {
        static const char* const KindNames[] = {"block", "character", "item"};
        SCOPED_TRACE(testing::Message() << KindNames[c.kind] << " " << c.entry << ", page " << c.page + 1 << ", box "
                                        << c.box);
        if (!shown || shown->kind != c.kind || shown->entry != c.entry) {
            close();
            Command(LayerMenuItems[c.kind]);
            RightClickPaletteEntry(MainWnd->PaletteWindow(1, c.kind), c.entry, [] { Pump(); });
            sheet = EntrySheet(c.kind);
            ASSERT_TRUE(sheet) << "no entry window opened";
            shown = &c;
        }
        if (SheetPage(sheet) != c.page)
            ClickSheetTab(sheet, c.page, [] { Pump(); });
        ASSERT_EQ(SheetPage(sheet), c.page);
        const HWND page = PropSheet_GetCurrentPageHwnd(sheet);
        ASSERT_EQ(IsDlgButtonChecked(page, c.box), BST_UNCHECKED);
        const std::map<HWND, bool> before = EnabledStates(page);
        for (uint16_t id : c.locked)
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, id))) << id << " before the tick";

        ClickItemAsAuthor(page, c.box, [] { Pump(); });
        ASSERT_EQ(IsDlgButtonChecked(page, c.box), BST_CHECKED);
        for (const auto& [control, enabled] : EnabledStates(page)) {
            const int id = GetDlgCtrlID(control);
            const bool governed = std::find(c.locked.begin(), c.locked.end(), id) != c.locked.end();
            EXPECT_EQ(enabled, before.at(control) && !governed) << DescribeControl(control);
        }
        // The untick gives the group back: a control left locked would
        // otherwise pass the next case as disabled before its tick.
        ClickItemAsAuthor(page, c.box, [] { Pump(); });
        ASSERT_EQ(IsDlgButtonChecked(page, c.box), BST_UNCHECKED);
        for (const auto& [control, enabled] : EnabledStates(page))
            EXPECT_EQ(enabled, before.at(control)) << DescribeControl(control) << " after the untick";
    }
    close();
}
