#pragma once
// cDbPageParamEffect<T>: the design shared by the character effect page and
// the screen effect page: a name, a kind (combo 1040) with its note (1455),
// and five parameters whose labels, ranges and enabling follow the kind
// (effectkindsetup.h). Before another entry is shown the five edits are
// opened to -9999..9999, so the entry's stored values show as they are; the
// kind's ranges come back right after. Only a kind the author picks resets
// the values to the kind's defaults, which the command then stores: the kind
// the author settles on, not one the arrow keys pass on the way.
#include "editor/project/databaseids.h"
#include "editor/project/dbpageof_win.h"
#include "editor/project/effectkindsetup.h"
#include "resources/listctrlres.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

#include <iterator>
#include <vector>

template <class T>
class cDbPageParamEffect : public cDbPageOf<T> {
    using Page = cDbPageOf<T>;

public:
    cDbPageParamEffect(const sDbPageInfo& info, cVector<T>& dbList, const sEffectKindTables& kinds, cWindow* owner,
                       cWindowManager* manager)
        : Page(info, dbList, owner, manager), m_Kinds(kinds)
    {
        m_KindParam.SetTable(EffectKindId, &this->m_Edit.m_Kind, kinds.names, 1);
        for (int i = 0; i < EffectParamCount; ++i) {
            m_Params[i].m_Param.Set(EffectParamIds[i], &this->m_Edit.m_Params[i], 0, EffectOpenMax,
                                    EffectParamSpinIds[i], 1);
            m_Labels[i].m_Param.Set(EffectLabelIds[i]);
        }
        m_Note[0].m_Param.Set(EffectNoteId);
        // The kind resets and narrows the five parameters.
        this->SettleChoice(EffectKindId, std::vector<uint16_t>(std::begin(EffectParamIds), std::end(EffectParamIds)));
    }
    ~cDbPageParamEffect() override { this->Destroy(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        Page::OnInitDialog(wParam, lParam);
        SetUpKind(true, true);
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const uint16_t id = LOWORD(wParam);
        const unsigned code = HIWORD(wParam);
        const bool reselect = this->m_Initialised && !this->IsShowing() && IsReselection(id, code);
        if (reselect)
            OpenRanges();
        Page::OnCommand(wParam, lParam);
        if (reselect)
            SetUpKind(true, false);
    }

    // The remembered kind: the kind whose labels, ranges and values the page
    // last set up.
    uint8_t m_SetUpKind = EffectKindNotSetUp;

protected:
    void RegisterPageCtrls() override
    {
        m_Kind.Attach(this, m_KindParam);
        this->AddCtrl(&m_Kind);
        RegisterCtrlsPlain(this, m_Note);
        RegisterCtrlsPlain(this, m_Labels);
        RegisterCtrlsEditVal(this, m_Params);
    }

    void OnPageCommand(uint16_t id, unsigned code) override
    {
        if (id == EffectKindId)
            SetUpKind(true, true);
    }

    // The kind the combo shows, or the one the author settled on while
    // another is passed; a kind the catalogue does not name shows no row,
    // and the entry's own kind stands.
    int KindAt(int pos) const { return pos < 0 ? this->m_Edit.m_Kind : pos + 1; }
    int ShownKind() const { return KindAt(m_Kind.GetCurSel()); }
    int SettledKind() const { return KindAt(m_Kind.SettledSel()); }

    // A kind passed on the way: its note, labels, enabling and swatch; the
    // ranges and values wait for the kind the author settles on.
    void ShowPassedChoice(uint16_t id) override
    {
        if (!this->m_Initialised || id != EffectKindId)
            return;
        const sEffectKindSetup s = SetUpEffectKind(m_Kinds, ShownKind(), m_SetUpKind, false, false);
        ShowLabels(s);
        ShowSwatch(s.swatch);
    }

    // Shows or hides the swatch (the character page's part of the setup).
    virtual void ShowSwatch(bool shown) {}

    void SetUpKind(bool applyRanges, bool resetOnChange)
    {
        // Ranges and defaults change the values: the settled kind's.
        const sEffectKindSetup s = SetUpEffectKind(m_Kinds, SettledKind(), m_SetUpKind, applyRanges, resetOnChange);
        this->BeginShowing();
        ShowLabels(s);
        for (int i = 0; i < EffectParamCount; ++i) {
            const sEffectParamSetup& p = s.params[i];
            cCtrlEditVal<int32_t>& edit = m_Params[i].m_Ctrl;
            if (s.applyRanges)
                edit.ChangeRange(p.minimum, p.maximum);
            if (s.reset)
                edit.SetValue(p.value);
        }
        this->EndShowing();
        ShowSwatch(s.swatch);
        m_SetUpKind = s.remembered;
    }

    cCtrlEditVal<int32_t>& ParamEdit(int i) { return m_Params[i].m_Ctrl; }

    void ShowLabels(const sEffectKindSetup& s)
    {
        m_Note[0].m_Ctrl.SetText(s.note);
        for (int i = 0; i < EffectParamCount; ++i) {
            m_Labels[i].m_Ctrl.SetText(s.params[i].label);
            m_Params[i].m_Ctrl.Enable(s.params[i].enabled ? 1 : 0);
        }
    }

private:
    bool IsReselection(uint16_t id, unsigned code) const
    {
        if (id == this->ListId())
            return code == LBN_SELCHANGE;
        if (id == DbNewId || id == DbClearId || id == DbCountId)
            return code == BN_CLICKED;
        switch (id) {
        case ID_LIST1_PASTE:
        case ID_POPUP1_PASTE:
        case ID_LIST1_CUT:
        case ID_POPUP1_CUT:
        case ID_LIST1_CLEAR:
        case ID_POPUP1_CLEAR:
        case ID_LIST1_APPEND:
            return true;
        default:
            return false;
        }
    }

    void OpenRanges()
    {
        for (int i = 0; i < EffectParamCount; ++i)
            m_Params[i].m_Ctrl.SetRange(EffectOpenMin, EffectOpenMax);
    }

    const sEffectKindTables& m_Kinds;
    cCtrlCombo<int32_t> m_Kind;
    CtrlComboParam<int32_t> m_KindParam;
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Note{1};
    cCtrlArray<cCtrlElem<cCtrlPlain, CtrlIdParam>> m_Labels{EffectParamCount};
    cCtrlEditValArray<int32_t> m_Params{EffectParamCount};
};
