#pragma once
// cDbPageOf<T>: the typed half of a database page (cDbPage): the working copy
// of one database list of records T, the edit copy and the main list bound
// over both. Constructing it tops up the database list itself (the hidden
// entries and one shown entry), so the entries stay even after Cancel.
//
// A page of its own derives from it, passes its database list and its tab's
// shape (DbPageTable) and binds its controls to the fields of m_Edit. The
// record needs m_Name, SetDefaults and copying.
#include "editor/project/dbpage_win.h"
#include "resources/listctrlres.h"
#include "ui/ctrllist_win.h"
#include "ui/listcommands.h"

template <class T>
class cDbPageOf : public cDbPage {
public:
    cDbPageOf(const sDbPageInfo& info, cVector<T>& dbList, cWindow* owner, cWindowManager* manager)
        : cDbPage(info, owner, manager), m_lpDbList(&dbList)
    {
        TopUpDbList(dbList, info.list);
        m_Work.Assign(dbList);
        m_ListParam = DbListParam(info.list, &dbList, &m_Work, &m_Edit);
        if (m_Work.IsIndex(info.list.firstIndex))
            m_Edit = m_Work[info.list.firstIndex];
        BindName(&m_Edit.m_Name);
    }
    ~cDbPageOf() override { Destroy(); }

    void StoreList() override { m_List.CtrlToData(); }

    cVector<T>* m_lpDbList;
    cVector<T> m_Work;
    T m_Edit;
    cCtrlList<T> m_List;
    CtrlListParam<T> m_ListParam;

protected:
    cCtrl& ListCtrl() override { return m_List; }
    void AttachList() override { ::AddCtrl(this, m_List, m_ListParam); }
    void ListSetMenus() override { m_List.SetMenus(IDA_LIST_FIXED1, IDM_LIST_FIXED1, ListSetFixed, 1); }
    void ListSelectFirst() override { m_List.SetCurSel(0, 1); }
    int ListDataRows() const override { return m_List.DataRows(); }
    int ListAppend() override { return m_List.Append(); }
    int ListClear() override { return m_List.Clear(); }
    int ListSetCount(int count) override { return m_List.SetCount(count); }
    void ListReadSelection() override { m_List.ReadSelection(); }
    void ListStoreEdit() override { m_List.StoreEdit(); }
    int ListCommand(WPARAM wParam) override { return m_List.OnCommand(wParam) || m_List.OnMenuCommand(wParam) ? 1 : 0; }
    int ListOfferPopup() override { return m_List.OfferPopup(*this); }
    void ListReloadEdit() override
    {
        int data = m_List.GetCurData();
        if (data < 0 && m_List.IsDataRow(m_List.CurRow()))
            data = m_List.FirstIndex() + m_List.CurRow();
        if (m_Work.IsIndex(data))
            m_Edit = m_Work[data];
    }
};
