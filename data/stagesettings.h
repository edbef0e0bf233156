#pragma once
// The settings of a stage: its size, scrolling, timing, physics, hit ranges,
// automatic disappearance of objects and display switches, with the values
// derived from the hit-check level. This is the record part of a stage file
// (the stage name and about a hundred numbers), followed in the file by the
// ranking switches and the five disappearance rules.
#include "base/datarecord.h"
#include "data/stagevanish.h"

#include <cstdint>
#include <string>

// Sides of a stage in cells.
constexpr int32_t MinStageSide = 1;
constexpr int32_t MaxStageSide = 512;
// Map cells are 32 pixels square.
constexpr int32_t CellPixels = 32;
// Visible area in cells, which the scroll limits keep inside the stage.
constexpr int32_t ScreenCellsX = 20;
constexpr int32_t ScreenCellsY = 15;

// Hit-check levels: 1..10 with 1..10 sub-steps, 11..19 one to nine sub-steps
// at the full speed limit.
constexpr int32_t MinHitLevel = 1;
constexpr int32_t MaxHitLevel = 19;

// The kinds of object with a disappearance rule, in file order.
enum eVanishKind { VanishEnemy, VanishEnemyBlock, VanishItem, VanishPlayerShot, VanishEnemyShot, VanishKindCount };

// The player's hit ranges, width and height each, in member order.
enum ePlayerRange {
    PlayerWalkBlockW, PlayerWalkBlockH, PlayerFlyBlockW, PlayerFlyBlockH,
    PlayerWalkCharaW, PlayerWalkCharaH, PlayerFlyCharaW, PlayerFlyCharaH,
    PlayerShotW, PlayerShotH, PlayerItemW, PlayerItemH,
    PlayerRangeCount
};
// The enemies' hit ranges.
enum eEnemyRange {
    EnemyWalkBlockW, EnemyWalkBlockH, EnemyFlyBlockW, EnemyFlyBlockH,
    EnemyWalkCharaW, EnemyWalkCharaH, EnemyFlyCharaW, EnemyFlyCharaH,
    EnemyShotW, EnemyShotH,
    EnemyRangeCount
};
// Positions of the walking and flying ranges (0 centred, 1 at the feet), for
// the player and for the enemies.
enum eRangePos { PosWalkBlock, PosFlyBlock, PosWalkChara, PosFlyChara, RangePosCount };
// The ranges of items and shots.
enum eOtherRange {
    ItemCharaW, ItemCharaH, PlayerShotCharaW, PlayerShotCharaH, PlayerShotShotW, PlayerShotShotH,
    EnemyShotCharaW, EnemyShotCharaH, EnemyShotShotW, EnemyShotShotH,
    OtherRangeCount
};
// The player's ranges that test play can show, in member order.
enum eRangeShow { ShowBlock, ShowChara, ShowShot, ShowItem, RangeShowCount };

// What the ranking of a stage records, in order: score, time left, clear
// time, HP left, SP left.
constexpr int RankingItemCount = 5;

class cStageSettings : public cDataRecord {
public:
    std::string m_Name;
    int32_t m_nWidth = 0;        // cells
    int32_t m_nPitch = 0;        // row stride of the layers: a power of two not below the width
    int32_t m_nPitchShift = 0;   // log2 of the pitch
    int32_t m_nHeight = 0;       // cells
    int32_t m_ScrollLimitOn[4] = {};  // left, right, top, bottom limit applies
    int32_t m_ScrollLeft = 0;    // leftmost visible column
    int32_t m_ScrollRight = 0;   // rightmost visible column
    int32_t m_ScrollTop = 0;
    int32_t m_ScrollBottom = 0;
    int32_t m_FrameRate = 0;
    int32_t m_TimeLimitOn = 0;
    int32_t m_TimeLimit = 0;     // seconds
    int32_t m_WarningTime = 0;   // seconds left when the warning sound starts
    int32_t m_ScrollModeX = 0;   // ScrollModeNames
    int32_t m_ScrollModeY = 0;
    int32_t m_AutoScrollSpeedX = 0;
    int32_t m_AutoScrollSpeedY = 0;
    double m_Gravity = 0;
    int32_t m_HitLevel = 0;      // HitLevelNames; sets the derived values below
    int32_t m_ShotHitPrecision = 0;
    int32_t m_Music = 0;         // index into the music list of the database
    int32_t m_MusicLoop = 0;
    int32_t m_KeepMusic = 0;     // the same music plays on without a restart
    int32_t m_ZOn = 0;           // the Z coordinate of objects counts
    int32_t m_StatusFromStock = 0;
    int32_t m_StatusToStock = 0;
    int32_t m_QuickClear = 0;    // no key press after the stage is cleared
    int32_t m_StatusWindow = 0;
    int32_t m_ShowStageX = 0;    // the "STAGE X" text at the start
    int32_t m_ShowReady = 0;
    int32_t m_ShowClear = 0;
    int32_t m_ShowGameOver = 0;
    cVector<int32_t> m_Ranking;  // RankingItemCount switches
    cStageVanish m_Vanish[VanishKindCount];
    int32_t m_PlayerRange[PlayerRangeCount] = {};
    int32_t m_PlayerRangePos[RangePosCount] = {};
    int32_t m_RangeShow[RangeShowCount] = {};    // HitRangeShowNames
    int32_t m_RangeColour[RangeShowCount] = {};  // HitRangeColourNames
    int32_t m_EnemyRange[EnemyRangeCount] = {};
    int32_t m_EnemyRangePos[RangePosCount] = {};
    int32_t m_OtherRange[OtherRangeCount] = {};
    int32_t m_UndoCount = 0;     // undo steps of the stage editor
    // Never stored in a stage file: an option of the editor's own.
    int32_t m_WheelDirection = 0;  // WheelDirectionNames
    int32_t m_WidthPixels = 0;
    int32_t m_HeightPixels = 0;
    // Derived from the hit-check level by SetHitLevel; stored for the game.
    int32_t m_SubSteps6 = 0;     // not stored
    int32_t m_SubSteps = 0;
    double m_SubStepsReal = 0;
    double m_SubStepsSquared = 0;
    double m_SpeedLimit = 0;     // dots per frame
    double m_GravityPerSubStep = 0;
    double m_SpeedPerSubStep = 0;
    int32_t m_SubSteps8 = 0;
    int32_t m_OffScreenSafe = 0;           // no damage off screen
    int32_t m_PlayerSameSourceGuard = 0;   // 1/60 s
    int32_t m_PlayerDamageGuard = 0;
    int32_t m_EnemySameSourceGuard = 0;
    int32_t m_EnemyDamageGuard = 0;

    cStageSettings() { ResetSettings(); }

    // Every setting takes its default (the size is left to the stage).
    void ResetSettings();
    void SetVanishDefaults();
    void SetHitRangeDefaults();

    // Stores the level, taken into the valid range (a damaged file must not
    // reach a division by zero), and derives the sub-step values.
    void SetHitLevel(int32_t level);
    // The scroll limits come down to the size (a smaller value stays).
    void LowerScrollLimits();

    // The record part, the ranking switches and the disappearance rules.
    bool LoadSettings(cInStream& stream);
    void SaveSettings(cOutStream& stream);
    // What files older than this program lack, in the order the versions came.
    void UpgradeSettings(uint32_t version);

protected:
    void RegisterFields(uint32_t version) override;
};
