// Stepping to another entry on pages 2 and 3 of the character window offers
// the inheritance boxes by the new entry's source, as showing the page does.
#include "app/appobjects_win.h"
#include "data/datacontext.h"
#include "editor/entries/charabasicpage_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/entries/entryids.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/entries/charawndfixture_win.h"
#include "tests/win/sheettab_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class CharaPageStepTest : public CharaWndFixture {
protected:
    static std::function<void()> Pumper()
    {
        return [] { Pump(); };
    }
    static bool Enabled(cCharaDataWnd* w, int id) { return IsWindowEnabled(Item(w, id)) != FALSE; }
};

}

TEST_F(CharaPageStepTest, SteppingOnALaterPageOffersTheBoxesByTheNewEntrysSource)
{
    OpenWindows();
    // Entry 1 follows an entry of the common palette, entry 2 follows none.
    Stage.m_StgCharaList[1] = Inheriting(PaletteCommon, 1);
    Stage.m_StgCharaList[2].srcKind = PaletteNone;
    const struct {
        int page;
        int boxes[2];   // the first and last box of the page
    } pages[] = {{1, {1024, 1041}}, {2, {1024, 11036}}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        cCharaDataWnd::RememberedPage = 0;
        cCharaDataWnd* w = OpenEntry(1, 1);
        ASSERT_TRUE(w);
        BringToFront(w->m_hSheet);
        LetInputArrive(Pumper());
        for (int i = 0; i < p.page; ++i)
            PressKey(VK_TAB, kCtrl, Pumper());
        ASSERT_EQ(SheetPage(w->m_hSheet), p.page);
        for (int id : p.boxes)
            EXPECT_TRUE(Enabled(w, id)) << id;
        ClickItemAsAuthor(Page(w), EntryStepRightId, Pumper());
        for (int id : p.boxes)
            EXPECT_FALSE(Enabled(w, id)) << "entry 2 " << id;
        ClickItemAsAuthor(Page(w), EntryStepLeftId, Pumper());
        for (int id : p.boxes)
            EXPECT_TRUE(Enabled(w, id)) << "entry 1 again " << id;
        Press(w, PSBTN_CANCEL);
    }
}
