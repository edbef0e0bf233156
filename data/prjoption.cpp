#include "data/prjoption.h"

#include "data/projectfolder.h"
#include "data/windowpos.h"

const char* const OldStageFileNames[] = {
    "旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)",
    "旧バージョンのステージファイルをそのまま残す",
    "旧バージョンのステージファイルを削除",
    "",
};

namespace {

constexpr int FlagCounts[3] = {BlockInheritCount, CharaInheritCount, ItemInheritCount};

// Groups that entries placed from a palette do not follow by default:
// appearance conditions; for characters also facing right, group and held item.
constexpr int BlockNotInherited[] = {1};
constexpr int CharaNotInherited[] = {4, 5, 33, 35};
constexpr int ItemNotInherited[] = {1};

template <size_t N>
cInheritFlags PlacedDefaults(int count, const int (&notInherited)[N])
{
    cInheritFlags flags(count);
    flags.Fill(1);
    for (int flag : notInherited)
        flags[flag] = 0;
    return flags;
}

// Legacy layouts of the file.
constexpr uint32_t FirstWithSourceKinds = 51;
constexpr uint32_t FirstWithFlags = 50;
constexpr uint32_t FirstWithSituation1 = 70;
constexpr uint32_t FirstWithWindowPositions = 71;
constexpr uint32_t LastWithLegacyHead = 129;   // also the last with window positions
constexpr uint32_t FirstWithEntries = 120;
constexpr uint32_t FirstWithOldStageFiles = 142;
constexpr int LegacyWindowCount = 11;

}

const char* cPrjOption::FilePath()
{
    return ProjectPath(PathPrjOption);
}

void cPrjOption::RegisterFields(uint32_t version)
{
    ClearFields();
    // Older files began with a string, a number and two more strings that
    // nothing reads any more.
    if (version <= LastWithLegacyHead) {
        RegisterDiscardedString();
        RegisterDiscardedField(4);
        RegisterDiscardedString(2);
    }
    if (version >= FirstWithSourceKinds) {
        for (int kind = 0; kind < 3; ++kind)
            RegisterIntField(&defSrcKind[Slot(SituationStageEntry, static_cast<eEntryKind>(kind))]);
        if (version >= FirstWithSituation1)
            for (int kind = 0; kind < 3; ++kind)
                RegisterIntField(&defSrcKind[Slot(SituationCommonPlaced, static_cast<eEntryKind>(kind))]);
        for (int kind = 0; kind < 3; ++kind)
            RegisterIntField(&defSrcKind[Slot(SituationStagePlaced, static_cast<eEntryKind>(kind))]);
    }
    RegisterIntField(&autoFindGame);
    RegisterStringField(&gamePath);
    if (version >= FirstWithOldStageFiles)
        RegisterIntField(&oldStageFiles);
}

void cPrjOption::SetDefaults()
{
    Clear();
    defBlock = cEdBlock();
    defChara = cEdChara();
    defItem = cEdItem();
    defBlock.graphicNo = 1;
    defChara.graphicNo = 1;
    defItem.graphicNo = 1;
    autoFindGame = 1;
    gamePath.clear();
    for (int situation = 0; situation < SituationCount; ++situation) {
        for (int kind = 0; kind < 3; ++kind) {
            const int slot = Slot(situation, static_cast<eEntryKind>(kind));
            // Stage entries inherit nothing; placed cells follow the palette they came from.
            defSrcKind[slot] = situation == SituationStageEntry ? PaletteNone
                : situation == SituationCommonPlaced            ? PaletteCommon
                                                                : PaletteStage;
            if (situation == SituationStageEntry)
                DefInheritCheck[slot] = cInheritFlags(FlagCounts[kind]);
        }
        if (situation != SituationStageEntry) {
            DefInheritCheck[Slot(situation, EntryBlock)] = PlacedDefaults(BlockInheritCount, BlockNotInherited);
            DefInheritCheck[Slot(situation, EntryChara)] = PlacedDefaults(CharaInheritCount, CharaNotInherited);
            DefInheritCheck[Slot(situation, EntryItem)] = PlacedDefaults(ItemInheritCount, ItemNotInherited);
        }
    }
}

bool cPrjOption::Load(cInStream& stream)
{
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    if (!LoadFields(stream))
        return false;
    if (version >= FirstWithEntries && (!defBlock.Load(stream) || !defChara.Load(stream) || !defItem.Load(stream)))
        return false;
    if (version >= FirstWithWindowPositions && version <= LastWithLegacyHead) {
        // Window placements of the time, long since kept by the editor
        // configuration. Read through the base only: nothing here may ask
        // for the screen.
        cWindowPos scratch;
        for (int i = 0; i < LegacyWindowCount; ++i)
            if (!scratch.cDataRecord::Load(stream))
                return false;
    }
    bool read[SlotCount] = {};
    if (version >= FirstWithFlags) {
        for (int situation = 0; situation < SituationCount; ++situation) {
            if (situation == SituationCommonPlaced && version < FirstWithSituation1)
                continue;
            for (int kind = 0; kind < 3; ++kind) {
                const int slot = Slot(situation, static_cast<eEntryKind>(kind));
                if (!DefInheritCheck[slot].Load(stream))
                    return false;
                read[slot] = true;
            }
        }
    }
    if (version < static_cast<uint32_t>(DataVersion))
        Upgrade(version, read);
    // The default entries never follow a source.
    defBlock.ClearInheritFlags();
    defChara.ClearInheritFlags();
    defItem.ClearInheritFlags();
    Validate();
    return true;
}

// Groups were inserted into the flag vectors over time; each insertion gives
// an older vector the new group's flag at its place: off for new stage
// entries, on for placed cells. Only vectors that came from the file are of
// an older layout: one the file lacks keeps its current defaults. Each step
// sees the results of the ones before it.
void cPrjOption::Upgrade(uint32_t version, const bool (&read)[SlotCount])
{
    auto each = [&](eEntryKind kind, auto&& fn) {
        for (int situation = 0; situation < SituationCount; ++situation) {
            const int slot = Slot(situation, kind);
            if (read[slot])
                fn(DefInheritCheck[slot], situation);
        }
    };
    auto insert = [&](eEntryKind kind, int position) {
        each(kind, [&](cInheritFlags& flags, int situation) {
            flags.Resize(FlagCounts[kind]);
            flags.InsertAt(position, situation == SituationStageEntry ? 0 : 1);
        });
    };
    auto resize = [&](eEntryKind kind) {
        each(kind, [&](cInheritFlags& flags, int) { flags.Resize(FlagCounts[kind]); });
    };

    if (version <= 80)
        resize(EntryChara);
    if (version < 88) {
        insert(EntryBlock, 5);
        insert(EntryChara, 14);
        insert(EntryItem, 7);
    }
    if (version < 92)
        resize(EntryBlock);
    if (version < 105)
        insert(EntryChara, 3);
    if (version < FirstWithOldStageFiles)
        oldStageFiles = 0;
    if (version < 168)
        insert(EntryChara, 27);
    if (version < 201)
        insert(EntryChara, 24);
    if (version < 210)
        insert(EntryChara, 21);
}

bool cPrjOption::Save(cOutStream& stream)
{
    Validate();
    SaveFields(stream);
    bool ok = defBlock.Save(stream);
    ok = defChara.Save(stream) && ok;
    ok = defItem.Save(stream) && ok;
    for (const auto& flags : DefInheritCheck)
        flags.Save(stream);
    return ok;
}

const cPrjOption& BuiltInPrjOption()
{
    static const cPrjOption builtIn;
    return builtIn;
}
