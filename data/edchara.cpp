/*
 * Reads, upgrades, cleans up, writes and compares character entries, and copies groups of values
 * from a source entry. Load takes the registered fields, the cell, the held item, flags and
 * conditions, and last the flows; SaveAt writes these parts in the same order. An entry from an
 * older file passes through Upgrade, which fills in values the file lacks and shifts inherit flags
 * to the positions the table here expects. A new group in the middle of that table therefore needs
 * a higher CharaInheritCount and an insertion step in Upgrade. ApplyInherit and InheritChanges
 * both run on the table.
 */
#include "data/edchara.h"

namespace {

// One group per inherit flag, in flag order.
const cInheritGroup<cEdChara> CharaInheritTable[CharaInheritCount] = {
    InheritNameGroup<cEdChara>,
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        // Control and player number share one flag, so they are inherited as a pair. Both calls
        // run before AnyTaken combines their results.
        return AnyTaken(TakeInherited(e.control, s.control, copy),
                        TakeInherited(e.playerNo, s.playerNo, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.faction, s.faction, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.charaId, s.charaId, copy); },
    InheritConditionGroup<cEdChara>,
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.facingRight, s.facingRight, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.cloneCount, s.cloneCount, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        // The X offset, its step per clone and its mirroring go together under one flag; the Y
        // values have a flag of their own in the next group.
        return AnyTaken(TakeInherited(e.offsetX, s.offsetX, copy),
                        TakeInherited(e.cloneStepX, s.cloneStepX, copy),
                        TakeInherited(e.mirrorX, s.mirrorX, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.offsetY, s.offsetY, copy),
                        TakeInherited(e.cloneStepY, s.cloneStepY, copy),
                        TakeInherited(e.mirrorY, s.mirrorY, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        // Index 9 of the table, which CharaGraphicInheritFlag names; a group added or removed
        // above this one moves it and the constant has to follow.
        return AnyTaken(TakeInherited(e.graphicSheet, s.graphicSheet, copy),
                        TakeInherited(e.graphicNo, s.graphicNo, copy),
                        TakeInherited(e.graphicOffset, s.graphicOffset, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.animeSet, s.animeSet, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.zOrder, s.zOrder, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.transparent, s.transparent, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.startEffect, s.startEffect, copy),
                        TakeInherited(e.startEffectPlay, s.startEffectPlay, copy),
                        TakeInherited(e.startEffectLoop, s.startEffectLoop, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.deathEffect, s.deathEffect, copy),
                        TakeInherited(e.deathEffectPlay, s.deathEffectPlay, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.markMode, s.markMode, copy),
                        TakeInherited(e.markNo, s.markNo, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.fixedDirection, s.fixedDirection, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.flying, s.flying, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.invincible, s.invincible, copy),
                        TakeInherited(e.invincibleEffect, s.invincibleEffect, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.asBlock, s.asBlock, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.giant, s.giant, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.autoScrollSync, s.autoScrollSync, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.sight, s.sight, copy),
                        TakeInherited(e.sightRange, s.sightRange, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.hp, s.hp, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.sp, s.sp, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.bodyHitRange, s.bodyHitRange, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.bodyPower, s.bodyPower, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.bodyImpact, s.bodyImpact, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.bodyEffect, s.bodyEffect, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.defence, s.defence, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.impactResist, s.impactResist, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.stopEase, s.stopEase, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.actRange, s.actRange, copy),
                        TakeInherited(e.actJudge, s.actJudge, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        return AnyTaken(TakeInherited(e.groupNo, s.groupNo, copy),
                        TakeInherited(e.hasGroup, s.hasGroup, copy));
    },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.score, s.score, copy); },
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool { return TakeInherited(e.holdsItem, s.holdsItem, copy); },
    // A character that inherits its flows always holds at least one.
    [](cEdChara& e, const cEdChara& s, bool copy) -> bool {
        // A source without flows is replaced by a list of one default flow. An entry that already
        // holds just such a flow then counts as unchanged, whether the call copies or only
        // compares.
        if (!s.flows.empty())
            return TakeInheritedList(e.flows, s.flows, copy, cEdFlow::Equals);
        // Built on the first call that needs it and only read afterwards.
        static const cVector<cEdFlow> one(1);
        return TakeInheritedList(e.flows, one, copy, cEdFlow::Equals);
    },
};

bool IsEmptyFlow(const cEdFlow& flow)
{
    // A memo alone is enough to keep a flow, even if it has no conditions and no commands.
    return flow.memo.empty() && flow.conditions.empty() && flow.keyConditions.empty() && flow.commands.empty();
}

}

void cEdChara::RegisterFields(uint32_t version)
{
    // Fields that came with later versions stand in the middle of the list, not at its end. For
    // version 195, startEffect is followed directly by startEffectLoop, while from 196 on
    // startEffectPlay comes between them.
    ClearFields();
    RegisterFrameFields();
    RegisterByteField(&facingRight);
    RegisterByteField(&cloneCount);
    RegisterShortField(&offsetX);
    RegisterShortField(&cloneStepX);
    RegisterShortField(&offsetY);
    RegisterShortField(&cloneStepY);
    RegisterByteField(&mirrorX);
    RegisterByteField(&mirrorY);
    RegisterShortField(&graphicNo);
    RegisterByteField(&graphicSheet);
    RegisterShortField(&graphicOffset);
    RegisterShortField(&animeSet);
    RegisterByteField(&zOrder);
    RegisterByteField(&transparent);
    RegisterShortField(&startEffect);
    if (version >= 196)
        RegisterByteField(&startEffectPlay);
    RegisterByteField(&startEffectLoop);
    RegisterShortField(&deathEffect);
    if (version >= 196)
        RegisterByteField(&deathEffectPlay);
    RegisterByteField(&markMode);
    RegisterShortField(&markNo);
    RegisterByteField(&control);
    RegisterByteField(&playerNo);
    RegisterByteField(&faction);
    RegisterByteField(&charaId);
    RegisterByteField(&flying);
    RegisterByteField(&fixedDirection);
    RegisterByteField(&invincible);
    if (version >= 285)
        RegisterByteField(&invincibleEffect);
    RegisterByteField(&asBlock);
    RegisterByteField(&giant);
    if (version >= 210)
        RegisterByteField(&autoScrollSync);
    RegisterByteField(&sight);
    RegisterByteField(&sightRange);
    RegisterIntField(&hp);
    RegisterIntField(&sp);
    RegisterShortField(&stopEase);
    if (version >= 201)
        RegisterByteField(&bodyHitRange);
    RegisterIntField(&bodyPower);
    RegisterByteField(&bodyImpact);
    RegisterShortField(&bodyEffect);
    if (version >= 168)
        RegisterIntField(&defence);
    RegisterByteField(&impactResist);
    RegisterIntField(&score);
    RegisterByteField(&holdsItem);
    RegisterByteField(&hasGroup);
    RegisterShortField(&groupNo);
    RegisterByteField(&actRange);
    RegisterByteField(&actJudge);
}

void cEdChara::SetDefaults()
{
    // The held item is not among the registered fields, so it is set by hand here, just as Load
    // and SaveAt handle it apart from the fields.
    heldItem = 0;
    Clear();
    ResetInheritFlags(CharaInheritCount);
    control = 1;            // "コンピューター"
    faction = 1;
    zOrder = 3;
    startEffectLoop = 1;
    hp = 10;
    defence = 0;
    graphicSheet = 1;       // "キャラ"
    graphicNo = 0;
    // Values of giant start at 1, so 0 is not a valid choice; Validate raises anything lower to 1
    // too.
    giant = 1;              // "しない"
    stopEase = 10;
    fixedDirection = 1;
    holdsItem = 1;
}

bool cEdChara::Load(cInStream& stream)
{
    // The first part that fails ends the load, and neither Upgrade nor EndLoad runs on a half-read
    // entry.
    if (!LoadFields(stream) || !LoadCell(stream) || !stream.ReadValue(heldItem) ||
        !LoadFlagsAndConditions(stream) || !LoadRecordVec(stream, flows))
        return false;
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    // Upgrade has to wait until all parts are read, because it rearranges the loaded flags and
    // adjusts the loaded bodyHitRange.
    if (version < static_cast<uint32_t>(DataVersion))
        Upgrade(version);
    return EndLoad(*this);
}

// Three groups were inserted into the flag vector over time: each insertion
// gives an older vector the new group's flag, set, at its place. Each step
// sees the results of the ones before it.
void cEdChara::Upgrade(uint32_t version)
{
    // Oldest insertion first, since the positions count on it. The defence flag goes in at 27, is
    // pushed to 28 by the insertion at 24 and to 29 by the one at 21, and 29 is the index of the
    // defence group in the table.
    if (version < 168) {
        defence = 0;
        // Resizing first makes sure that position 27 exists even when the file held a shorter
        // vector. The insertion then makes the vector one longer than the count, and the Resize of
        // the next step brings it back.
        m_bbInherit.Resize(CharaInheritCount);
        m_bbInherit.InsertAt(27, 1);
    }
    if (version < 196) {
        startEffectPlay = 0;
        deathEffectPlay = 0;
    }
    if (version < 201) {
        // With 0 set here, the shift below leaves these files alone and matters only for versions
        // 201 to 205: a stored 2 becomes 3, while 0 and 1 stay.
        bodyHitRange = 0;
        m_bbInherit.Resize(CharaInheritCount);
        // The flag goes in at 24 and ends at 25, the index of the body hit range group, after the
        // insertion at 21 further down.
        m_bbInherit.InsertAt(24, 1);
    }
    // A body hit range was inserted before the third one.
    if (version < 206 && bodyHitRange >= 2)
        bodyHitRange = static_cast<int8_t>(bodyHitRange + 1);
    if (version < 210) {
        autoScrollSync = 0;
        m_bbInherit.Resize(CharaInheritCount);
        // The last insertion, so 21 is already the final index of the autoScrollSync group.
        m_bbInherit.InsertAt(21, 1);
    }
    if (version < 285)
        invincibleEffect = 1;   // "白"
}

bool cEdChara::Save(cOutStream& stream)
{
    // Cleans up the entry in place, which can also remove flows from the object in memory.
    Validate(CurrentDataContext());
    SaveAt(stream, cellX, cellY, heldItem);
    return true;
}

void cEdChara::SaveAt(cOutStream& stream, int16_t x, int16_t y, int32_t held)
{
    // Position and held item come from the parameters, not from the members, so one record can be
    // written for several cells.
    SaveFields(stream);
    SaveCell(stream, x, y);
    stream.WriteValue(held);
    SaveFlagsAndConditions(stream);
    SaveRecordVec(stream, flows);
}

void cEdChara::Validate(const cDataContext& context)
{
    ValidateSource(EntryChara, context);
    // Sheet 4 takes its graphics from the database. A missing one falls back to 1, not 0, because
    // 0 would turn the entry into an empty character.
    if (graphicSheet == 4 && context.OutsideDb(DbCharaExc, graphicNo))
        graphicNo = 1;
    if (giant <= 0)
        giant = 1;
    // Unlike the graphic number, this reference and the three after it fall back to 0.
    if (context.OutsideDb(DbAnimeSet, animeSet))
        animeSet = 0;
    if (context.OutsideDb(DbCharaEffect, startEffect))
        startEffect = 0;
    if (context.OutsideDb(DbCharaEffect, deathEffect))
        deathEffect = 0;
    if (context.OutsideDb(DbEffect, bodyEffect))
        bodyEffect = 0;
    ValidateConditions();
    // The index moves on only when nothing was erased, because the next flow slides into the freed
    // place. With an empty flow at 1 and another at 2, both are erased at index 1. The test for
    // emptiness comes after the flow's own Validate, so it judges what that call has left.
    for (int i = 0; i < flows.Count();) {
        flows[i].Validate(context);
        if (IsEmptyFlow(flows[i]))
            flows.erase(flows.begin() + i);
        else
            ++i;
    }
}

void cEdChara::CheckRefs(const cDataContext& context)
{
    // Kept apart from Validate, which runs at each Save, whereas these references can be judged
    // only against complete lists.
    for (auto& flow : flows)
        flow.CheckRefs(context);
}

bool cEdChara::ApplyInherit(const cDataContext& context)
{
    return ApplyInheritOf(EntryChara, &iPaletteLists::CharaAt, CharaInheritTable, context);
}

bool cEdChara::InheritChanges(const cDataContext& context) const
{
    return InheritChangesOf(EntryChara, &iPaletteLists::CharaAt, CharaInheritTable, context);
}

bool CharasEqual(const cEdChara& a, const cEdChara& b)
{
    // Decided before anything else is compared, so two empty characters match even if their flows
    // differ.
    if (a.graphicNo == 0 && b.graphicNo == 0)
        return true;
    // The flow counts must be equal before the loop below, which uses the count of a to index the
    // flows of b.
    if (!cDataRecord::Equals(a, b) || !cEdEntry::TailsEqual(a, b) || a.flows.Count() != b.flows.Count())
        return false;
    for (int i = 0; i < a.flows.Count(); ++i)
        if (!cEdFlow::Equals(a.flows[i], b.flows[i]))
            return false;
    return true;
}
