/*
 * Adds a colour swatch to the shared parameter page. The kind setup in the base calls ShowSwatch,
 * which records the visibility that OnPaint checks; ClassProc repaints after messages, so the
 * colour follows the parameter edit.
 */
#include "editor/project/dbpagecharaeffect_win.h"

#include "app/appobjects_win.h"
#include "media/editorpalette.h"

namespace {

constexpr int SwatchSide = 32;
constexpr int SwatchParam = 3;   // parameter 4, the colour of 色変化

}

cDbPageCharaEffect::cDbPageCharaEffect(cWindow* owner, cWindowManager* manager)
    : cDbPageParamEffect<cDbCharaEffect>(DbPageTable[DbTabCharaEffect], Database.m_CharaEffects, CharaEffectKinds,
                                         owner, manager)
{
    m_SwatchParam.Set(EffectSwatchId, SwatchSide, SwatchSide);
}

void cDbPageCharaEffect::RegisterPageCtrls()
{
    cDbPageParamEffect<cDbCharaEffect>::RegisterPageCtrls();
    AddCtrlBitmap(m_Swatch, m_SwatchParam);
}

void cDbPageCharaEffect::ShowSwatch(bool shown)
{
    m_SwatchShown = shown;
    m_Swatch.Show(shown ? 1 : 0);
    OnPaint();
}

int cDbPageCharaEffect::ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base handles the message first, so the swatch is painted from the updated control value.
    const int result = cDbPageParamEffect<cDbCharaEffect>::ClassProc(hWnd, msg, wParam, lParam);
    if (msg != WM_DESTROY && msg != WM_NCDESTROY)
        OnPaint();
    return result;
}

void cDbPageCharaEffect::OnPaint()
{
    if (!m_Initialised || !m_SwatchShown || !m_Swatch.m_hWnd || !m_Swatch.Back().HasBitmap())
        return;
    int entry = 0;
    // The value is read from the control, not m_Edit; when it gives no palette entry, the swatch
    // keeps its last picture.
    if (!EffectSwatchEntry(ParamEdit(SwatchParam).GetValue(), entry))
        return;
    m_Swatch.Back().FillRGB(&EditorPalette[entry]);
    m_Swatch.Present();
}
