#pragma once
// What the first pages of the entry windows (block, item, character) share:
// the inheritance source palette and entry, the inheritance boxes, the name,
// the appearance conditions with their rule and latch, and the stepping.
// - Choosing a source palette offers its entries; choosing none clears every
//   box. Choosing an entry copies the ticked groups from it, once the author
//   settles on it (below).
// - A palette the author chooses whose list lacks the source entry gives
//   the first entry to inherit from, so the choice sticks; one with nothing
//   to inherit from is refused, and the author told why. The rule acts on
//   the palette the author settles on: picked from the open list it settles
//   at once; stepped to on the closed list (arrow keys, the wheel) it only
//   shows its entries until the focus leaves the list or the window writes
//   back, so a palette passed on the way neither tells nor moves anything.
//   An entry passed on the way copies nothing either.
// - A ticked box copies its group from the source and locks the controls it
//   governs; without a source no box can be ticked.
// - Being the first page it keeps the window's condition clipboard.
// A page lists its own controls and handlers; the shared handlers stand
// first in its table, so that the handlers run in one order on every page.
#include "data/condnames.h"
#include "data/datacontext.h"
#include "editor/entries/charapagerows_win.h"
#include "editor/entries/entrycondlist_win.h"
#include "editor/entries/entrypage_win.h"
#include "ui/ctrlcheck_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrlhandler.h"
#include "ui/ctrlkind.h"
#include "ui/ctrltext_win.h"
#include "ui/messagebox.h"

#include <string>
#include <vector>

// The controls one inheritance box governs (0 ends a row).
constexpr int FirstPageRowLength = 6;
using FirstPageBoxRow = uint16_t[FirstPageRowLength];

// What sets one first page apart from the others.
struct sFirstPageShape {
    const uint16_t* boxIds;        // the page's boxes, box i bound to inherit flag i
    const FirstPageBoxRow* rows;   // by box
    int boxCount;
    int inheritCount;              // the flags the entry kind has
    bool refusesDistancePaste;     // blocks and items take no distance condition
};

template <class Page, class Entry>
class cEntryFirstPage : public cEntryPage<Entry> {
    using Base = cEntryPage<Entry>;

public:
    using Handler = cCtrlHandler<Page>;

