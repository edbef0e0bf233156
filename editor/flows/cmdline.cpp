/*
 * Turns one flow command into the line of text that lists it. FormatCmdLine picks a formatter by
 * command number from the table its caller passes. A formatter first writes the time field, which
 * replaces the text, then appends the name between marks and then its own parameters. Times are
 * either stored in the command, calculated from speed and distance, or looked up through the
 * context, which also supplies the names of entries, variables and database rows. Values without a
 * name in a fixed table show as "?", so a line can still be made from bad data.
 */
#include "editor/flows/cmdline.h"

#include "base/strutil.h"
#include "data/cmdcatalog.h"
#include "data/cmdnames.h"
#include "data/edcommand.h"
#include "data/movenames.h"
#include "data/nametable.h"
#include "data/shotnames.h"
#include "data/statustables.h"
#include "data/varwording.h"

#include <charconv>
#include <cinttypes>
#include <iterator>

namespace {

// ---- lookups ----

int32_t Slot(const cEdCommand& command, int index)
{
    // A parameter the command does not have reads as 0, so the formatters can ask for a slot
    // without checking the length first.
    return command.params.IsIndex(index) ? command.params[index] : 0;
}

// A name of a fixed table; "?" for a value the table does not have, so a
// damaged value shows as such instead of vanishing from the line.
const char* TableName(const char* const* names, int32_t index)
{
    if (index < 0 || index >= NameCount(names))
        return "?";
    return names[index];
}

template <class T, size_t N>
const T* Row(const T (&table)[N], int32_t index)
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Callers get null for a row that does not exist and must handle it.
    return index >= 0 && static_cast<size_t>(index) < N ? &table[index] : nullptr;
}

const char* StatusName(const cStatusInfo* row)
{
    return row ? row->name : "?";
}

// Commands without their record read as one with the record's defaults.
const cEdMove& MoveOf(const cEdCommand& command)
{
    // The shared default record is static, so the returned reference stays valid after the call.
    static const cEdMove defaults;
    return command.move ? *command.move : defaults;
}

const cEdShot& ShotOf(const cEdCommand& command)
{
    static const cEdShot defaults;
    return command.shot ? *command.shot : defaults;
}

const cCmdInfo* CmdInfo(const cEdCommand& command)
{
    const int number = command.cmdNumber;
    // The group selects the catalogue, and the same number can mean a different command in each. A
    // group other than the normal one is looked up among the system commands.
    if (command.cmdGroup == CmdGroupNormal)
        return number >= 0 && number < NormalCmdCount ? &FlowCmdCatalogue[number] : nullptr;
    return number >= 0 && number < SystemCmdCount ? &SystemCmdTable[number] : nullptr;
}

// " 「007 name」": an entry or a variable, its number at least three digits.
void AppendNumbered(std::string& text, int32_t number, const std::string& name)
{
    std::string digits;
    IntToDigits(digits, number, 3, true, false);
    AppendFormat(text, " 「%s %s」", digits.c_str(), name.c_str());
}

// ---- time fields ----

void FormatCmdTime(std::string& text, const cEdCommand& command, int64_t time)
{
    // A parallel command gets the prefix "P-", so 30 shows as "P-30". The time is 64 bits wide
    // because some callers pass a product of two 32-bit values.
    FormatString(text, command.parallel == 1 ? "P-%" PRId64 : "%" PRId64, time);
}

// A stored time: the game reads it as 16 bits.
void StoredTime(std::string& text, const cEdCommand& command, int32_t time)
{
    // The cast makes the line show what the game will use: a stored 70000 reads as 70000 - 65536 =
    // 4464.
    FormatCmdTime(text, command, static_cast<int16_t>(time));
}

void FormatCmdTimeText(std::string& text, const cEdCommand& command, const std::string& shown)
{
    text = command.parallel == 1 ? "P-" + shown : shown;
}

void DerivedTime(std::string& text, const cEdCommand& command, double tenths)
{
    // The question mark tells a calculated time from a stored one: 13.3 shows as "13.3?", or
    // "P-13.3?" in parallel.
    FormatCmdTimeText(text, command, OneDecimal(tenths) + "?");
}

double MoveTimeFromDistance(int16_t speed, int16_t distance, int8_t unit)
{
    // Speed 0 would divide by zero, so the time is given as 0.
    if (speed == 0)
        return 0;
    // Unit 1 counts dots and other units count steps of 16 dots. Distance 10 in such steps at
    // speed 20 gives 160 dots, then 160 / 2.0 / 6 = 13.3 tenths of a second.
    const double dots = unit == 1 ? distance : distance * 16.0;
    return dots / (speed / 10.0) / 6.0;
}

