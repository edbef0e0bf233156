/*
 * Lists a stage's settings in file order, gives them their starting values, reads and writes them,
 * and fills in what older files lack. Loading takes the registered fields first, then the ranking
 * items, then the vanish records, and saving writes the same sequence. A setting that came with a
 * later version has a condition in RegisterFields and a value in UpgradeSettings, which works on
 * settings already loaded. The sub-step values are worked out together from the hit level and the
 * gravity.
 */
#include "data/stagesettings.h"

#include <algorithm>

namespace {

// Defaults of the hit ranges: the player's, the enemies' and the others'
// sizes, then the positions of the walking and flying ranges.
constexpr int32_t PlayerRangeDefaults[PlayerRangeCount] = {16, 24, 16, 16, 16, 24, 16, 16, 12, 8, 16, 16};
// Values stand in index order. A list shorter than its count still compiles and leaves the rest 0,
// so a new range needs its value at the right place.
constexpr int32_t EnemyRangeDefaults[EnemyRangeCount] = {16, 24, 16, 16, 12, 24, 12, 16, 30, 30};
constexpr int32_t OtherRangeDefaults[OtherRangeCount] = {28, 28, 16, 16, 16, 16, 16, 16, 16, 16};
// Shared by the player and the enemies.
constexpr int32_t RangePosDefaults[RangePosCount] = {1, 0, 1, 0};

}

// The order of these calls is the order of the bytes in the file, so a new field needs a version
// condition or older files are read out of step. A field skipped for its version takes no bytes
// and is left for UpgradeSettings to fill.
void cStageSettings::RegisterFields(uint32_t version)
{
    ClearFields();
    RegisterIntField(&m_nWidth);
    RegisterIntField(&m_nPitch);
    RegisterIntField(&m_nPitchShift);
    RegisterIntField(&m_nHeight);
    for (int32_t& on : m_ScrollLimitOn)
        RegisterIntField(&on);
    RegisterIntField(&m_ScrollLeft);
    RegisterIntField(&m_ScrollRight);
    RegisterIntField(&m_ScrollTop);
    RegisterIntField(&m_ScrollBottom);
    RegisterIntField(&m_FrameRate);
    RegisterIntField(&m_TimeLimitOn);
    RegisterIntField(&m_TimeLimit);
    RegisterIntField(&m_WarningTime);
    RegisterIntField(&m_ScrollModeX);
    RegisterIntField(&m_ScrollModeY);
    RegisterIntField(&m_AutoScrollSpeedX);
    RegisterIntField(&m_AutoScrollSpeedY);
    RegisterDoubleField(&m_Gravity);
    RegisterIntField(&m_HitLevel);
    RegisterIntField(&m_ShotHitPrecision);
    RegisterIntField(&m_Music);
    if (version >= 166)
        RegisterIntField(&m_MusicLoop);
    if (version >= 199)
        RegisterIntField(&m_KeepMusic);
    RegisterIntField(&m_ZOn);
    RegisterIntField(&m_StatusFromStock);
    RegisterIntField(&m_StatusToStock);
    // The file has the status window before the quick clear.
    if (version >= 183)
        RegisterIntField(&m_StatusWindow);
    if (version >= 184)
        RegisterIntField(&m_QuickClear);
    RegisterIntField(&m_ShowStageX);
    if (version >= 225)
        RegisterIntField(&m_ShowReady);
    RegisterIntField(&m_ShowClear);
    RegisterIntField(&m_ShowGameOver);

    // Ranges against blocks came with version 200, flying ranges against
    // characters with version 155.
    for (int i = 0; i < PlayerRangeCount; ++i) {
        // Relies on the block ranges having the lowest indices. Version 160 skips them but reads
        // the flying ranges against characters; version 150 skips both.
        if (i <= PlayerFlyBlockH && version < 200)
            continue;
        if ((i == PlayerFlyCharaW || i == PlayerFlyCharaH) && version < 155)
            continue;
        RegisterIntField(&m_PlayerRange[i]);
    }
    for (int i = 0; i < RangePosCount; ++i) {
        if (i <= PosFlyBlock && version < 200)
            continue;
        // Before version 155 the file has no positions at all; from 155 to 199 it has those
        // against characters, and from 200 on all of them.
        if (version < 155)
            continue;
        RegisterIntField(&m_PlayerRangePos[i]);
    }
    // All the show switches come first and then all the colours, so the two loops cannot be joined
    // into one.
    for (int i = 0; i < RangeShowCount; ++i)
        if (i != ShowBlock || version >= 200)
            RegisterIntField(&m_RangeShow[i]);
    for (int i = 0; i < RangeShowCount; ++i)
        if (i != ShowBlock || version >= 200)
            RegisterIntField(&m_RangeColour[i]);
    for (int i = 0; i < EnemyRangeCount; ++i) {
        if (i <= EnemyFlyBlockH && version < 200)
            continue;
        if ((i == EnemyFlyCharaW || i == EnemyFlyCharaH) && version < 155)
            continue;
        RegisterIntField(&m_EnemyRange[i]);
    }
    for (int i = 0; i < RangePosCount; ++i) {
        if (i <= PosFlyBlock && version < 200)
            continue;
        if (version < 155)
            continue;
        RegisterIntField(&m_EnemyRangePos[i]);
    }
    for (int32_t& range : m_OtherRange)
        RegisterIntField(&range);
    RegisterIntField(&m_UndoCount);

    // From here on come derived values too, such as the sub-steps. They are read back as the file
    // has them, since LoadSettings does not work them out again.
    RegisterIntField(&m_WidthPixels);
    RegisterIntField(&m_HeightPixels);
    RegisterIntField(&m_SubSteps);
    RegisterDoubleField(&m_SubStepsReal);
    RegisterDoubleField(&m_SubStepsSquared);
    RegisterDoubleField(&m_SpeedLimit);
    RegisterDoubleField(&m_GravityPerSubStep);
    RegisterDoubleField(&m_SpeedPerSubStep);
    RegisterIntField(&m_SubSteps8);
    RegisterIntField(&m_OffScreenSafe);
    RegisterIntField(&m_PlayerSameSourceGuard);
    RegisterIntField(&m_PlayerDamageGuard);
    RegisterIntField(&m_EnemySameSourceGuard);
    RegisterIntField(&m_EnemyDamageGuard);
    RegisterStringField(&m_Name);
}

