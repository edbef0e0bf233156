/*
 * Binds the first page's rows and keeps a font sample in step with the font combo, drawing into a
 * back bitmap only when the selection changes and presenting it on each paint.
 */
#include "editor/project/syspagegeneral_win.h"

#include "editor/project/sysfontnames.h"
#include "editor/project/systemids.h"

const char* const FontSampleText = "abc ABC あいう 剣弾魔龍";

namespace {

constexpr int SampleCharWidth = 16;

}

cSysPageGeneral::cSysPageGeneral(cWindow* owner, cWindowManager* manager) : cSysPage(SysTabGeneral, owner, manager)
{
    BuildRows(SysPageRows(SysTabGeneral));
}

void cSysPageGeneral::RegisterPageCtrls()
{
    CtrlBitmapParam sample;
    sample.Set(GenSampleId, GenSampleWidth, GenSampleHeight);
    AddCtrlBitmap(m_Sample, sample);
    // No selection gives -1, so -2 differs from whatever position the combo reports, and the first
    // OnPaint draws the sample.
    m_SampleFont = -2;
}

void cSysPageGeneral::OnPaint()
{
    if (!m_Sample.m_hWnd || !m_Sample.Back().HasBitmap())
        return;
    cCtrlCombo<int32_t>* combo = FindCtrlCombo(m_Combos, GenFontId);
    const int position = combo ? combo->GetCurSel() : -1;
    // OnPaint runs after many messages; the remembered position saves creating the font and
    // drawing the text each time.
    if (position != m_SampleFont) {
        m_SampleFont = position;
        cSurface& back = m_Sample.Back();
        back.Fill(RGB(0, 0, 0));
        // A position from the file that names no face shows no sample.
        const char* face = SysFontName(position);
        if (face && back.CreateFont(face, SampleCharWidth, 0))
            back.DrawText(0, 1, FontSampleText, RGB(255, 255, 255), TRANSPARENT);
    }
    m_Sample.Present();
}
