/*
 * Holds the window-free rules of the project options: it maps a control's position to its slot and
 * flag in the record, pads short flag vectors and saves the file. The page constructors and
 * ApplyAll call in here.
 */
#include "editor/project/prjoptionwnd.h"

#include "base/pathutil.h"
#include "editor/project/prjoptionids.h"

const char* const InheritSourceRowsCommon[] = {"継承しない", "コモンパレット", ""};
const char* const InheritSourceRowsStage[] = {"継承しない", "ステージパレット", ""};

namespace {

// Runs are kind-major, the record's slots situation-major.
int RunSlot(int run)
{
    // Run 5, for example, is situation 5 % 3 = 2 of kind 5 / 3 = 1, the character's ステージ→配置.
    return cPrjOption::Slot(run % SituationCount, static_cast<eEntryKind>(run / SituationCount));
}

}

sInheritBox InheritBoxAt(int n)
{
    int first = 0;
    for (int run = 0; run < InheritRunCount; ++run) {
        // Walks the runs until n falls inside one. The three block runs of 11 take 0 to 32, so n =
        // 40 lies in run 3, which starts at 33, and gets flag 7.
        const int length = InheritRunLengths[run / SituationCount];
        if (n >= first && n < first + length)
            return {InheritBoxIds[n], RunSlot(run), n - first};
        first += length;
    }
    return {0, -1, -1};
}

sInheritCombo InheritComboAt(int n)
{
    if (n < 0 || n >= InheritRunCount)
        return {0, -1, -1};
    return {InheritSourceComboIds[n], RunSlot(n), n % SituationCount};
}

const cVector<int32_t>& InheritSourceValues(int situation)
{
    // Static, so a caller may keep the address, as the page's combo parameters do.
    static const cVector<int32_t> common = {PaletteNone, PaletteCommon};
    static const cVector<int32_t> stage = {PaletteNone, PaletteStage};
    return situation == SituationStagePlaced ? stage : common;
}

void PadInheritFlags(cPrjOption& option)
{
    for (int situation = 0; situation < SituationCount; ++situation)
        for (int kind = 0; kind < 3; ++kind) {
            cInheritFlags& flags = option.DefInheritCheck[cPrjOption::Slot(situation, static_cast<eEntryKind>(kind))];
            // Only grows a vector; one that is longer than its kind's count keeps its extra flags.
            if (flags.Count() < InheritRunLengths[kind])
                flags.Resize(InheritRunLengths[kind]);
        }
}

bool GamePathFromChoice(std::string& path)
{
    return StrMakePathRelative(path) != 0;
}

bool SavePrjOption(cPrjOption& option, void (*reportFailure)(const char* path))
{
    const char* path = cPrjOption::FilePath();
    if (option.SaveFile(path))
        return true;
    if (reportFailure)
        reportFailure(path);
    return false;
}
