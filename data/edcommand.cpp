#include "data/edcommand.h"

#include "data/cmdcatalog.h"
#include "data/edflow.h"

#include <utility>

cEdCommand::cEdCommand()
{
    SetDefaults();
}

cEdCommand::cEdCommand(const cEdCommand& source) : cDataRecord(source)
{
    *this = source;
}

cEdCommand::cEdCommand(cEdCommand&& source) noexcept = default;
cEdCommand& cEdCommand::operator=(cEdCommand&& source) noexcept = default;
cEdCommand::~cEdCommand() = default;

cEdCommand& cEdCommand::operator=(const cEdCommand& source)
{
    if (this == &source)
        return *this;
    cDataRecord::operator=(source);
    cmdGroup = source.cmdGroup;
    cmdNumber = source.cmdNumber;
    params = source.params;
    text = source.text;
    // Clone, never share: editing a copied command must leave the source alone.
    if (source.move)
        NewMove(move) = *source.move;
    else
        move.reset();
    if (source.shot)
        NewShot(shot) = *source.shot;
    else
        shot.reset();
    time = source.time;
    timeClone = source.timeClone;
    parallel = source.parallel;
    sound = source.sound;
    muteOffScreen = source.muteOffScreen;
    anime = source.anime;
    subFlows = source.subFlows;
    return *this;
}

void cEdCommand::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterByteField(&cmdGroup);
    RegisterByteField(&cmdNumber);
    RegisterStringField(&text);
    RegisterShortField(&time);
    RegisterShortField(&timeClone);
    RegisterByteField(&parallel);
    RegisterShortField(&sound);
    RegisterByteField(&muteOffScreen);
    RegisterShortField(&anime);
}

void cEdCommand::SetDefaults()
{
    Clear();
    move.reset();
    shot.reset();
    muteOffScreen = 1;
}

namespace {

// Depth of nested flows being read on this thread.
thread_local int t_FlowNesting = 0;

template <class T>
bool LoadOptionalRecord(cInStream& stream, boost::shared_ptr<T>& record)
{
    int32_t present;
    if (!stream.ReadInt32(present))
        return false;
    record.reset();
    if (!present)
        return true;
    record.reset(new T);
    return record->Load(stream);
}

template <class T>
void SaveOptionalRecord(cOutStream& stream, const boost::shared_ptr<T>& record)
{
    stream.WriteInt32(record ? 1 : 0);
    if (record)
        record->Save(stream);
}

// Wrapping increment: a hostile parameter of INT32_MAX must not overflow.
int32_t PlusOne(int32_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(value) + 1u);
}

}

bool cEdCommand::Load(cInStream& stream)
{
    if (!LoadFields(stream) || !LoadOptionalRecord(stream, move) || !LoadOptionalRecord(stream, shot))
        return false;

    if (t_FlowNesting > MaxFlowNesting) {
        stream.Fail();
        return false;
    }
    ++t_FlowNesting;
    const bool flowsRead = LoadRecordVec(stream, subFlows);
    --t_FlowNesting;
    if (!flowsRead)
        return false;

    int32_t count;
    if (!stream.ReadCount(count, 4))
        return false;
    params.Reset(count);
    if (count && !stream.Read(params.data(), static_cast<size_t>(count) * 4))
        return false;

    const uint32_t version = static_cast<uint32_t>(LoadDataVersion);
    if (version < static_cast<uint32_t>(DataVersion))
        Upgrade(version);
    Validate(CurrentDataContext());
    return true;
}

bool cEdCommand::Save(cOutStream& stream)
{
    Validate(CurrentDataContext());
    SaveFields(stream);
    SaveOptionalRecord(stream, move);
    SaveOptionalRecord(stream, shot);
    SaveRecordVec(stream, subFlows);
    stream.WriteInt32(params.Count());
    if (!params.empty())
        stream.Write(params.data(), params.size() * 4);
    return true;
}

int32_t cEdCommand::Param(int index) const
{
    return index < params.Count() ? params[index] : 0;
}

void cEdCommand::SetParam(int index, int32_t value)
{
    if (index >= params.Count())
        params.Resize(index + 1);
    params[index] = value;
}

