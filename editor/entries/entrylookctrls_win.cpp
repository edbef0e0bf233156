/*
 * Narrows and enables the graphic and mark number controls for the chosen kind or mode, and lets a
 * picker fill in either number. Both pick functions hand the picker a local copy, so the control
 * keeps its number unless a pick succeeds.
 */
#include "editor/entries/entrylookctrls_win.h"

#include "app/appobjects_win.h"
#include "data/database.h"
#include "editor/shared/graphicpickerdlg_win.h"

#include <algorithm>

namespace {

constexpr int GraphicKindChara = 1;
constexpr int GraphicKindSpecial = 4;
constexpr int MarkSheet = 4;
constexpr int16_t WidestGraphicNo = 999;
constexpr int16_t SheetCells = 119;

}

void ApplyGraphicKind(int kind, const sLookFrameRanges& ranges, cCtrlEditVal<int16_t>& number,
                      cCtrlEditVal<int16_t>& frame, cCtrl& picker)
{
    // Enabling comes first and is shared with callers that must leave the ranges, and so the
    // values, alone.
    EnableGraphicKind(kind, frame, picker);
    if (kind == GraphicKindChara) {
        frame.ChangeRange(ranges.charaLow, ranges.charaHigh);
        number.ChangeRange(1, SheetCells);
    } else if (kind == GraphicKindSpecial) {
        frame.ChangeRange(ranges.specialLow, ranges.specialHigh);
        // With fewer than two special bitmaps the range keeps its one number.
        const int last = std::max(1, Database.m_CharaExcs.Count() - 1);
        // The highest number is the last index of the list: 40 bitmaps give 1 to 39, and a count
        // above 1000 stays at 999.
        number.ChangeRange(1, static_cast<int16_t>(std::min<int>(last, WidestGraphicNo)));
    } else {
        // The frame control is disabled for these kinds, so its range stays as it was.
        number.ChangeRange(1, SheetCells);
    }
}

void EnableGraphicKind(int kind, cCtrl& frame, cCtrl& picker)
{
    frame.Enable(kind == GraphicKindChara || kind == GraphicKindSpecial ? 1 : 0);
    picker.Enable(kind == GraphicKindSpecial ? 0 : 1);
}

void ApplyMarkMode(int mode, cCtrl& number, cCtrl& picker)
{
    const int shown = mode != 0 ? 1 : 0;
    number.Enable(shown);
    picker.Enable(shown);
}

bool PickGraphic(cWindow* page, int kind, cCtrlEditVal<int16_t>& number, cCtrl* anchor)
{
    int16_t chosen = number.GetValue();
    if (!OpenGraphicPicker(&chosen, kind, page, anchor))
        return false;
    number.SetValue(chosen);
    return true;
}

bool PickMark(cWindow* page, cCtrlEditVal<int16_t>& number)
{
    int16_t chosen = number.GetValue();
    if (!RunGraphicPicker(&chosen, MarkSheet, page, &number))
        return false;
    number.SetValue(chosen);
    return true;
}
