#pragma once
// What pages 2 and 3 of the character data window share: a table of
// inheritance boxes, each bound to an inherit flag and governing a row of
// controls, and the page's rules run over them.
// - A ticked box copies its group from the source and locks its row.
// - The boxes are offered only while page 1 names a common or stage
//   palette entry as the source.
// - What a player character lacks stays locked (the page's control-type
//   rule), after every box change and step.
// The page's handler table starts with the stepping; its value handlers run
// again whenever the rules may have changed what they depend on.
#include "data/datacontext.h"
#include "data/edchara.h"
#include "editor/entries/charapagerows_win.h"
#include "editor/entries/entrypage_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlhandler.h"
#include "ui/ctrlkind.h"

template <class Page>
class cCharaBoxPage : public cEntryPage<cEdChara> {
public:
    using Handler = cCtrlHandler<Page>;

    ~cCharaBoxPage() override { Destroy(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        if (HWND focus = GetDlgItem(m_hWnd, EntryFocusPictureId))
            ShowWindow(focus, SW_HIDE);
        RegisterCtrlsCheck(this, m_Boxes);
        RegisterPage();
        RegisterStepping();
        UpdateCtrls();
        ApplyBoxRules();
        m_Initialised = 1;
        ApplyRules();
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!PreCommand(wParam))
            return;
        cDialog::OnCommand(wParam, lParam);
        if (!m_Initialised)
            return;
        const int box = ClickedBox(wParam);
        if (box >= 0) {
            ApplyCtrls();
            if (Model().InheritBoxClicked(m_Work, BoxChecked(box)))
                UpdateCtrls();
            ApplyBoxRule(box);
            ApplyRules();
        } else {
            RunCtrlHandlers(static_cast<Page&>(*this), m_Handlers.data(), m_Handlers.Count(), wParam);
        }
        NotifySheetChanged();
    }

protected:
    // rows: the page's boxes in the order of its controls.
    cCharaBoxPage(uint16_t resId, cEntryWndOf<cEdChara>* wnd, int pageIndex, const sCharaBoxRow* rows, int count,
                  cWindow* owner, cWindowManager* manager)
        : cEntryPage<cEdChara>(resId, wnd, pageIndex, owner, manager), m_Rows(rows), m_Boxes(count)
    {
        AddHandler(KindButton, EntryStepLeftId, &cCharaBoxPage::OnStepLeft);
        AddHandler(KindButton, EntryStepRightId, &cCharaBoxPage::OnStepRight);
    }

    // The page's own controls: bound to the working copy, registered after
    // the boxes, attached again for another entry.
    virtual void BindPage() = 0;
    virtual void RegisterPage() = 0;
    virtual void AttachPage() = 0;
    // Locks what a player character lacks, row by row where the box is clear.
    virtual void ApplyControlTypeRule() = 0;
    // Numbers narrowed by another control are widened before they show a new
    // entry; shown first in a narrower range they would be cut.
    virtual void WidenRanges() {}

    void AddHandler(int32_t kind, uint16_t id, typename Handler::Callback callback)
    {
        Handler h;
        h.Init(kind, id, callback);
        m_Handlers.push_back(h);
    }

    // The page's constructor binds once it is complete.
    void Bind()
    {
        cEdChara& w = m_Work;
        if (w.m_bbInherit.Count() < CharaInheritCount)
            w.m_bbInherit.Resize(CharaInheritCount);
        for (int i = 0; i < m_Boxes.Count(); ++i)
            m_Boxes[i].m_Param.Set(m_Rows[i].box, &w.m_bbInherit[m_Rows[i].flag]);
        BindPage();
    }

    void Rebind() override
    {
        Bind();
        if (m_hWnd && m_Initialised) {
            AttachCtrlsCheck(this, m_Boxes);
            AttachPage();
        }
    }

    void OnShown() override
    {
        Rebind();
        WidenRanges();
        UpdateCtrls();
        ApplyBoxRules();
        ApplyRules();
        ShowEntryNo();
    }

    bool BoxChecked(int box) { return m_Boxes[box].m_Ctrl.GetCheck() == BST_CHECKED; }
    // The row of a box live or locked; a ticked box keeps its row locked.
    void EnableRow(int box, int enable)
    {
        if (!BoxChecked(box))
            EnablePageItems(this, m_Rows[box].ids, CharaBoxRowLength, enable);
    }

private:
    int ClickedBox(WPARAM wParam) const
    {
        if (HIWORD(wParam) != BN_CLICKED)
            return -1;
        for (int i = 0; i < m_Boxes.Count(); ++i)
            if (LOWORD(wParam) == m_Rows[i].box)
                return i;
        return -1;
    }

    void ApplyBoxRule(int box) { EnablePageItems(this, m_Rows[box].ids, CharaBoxRowLength, BoxChecked(box) ? 0 : 1); }

    void ApplyBoxRules()
    {
        for (int i = 0; i < m_Boxes.Count(); ++i)
            ApplyBoxRule(i);
    }

    // The control-type rule, then the boxes by the source and the value
    // handlers (which read what the rules left enabled).
    void ApplyRules()
    {
        ApplyControlTypeRule();
        const int boxes = m_Work.srcKind == PaletteCommon || m_Work.srcKind == PaletteStage ? 1 : 0;
        for (auto& b : m_Boxes)
            b.m_Ctrl.Enable(boxes);
        RunValueHandlers();
    }

    void RunValueHandlers()
    {
        for (auto& h : m_Handlers)
            if (h.m_Kind != KindButton && h.m_Callback)
                (static_cast<Page*>(this)->*h.m_Callback)();
    }

    void OnStepLeft() { Step(-1); }
    void OnStepRight() { Step(+1); }

    void Step(int delta)
    {
        WidenRanges();
        if (!StepEntry(delta))
            return;
        ApplyBoxRules();
        RunValueHandlers();
        ApplyRules();
    }

    const sCharaBoxRow* m_Rows;
    cVector<Handler> m_Handlers;
    cCtrlCheckArray<uint8_t> m_Boxes;
};
