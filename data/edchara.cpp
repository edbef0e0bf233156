#include "data/edchara.h"

namespace {

using cCharaGroupCopy = void (*)(cEdChara& entry, const cEdChara& source);

// One copy per inherit flag, in flag order.
const cCharaGroupCopy CharaInheritTable[CharaInheritCount] = {
    [](cEdChara& e, const cEdChara& s) { e.name = s.name; },
    [](cEdChara& e, const cEdChara& s) {
        e.control = s.control;
        e.playerNo = s.playerNo;
    },
    [](cEdChara& e, const cEdChara& s) { e.faction = s.faction; },
    [](cEdChara& e, const cEdChara& s) { e.charaId = s.charaId; },
    [](cEdChara& e, const cEdChara& s) {
        e.conditions = s.conditions;
        e.condJudge = s.condJudge;
        e.condLatch = s.condLatch;
    },
    [](cEdChara& e, const cEdChara& s) { e.facingRight = s.facingRight; },
    [](cEdChara& e, const cEdChara& s) { e.cloneCount = s.cloneCount; },
    [](cEdChara& e, const cEdChara& s) {
        e.offsetX = s.offsetX;
        e.cloneStepX = s.cloneStepX;
        e.mirrorX = s.mirrorX;
    },
    [](cEdChara& e, const cEdChara& s) {
        e.offsetY = s.offsetY;
        e.cloneStepY = s.cloneStepY;
        e.mirrorY = s.mirrorY;
    },
    [](cEdChara& e, const cEdChara& s) {
        e.graphicSheet = s.graphicSheet;
        e.graphicNo = s.graphicNo;
        e.graphicOffset = s.graphicOffset;
    },
    [](cEdChara& e, const cEdChara& s) { e.animeSet = s.animeSet; },
    [](cEdChara& e, const cEdChara& s) { e.zOrder = s.zOrder; },
    [](cEdChara& e, const cEdChara& s) { e.transparent = s.transparent; },
    [](cEdChara& e, const cEdChara& s) {
        e.startEffect = s.startEffect;
        e.startEffectPlay = s.startEffectPlay;
        e.startEffectLoop = s.startEffectLoop;
    },
    [](cEdChara& e, const cEdChara& s) {
        e.deathEffect = s.deathEffect;
        e.deathEffectPlay = s.deathEffectPlay;
    },
    [](cEdChara& e, const cEdChara& s) {
        e.markMode = s.markMode;
        e.markNo = s.markNo;
    },
    [](cEdChara& e, const cEdChara& s) { e.fixedDirection = s.fixedDirection; },
    [](cEdChara& e, const cEdChara& s) { e.flying = s.flying; },
    [](cEdChara& e, const cEdChara& s) {
        e.invincible = s.invincible;
        e.invincibleEffect = s.invincibleEffect;
    },
    [](cEdChara& e, const cEdChara& s) { e.asBlock = s.asBlock; },
    [](cEdChara& e, const cEdChara& s) { e.giant = s.giant; },
    [](cEdChara& e, const cEdChara& s) { e.autoScrollSync = s.autoScrollSync; },
    [](cEdChara& e, const cEdChara& s) {
        e.sight = s.sight;
        e.sightRange = s.sightRange;
    },
    [](cEdChara& e, const cEdChara& s) { e.hp = s.hp; },
    [](cEdChara& e, const cEdChara& s) { e.sp = s.sp; },
    [](cEdChara& e, const cEdChara& s) { e.bodyHitRange = s.bodyHitRange; },
    [](cEdChara& e, const cEdChara& s) { e.bodyPower = s.bodyPower; },
    [](cEdChara& e, const cEdChara& s) { e.bodyImpact = s.bodyImpact; },
    [](cEdChara& e, const cEdChara& s) { e.bodyEffect = s.bodyEffect; },
    [](cEdChara& e, const cEdChara& s) { e.defence = s.defence; },
    [](cEdChara& e, const cEdChara& s) { e.impactResist = s.impactResist; },
    [](cEdChara& e, const cEdChara& s) { e.stopEase = s.stopEase; },
    [](cEdChara& e, const cEdChara& s) {
        e.actRange = s.actRange;
        e.actJudge = s.actJudge;
    },
    [](cEdChara& e, const cEdChara& s) {
        e.groupNo = s.groupNo;
        e.hasGroup = s.hasGroup;
    },
    [](cEdChara& e, const cEdChara& s) { e.score = s.score; },
    [](cEdChara& e, const cEdChara& s) { e.holdsItem = s.holdsItem; },
    // A character that inherits its flows always holds at least one.
    [](cEdChara& e, const cEdChara& s) {
        e.flows = s.flows;
        if (e.flows.empty())
            e.flows.emplace_back();
    },
};

bool IsEmptyFlow(const cEdFlow& flow)
{
    return flow.memo.empty() && flow.conditions.empty() && flow.keyConditions.empty() && flow.commands.empty();
}

}