// Moves the entries from index on one place up, dropping the last one.
void cEdCommand::ShiftInParam(int index, int32_t value)
{
    const int n = params.Count();
    if (index >= n)
        return;
    for (int i = n - 1; i > index; --i)
        params[i] = params[i - 1];
    params[index] = value;
}

// "ステータスの操作": a character status row inserted before fromRow moved
// the later rows down, on the left side (p[4], when p[0] names a status of
// a character) and in a status operand (p[13], when p[6] is 2 and p[12] a
// character).
void cEdCommand::ShiftStatusParams(int fromRow)
{
    if (Param(0) == 0 && Param(3) != 2 && Param(4) >= fromRow)
        SetParam(4, PlusOne(Param(4)));
    if (Param(6) == 2 && Param(12) != 2 && Param(13) >= fromRow)
        SetParam(13, PlusOne(Param(13)));
}

// The history of the parameter lists. System commands from 2 on go through
// the same steps as their normal twins; the steps on normal commands below
// 17 reach no system command. Each step sees the results of the ones before.
void cEdCommand::Upgrade(uint32_t version)
{
    const int n = NormalCmdNumber(cmdGroup, cmdNumber);
    if (version <= 144 && n == CmdStageClear)
        params.Resize(9);
    if (version < 166 && n == CmdPlayBgm) {
        params.Resize(2);
        params[1] = 1;  // "ループ再生"
    }
    if (version < 168 && n == CmdStatusOp)
        ShiftStatusParams(10);
    if (version < 189 && n == CmdSetTarget) {
        params.Resize(10);
        ShiftInParam(2, 0);  // "全勢力" off
    }
    if (version < 194 && n == CmdShowPicture) {
        params.Resize(14);
        ShiftInParam(6, 1);  // "キャラより手前に表示" on
    }
    if (version < 195 && (n == CmdCharaEffect || n == CmdScrEffect)) {
        params.Resize(3);
        ShiftInParam(1, 0);  // "通常実行"
    }
    if (version < 203 && (n == CmdSummonChara || n == CmdSummonItem))
        params.Resize(0);
    if (version < 203 && n == CmdFlowOp)
        params.Resize(3);
    if (version < 203 && n == CmdStatusOp)
        ShiftStatusParams(5);
    if (version < 210 && n == CmdStatusOp2 && Param(0) != 2 && Param(1) >= 6)
        SetParam(1, PlusOne(Param(1)));
    // The "ショット" sheet gained a graphic at its start; 119 is its last.
    if (version < 219 && n == CmdChangeGraphic && Param(0) == 3)
        SetParam(1, Param(1) >= 119 ? 119 : Param(1) + 1);
    if (version < 220 && n == CmdShot && shot)
        shot->graphic = static_cast<int16_t>(shot->graphic >= 119 ? 119 : shot->graphic + 1);
    if (version < 514 && n == CmdChargeMove && move) {
        move->angle = 0;
        move->angleClone = 0;
        move->mirrorRotation = 1;
    }
    if (version <= 544 && n == CmdMessage) {
        params.Resize(17);
        params[10] = 1;  // follows the screen
    }
    if (version <= 544 && n == CmdShowPicture) {
        params.Resize(14);
        params[11] = 0;  // does not follow the screen
    }
    // Only messages placed on the screen follow it.
    if (version < 546 && n == CmdMessage)
        SetParam(10, Param(0) == 0 || Param(0) == 7 ? 1 : 0);
    if (version < 547 && n == CmdMessage) {
        // No automatic update, no message ID, window shown, no erasing.
        params.Resize(17);
        params[11] = 0;
        params[12] = 0;
        params[13] = 0;
        params[14] = 1;
        params[15] = 0;
    }
    if (version < 547 && n == CmdShowPicture) {
        params.Resize(14);
        params[12] = 0;  // no picture ID
        params[13] = 0;
    }
    if (version < 556 && n == CmdMessage) {
        params.Resize(17);
        params[16] = 1;  // update every 1/60 s
    }
}

void cEdCommand::FitParams()
{
    if (const cCmdInfo* info = FindCmdInfo(cmdGroup, cmdNumber))
        params.Resize(info->paramCount);
}

