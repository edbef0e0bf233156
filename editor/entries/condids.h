#pragma once
// Item ids of the seven condition dialogs and the item tables that the
// dialog item check holds against their templates.
#include "ui/dialogitems.h"

#include <cstdint>

constexpr uint16_t CondOkId = 1000;
constexpr uint16_t CondCancelId = 1001;
constexpr uint16_t CondFocusPictureId = 1006;

// 196 and 197: a common or stage variable against a number.
constexpr uint16_t CondCommonVarId = 1045;
constexpr uint16_t CondStageVarId = 1049;
constexpr uint16_t CondRenameId = 1050;
constexpr uint16_t CondValueId = 1046;
constexpr uint16_t CondValueSpinId = 1047;
constexpr uint16_t CondCompareId = 1048;
// 218: a character variable.
constexpr uint16_t CondCharaVarId = 1429;

// 269: a status or a variable against an operand.
constexpr uint16_t StatusLeftKindId = 11175;
constexpr uint16_t StatusSubjectId = 1400;
constexpr uint16_t StatusItemId = 1401;
constexpr uint16_t StatusScopeId = 11176;
constexpr uint16_t StatusVarId = 1402;
constexpr uint16_t StatusRenameId = 1405;
constexpr uint16_t StatusOperandModeId = 11177;
constexpr uint16_t StatusValueId = 1403;
constexpr uint16_t StatusValueSpinId = 1404;
constexpr uint16_t StatusRangeLowId = 1048;
constexpr uint16_t StatusRangeLowSpinId = 1053;
constexpr uint16_t StatusRangeHighId = 1054;
constexpr uint16_t StatusRangeHighSpinId = 1055;
constexpr uint16_t StatusOperandSubjectId = 11178;
constexpr uint16_t StatusOperandItemId = 1176;
constexpr uint16_t StatusOperandScopeId = 11179;
constexpr uint16_t StatusOperandVarId = 1051;
constexpr uint16_t StatusOperandRenameId = 1052;
constexpr uint16_t StatusPercentId = 1175;
constexpr uint16_t StatusCompareId = 1407;

// 274 and 275: a flag or a state of a subject.
constexpr uint16_t StateSubjectId = 11174;
constexpr uint16_t StateItemId = 1173;
constexpr uint16_t StateValueId = 1397;

// 219: the distance to a character.
constexpr uint16_t DistanceSubjectId = 1464;
constexpr uint16_t DistanceShapeId = 1049;
constexpr uint16_t DistanceValueId = 1183;
constexpr uint16_t DistanceValueSpinId = 1184;

extern const sDlgItemTable CommonVarCondItems;
extern const sDlgItemTable StageVarCondItems;
extern const sDlgItemTable CharaVarCondItems;
extern const sDlgItemTable StatusCondItems;
extern const sDlgItemTable StatusCond2Items;
extern const sDlgItemTable StatusCond3Items;
extern const sDlgItemTable DistanceCondItems;
