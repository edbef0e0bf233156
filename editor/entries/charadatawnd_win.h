#pragma once
// The character data window "キャラデータ": four pages on a character entry.
#include "data/edchara.h"
#include "editor/entries/entrywndof_win.h"

class cCharaDataWnd : public cEntryWndOf<cEdChara> {
public:
    // Opened by a palette window, the main editor window or the project
    // options (owner), on what the context names.
    cCharaDataWnd(const cEntryEditContext& context, cWindow* owner, cWindowManager* manager);
    ~cCharaDataWnd() override;

    // The page the next window of the kind opens on; kept while the program runs.
    static int32_t RememberedPage;

protected:
    int MakePages() override;
};
