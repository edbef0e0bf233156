#pragma once
// A page of an entry window whose controls are not built yet: it shows a
// note and takes part in the page protocol with its working copy, so the
// record passes through it unchanged.
#include "editor/entries/entrypage_win.h"

template <class Entry>
class cEntryStandInPage : public cEntryPage<Entry> {
public:
    using cEntryPage<Entry>::cEntryPage;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        cDialog::OnInitDialog(wParam, lParam);
        this->m_Initialised = 1;
    }
};