double MoveTimeFromRange(int16_t start, int16_t end, int16_t speed)
{
    if (speed == 0)
        return 0;
    // The cast comes before the division, so fractions survive. From 0 to 360 at speed 60: 360 /
    // 60 * 10 / 6 = 10.0.
    return static_cast<double>(end - start) / speed * 10.0 / 6.0;
}

// " ◆ name ◆" after the time field.
void FormatCmdName(std::string& text, const cEdCommand& command)
{
    text += " ◆";
    const cCmdInfo* info = CmdInfo(command);
    text += " ";
    text += info ? info->name : "";
}

void AppendCmdMark(std::string& text)
{
    text += " ◆";
}

// The time field is already in text.
void Head(std::string& text, const cEdCommand& command)
{
    // Both calls append, so the time must have been written before. A time of 30 gives "30 ◆ name
    // ◆".
    FormatCmdName(text, command);
    AppendCmdMark(text);
}

// ---- shared parameter parts ----

void MoveTail(std::string& text, const cEdCommand& command)
{
    const cEdMove& move = MoveOf(command);
    const char* dot = move.distanceUnit == 1 ? "dot" : "";
    // The mode tells which two of time, speed and distance the author sets, and just those are
    // printed. Mode 2 with speed 20 and distance 10 gives " 速20 距10", with "dot" added when the
    // distance is in dots.
    switch (move.speedMode) {
    case 0: AppendFormat(text, " 時%d 速%d", command.time, move.speed); break;
    case 1: AppendFormat(text, " 時%d 距%d%s", command.time, move.distance, dot); break;
    case 2: AppendFormat(text, " 速%d 距%d%s", move.speed, move.distance, dot); break;
    default: break;
    }
}

void ByDirection(std::string& text, const cEdMove& move)
{
    AppendFormat(text, " %s", TableName(DirectionNames, move.direction));
    // The angle follows the direction name without a space, and 0 is left out as it changes
    // nothing.
    if (move.angle != 0)
        AppendFormat(text, "%d", move.angle);
}

// Time field of the moves that may run by speed and distance.
void DistanceMoveTime(std::string& text, const cEdCommand& command)
{
    const cEdMove& move = MoveOf(command);
    // In mode 2 the author gives speed and distance, so the time has to be worked out; the other
    // modes show the stored time.
    if (move.speedMode == 2)
        DerivedTime(text, command, MoveTimeFromDistance(move.speed, move.distance, move.distanceUnit));
    else
        StoredTime(text, command, command.time);
}

void Summoned(std::string& text, const cEdCommand& command, eEntryKind kind, const cCmdLineContext& context)
{
    const cEdShot& shot = ShotOf(command);
    AppendNumbered(text, shot.summonIndex, context.EntryName(shot.summonPalette, kind, shot.summonIndex));
}

// Left ("…を") or right side of "ステータスの操作" on a character: a
// character variable when the status is 0, else the status.
void CharaSide(std::string& text, int32_t subject, int32_t status, int32_t variable, bool left)
{
    const char* who = TableName(SelfTargetSystemNames, subject);
    // Status 0 means that a variable is used instead. Variables count from 1 here and the names
    // from 0, so variable 1 takes the first name and variable 0 shows as "?".
    if (status == 0)
        AppendFormat(text, " %s の 「%s」%s", who, TableName(CharaVarNames, variable - 1), left ? "を" : "");
    else
        AppendFormat(text, " %s の %s%s", who, StatusName(Row(CharaStatusTable, status)), left ? " を" : "");
}

// ---- the formatters ----

void PlainTime(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    StoredTime(text, command, command.time);
    Head(text, command);
}

void ZeroTime(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    // The stored time is ignored: the field is "0", or "P-0" in parallel.
    FormatCmdTime(text, command, 0);
    Head(text, command);
}

void StraightMove(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    const cEdMove& move = MoveOf(command);
    DistanceMoveTime(text, command);
    Head(text, command);
    if (move.aimMode == 0) {
        ByDirection(text, move);
    } else if (move.aimMode == 1) {
        // An axis that is not used shows as "-", so a target with only X set to 120 reads
        // "(120,-)".
        if (move.useTargetX && move.useTargetY)
            AppendFormat(text, " 目標(%d,%d)", move.targetX, move.targetY);
        else if (move.useTargetX)
            AppendFormat(text, " 目標(%d,-)", move.targetX);
        else if (move.useTargetY)
            AppendFormat(text, " 目標(-,%d)", move.targetY);
        else
            text += " 目標(-,-)";
    }
    MoveTail(text, command);
}

