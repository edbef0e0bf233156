/*
 * Defines the combo model's misuse texts and passes a reported one to DebugMessage as an argument,
 * not as the format.
 */
#include "ui/combomodel.h"

#include "ui/messagebox.h"

const char* const ComboPosToDataFailed = "コンボボックスのPosToDataに失敗！";
const char* const ComboSetMinUnsupported = "SetMin Err 変換テーブルポインタには未対応です";
const char* const ComboAdjustUnsupported = "Adjust Err 変換テーブルポインタには未対応です";

void ReportComboMisuse(const char* text)
{
    DebugMessage("%s", text);
}
