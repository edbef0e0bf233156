#pragma once
// Which dialog item of the stage settings pages shows which field of the
// stage, as tables. The pages build their bound controls from these rows and
// the dialog item tables (stagesettingsids.h) list the same items, so the two
// cannot drift apart. The basic page binds the rest itself: the size being
// edited, the expand directions of the configuration, and the stage's name,
// gravity and music, whose controls are of other kinds.
#include "data/stagesettings.h"

#include <cstdint>
#include <span>
#include <string>

// A field of the stage's settings; index picks an element of an array field.
using StageIntField = int32_t* (*)(cStageSettings& stage, int index);

// An int32 edit with its up-down control, stepping by 1.
struct sStageEditRow {
    uint16_t id;
    uint16_t spin;
    int32_t minimum;
    int32_t maximum;
    StageIntField field;
    int index;
};

struct sStageCheckRow {
    uint16_t id;
    StageIntField field;
    int index;
};

// A combo storing position + offset; names end with an empty string.
struct sStageComboRow {
    uint16_t id;
    const char* const* names;
    int32_t offset;
    StageIntField field;
    int index;
};

// The stage fields of one page.
struct sStagePageRows {
    std::span<const sStageEditRow> edits;
    std::span<const sStageCheckRow> checks;
    std::span<const sStageComboRow> combos;
};

const sStagePageRows& BasicPageRows();
const sStagePageRows& AdvancedPageRows();
const sStagePageRows& Advanced2PageRows();

// One hit range of the second advanced page: its label, width and height
// edits, and the position combo of the ranges that have one (0: none).
struct sHitRangeRow {
    uint16_t label;
    uint16_t widthEdit;
    uint16_t widthSpin;
    uint16_t heightEdit;
    uint16_t heightSpin;
    int32_t maximum;
    uint16_t posCombo;
    StageIntField size;   // width at sizeIndex, height after it
    int sizeIndex;
    StageIntField pos;    // null without a position combo
    int posIndex;
};

constexpr int HitRangeRowCount = 16;
extern const sHitRangeRow HitRangeRows[HitRangeRowCount];

// A display mode combo of the hero's hit ranges and the colour combo it
// enables.
struct sRangeShowRow {
    uint16_t display;
    uint16_t colour;
    int index;   // eRangeShow
};

constexpr int RangeShowRowCount = 4;
extern const sRangeShowRow RangeShowRows[RangeShowRowCount];

// What the label of a hit-range row gets appended once: the defaults of a
// reset stage, " (w,h,下)" or " (w,h,中)" with a position, else " (w,h)".
std::string HitRangeDefaultSuffix(const sHitRangeRow& row);

// The automatic vanishing rows of the first advanced page: switch 1434 + i
// enables margin 11223 + i, i = 4 x object class + side.
constexpr int VanishRowCount = int{VanishKindCount} * int{SideCount};
constexpr uint16_t FirstVanishCheckId = 1434;
constexpr uint16_t FirstVanishEditId = 11223;
constexpr uint16_t FirstVanishSpinId = 11168;