    ~cEntryFirstPage() override { this->Destroy(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        if (HWND focus = GetDlgItem(this->m_hWnd, EntryFocusPictureId))
            ShowWindow(focus, SW_HIDE);
        RegisterCtrlsCheck(this, m_Boxes);
        RegisterCtrlsText(this, m_Name);
        RegisterCtrlsCombo(this, m_Combos);
        RegisterCtrlsCombo(this, m_SourceEntry);
        RegisterCtrlsCheck(this, m_Latch);
        RegisterCtrlsButton(this, m_CondButtons);
        RegisterPage();
        m_Conds.Register(this);
        this->RegisterStepping();
        if (!this->Context().SourceCombosEnabled()) {
            m_Combos[ComboSource].m_Ctrl.Enable(0);
            m_SourceEntry[0].m_Ctrl.Enable(0);
        }
        this->UpdateCtrls();
        ApplyBoxRules();
        RunHandlers(0);
        this->m_Initialised = 1;
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (!this->PreCommand(wParam))
            return;
        cDialog::OnCommand(wParam, lParam);
        // The controls report their values while the page initialises or is
        // shown again; that is no change of the author's.
        if (!this->m_Initialised || m_Refreshing)
            return;
        if (m_Shape.refusesDistancePaste && m_Conds.RefusesPaste(wParam))
            return;
        if (!m_Conds.OnCommand(this, wParam, lParam)) {
            const int box = ClickedBox(wParam);
            if (box >= 0) {
                OnInheritBox(box);
            } else {
                RunCtrlHandlers(static_cast<Page&>(*this), m_Handlers.data(), m_Handlers.Count(), wParam);
            }
        }
        m_Conds.AfterCommand(wParam);
        this->NotifySheetChanged();
    }

    cCtrlList<cEdCond>& CondList() { return m_Conds.m_List; }

protected:
    cEntryFirstPage(uint16_t resId, cEntryWndOf<Entry>* wnd, const sFirstPageShape& shape, cWindow* owner,
                    cWindowManager* manager)
        : Base(resId, wnd, 0, owner, manager), m_Shape(shape), m_Boxes(shape.boxCount)
    {
        AddHandler(KindButton, EntryStepLeftId, &cEntryFirstPage::OnPrev);
        AddHandler(KindButton, EntryStepRightId, &cEntryFirstPage::OnNext);
        AddHandler(KindCombo, EntrySrcKindId, &cEntryFirstPage::OnSourcePalette);
        AddHandler(KindCombo, EntrySrcIndexId, &cEntryFirstPage::OnSourceEntry);
        const uint16_t buttons[] = {EntryCondInsertId, EntryCondEditId, EntryCondDeleteId};
        for (int i = 0; i < 3; ++i)
            m_CondButtons[i].m_Param.Set(buttons[i]);
        // The author's palette goes through the settling; its handler above
        // runs from the page's own showing (opening, stepping, a box).
        sChoiceRule source;
        source.show = [this](bool first) {
            if (first)
                m_KindBefore = this->m_Work.srcKind;
            ShowPassedPalette();
        };
        source.settle = [this] { return SettleSourcePalette(); };
        source.tell = [this] { ErrorBox(this->Model().NoSourceEntryText(m_RefusedKind).c_str()); };
        // Both copy the groups of the ticked boxes (whose controls are
        // locked while ticked), so a box the author clicks is theirs;
        // 継承しない unticks them all, and a palette refills the entries and
        // may take the first.
        const std::vector<uint16_t> boxes(shape.boxIds, shape.boxIds + shape.boxCount);
        source.touches = boxes;
        source.touches.push_back(EntrySrcIndexId);
        this->SettleChoice(EntrySrcKindId, std::move(source));
        // The source entry copies the ticked groups: only the entry the
        // author settles on.
        this->SettleChoice(EntrySrcIndexId, boxes);
    }

    // The page's own controls: bound to the working copy, registered after
    // the shared ones, attached again for another entry.
    virtual void BindPage() = 0;
    virtual void RegisterPage() = 0;
    virtual void AttachPage() = 0;
    // Numbers narrowed by another control are widened before they show a new
    // entry; shown first in a narrower range they would be cut.
    virtual void WidenRanges() {}
    // The page shows its copy anew: it forgets what it remembered of the last.
    virtual void ForgetShown() {}
    // The page's own enabling rules, after a source or box change and a step.
    virtual void ApplyPageRules() {}
    // Whether a box (and the row it governs) may be offered at all.
    virtual bool BoxOffered(int box) { return true; }

    void AddHandler(int32_t kind, uint16_t id, typename Handler::Callback callback)
    {
        Handler h;
        h.Init(kind, id, callback);
        m_Handlers.push_back(h);
    }

    // The page's constructor binds once it is complete.
    void Bind()
    {
        Entry& w = this->m_Work;
        if (w.m_bbInherit.Count() < m_Shape.inheritCount)
            w.m_bbInherit.Resize(m_Shape.inheritCount);
        this->Model().SourceEntryNames(m_SourceNames, w.srcKind);
        m_ShownKind = w.srcKind;
        for (int i = 0; i < m_Shape.boxCount; ++i)
            m_Boxes[i].m_Param.Set(m_Shape.boxIds[i], &w.m_bbInherit[i]);
        m_Name[0].m_Param.Set(EntryNameId, &w.name, NameLength, 1);
        m_Combos[ComboSource].m_Param.SetTable(EntrySrcKindId, &w.srcKind, this->Model().SourceChoices(), 0);
        m_Combos[ComboJudge].m_Param.SetTable(EntryCondJudgeId, &w.condJudge, CondJudgeNames, 0);
        m_SourceEntry[0].m_Param.SetList(EntrySrcIndexId, &w.srcIndex, &m_SourceNames, 1);
        m_Latch[0].m_Param.Set(EntryCondLatchId, &w.condLatch);
        BindPage();
        m_Conds.Bind(&w.conditions, &this->Context());
    }

    void Rebind() override
    {
        Bind();
        if (!this->m_hWnd || !this->m_Initialised)
            return;
        AttachCtrlsCheck(this, m_Boxes);
        AttachCtrlsText(this, m_Name);
        AttachCtrlsCombo(this, m_Combos);
        AttachCtrlsCombo(this, m_SourceEntry);
        AttachCtrlsCheck(this, m_Latch);
        AttachPage();
        m_Conds.Attach(this);
    }

    int OnPageMessage(HWND, UINT msg, WPARAM, LPARAM, int result) override
    {
        m_Conds.OnPageMessage(this, msg, this->Context().edit);
        return result;
    }

    void OnShown() override
    {
        this->DropUnsettledChoices();
        m_Refreshing = true;
        ForgetShown();
        Rebind();
        WidenRanges();
        this->UpdateCtrls();
        m_Conds.m_List.Refill();
        m_Conds.m_List.EndUpdate();
        ApplyBoxRules();
        RunHandlers(0);
        this->ShowEntryNo();
        m_Refreshing = false;
    }

    bool BoxChecked(int box) { return m_Boxes[box].m_Ctrl.GetCheck() == BST_CHECKED; }

    // Runs the handlers of the page's values (not of its buttons or check
    // boxes) but the one of except, so that the controls agree with them.
    void RunHandlers(uint16_t except)
    {
        for (auto& h : m_Handlers)
            if (h.m_Kind != KindButton && h.m_Kind != KindCheck && h.m_Id != except && h.m_Callback)
                (static_cast<Page*>(this)->*h.m_Callback)();
    }

    // The copy changed underneath: show it all again.
    void Reinherit()
    {
        this->UpdateCtrls();
        m_Conds.m_List.Refill();
        InvalidateRect(this->m_hWnd, nullptr, FALSE);
        this->OnPaint();
    }

    cEntryCondList m_Conds;

private:
    static constexpr int NameLength = 20;   // characters; a double-byte one counts as one
    enum { ComboSource, ComboJudge };

    int ClickedBox(WPARAM wParam) const
    {
        if (HIWORD(wParam) != BN_CLICKED)
            return -1;
        for (int i = 0; i < m_Shape.boxCount; ++i)
            if (LOWORD(wParam) == m_Shape.boxIds[i])
                return i;
        return -1;
    }

    void ApplyBoxRule(int box)
    {
        const int live = !BoxChecked(box) && BoxOffered(box) ? 1 : 0;
        EnablePageItems(this, m_Shape.rows[box], FirstPageRowLength, live);
    }

    // The palette whose entries are shown has some to inherit from (one
    // stepped to may have none).
    bool OffersSource() const { return m_ShownKind != PaletteNone && !m_SourceNames.empty(); }

    void ApplyBoxRules()
    {
        const int source = OffersSource() ? 1 : 0;
        for (int i = 0; i < m_Shape.boxCount; ++i) {
            m_Boxes[i].m_Ctrl.Enable(source && BoxOffered(i) ? 1 : 0);
            ApplyBoxRule(i);
        }
    }

    void OnPrev() { Step(-1); }
    void OnNext() { Step(+1); }

    void Step(int delta)
    {
        // The press on ←/→ has settled the lists (as it took the focus, or
        // as a button pressed with the focus in one); a refused choice kept
        // the press from reaching here.
        WidenRanges();
        if (!this->StepEntry(delta))
            return;
        ForgetShown();
        m_Conds.m_List.Select(0, 1);
        ApplyBoxRules();
        RunHandlers(0);
        ApplyPageRules();
    }

    // A palette stepped to: its entries are offered, the source number shown
    // where its list holds it, the boxes enabled as it would have them. The
    // record keeps the palette it had until the choice settles.
    void ShowPassedPalette()
    {
        this->ApplyCtrls();
        ShowSourceEntries(m_Combos[ComboSource].m_Ctrl.GetData());
        m_SourceEntry[0].m_Ctrl.DataToCtrl();
        ApplyBoxRules();
        ApplyPageRules();
    }

    // The palette the author settled on: the record takes it by the model's
    // rule, or keeps the one it had (false: the author is to hear why).
    bool SettleSourcePalette()
    {
        this->ApplyCtrls();
        const int8_t kindChosen = this->m_Work.srcKind;
        if (kindChosen == PaletteNone)
            for (auto& b : m_Boxes)
                b.m_Ctrl.SetCheck(0);
        const bool refused = !this->Model().SourcePaletteChosen(this->m_Work, m_KindBefore);
        ShowSourceKind();
        if (refused)
            m_RefusedKind = kindChosen;
        return !refused;
    }

    // The palette's handler, run to bring the controls in line with the
    // record (opening, stepping, a box clicked): the record's palette
    // stands as it is.
    void OnSourcePalette()
    {
        this->ApplyCtrls();
        if (this->m_Work.srcKind == PaletteNone)
            for (auto& b : m_Boxes)
                b.m_Ctrl.SetCheck(0);
        this->Model().SourceKindChosen(this->m_Work);
        ShowSourceKind();
    }

    void ShowSourceEntries(int8_t kind)
    {
        this->Model().SourceEntryNames(m_SourceNames, kind);
        m_ShownKind = kind;
        cCtrlCombo<int16_t>& entries = m_SourceEntry[0].m_Ctrl;
        entries.Refill();
        entries.Enable(this->Context().SourceCombosEnabled() && OffersSource() ? 1 : 0);
    }

    // The controls after the record's palette changed or was put back.
    void ShowSourceKind()
    {
        ShowSourceEntries(this->m_Work.srcKind);
        Reinherit();
        ApplyBoxRules();
        if (this->m_Work.srcKind == PaletteNone)
            RunHandlers(EntrySrcKindId);
        ApplyPageRules();
    }

    void OnSourceEntry()
    {
        this->ApplyCtrls();
        // The handler also runs from the page's own showing, which may come
        // while another entry is only passed: the copy is of the settled one.
        const cCtrlCombo<int16_t>& entries = m_SourceEntry[0].m_Ctrl;
        if (entries.SettledSel() >= 0)
            this->m_Work.srcIndex = entries.SettledData();
        this->Model().ApplyInherit(this->m_Work);
        Reinherit();
        ApplyPageRules();
    }

    void OnInheritBox(int box)
    {
        this->ApplyCtrls();
        if (this->Model().InheritBoxClicked(this->m_Work, BoxChecked(box)))
            Reinherit();
        ApplyBoxRule(box);
        RunHandlers(0);
        ApplyPageRules();
    }

    sFirstPageShape m_Shape;
    cVector<std::string> m_SourceNames;
    cVector<Handler> m_Handlers;
    cCtrlCheckArray<uint8_t> m_Boxes;
    cCtrlArray<cCtrlElem<cCtrlText, CtrlTextParam>> m_Name{1};
    cCtrlComboArray<int8_t> m_Combos{2};        // source palette, condition rule
    cCtrlComboArray<int16_t> m_SourceEntry{1};
    cCtrlCheckArray<int8_t> m_Latch{1};
    cCtrlArray<cCtrlElem<cCtrlButton, CtrlIdParam>> m_CondButtons{3};
    bool m_Refreshing = false;
    int8_t m_KindBefore = 0;   // the record's palette before the choice on the way
    int8_t m_ShownKind = 0;    // the palette whose entries m_SourceNames holds
    int m_RefusedKind = 0;     // the palette last refused
};