void TailOnlyMove(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    DistanceMoveTime(text, command);
    Head(text, command);
    MoveTail(text, command);
}

void CircleMove(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    const cEdMove& move = MoveOf(command);
    // A circle keeps its start angle in angle and its end angle in distance, and its mode 1 means
    // speed given and time derived. Angles 0 to 360 at speed 60 give the time "10.0?" and the tail
    // " 速60 角0～360".
    if (move.speedMode == 1)
        DerivedTime(text, command, MoveTimeFromRange(move.angle, move.distance, move.speed));
    else
        StoredTime(text, command, command.time);
    Head(text, command);
    if (move.speedMode == 0)
        AppendFormat(text, " 時%d", command.time);
    else if (move.speedMode == 1)
        AppendFormat(text, " 速%d", move.speed);
    AppendFormat(text, " 角%d～%d", move.angle, move.distance);
}

void DodgeMove(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    const cEdMove& move = MoveOf(command);
    DistanceMoveTime(text, command);
    Head(text, command);
    if (move.aimMode == 0)
        ByDirection(text, move);
    else if (move.aimMode == 1)
        AppendFormat(text, " 目標(%d,%d)", move.targetX, move.targetY);
    MoveTail(text, command);
}

void ChangeFacing(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    PlainTime(text, command, context);
    AppendFormat(text, " %s", TableName(FacingChangeNames, Slot(command, 0)));
}

void Jump(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    // The length of a jump is not worked out, so the field is "?", or "P-?" in parallel.
    FormatCmdTimeText(text, command, "?");
    Head(text, command);
    switch (Slot(command, 0)) {
    case 0:
    case 1: AppendFormat(text, " 高さ%d", Slot(command, 2)); break;
    // Type 2 has a range that runs from parameter 4 to parameter 2: with 5 and 10 stored there it
    // reads " 高さ5～10".
    case 2: AppendFormat(text, " 高さ%d～%d", Slot(command, 4), Slot(command, 2)); break;
    default: break;
    }
}

void Shot(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    const cEdShot& shot = ShotOf(command);
    PlainTime(text, command, context);
    // The number in brackets is the clone count, so a count of 3 with 2 clones reads " 数3(2)".
    AppendFormat(text, " %s 数%d(%d)", TableName(ShotPatternNames, shot.formation), shot.count, shot.cloneCount);
    AppendFormat(text, " %s", TableName(DirectionNames, shot.fireDirection));
    if (shot.angleOffset != 0)
        AppendFormat(text, "%d", shot.angleOffset);
    AppendFormat(text, " 速%d 威%d %s", shot.shotSpeed, shot.power, TableName(TrajectoryNames, shot.trajectory));
}

void Sword(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    const cEdShot& shot = ShotOf(command);
    PlainTime(text, command, context);
    // For a sword the trajectory field holds the number of a sword type, so it is looked up in the
    // database and not in TrajectoryNames.
    AppendFormat(text, " %s 威%d", context.DbName(DbSwordType, shot.trajectory).c_str(), shot.power);
}

void SummonBlock(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    PlainTime(text, command, context);
    // Mode 1 removes blocks and so has no entry to name; modes 0 and 2 name the block they summon.
    switch (ShotOf(command).blockSummonMode) {
    case 1: text += " ブロックを消す"; break;
    case 0:
    case 2: Summoned(text, command, EntryBlock, context); break;
    default: break;
    }
}

void SummonChara(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    PlainTime(text, command, context);
    Summoned(text, command, EntryChara, context);
}

void SummonItem(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    PlainTime(text, command, context);
    Summoned(text, command, EntryItem, context);
}

void FlowOp(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    AppendFormat(text, " %s %s", TableName(FlowOpNames, Slot(command, 0)), TableName(FlowOpTargetNames, Slot(command, 1)));
    // The flow ID counts only for target 2, the same case in which the command's dialog enables
    // the ID combo.
    if (Slot(command, 1) == 2)
        AppendFormat(text, "(%s)", TableName(FlowIdNames, Slot(command, 2)));
}

void GameWait(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    // The wait is parameter 0, where the dialog stores it, not the command's run time.
    StoredTime(text, command, Slot(command, 0));
    Head(text, command);
}