void cStageSettings::ResetSettings()
{
    Clear();
    m_TimeLimitOn = 0;
    m_TimeLimit = 200;
    m_WarningTime = 20;
    m_Gravity = 0.4;
    m_FrameRate = 60;
    // Stores the level alone; the sub-step values that depend on it are set by SetHitLevel.
    m_HitLevel = 10;
    m_ShotHitPrecision = 0;
    m_ZOn = 1;
    m_OffScreenSafe = 1;
    m_StatusWindow = 1;
    m_QuickClear = 0;
    m_ShowStageX = 0;
    m_ShowReady = 1;
    m_ShowClear = 1;
    m_ShowGameOver = 1;
    m_PlayerDamageGuard = 0;
    m_PlayerSameSourceGuard = 30;
    m_EnemyDamageGuard = 0;
    m_EnemySameSourceGuard = 30;
    m_Ranking.Reset(0);
    m_Ranking.Resize(RankingItemCount, 1);
    SetVanishDefaults();
    SetHitRangeDefaults();
    m_UndoCount = 1;
}

// Values for a reset stage. LoadSettings does not use them: there each record starts from its own
// SetDefaults.
void cStageSettings::SetVanishDefaults()
{
    m_Vanish[VanishEnemy].Set(0, 0);
    m_Vanish[VanishEnemyBlock].Set(0, 0);
    m_Vanish[VanishItem].Set(0, 0);
    m_Vanish[VanishPlayerShot].Set(1, 0);
    m_Vanish[VanishEnemyShot].Set(1, 10);
}

void cStageSettings::SetHitRangeDefaults()
{
    std::copy(std::begin(PlayerRangeDefaults), std::end(PlayerRangeDefaults), m_PlayerRange);
    std::copy(std::begin(EnemyRangeDefaults), std::end(EnemyRangeDefaults), m_EnemyRange);
    std::copy(std::begin(OtherRangeDefaults), std::end(OtherRangeDefaults), m_OtherRange);
    std::copy(std::begin(RangePosDefaults), std::end(RangePosDefaults), m_PlayerRangePos);
    std::copy(std::begin(RangePosDefaults), std::end(RangePosDefaults), m_EnemyRangePos);
    std::fill(std::begin(m_RangeShow), std::end(m_RangeShow), 0);
    std::fill(std::begin(m_RangeColour), std::end(m_RangeColour), 0);
}

// Levels up to 10 use that many sub-steps and a speed limit of 6 per sub-step; from 11 on the
// limit stays 60 and the sub-steps count again from 1. With gravity 0.4, level 10 gives 10
// sub-steps, speed 6 and gravity 0.004 for each; level 13 gives 3 sub-steps and speed 20. Must be
// called again after m_Gravity changes, or m_GravityPerSubStep stays at the old value.
void cStageSettings::SetHitLevel(int32_t level)
{
    // Clamped before anything is derived, because s is a divisor below and must not become 0.
    m_HitLevel = std::clamp(level, MinHitLevel, MaxHitLevel);
    const bool fullSpeed = m_HitLevel >= 11;
    const int32_t s = fullSpeed ? m_HitLevel - 10 : m_HitLevel;
    m_SubSteps = s;
    m_SubSteps6 = 6 * s;
    m_SubSteps8 = 8 * s;
    m_SubStepsReal = s;
    m_SubStepsSquared = static_cast<double>(s) * s;
    m_SpeedLimit = fullSpeed ? 60.0 : 6.0 * s;
    m_SpeedPerSubStep = m_SpeedLimit / s;
    m_GravityPerSubStep = m_Gravity / m_SubStepsSquared;
}