void cEdChara::RegisterFields(uint32_t version)
{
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
    giant = 1;              // "しない"
    stopEase = 10;
    fixedDirection = 1;
    holdsItem = 1;
}

bool cEdChara::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadCell(stream) || !stream.ReadValue(heldItem) ||
        !LoadFlagsAndConditions(stream) || !LoadRecordVec(stream, flows))
        return false;
    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    if (version < static_cast<uint32_t>(DataVersion))
        Upgrade(version);
    const cDataContext& context = CurrentDataContext();
    ApplyInherit(context);
    Validate(context);
    return true;
}

// Three groups were inserted into the flag vector over time: each insertion
// gives an older vector the new group's flag, set, at its place. Each step
// sees the results of the ones before it.
void cEdChara::Upgrade(uint32_t version)
{
    if (version < 168) {
        defence = 0;
        m_bbInherit.Resize(CharaInheritCount);
        m_bbInherit.InsertAt(27, 1);
    }
    if (version < 196) {
        startEffectPlay = 0;
        deathEffectPlay = 0;
    }
    if (version < 201) {
        bodyHitRange = 0;
        m_bbInherit.Resize(CharaInheritCount);
        m_bbInherit.InsertAt(24, 1);
    }
    // A body hit range was inserted before the third one.
    if (version < 206 && bodyHitRange >= 2)
        bodyHitRange = static_cast<int8_t>(bodyHitRange + 1);
    if (version < 210) {
        autoScrollSync = 0;
        m_bbInherit.Resize(CharaInheritCount);
        m_bbInherit.InsertAt(21, 1);
    }
    if (version < 219 && graphicSheet == 3)
        graphicNo = ShiftShotGraphic(graphicNo);
    if (version < 285)
        invincibleEffect = 1;   // "白"
}

bool cEdChara::Save(cOutStream& stream)
{
    Validate(CurrentDataContext());
    SaveAt(stream, cellX, cellY, heldItem);
    return true;
}

void cEdChara::SaveAt(cOutStream& stream, int16_t x, int16_t y, int32_t held)
{
    SaveFields(stream);
    SaveCell(stream, x, y);
    stream.WriteValue(held);
    SaveFlagsAndConditions(stream);
    SaveRecordVec(stream, flows);
}

void cEdChara::Validate(const cDataContext& context)
{
    ValidateSource(EntryChara, context);
    if (graphicSheet == 4 && context.OutsideDb(DbCharaExc, graphicNo))
        graphicNo = 1;
    if (giant <= 0)
        giant = 1;
    if (context.OutsideDb(DbAnimeSet, animeSet))
        animeSet = 0;
    if (context.OutsideDb(DbCharaEffect, startEffect))
        startEffect = 0;
    if (context.OutsideDb(DbCharaEffect, deathEffect))
        deathEffect = 0;
    if (context.OutsideDb(DbEffect, bodyEffect))
        bodyEffect = 0;
    ValidateConditions();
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
    for (auto& flow : flows)
        flow.CheckRefs(context);
}

void cEdChara::ApplyInherit(const cDataContext& context)
{
    const iPaletteLists* palette = InheritPalette(EntryChara, context);
    if (!palette)
        return;
    if (const cEdChara* source = palette->CharaAt(srcIndex))
        CopyInheritedGroups(*this, *source, CharaInheritTable);
}

bool CharasEqual(const cEdChara& a, const cEdChara& b)
{
    if (a.graphicNo == 0 && b.graphicNo == 0)
        return true;
    if (!cDataRecord::Equals(a, b) || !cEdEntry::TailsEqual(a, b) || a.flows.Count() != b.flows.Count())
        return false;
    for (int i = 0; i < a.flows.Count(); ++i)
        if (!cEdFlow::Equals(a.flows[i], b.flows[i]))
            return false;
    return true;
}
