#pragma once
// cCtrlCombo<T>: a drop-down list bound to an 8-, 16- or 32-bit value. The
// Win32 half: it fills the combo box from its cComboModel and moves the
// selection; the model maps positions and values.
#include "ui/combomodel.h"
#include "ui/ctrl_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlparams.h"
#include "ui/ctrlregistry.h"

#include <windows.h>

template <class T>
class cCtrlCombo : public cCtrl {
public:
    cCtrlCombo() { m_Kind = KindCombo; }

    // Fills the list from the binding's string table, else its string list;
    // the first entry is selected until the dialog shows the bound value.
    void Attach(cDialog* owner, const CtrlComboParam<T>& p)
    {
        cCtrl::Attach(owner, p.id);
        m_lpVar = p.var;
        m_Model.Bind(p);
        Fill();
        SetCurSel(m_Model.Count() > 0 ? 0 : -1);
    }

    // New entries; a selected value that still has an entry stays selected,
    // otherwise the first entry is.
    void SetStringTable(const char* const* table)
    {
        m_Model.SetStringTable(table);
        Refill();
    }
    void SetStringTable(const std::string* table)
    {
        m_Model.SetStringTable(table);
        Refill();
    }
    void SetStrings(const cVector<std::string>* list)
    {
        m_Model.SetStrings(list);
        Refill();
    }
    // Reads the current source again (a string list whose lines changed).
    void Refill()
    {
        const int old = GetCurSel();
        Fill();
        SetCurSel(m_Model.RefillPos(old));
    }

    // The value of the selection, without writing the bound variable.
    T GetData() const { return m_Model.PosToData(GetCurSel()); }
    // The row and value a rule that changes another value acts on: the
    // choice the author settled on while another is only passed. Labels and
    // enabling read the shown one above.
    int SettledSel() const { return SettledComboRow(); }
    T SettledData() const { return m_Model.PosToData(SettledSel()); }
    void SetCurData(T value) { SetCurSel(m_Model.DataToPos(value)); }
    int DataToPos(T value) const { return m_Model.DataToPos(value); }
    T PosToData(int position) const { return m_Model.PosToData(position); }

    void Adjust()
    {
        const int old = GetCurSel();
        const int pos = m_Model.AdjustPos(old);
        if (pos != old)
            SetCurSel(pos);
    }

    // A new first value; a bound value below it is raised to it and shown.
    void SetMin(int32_t value)
    {
        T unbound{};
        if (m_Model.SetMin(value, m_lpVar ? *m_lpVar : unbound))
            DataToCtrl();
    }

    // A list showing a choice on the way keeps showing it while the value
    // is still the settled one.
    void DataToCtrl() override
    {
        if (!m_lpVar || (ChoiceOnTheWay() && m_Model.DataToPos(*m_lpVar) == SettledSel()))
            return;
        SetCurData(*m_lpVar);
    }
    // The value stored is the settled choice: a dialog that stores its
    // values after any control's command never stores a choice only passed.
    // With nothing selected the bound value is kept.
    void CtrlToData() override
    {
        if (m_lpVar)
            m_Model.Apply(SettledSel(), *m_lpVar);
    }

    int GetCurSel() const
    {
        return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
    }
    void SetCurSel(int position)
    {
        if (m_hWnd)
            SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    }

    const cComboModel<T>& Model() const { return m_Model; }

    T* m_lpVar = nullptr;

private:
    void Fill()
    {
        if (!m_hWnd)
            return;
        SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
        const int n = m_Model.Count();
        for (int i = 0; i < n; ++i)
            SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_Model.Text(i)));
    }

    cComboModel<T> m_Model;
};

template <class T>
using cCtrlComboArray = cCtrlArray<cCtrlElem<cCtrlCombo<T>, CtrlComboParam<T>>>;
