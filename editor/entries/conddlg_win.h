#pragma once
// The base of the condition chooser and the seven condition dialogs: one
// modal run on a CondEditParam, with the class procedure they share. A kind
// dialog binds its controls to the condition itself and writes them only on
// OK; whatever a run touched before is put back when it ends otherwise.
#include "data/edcond.h"
#include "editor/entries/condeditparam.h"
#include "ui/dialog_win.h"

#include <string>

class cCondDlg : public cDialog {
public:
    cCondDlg(uint16_t resId, cWindow* parent, cWindowManager* manager, cCtrl* centreOn, int centre,
             const CondEditParam& param);
    ~cCondDlg() override;

    // The default procedure first; WM_CLOSE and キャンセル end the run with
    // 0; after every handled message the dialog paints. A choice on the way
    // is settled before OK (1000) reaches here: cDialog's dispatcher settles
    // it at a button's press.
    int ClassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // OK stores every bound control; a bound control's change, once the
    // dialog is initialised, runs UpdateEnables.
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Re-applies enabling and list contents after a bound control changed.
    virtual void UpdateEnables() {}

    // The condition as the dialog found it, with the values a new one takes.
    void RestoreTarget();

    const CondEditParam& Param() const { return m_Param; }

protected:
    // The value a combo shows, or the condition's when it shows none.
    template <class Combo, class T>
    static int32_t Shown(const Combo& combo, T stored)
    {
        return combo.GetCurSel() >= 0 ? static_cast<int32_t>(combo.GetData()) : static_cast<int32_t>(stored);
    }
    // The same for the choice the author settled on: what a rule that
    // refills or rewrites another control reads, whichever control spoke.
    template <class Combo, class T>
    static int32_t Settled(const Combo& combo, T stored)
    {
        const int row = combo.SettledSel();
        return row >= 0 ? static_cast<int32_t>(combo.PosToData(row)) : static_cast<int32_t>(stored);
    }
    // Moves a combo's first value without touching the bound condition: its
    // rows keep their positions.
    template <class Combo>
    static void SetOffset(Combo& combo, int32_t offset)
    {
        auto* bound = combo.m_lpVar;
        combo.m_lpVar = nullptr;
        combo.SetMin(offset);
        combo.m_lpVar = bound;
    }

    // The rows of the context's common (scope 0) or stage variables.
    void VarRows(cVector<std::string>& out, int32_t scope) const;
    // The subject words of the context's window.
    void SubjectRows(cVector<std::string>& out, bool withSystem) const;

    CondEditParam m_Param;
    cEdCond m_Opened;
    bool m_HasOpened = false;
};
