#pragma once
// A first page that also shows the entry's look (block, item): the graphic
// kind, number and frame with their picker, the mark mode and number with
// theirs, and two previews drawn from the controls as they stand, before
// they are collected. The look's handlers follow the shared ones in the
// page's table.
#include "data/entrynames.h"
#include "editor/entries/entryfirstpage_win.h"
#include "editor/entries/entrylookctrls_win.h"
#include "editor/shared/drawtile_win.h"
#include "ui/ctrlbitmap_win.h"
#include "ui/ctrleditval_win.h"

// Frames of a character sheet and of a special bitmap.
constexpr sLookFrameRanges LookFrameRanges = {0, 39, 0, 239};

template <class Page, class Entry>
class cLookFirstPage : public cEntryFirstPage<Page, Entry> {
    using Base = cEntryFirstPage<Page, Entry>;

public:
    using DrawEntry = void (*)(cSurface& surface, int x, int y, const Entry& entry, int half);

    ~cLookFirstPage() override { this->Destroy(); }

    void OnPaint() override
    {
        if (!this->m_Initialised || !this->m_hWnd || !IsWindowVisible(this->m_hWnd))
            return;
        Entry shown = this->m_Work;
        shown.graphicSheet = m_LookCombos[ComboGraphic].m_Ctrl.GetData();
        shown.graphicNo = m_LookEdits[EditGraphicNo].m_Ctrl.GetValue();
        shown.graphicFrame = m_LookEdits[EditFrame].m_Ctrl.GetValue();
        shown.markMode = m_LookCombos[ComboMark].m_Ctrl.GetData();
        shown.markNo = m_LookEdits[EditMarkNo].m_Ctrl.GetValue();
        DrawPreviews(m_Previews, shown, m_Draw);
    }

    // A kind passed on the way enables the frame and the picker as it would.
    void ShowPassedChoice(uint16_t id) override
    {
        cCtrlCombo<int8_t>& kind = m_LookCombos[ComboGraphic].m_Ctrl;
        if (!this->m_Initialised || id != LookGraphicKindId || !kind.IsEnabled() || this->BoxChecked(m_GraphicBox))
            return;
        EnableGraphicKind(kind.GetData(), m_LookEdits[EditFrame].m_Ctrl, m_Pickers[PickerGraphic].m_Ctrl);
        OnPaint();
    }

protected:
    // graphicBox: the box that governs the graphic.
    cLookFirstPage(uint16_t resId, cEntryWndOf<Entry>* wnd, const sFirstPageShape& shape, int graphicBox,
                   DrawEntry draw, cWindow* owner, cWindowManager* manager)
        : Base(resId, wnd, shape, owner, manager), m_GraphicBox(graphicBox), m_Draw(draw)
    {
        // The kind narrows the number and the frame: only the kind the author
        // settles on.
        this->SettleChoice(LookGraphicKindId, {LookGraphicNoId, LookGraphicOffsetId});
        this->AddHandler(KindCombo, LookGraphicKindId, &cLookFirstPage::OnGraphicKind);
        this->AddHandler(KindEditVal, LookGraphicNoId, &cLookFirstPage::DrawPreview);
        this->AddHandler(KindButton, LookGraphicPickId, &cLookFirstPage::OnGraphicList);
        this->AddHandler(KindEditVal, LookGraphicOffsetId, &cLookFirstPage::DrawPreview);
        this->AddHandler(KindCombo, LookMarkModeId, &cLookFirstPage::OnMarkKind);
        this->AddHandler(KindEditVal, LookMarkNoId, &cLookFirstPage::DrawPreview);
        this->AddHandler(KindButton, LookMarkPickId, &cLookFirstPage::OnMarkList);
        m_Pickers[PickerGraphic].m_Param.Set(LookGraphicPickId);
        m_Pickers[PickerMark].m_Param.Set(LookMarkPickId);
        m_Previews[0].m_Param.Set(LookPreview2Id, 32, 32);
        m_Previews[1].m_Param.Set(EntryPreviewId, 32, 32);
    }

