#pragma once
// The item data window "アイテムデータ": two pages on an item entry.
#include "data/editem.h"
#include "editor/entries/entrywndof_win.h"

class cItemDataWnd : public cEntryWndOf<cEdItem> {
public:
    // Opened by a palette window, the main editor window or the project
    // options (owner), on what the context names.
    cItemDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager);
    ~cItemDataWnd() override;

    // The page the next window of the kind opens on; kept while the program runs.
    static int32_t RememberedPage;

protected:
    int MakePages() override;
};
