#pragma once
// An entry window over one kind of record: the edit model its pages share
// (the palette list copy, the working copies, the write-back) and its pages.
#include "editor/entries/entryeditmodel.h"
#include "editor/entries/entrywnd_win.h"
#include "ui/messagebox.h"

template <class Entry>
class cEntryPage;

template <class Entry>
class cEntryWndOf : public cEntryWnd {
public:
    cEntryWndOf(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager, const char* title,
                int32_t* rememberedPage, ClosedHandler closed)
        : cEntryWnd(owner, manager, title, rememberedPage, closed), m_Model(context)
    {
    }
    ~cEntryWndOf() override { Teardown(); }

    cEntryEditModel<Entry>& Model() { return m_Model; }
    cEntryEditContext& Context() { return m_Model.Context(); }
    cEntryPage<Entry>* Page(int index) { return m_EntryPages.IsIndex(index) ? m_EntryPages[index] : nullptr; }
    int PageCount() const { return m_EntryPages.Count(); }

    // Every page but the one at index takes the entry.
    void SyncPages(const Entry& entry, int index) { m_Model.SyncPages(entry, index); }
    void OnPageShown(int index) override { Context().currentPage = index; }

protected:
    // Takes a page made with new (nothrow); 0 when it was not made.
    int AddPage(cEntryPage<Entry>* page)
    {
        if (!page) {
            OutOfMemory();
            return 0;
        }
        m_EntryPages.push_back(page);
        m_Pages.push_back(page);
        return 1;
    }
    void DeletePages() override
    {
        for (cEntryPage<Entry>*& page : m_EntryPages) {
            delete page;
            page = nullptr;
        }
        m_EntryPages.clear();
    }

    cEntryEditModel<Entry> m_Model;
    cVector<cEntryPage<Entry>*> m_EntryPages;
};