// メッセージ and ピクチャーの表示: until a key, until the stage ends, or a time.
void ShowTime(std::string& text, const cEdCommand& command, int32_t mode, int32_t time)
{
    // Modes 0 and 1 have fixed texts that ignore the parallel setting; only mode 2 prints the
    // time. An unknown mode clears the field, so nothing is left over from before.
    switch (mode) {
    case 0: text = "?"; break;
    case 1: text = "P-∞"; break;
    case 2: StoredTime(text, command, time); break;
    default: text.clear(); break;
    }
}

void Message(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    // Erasing takes precedence: the time is fixed at "P-0", and neither the display mode nor the
    // message text is shown.
    const bool erase = Slot(command, 15) != 0;
    if (erase)
        text = "P-0";
    else
        ShowTime(text, command, Slot(command, 6), Slot(command, 7));
    Head(text, command);
    if (erase)
        text += " メッセージの消去";
    else
        AppendFormat(text, " %s", command.text.c_str());
}

void Warp(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    const cEdMove& move = MoveOf(command);
    ZeroTime(text, command, context);
    AppendFormat(text, " %s", TableName(WarpAimNames, move.aimMode));
    // Aim modes 0 and 1 place the warp by direction and distance, and mode 2 by coordinates with
    // their base. For other modes only the aim name, or "?", is shown.
    if (move.aimMode == 0 || move.aimMode == 1)
        AppendFormat(text, " %s 距%d", TableName(DirectionNames, move.direction), move.distance);
    else if (move.aimMode == 2)
        AppendFormat(text, " %s (%d,%d)", TableName(WarpCoordNames, move.coordBase), move.targetX, move.targetY);
}

void SetTarget(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    AppendFormat(text, " %s", TableName(TargetKindNames, Slot(command, 0)));
}

void StatusOp(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    const auto s = [&](int k) { return Slot(command, k); };
    ZeroTime(text, command, context);

    // The left side comes first. With parameter 0 at 1 it is a variable, chosen by parameters 1
    // and 2; at 0 it is a status, or a character variable. Parameter 2 serves as the variable
    // number in both cases.
    if (s(0) == 1) {
        if (s(1) == 0 || s(1) == 1) {
            AppendNumbered(text, s(2), context.VarName(s(1), s(2)));
            text += "を";
        }
    } else if (s(0) == 0) {
        // Subjects 0 and 1 are characters and go through CharaSide. Subject 2 takes its status
        // name from the game's own table, so the same status number names something else there.
        if (s(3) == 0 || s(3) == 1)
            CharaSide(text, s(3), s(4), s(2), true);
        else if (s(3) == 2)
            AppendFormat(text, " %s を", StatusName(Row(GameStatusTable, s(4))));
    }

    AppendFormat(text, " %s", TableName(OperatorNames, s(5)));

    // Parameter 6 chooses the right side: a constant, a range, a status or character variable, or
    // a numbered variable. Variable 7 of list 0, a constant of 50 and the percent flag set give "
    // 「007 name」を", the operator, then " 50%".
    switch (s(6)) {
    case 0: AppendFormat(text, " %d", s(7)); break;
    case 1: AppendFormat(text, " %d～%d", s(8), s(9)); break;
    case 2:
        if (s(12) == 0 || s(12) == 1)
            CharaSide(text, s(12), s(13), s(11), false);
        else if (s(12) == 2)
            AppendFormat(text, " %s", StatusName(Row(GameStatusTable, s(13))));
        break;
    case 3:
        if (s(10) == 0 || s(10) == 1)
            AppendNumbered(text, s(11), context.VarName(s(10), s(11)));
        break;
    default: break;
    }
    // Added without a space so that it attaches to whatever operand was written last.
    if (s(14) != 0)
        text += "%";
}

void StatusOp2(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    const int32_t subject = Slot(command, 0);
    const int32_t value = Slot(command, 2);
    // Subjects 0 and 1 use the character flags and subject 2 the scroll flags. An unknown flag
    // gives "?" for both its name and its value, because its option list cannot be reached without
    // the row.
    if (subject == 0 || subject == 1) {
        const cStateInfo* flag = Row(CharaFlagTable, Slot(command, 1));
        AppendFormat(text, " %s の %s を", TableName(SelfTargetSystemNames, subject), flag ? flag->name : "?");
        // 巨大化 stores its value from 1 on; the others from 0.
        AppendFormat(text, " %s にする", flag ? TableName(flag->options, value - flag->firstValue) : "?");
    } else if (subject == 2) {
        const cStateInfo* flag = Row(ScrollFlagTable, Slot(command, 1));
        // The scroll flags index their options with the value as stored, without subtracting a
        // first value.
        AppendFormat(text, " %s を %s にする", flag ? flag->name : "?", flag ? TableName(flag->options, value) : "?");
    }
}

