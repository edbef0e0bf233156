#pragma once
// The block data window "ブロックデータ": one page on a block entry.
#include "data/edblock.h"
#include "editor/entries/entrywndof_win.h"

class cBlockDataWnd : public cEntryWndOf<cEdBlock> {
public:
    // Opened by a palette window, the main editor window or the project
    // options (owner), on what the context names.
    cBlockDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager);
    ~cBlockDataWnd() override;

    // The page the next window of the kind opens on; kept while the program runs.
    static int32_t RememberedPage;

protected:
    int MakePages() override;
};
