#pragma once
// cDbInnerList<T>: a list of a database page over a vector inside the page's
// edit copy (the animations of a set, the positions of a sword type, the
// frames of an effect). Whenever the page shows its controls again, another
// entry may be in the edit copy: the list binds itself anew, so its rows and
// selection start over on the first row of that entry.
#include "ui/ctrllist_win.h"

template <class T>
class cDbInnerList : public cCtrlList<T> {
public:
    void Bind(cDialog* owner, const CtrlListParam<T>& p)
    {
        m_Param = p;
        ::AddCtrl(owner, *this, m_Param);
    }
    void DataToCtrl() override
    {
        if (this->m_lpOwner)
            this->Attach(this->m_lpOwner, m_Param);
    }
private:
    CtrlListParam<T> m_Param;
};