void GetItem(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    PlainTime(text, command, context);
    // Parameter 0 is the palette and parameter 1 the item, in the order the item dialog stores
    // them. The palette is needed for the name, as the number alone does not identify the entry.
    AppendNumbered(text, Slot(command, 1), context.EntryName(Slot(command, 0), EntryItem, Slot(command, 1)));
}

void DbNamed(std::string& text, int list, const cEdCommand& command, const cCmdLineContext& context)
{
    AppendFormat(text, " %s", context.DbName(list, Slot(command, 0)).c_str());
}

void ChangeAnimeSet(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    DbNamed(text, DbAnimeSet, command, context);
}

void PlayAnime(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    // The time comes from the animation through the context; the command's own time plays no part.
    FormatCmdTime(text, command, context.AnimeTime(Slot(command, 0)));
    Head(text, command);
    DbNamed(text, DbAnime, command, context);
}

void PlayEffect(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    // Number 0 means erase, so it returns before the context is asked for a time or a name.
    if (Slot(command, 0) == 0) {
        text = "P-0";
        Head(text, command);
        text += " エフェクトの消去";
        return;
    }
    FormatCmdTime(text, command, context.EffectTime(Slot(command, 0)));
    Head(text, command);
    DbNamed(text, DbEffect, command, context);
}

void EffectEntry(std::string& text, const cEdCommand& command, const cCmdLineContext& context, int list,
                 int32_t runTime)
{
    const int32_t times = Slot(command, 1) == 2 ? 2 : 1;   // back and forth runs it twice
    // Widened before multiplying so that doubling cannot overflow. A run time of 45 played back
    // and forth shows as 90.
    FormatCmdTime(text, command, static_cast<int64_t>(runTime) * times);
    Head(text, command);
    if (Slot(command, 0) == 0) {
        text += " なし";
        return;
    }
    DbNamed(text, list, command, context);
    if (Slot(command, 1) != 0)
        AppendFormat(text, " %s", TableName(AnimePlayNames, Slot(command, 1)));
    // Looping only adds a note: the time field still covers a single pass.
    if (Slot(command, 2) != 0)
        text += " ループ実行";
}

void CharaEffect(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    EffectEntry(text, command, context, DbCharaEffect, context.CharaEffectTime(Slot(command, 0)));
}

void ScrEffect(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    EffectEntry(text, command, context, DbScrEffect, context.ScrEffectTime(Slot(command, 0)));
}

void ShowPicture(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    const bool erase = Slot(command, 0) == 0;
    if (erase)
        text = "P-0";
    else
        ShowTime(text, command, Slot(command, 8), Slot(command, 9));
    Head(text, command);
    if (erase)
        text += " ピクチャーの消去";
    else
        DbNamed(text, DbPicture, command, context);
}

void ScreenColour(std::string& text, const cEdCommand& command, const cCmdLineContext&)
{
    const bool flashes = Slot(command, 6) != 0;
    // A flash lasts its time multiplied by its count: 10 with 3 flashes shows 30. The product is
    // made in 64 bits and, unlike a stored time, is not cut to 16.
    if (flashes)
        FormatCmdTime(text, command, static_cast<int64_t>(Slot(command, 5)) * Slot(command, 7));
    else
        StoredTime(text, command, Slot(command, 5));
    Head(text, command);
    // Restoring the screen has no colour of its own, so the line ends here, without the flash
    // count too.
    if (Slot(command, 4) != 0) {
        text += " 元に戻す";
        return;
    }
    AppendFormat(text, " R%d G%d B%d %d%%", Slot(command, 0), Slot(command, 1), Slot(command, 2), Slot(command, 3));
    if (flashes)
        AppendFormat(text, " 瞬間表示 × %d", Slot(command, 7));
}

void ChangeBg(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    AppendFormat(text, " %d番 を %s", Slot(command, 0), TableName(ShowHideNames, Slot(command, 1)));
}

void PlaySound(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    DbNamed(text, DbSound, command, context);
}

void PlayBgm(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    DbNamed(text, DbBgm, command, context);
}