namespace {

// The database list p[0] names, and the value an index outside it becomes.
struct cParamRef {
    int command;
    eDbList list;
    int32_t reset;
};

const cParamRef FirstParamRefs[] = {
    {CmdChangeAnimeSet, DbAnimeSet, 0},
    {CmdPlayAnime, DbAnime, 1},
    {CmdPlayEffect, DbEffect, 1},
    {CmdCharaEffect, DbCharaEffect, 1},
    {CmdScrEffect, DbScrEffect, 1},
    {CmdShowPicture, DbPicture, 1},
    {CmdPlaySound, DbSound, 1},
    {CmdPlayBgm, DbBgm, 1},
};

}

void cEdCommand::Validate(const cDataContext& context)
{
    if (context.OutsideDb(DbAnime, anime))
        anime = 0;
    if (context.OutsideDb(DbSound, sound))
        sound = 0;
    FitParams();

    const int n = NormalCmdNumber(cmdGroup, cmdNumber);
    for (const cParamRef& ref : FirstParamRefs)
        if (n == ref.command && !params.empty() && context.OutsideDb(ref.list, params[0]))
            params[0] = ref.reset;

    // The swing of a sword lasts as long as its sword type's frames.
    if (cmdGroup == CmdGroupNormal && cmdNumber == CmdSword && shot && context.database) {
        if (context.OutsideDb(DbSwordType, shot->trajectory))
            shot->trajectory = 0;
        time = context.database->SwordTime(shot->trajectory);
    }

    for (auto& flow : subFlows)
        flow.Validate(context);
}

namespace {

// Summon and item-command palettes are stored 0 common, 1 stage.
int PaletteKindOf(int32_t commonOrStage)
{
    switch (commonOrStage) {
    case 0:
        return PaletteCommon;
    case 1:
        return PaletteStage;
    default:
        return PaletteNone;
    }
}

}

void cEdCommand::CheckGetItem(const cDataContext& context)
{
    if (params.Count() >= 2 && context.OutsidePalette(PaletteKindOf(params[0]), EntryItem, params[1]))
        params[1] = 1;
}

void cEdCommand::CheckRefs(const cDataContext& context)
{
    if (cmdGroup == CmdGroupNormal) {
        switch (cmdNumber) {
        case CmdShot:
        case CmdSword:
            if (shot && context.OutsidePalette(shot->itemPalette, EntryItem, shot->itemIndex)) {
                shot->itemPalette = PaletteNone;
                shot->itemIndex = 0;
            }
            break;
        case CmdSummonBlock:
        case CmdSummonChara:
        case CmdSummonItem: {
            const eEntryKind kind = cmdNumber == CmdSummonBlock ? EntryBlock
                : cmdNumber == CmdSummonChara                 ? EntryChara
                                                              : EntryItem;
            if (shot && context.OutsidePalette(PaletteKindOf(shot->summonPalette), kind, shot->summonIndex))
                shot->summonIndex = 1;
            break;
        }
        case CmdGetItem:
            CheckGetItem(context);
            break;
        default:
            break;
        }
    } else if (cmdGroup == CmdGroupSystem && cmdNumber == CmdGetItem - SystemCmdOffset) {
        CheckGetItem(context);
    }

    for (auto& flow : subFlows)
        flow.CheckRefs(context);
}

bool cEdCommand::Equals(const cEdCommand& a, const cEdCommand& b)
{
    if (!cDataRecord::Equals(a, b))
        return false;
    if (bool(a.move) != bool(b.move) || (a.move && !cEdMove::Equals(*a.move, *b.move)))
        return false;
    if (bool(a.shot) != bool(b.shot) || (a.shot && !cEdShot::Equals(*a.shot, *b.shot)))
        return false;
    if (a.params != b.params || a.subFlows.Count() != b.subFlows.Count())
        return false;
    for (int i = 0; i < a.subFlows.Count(); ++i)
        if (!cEdFlow::Equals(a.subFlows[i], b.subFlows[i]))
            return false;
    return true;
}

cEdMove& NewMove(boost::shared_ptr<cEdMove>& move)
{
    move.reset(new cEdMove);
    return *move;
}

cEdShot& NewShot(boost::shared_ptr<cEdShot>& shot)
{
    shot.reset(new cEdShot);
    return *shot;
}

cEdMove& CmdMoveGet(cEdCommand& command)
{
    return command.move ? *command.move : NewMove(command.move);
}

cEdShot& CmdShotGet(cEdCommand& command)
{
    return command.shot ? *command.shot : NewShot(command.shot);
}
