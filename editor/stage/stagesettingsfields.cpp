/*
 * Describes the controls of three settings pages as tables, each row naming a control id and a
 * function that finds its field in a stage. The page functions at the end hand these tables to
 * cStageFieldCtrls::Build, which calls the functions on the real stage and binds the controls to
 * the addresses they return. The second advanced page derives its edits and combos from
 * HitRangeRows and RangeShowRows at compile time, so a change there carries through to its
 * controls.
 */
#include "editor/stage/stagesettingsfields.h"

#include "base/strutil.h"
#include "data/stageoptionnames.h"
#include "editor/stage/stagesettingsids.h"

#include <array>

namespace {

// These functions share one signature so that a row can store any of them with its index. They
// return an address inside the stage they are given, which lets the same row serve the edited
// stage and a stage of default values. The index is not checked; the tables must keep it in range.
int32_t* ScrollLimitOn(cStageSettings& s, int i) { return &s.m_ScrollLimitOn[i]; }
int32_t* Ranking(cStageSettings& s, int i) { return &s.m_Ranking[i]; }
// One running index covers all sides of all m_Vanish entries: i = SideCount + 2 is side 2 of entry
// 1. VanishDistance splits it the same way, so a check box and an edit with the same i belong
// together.
int32_t* VanishOn(cStageSettings& s, int i) { return &s.m_Vanish[i / SideCount].m_On[i % SideCount]; }
int32_t* VanishDistance(cStageSettings& s, int i) { return &s.m_Vanish[i / SideCount].m_Distance[i % SideCount]; }
// For the range arrays the index names a width; the matching height is the next element.
int32_t* PlayerRange(cStageSettings& s, int i) { return &s.m_PlayerRange[i]; }
int32_t* PlayerRangePos(cStageSettings& s, int i) { return &s.m_PlayerRangePos[i]; }
int32_t* EnemyRange(cStageSettings& s, int i) { return &s.m_EnemyRange[i]; }
int32_t* EnemyRangePos(cStageSettings& s, int i) { return &s.m_EnemyRangePos[i]; }
int32_t* OtherRange(cStageSettings& s, int i) { return &s.m_OtherRange[i]; }
int32_t* RangeShow(cStageSettings& s, int i) { return &s.m_RangeShow[i]; }
int32_t* RangeColour(cStageSettings& s, int i) { return &s.m_RangeColour[i]; }

// A plain field of the stage.
#define STAGE_FIELD(member) [](cStageSettings& s, int) { return &s.member; }

// ---- basic page (144) ----

const sStageEditRow BasicEdits[] = {
    {BasicScrollLimitEditIds[0], BasicScrollLimitSpinIds[0], 0, MaxStageSide - ScreenCellsX, STAGE_FIELD(m_ScrollLeft), 0},
    {BasicScrollLimitEditIds[1], BasicScrollLimitSpinIds[1], ScreenCellsX - 1, MaxStageSide - 1, STAGE_FIELD(m_ScrollRight), 0},
    {BasicScrollLimitEditIds[2], BasicScrollLimitSpinIds[2], 0, MaxStageSide - ScreenCellsY, STAGE_FIELD(m_ScrollTop), 0},
    {BasicScrollLimitEditIds[3], BasicScrollLimitSpinIds[3], ScreenCellsY - 1, MaxStageSide - 1, STAGE_FIELD(m_ScrollBottom), 0},
    {1256, 1257, -480, 480, STAGE_FIELD(m_AutoScrollSpeedX), 0},
    {1259, 1260, -480, 480, STAGE_FIELD(m_AutoScrollSpeedY), 0},
    {BasicTimeLimitId, 1261, 1, 999, STAGE_FIELD(m_TimeLimit), 0},
    {BasicWarningTimeId, 1270, 0, 999, STAGE_FIELD(m_WarningTime), 0},
    // Invulnerability times in 1/60 s.
    {1273, 1274, 0, 9999, STAGE_FIELD(m_PlayerDamageGuard), 0},
    {1275, 1276, 1, 9999, STAGE_FIELD(m_PlayerSameSourceGuard), 0},
    {1277, 1278, 0, 9999, STAGE_FIELD(m_EnemyDamageGuard), 0},
    {1279, 1280, 1, 9999, STAGE_FIELD(m_EnemySameSourceGuard), 0},
};

// The index matters only to rows with an array function, such as ScrollLimitOn; a STAGE_FIELD
// function ignores it, hence the 0.
const sStageCheckRow BasicChecks[] = {
    {BasicScrollLimitCheckIds[0], ScrollLimitOn, SideLeft},
    {BasicScrollLimitCheckIds[1], ScrollLimitOn, SideRight},
    {BasicScrollLimitCheckIds[2], ScrollLimitOn, SideTop},
    {BasicScrollLimitCheckIds[3], ScrollLimitOn, SideBottom},
    {BasicTimeLimitCheckId, STAGE_FIELD(m_TimeLimitOn), 0},
    {1284, STAGE_FIELD(m_StatusWindow), 0},
    {1448, STAGE_FIELD(m_MusicLoop), 0},
    {1449, STAGE_FIELD(m_KeepMusic), 0},
    {BasicQuickClearId, STAGE_FIELD(m_QuickClear), 0},
    {1271, STAGE_FIELD(m_StatusFromStock), 0},
    {1272, STAGE_FIELD(m_StatusToStock), 0},
    {1281, STAGE_FIELD(m_ShowStageX), 0},
    {1288, STAGE_FIELD(m_ShowReady), 0},
    {1282, STAGE_FIELD(m_ShowClear), 0},
    {1283, STAGE_FIELD(m_ShowGameOver), 0},
    {BasicRankingIds[0], Ranking, 0},
    {BasicRankingIds[1], Ranking, 1},
    {BasicRankingIds[2], Ranking, 2},
    {BasicRankingIds[3], Ranking, 3},
    {BasicRankingIds[4], Ranking, 4},
};

// Both axes take their texts from one table, so the same list position means the same mode in
// each.
const sStageComboRow BasicCombos[] = {
    {BasicScrollModeXId, ScrollModeNames, 0, STAGE_FIELD(m_ScrollModeX), 0},
    {BasicScrollModeYId, ScrollModeNames, 0, STAGE_FIELD(m_ScrollModeY), 0},
};

// ---- first advanced page (241) ----

constexpr auto MakeAdvancedEdits()
{
    std::array<sStageEditRow, 1 + VanishRowCount> rows{};
    rows[0] = {11222, 11167, 30, 120, STAGE_FIELD(m_FrameRate), 0};
    // Row i takes the i-th id after the first edit and the first up-down, so the dialog must
    // number both runs without gaps and in the order of the m_Vanish sides. The casts are there
    // because braces do not accept a narrowing from the int sums.
    for (int i = 0; i < VanishRowCount; ++i)
        rows[1 + i] = {static_cast<uint16_t>(FirstVanishEditId + i), static_cast<uint16_t>(FirstVanishSpinId + i), 0,
                       99, VanishDistance, i};
    return rows;
}

// Ids need to be unique only within a page: 1272 and 1273 are also used on the basic page, for
// other fields. Each page searches its own controls.
constexpr auto MakeAdvancedChecks()
{
    std::array<sStageCheckRow, 2 + VanishRowCount> rows{};
    rows[0] = {1272, STAGE_FIELD(m_ZOn), 0};
    rows[1] = {1273, STAGE_FIELD(m_OffScreenSafe), 0};
    // The same i as in the edits, so each check box switches the distance of its own side.
    for (int i = 0; i < VanishRowCount; ++i)
        rows[2 + i] = {static_cast<uint16_t>(FirstVanishCheckId + i), VanishOn, i};
    return rows;
}

constexpr auto AdvancedEdits = MakeAdvancedEdits();
constexpr auto AdvancedChecks = MakeAdvancedChecks();

// The offset goes on to SetTable with the names; only the hit level has one other than a plain 0.
const sStageComboRow AdvancedCombos[] = {
    {1271, HitLevelNames, HitLevelOffset, STAGE_FIELD(m_HitLevel), 0},
    {1279, ShotHitPrecisionNames, 0, STAGE_FIELD(m_ShotHitPrecision), 0},
};

#undef STAGE_FIELD

}

