// The record types the editors keep in lists, each through the whole list.
#include "ui/ctrllistcore.h"

#include "data/dbanime.h"
#include "data/dbanimepattern.h"
#include "data/dbanimeset.h"
#include "data/dbbgm.h"
#include "data/dbcharaeffect.h"
#include "data/dbcharaexc.h"
#include "data/dbeffect.h"
#include "data/dbeffectframe.h"
#include "data/dbpicture.h"
#include "data/dbscreffect.h"
#include "data/dbsound.h"
#include "data/dbswordframe.h"
#include "data/dbswordtype.h"
#include "data/edcommand.h"
#include "data/edcond.h"
#include "data/edflow.h"
#include "data/edkeycond.h"
#include "data/worldmapevent.h"
#include "data/worldmapeventpage.h"
#include "tests/support/fakelistbox.h"

#include <gtest/gtest.h>

// An explicit instantiation makes the compiler build the members of the template for that type,
// including those no test calls. A record type lacking an operation the list needs thus stops the
// build here. The last two types have no record class behind them, so the list must also cope with
// plain values.
template class cCtrlListCore<cDbAnime>;
template class cCtrlListCore<cDbAnimeSet>;
template class cCtrlListCore<cDbAnimePattern>;
template class cCtrlListCore<cDbBgm>;
template class cCtrlListCore<cDbCharaExc>;
template class cCtrlListCore<cDbEffect>;
template class cCtrlListCore<cDbEffectFrame>;
template class cCtrlListCore<cDbCharaEffect>;
template class cCtrlListCore<cDbPicture>;
template class cCtrlListCore<cDbScrEffect>;
template class cCtrlListCore<cDbSound>;
template class cCtrlListCore<cDbSwordType>;
template class cCtrlListCore<cDbSwordFrame>;
template class cCtrlListCore<cEdCond>;
template class cCtrlListCore<cEdFlow>;
template class cCtrlListCore<cEdKeyCond>;
template class cCtrlListCore<cEdCommand>;
template class cCtrlListCore<cWorldMapEvent>;
template class cCtrlListCore<cWorldMapEventPage>;
template class cCtrlListCore<std::string>;
template class cCtrlListCore<int32_t>;

TEST(CtrlListTypes, SoundListKeepsItsReservedEntry)
{
    cVector<cDbSound> sounds(3);
    sounds[0].m_Name = "none";
    sounds[1].m_Name = "jump";
    sounds[2].m_Name = "hit";
    cVector<cDbSound> work;
    cDbSound edit;
    cFakeListBox box(true);
    cCtrlListCore<cDbSound> list;
    CtrlListParam<cDbSound> p;
    p.Set(1057, &sounds, &work, &edit, 1, [](std::string& out, unsigned, const cDbSound* s) { out = s->m_Name; }, 1,
          1, 999, 1, 1, 0);
    // Bind fills the working copy, the rows and the edit buffer from the bound sounds. Entry 0 is
    // not shown, so row 0 is record 1, "jump", and that is what the buffer receives.
    list.Bind(&box, p);
    list.StoreAccelGroup(ListSetFixed, 1);
    EXPECT_EQ(box.rows[0], "1 jump");
    EXPECT_EQ(edit.m_Name, "jump");

    // Cut every shown entry: both are copied, the minimum keeps one, entry 0
    // is never touched.
    box.SetSel(true, -1);
    box.caret = 0;
    // The box was changed directly, so the list does not yet know of the new selection. Cut works
    // from the list's own flags, which this call brings up to date.
    list.ReadSelection();
    EXPECT_EQ(list.Cut(), 1);
    ASSERT_EQ(work.Count(), 2);
    EXPECT_EQ(work[0].m_Name, "none");
    EXPECT_EQ(work[1].m_Name, "hit");
    EXPECT_EQ(list.Clipboard().Count(), 2);

    // With row 0 current, "jump" and "hit" go in before the "hit" that was kept, giving none,
    // jump, hit, hit. The bound vector still has three sounds until CtrlToData brings it to four.
    list.Select(0, 1);
    EXPECT_EQ(list.Paste(), 1);
    EXPECT_EQ(work[1].m_Name, "jump");
    EXPECT_EQ(work[2].m_Name, "hit");
    EXPECT_EQ(work[3].m_Name, "hit");
    EXPECT_EQ(sounds.Count(), 3);
    list.CtrlToData();
    EXPECT_EQ(sounds.Count(), 4);
    EXPECT_EQ(sounds[0].m_Name, "none");
}

TEST(CtrlListTypes, PlainValuesResetToZero)
{
    cVector<int32_t> values{5, 6};
    cFakeListBox box(false);
    cCtrlListCore<int32_t> list;
    CtrlListParam<int32_t> p;
    // Both the bound vector and the edit buffer may be null. The list then works on the given
    // values alone, with nothing to copy back.
    p.Set(1, nullptr, &values, nullptr, 0,
          [](std::string& out, unsigned, const int32_t* v) { out = std::to_string(*v); }, 0, 0, 1000, 0, 1, 0);
    list.Bind(&box, p);
    list.SetCurSel(1, 0);
    EXPECT_EQ(list.Clear(), 1);
    EXPECT_EQ(values, (cVector<int32_t>{5, 0}));
    // Two values give three rows: the last one is a line of 64 dashes and stands for no value.
    EXPECT_EQ(box.rows, (std::vector<std::string>{"5", "0", std::string(64, '-')}));
}