    // The look's part of the page's own bindings.
    void BindLook()
    {
        Entry& w = this->m_Work;
        m_LookCombos[ComboGraphic].m_Param.SetTable(LookGraphicKindId, &w.graphicSheet, GraphicSheetNames, 0);
        m_LookCombos[ComboMark].m_Param.SetTable(LookMarkModeId, &w.markMode, MarkModeNames, 0);
        m_LookEdits[EditGraphicNo].m_Param.Set(LookGraphicNoId, &w.graphicNo, 1, WidestGraphicNo,
                                               LookGraphicNoSpinId, 1);
        m_LookEdits[EditFrame].m_Param.Set(LookGraphicOffsetId, &w.graphicFrame, 0, WidestFrame,
                                           LookGraphicOffsetSpinId, 1);
        m_LookEdits[EditMarkNo].m_Param.Set(LookMarkNoId, &w.markNo, 0, SheetCells, LookMarkNoSpinId, 1);
    }
    void RegisterLook()
    {
        RegisterCtrlsCombo(this, m_LookCombos);
        RegisterCtrlsEditVal(this, m_LookEdits);
        RegisterCtrlsButton(this, m_Pickers);
        RegisterCtrlsBitmap(this, m_Previews);
    }
    void AttachLook()
    {
        AttachCtrlsCombo(this, m_LookCombos);
        AttachCtrlsEditVal(this, m_LookEdits);
    }

    void WidenRanges() override
    {
        m_LookEdits[EditGraphicNo].m_Ctrl.SetRange(1, WidestGraphicNo);
        m_LookEdits[EditFrame].m_Ctrl.SetRange(0, WidestFrame);
    }

private:
    static constexpr int16_t WidestGraphicNo = 999;
    static constexpr int16_t WidestFrame = 999;
    static constexpr int16_t SheetCells = 119;
    enum { ComboGraphic, ComboMark };
    enum { EditGraphicNo, EditFrame, EditMarkNo };
    enum { PickerGraphic, PickerMark };

    void DrawPreview() { OnPaint(); }

    void OnGraphicKind()
    {
        cCtrlCombo<int8_t>& kind = m_LookCombos[ComboGraphic].m_Ctrl;
        if (kind.IsEnabled() && !this->BoxChecked(m_GraphicBox))
            ApplyGraphicKind(kind.SettledData(), LookFrameRanges, m_LookEdits[EditGraphicNo].m_Ctrl,
                             m_LookEdits[EditFrame].m_Ctrl, m_Pickers[PickerGraphic].m_Ctrl);
        OnPaint();
    }

    void OnGraphicList()
    {
        if (PickGraphic(this, m_LookCombos[ComboGraphic].m_Ctrl.GetData(), m_LookEdits[EditGraphicNo].m_Ctrl,
                        &m_Pickers[PickerGraphic].m_Ctrl))
            OnPaint();
    }

    void OnMarkKind()
    {
        cCtrlCombo<int8_t>& mode = m_LookCombos[ComboMark].m_Ctrl;
        if (!mode.IsEnabled())
            return;
        ApplyMarkMode(mode.GetData(), m_LookEdits[EditMarkNo].m_Ctrl, m_Pickers[PickerMark].m_Ctrl);
        OnPaint();
    }

    void OnMarkList()
    {
        if (PickMark(this, m_LookEdits[EditMarkNo].m_Ctrl))
            OnPaint();
    }

    int m_GraphicBox;
    DrawEntry m_Draw;
    cCtrlComboArray<int8_t> m_LookCombos{2};     // graphic kind, mark mode
    cCtrlEditValArray<int16_t> m_LookEdits{3};   // graphic number, frame, mark number
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_Pickers{2};
    cCtrlArray<cCtrlElem<cCtrlBitmap, CtrlBitmapParam>> m_Previews{2};
};