// ---- second advanced page (242) ----

// A width's up-down is its edit + 1 (1309 for 1307, whose + 1 is a label), a
// height's its edit - 55, as the margins' are on the first advanced page.
constexpr sHitRangeRow HitRangeRows[HitRangeRowCount] = {
    // "主人公"
    {12862, 1312, 1313, 11232, 11177, 32, 1314, PlayerRange, PlayerWalkBlockW, PlayerRangePos, PosWalkBlock},
    {12863, 1315, 1316, 11237, 11182, 32, 1317, PlayerRange, PlayerFlyBlockW, PlayerRangePos, PosFlyBlock},
    {12860, 1270, 1271, 11224, 11169, 32, 1286, PlayerRange, PlayerWalkCharaW, PlayerRangePos, PosWalkChara},
    {12861, 1304, 1305, 11230, 11175, 32, 1306, PlayerRange, PlayerFlyCharaW, PlayerRangePos, PosFlyChara},
    {1287, 1272, 1273, 11225, 11170, 32, 0, PlayerRange, PlayerItemW, nullptr, 0},
    {1290, 1276, 1277, 11226, 11171, 32, 0, PlayerRange, PlayerShotW, nullptr, 0},
    // "敵"
    {1326, 1320, 1321, 11238, 11183, 32, 1322, EnemyRange, EnemyWalkBlockW, EnemyRangePos, PosWalkBlock},
    {1327, 1323, 1324, 11239, 11184, 32, 1325, EnemyRange, EnemyFlyBlockW, EnemyRangePos, PosFlyBlock},
    {1291, 1280, 1281, 11227, 11172, 32, 1310, EnemyRange, EnemyWalkCharaW, EnemyRangePos, PosWalkChara},
    {1308, 1307, 1309, 11231, 11176, 32, 1311, EnemyRange, EnemyFlyCharaW, EnemyRangePos, PosFlyChara},
    {1292, 1288, 1289, 11229, 11174, 32, 0, EnemyRange, EnemyShotW, nullptr, 0},
    // "アイテム"
    {1293, 1282, 1283, 11228, 11173, 32, 0, OtherRange, ItemCharaW, nullptr, 0},
    // "主人公のショット"
    {1300, 1284, 1285, 11233, 11178, 16, 0, OtherRange, PlayerShotCharaW, nullptr, 0},
    {1301, 1294, 1295, 11234, 11179, 16, 0, OtherRange, PlayerShotShotW, nullptr, 0},
    // "敵のショット"
    {1302, 1296, 1297, 11235, 11180, 16, 0, OtherRange, EnemyShotCharaW, nullptr, 0},
    {1303, 1298, 1299, 11236, 11181, 16, 0, OtherRange, EnemyShotShotW, nullptr, 0},
};