void RunCode(std::string& text, const cEdCommand& command, const cCmdLineContext& context)
{
    ZeroTime(text, command, context);
    AppendFormat(text, " %s", command.text.c_str());
}

// The position in this table is the command number, so the order must follow the normal command
// catalogue. Inserting or moving a command in one without the other would format lines with the
// wrong function. Entry 0 is null and gives an empty line.
constexpr CmdLineFormatter CharaFormatters[NormalCmdCount] = {
    nullptr,
    PlainTime,        // ウエイト
    StraightMove,     // 直線移動
    TailOnlyMove,     // 地上折り返し移動
    CircleMove,       // 円移動
    TailOnlyMove,     // 突撃移動
    TailOnlyMove,     // 誘導移動
    DodgeMove,        // 画面外回避移動
    PlainTime,        // 移動の無効化
    ChangeFacing,     // 向き変更
    Jump,             // ジャンプ
    Shot,             // ショット
    Sword,            // ソード
    SummonBlock,      // ブロック召喚
    SummonChara,      // キャラ召喚
    SummonItem,       // アイテム召喚
    FlowOp,           // フローの操作
    ZeroTime,         // ステージクリア
    GameWait,         // ゲームウエイト
    Message,          // メッセージ
    Warp,             // ワープ
    SetTarget,        // ターゲットの設定
    StatusOp,         // ステータスの操作
    StatusOp2,        // ステータスの操作2
    GetItem,          // アイテムの取得
    ZeroTime,         // グラフィックの変更
    ChangeAnimeSet,   // 基本アニメセットの変更
    PlayAnime,        // アニメの実行
    PlayEffect,       // エフェクトの実行
    CharaEffect,      // キャラエフェクトの実行
    ScrEffect,        // 画面エフェクトの実行
    ShowPicture,      // ピクチャーの表示
    ScreenColour,     // 画面の色を変更
    ChangeBg,         // 背景の変更
    PlaySound,        // 効果音の再生
    PlayBgm,          // BGMの再生
    RunCode,          // コードの実行
};

// System command k from 2 on is catalogue command k + SystemCmdOffset.
constexpr CmdLineFormatter ItemFormatters[SystemCmdCount] = {
    nullptr,
    ZeroTime,   // フローの変更
    CharaFormatters[2 + SystemCmdOffset],  CharaFormatters[3 + SystemCmdOffset],
    CharaFormatters[4 + SystemCmdOffset],  CharaFormatters[5 + SystemCmdOffset],
    CharaFormatters[6 + SystemCmdOffset],  CharaFormatters[7 + SystemCmdOffset],
    CharaFormatters[8 + SystemCmdOffset],  CharaFormatters[9 + SystemCmdOffset],
    CharaFormatters[10 + SystemCmdOffset], CharaFormatters[11 + SystemCmdOffset],
    CharaFormatters[12 + SystemCmdOffset], CharaFormatters[13 + SystemCmdOffset],
    CharaFormatters[14 + SystemCmdOffset], CharaFormatters[15 + SystemCmdOffset],
    CharaFormatters[16 + SystemCmdOffset], CharaFormatters[17 + SystemCmdOffset],
    CharaFormatters[18 + SystemCmdOffset], CharaFormatters[19 + SystemCmdOffset],
    CharaFormatters[20 + SystemCmdOffset], CharaFormatters[21 + SystemCmdOffset],
};

}

// The counts are taken from the arrays, so the bounds check in FormatCmdLine follows when a table
// changes size.
const sCmdLineTable CharaCmdLineTable = { CharaFormatters, static_cast<int>(std::size(CharaFormatters)) };
const sCmdLineTable ItemCmdLineTable = { ItemFormatters, static_cast<int>(std::size(ItemFormatters)) };

void FormatCmdLine(std::string& text, const cEdCommand& command, const sCmdLineTable& table,
                   const cCmdLineContext& context)
{
    text.clear();
    const int number = command.cmdNumber;
    // The group in the command selects the catalogue while the caller selects the table, so the
    // number is checked against both. A command that fails any of these tests leaves the text
    // empty, as it was cleared above.
    if (!CmdInfo(command) || number < 0 || number >= table.count || !table.formatters[number])
        return;
    table.formatters[number](text, command, context);
}

std::string OneDecimal(double value)
{
    // The buffer holds even the largest double, which needs 309 digits before the point. to_chars
    // ignores the locale, so the decimal mark is a point everywhere; 13.333 becomes "13.3".
    char buffer[400];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return r.ec == std::errc() ? std::string(buffer, r.ptr) : std::string("0.0");
}
