#pragma once
// cCtrlCheck<T>: a check box bound to an 8- or 32-bit state variable. The
// bound variable is written only when the dialog stores its controls.
#include "ui/checkstate.h"
#include "ui/ctrl_win.h"
#include "ui/ctrlarray.h"
#include "ui/ctrlparams.h"
#include "ui/ctrlregistry.h"

#include <windows.h>

template <class T>
class cCtrlCheck : public cCtrl {
public:
    cCtrlCheck() { m_Kind = KindCheck; }

    // Binds the box to a variable; the box shows it with the next DataToCtrl.
    void Attach(cDialog* owner, const CtrlBinding<T>& p)
    {
        cCtrl::Attach(owner, p.id);
        m_lpVar = p.var;
    }

    void DataToCtrl() override
    {
        if (m_lpVar)
            SetCheck(*m_lpVar);
    }
    void CtrlToData() override
    {
        if (m_lpVar && m_hWnd)
            *m_lpVar = CheckStateFromButton<T>(GetCheck());
    }

    // The box alone; the bound variable keeps its value.
    template <class S>
    void SetCheck(S state)
    {
        if (m_hWnd)
            SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(CheckStateToButton(state)), 0);
    }
    int GetCheck() const { return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)) : 0; }

    T* m_lpVar = nullptr;
};

template <class T>
using cCtrlCheckArray = cCtrlArray<cCtrlElem<cCtrlCheck<T>, CtrlBinding<T>>>;