// The index of a row selects an element of both m_RangeShow and m_RangeColour, one for each of its
// two combos.
constexpr sRangeShowRow RangeShowRows[RangeShowRowCount] = {
    {1318, 1319, ShowBlock},
    {1268, 1269, ShowChara},
    {1274, 1275, ShowItem},
    {1278, 1279, ShowShot},
};

namespace {

// Each hit range becomes two neighbouring edits, the width at 2 * i and the height at 2 * i + 1.
// HitRangeRows[1] gives rows[2] with edit 1315 and rows[3] with edit 11237, both limited to 1 to
// 32. The height is bound to sizeIndex + 1, so every width constant must be directly followed by
// its height.
constexpr auto MakeAdvanced2Edits()
{
    std::array<sStageEditRow, 2 * HitRangeRowCount> rows{};
    for (int i = 0; i < HitRangeRowCount; ++i) {
        const sHitRangeRow& r = HitRangeRows[i];
        rows[2 * i] = {r.widthEdit, r.widthSpin, 1, r.maximum, r.size, r.sizeIndex};
        rows[2 * i + 1] = {r.heightEdit, r.heightSpin, 1, r.maximum, r.size, r.sizeIndex + 1};
    }
    return rows;
}

// Counted at compile time because the result sizes an array. A posCombo of 0 marks a range without
// a position choice; 8 of the ranges listed above have one.
constexpr int CountPositionCombos()
{
    int n = 0;
    for (const sHitRangeRow& r : HitRangeRows)
        if (r.posCombo)
            ++n;
    return n;
}

constexpr int PositionComboCount = CountPositionCombos();

constexpr auto MakeAdvanced2Combos()
{
    // The size relies on the loop below using the same posCombo test as the count. A row left
    // unfilled would have no field function, and Build calls that function for every row.
    std::array<sStageComboRow, PositionComboCount + 2 * RangeShowRowCount> rows{};
    int n = 0;
    for (const sHitRangeRow& r : HitRangeRows)
        if (r.posCombo)
            rows[n++] = {r.posCombo, HitRangePosNames, 0, r.pos, r.posIndex};
    for (const sRangeShowRow& r : RangeShowRows) {
        // Display and colour alternate after the position combos, two for each kind of range.
        rows[n++] = {r.display, HitRangeShowNames, 0, RangeShow, r.index};
        rows[n++] = {r.colour, HitRangeColourNames, 0, RangeColour, r.index};
    }
    return rows;
}

constexpr auto Advanced2Edits = MakeAdvanced2Edits();
constexpr auto Advanced2Combos = MakeAdvanced2Combos();

}

const sStagePageRows& BasicPageRows()
{
    // Made at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const sStagePageRows rows{BasicEdits, BasicChecks, BasicCombos};
    return rows;
}

const sStagePageRows& AdvancedPageRows()
{
    static const sStagePageRows rows{AdvancedEdits, AdvancedChecks, AdvancedCombos};
    return rows;
}

const sStagePageRows& Advanced2PageRows()
{
    // The empty braces stand for the check boxes: this page has none, and Build then makes an
    // array of 0.
    static const sStagePageRows rows{Advanced2Edits, {}, Advanced2Combos};
    return rows;
}

std::string HitRangeDefaultSuffix(const sHitRangeRow& row)
{
    // A stage that nobody edits, read through the row's own functions, so the label always quotes
    // the default of the very field the control is bound to. It is not const only because those
    // functions take a changeable stage; nothing may write to it.
    static cStageSettings defaults;
    const int32_t width = *row.size(defaults, row.sizeIndex);
    const int32_t height = *row.size(defaults, row.sizeIndex + 1);
    // Ranges without a position, such as PlayerItemW, show just the two sizes.
    if (!row.pos)
        return Format(" (%d,%d)", width, height);
    const int32_t pos = *row.pos(defaults, row.posIndex);
    // Any position other than 1 takes the first short name, so the index stays at 0 or 1.
    return Format(" (%d,%d,%s)", width, height, HitRangePosShortNames[pos == 1 ? 1 : 0]);
}
