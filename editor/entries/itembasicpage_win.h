#pragma once
// The first page of the item data window (dialog 202, "1"): inheritance
// source and boxes, name, appearance conditions, start offsets, graphic and
// frame, Z order, transparency and mark, with two previews drawn from the
// controls as they stand. Being the first page it also keeps the window's
// condition clipboard; "継承しない" clears page 2's boxes too.
#include "data/editem.h"
#include "editor/entries/lookfirstpage_win.h"
#include "ui/ctrlcombo_win.h"
#include "ui/ctrleditval_win.h"

class cItemDataWnd;

class cItemBasicPage : public cLookFirstPage<cItemBasicPage, cEdItem> {
public:
    cItemBasicPage(cItemDataWnd* wnd, cWindow* owner, cWindowManager* manager);
    ~cItemBasicPage() override;

protected:
    void BindPage() override;
    void RegisterPage() override;
    void AttachPage() override;

private:
    cCtrlComboArray<int8_t> m_Combos{1};      // transparency
    cCtrlEditValArray<int16_t> m_Edits16{2};  // offsets
    cCtrlEditValArray<int8_t> m_Edits8{1};    // Z order
};
