#pragma once
// cAnimeSample: the sample graphic of the two animation pages: the kind combo
// 1254, the number 1036, the start frame 1038, the picker "一覧" 1446 and the
// preview 1070. The kind decides the ranges of the two edits and which of
// them apply. Narrowed ranges can leave an edit showing another value than
// the entry stores; the page then asks for a resync, which its idle pass
// carries out by writing the stored values back.
#include "data/dbanime.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cDialog;
class cWindow;

class cAnimeSample {
public:
    // The sample fields the controls show and store.
    void Bind(uint8_t* kind, int16_t* number, int16_t* startFrame);
    void Register(cDialog* page);

    // The kind the combo shows.
    int ShownKind() const;
    int16_t ShownNumber() { return m_Number.GetValue(); }
    int16_t ShownStartFrame() { return m_StartFrame.GetValue(); }
    // The kind the author settled on (the shown one unless another is passed).
    int SettledKind() const;
    // The kind's enabling and ranges (the settled kind's); the edits then
    // show their values within them.
    void ApplyKindRule();
    // The shown kind's enabling alone (a kind passed on the way).
    void ShowKindEnables();
    // Asks for a resync when the stored sample is not what the edits show.
    void CheckResync(const cDbAnime* stored);
    // Writes the stored values into the edits that show others; false when
    // no resync was asked for.
    bool Resync(const cDbAnime& stored);
    // "一覧": the graphic picker of the shown kind; the picked number goes into 1036.
    void Pick(cWindow* owner);
    // Draws the shown graphic at a frame into the preview.
    void Draw(int frame);

    cCtrlButton m_Picker;

private:
    cCtrlCombo<uint8_t> m_Kind;
    CtrlComboParam<uint8_t> m_KindParam;
    cCtrlEditVal<int16_t> m_Number;
    CtrlEditValParam<int16_t> m_NumberParam;
    cCtrlEditVal<int16_t> m_StartFrame;
    CtrlEditValParam<int16_t> m_StartFrameParam;
    cCtrlBitmap m_Preview;
    CtrlBitmapParam m_PreviewParam;
    bool m_Resync = false;
};