// Pulls the limits in after the stage has shrunk and never raises one. At a width of 100 a right
// limit of 150 becomes 99, while 80 stays. Left and top leave room for a whole screen, so they
// stop a screen short of the edge.
void cStageSettings::LowerScrollLimits()
{
    m_ScrollLeft = std::min(m_ScrollLeft, m_nWidth - ScreenCellsX);
    m_ScrollRight = std::min(m_ScrollRight, m_nWidth - 1);
    m_ScrollTop = std::min(m_ScrollTop, m_nHeight - ScreenCellsY);
    m_ScrollBottom = std::min(m_ScrollBottom, m_nHeight - 1);
}

// Reads in the order SaveSettings writes. A failure can leave the settings half read, so the
// caller must not go on using them.
bool cStageSettings::LoadSettings(cInStream& stream)
{
    if (!LoadFields(stream))
        return false;
    int32_t count;
    // Each item takes 4 bytes, so a count larger than the remaining bytes can hold fails here,
    // before the list is resized to it.
    if (!stream.ReadCount(count, 4))
        return false;
    m_Ranking.Reset(0);
    // The length is the file's own and may differ from RankingItemCount until UpgradeSettings has
    // run.
    m_Ranking.Resize(count, 0);
    for (int32_t& item : m_Ranking)
        if (!stream.ReadInt32(item))
            return false;
    for (cStageVanish& vanish : m_Vanish) {
        // A file up to version 124 holds the left switch only; the others stay 0.
        vanish.SetDefaults();
        if (!vanish.Load(stream))
            return false;
    }
    return true;
}

// The ranking has its count in front; the vanish records have none, so changing the size of
// m_Vanish changes the file layout.
void cStageSettings::SaveSettings(cOutStream& stream)
{
    SaveFields(stream);
    stream.WriteInt32(m_Ranking.Count());
    for (int32_t item : m_Ranking)
        stream.WriteInt32(item);
    for (cStageVanish& vanish : m_Vanish)
        vanish.Save(stream);
}

// Runs after a load, with the version of the file read. The conditions add up instead of excluding
// each other: version 190 passes through those for 199, 200, 208 and 225, version 150 through
// every one.
void cStageSettings::UpgradeSettings(uint32_t version)
{
    if (version >= static_cast<uint32_t>(DataVersion))
        return;
    // The walking ranges are in files of every version, so they can stand in for the flying ones
    // that are lacking.
    if (version < 155) {
        m_PlayerRange[PlayerFlyCharaW] = m_PlayerRange[PlayerWalkCharaW];
        m_PlayerRange[PlayerFlyCharaH] = m_PlayerRange[PlayerWalkCharaH];
        m_EnemyRange[EnemyFlyCharaW] = m_EnemyRange[EnemyWalkCharaW];
        m_EnemyRange[EnemyFlyCharaH] = m_EnemyRange[EnemyWalkCharaH];
        m_PlayerRangePos[PosWalkChara] = m_PlayerRangePos[PosFlyChara] = 0;
        m_EnemyRangePos[PosWalkChara] = m_EnemyRangePos[PosFlyChara] = 0;
    }
    if (version < 166)
        m_MusicLoop = 1;
    if (version < 181) {
        // Clear time, HP left and SP left came later; the first two switches stay.
        m_Ranking.Resize(RankingItemCount, 0);
        // Needs the resize above, as a shorter list would have no items 3 and 4.
        m_Ranking[3] = 0;
        m_Ranking[4] = 0;
    }
    if (version < 183)
        m_StatusWindow = 1;
    if (version < 184)
        m_QuickClear = 0;
    if (version < 199)
        m_KeepMusic = 0;
    // Written out as numbers, apart from the default tables, so that a change to those leaves
    // older stages alone. They do differ: the block colour is 5 here and 0 in SetHitRangeDefaults.
    if (version < 200) {
        m_PlayerRange[PlayerWalkBlockW] = 16;
        m_PlayerRange[PlayerWalkBlockH] = 24;
        m_PlayerRangePos[PosWalkBlock] = 1;
        m_PlayerRange[PlayerFlyBlockW] = 16;
        m_PlayerRange[PlayerFlyBlockH] = 16;
        m_PlayerRangePos[PosFlyBlock] = 0;
        m_RangeShow[ShowBlock] = 0;
        m_RangeColour[ShowBlock] = 5;
        m_EnemyRange[EnemyWalkBlockW] = 16;
        m_EnemyRange[EnemyWalkBlockH] = 30;
        m_EnemyRange[EnemyFlyBlockW] = 16;
        m_EnemyRange[EnemyFlyBlockH] = 30;
        m_EnemyRangePos[PosWalkBlock] = 1;
        m_EnemyRangePos[PosFlyBlock] = 1;
    }
    // Not a registered field, so this resets what the object held before the load, not something
    // read from the file.
    if (version < 208)
        m_WheelDirection = 0;
    // Older stages get 0 here, although ResetSettings turns it on.
    if (version < 225)
        m_ShowReady = 0;
}
