// The record list of a database page as the page binds it, and the name a
// path gives under "ファイル名と同じ".
#include "editor/project/databasewnd.h"
#include "editor/project/dbpage.h"

#include "tests/support/fakelistbox.h"

#include <gtest/gtest.h>

namespace {

using Strs = std::vector<std::string>;

// The main list of a page over its database list, as the page binds it.
template <class T>
struct cPageList {
    // The order matters: the database list is topped up first, so the working copy taken from it
    // has the same entries. The list core is given pointers to this object's own members, so the
    // object must stay where it is while the list is in use.
    explicit cPageList(int tab, cVector<T> entries) : db(std::move(entries)), shape(DbPageTable[tab].list)
    {
        TopUpDbList(db, shape);
        work.Assign(db);
        list.Bind(&box, DbListParam(shape, &db, &work, &edit));
    }
    cVector<T> db;
    sDbListShape shape;
    cVector<T> work;
    // The record of the current row; binding already fills it with the first shown entry.
    T edit;
    cFakeListBox box{true};
    cCtrlListCore<T> list;
};

template <class T>
cVector<T> Named(std::initializer_list<const char*> names)
{
    cVector<T> v;
    for (const char* n : names) {
        v.push_back(T{});
        v.back().m_Name = n;
    }
    return v;
}

// Returns every entry including the hidden entry 0, unlike the rows of the box.
template <class T>
Strs NamesOf(const cVector<T>& v)
{
    Strs out;
    for (const T& r : v)
        out.push_back(r.m_Name);
    return out;
}

// The row that closes each list. It counts as a box row but not as a data row, so five entries
// give a box count of 6.
const std::string Closing(64, '-');

}

TEST(DbPageList, ConstructionTopsUpTheDatabaseListItself)
{
    cVector<cDbSound> sounds;
    // Returns how many entries were added. Sounds hide entry 0, so an empty list needs it and one
    // shown entry, 2 in all; sword types show entry 0 and need just 1.
    EXPECT_EQ(TopUpDbList(sounds, DbPageTable[DbTabSound].list), 2);
    EXPECT_EQ(sounds.Count(), 2);

    cVector<cDbSwordType> swords;
    EXPECT_EQ(TopUpDbList(swords, DbPageTable[DbTabSwordType].list), 1);
    EXPECT_EQ(swords.Count(), 1);

    // Entry 0 alone: it stays as it was and one shown entry follows.
    cVector<cDbBgm> music = Named<cDbBgm>({"none"});
    music[0].m_File = "bgm\\x.ogg";
    EXPECT_EQ(TopUpDbList(music, DbPageTable[DbTabBgm].list), 1);
    ASSERT_EQ(music.Count(), 2);
    EXPECT_EQ(music[0].m_File, "bgm\\x.ogg");
    EXPECT_EQ(music[1].m_Name, "");

    cVector<cDbPicture> pictures = Named<cDbPicture>({"none", "a", "b"});
    EXPECT_EQ(TopUpDbList(pictures, DbPageTable[DbTabPicture].list), 0);
    EXPECT_EQ(pictures.Count(), 3);
}

TEST(DbPageList, RowsAreNumberedFromTheFirstShownEntry)
{
    cPageList<cDbSound> sounds(DbTabSound, Named<cDbSound>({"none", "a", "b"}));
    EXPECT_EQ(sounds.box.rows, (Strs{"1 a", "2 b", Closing}));
    EXPECT_EQ(sounds.edit.m_Name, "a");

    // Entry 0 is shown here, so the row number is the index plus one; for the sounds it equals the
    // index.
    cPageList<cDbSwordType> swords(DbTabSwordType, Named<cDbSwordType>({"x", "y"}));
    EXPECT_EQ(swords.box.rows, (Strs{"1 x", "2 y", Closing}));
    EXPECT_EQ(swords.edit.m_Name, "x");
}

TEST(DbPageList, DataCountKeepsEntryZeroAndSetsTheShownEntries)
{
    cPageList<cDbSound> p(DbTabSound, Named<cDbSound>({"none", "a", "b", "c"}));
    // Row 2 is entry 3, "c". The click changes the box alone; ReadSelection carries it over to the
    // list.
    p.box.Click(2);
    p.list.ReadSelection();

    // The count means shown entries: 1 leaves two in the vector, and 5 below makes six, the new
    // ones blank.
    ASSERT_EQ(p.list.SetCount(1), 1);
    EXPECT_EQ(NamesOf(p.work), (Strs{"none", "a"}));
    EXPECT_EQ(p.box.rows, (Strs{"1 a", Closing}));
    EXPECT_EQ(p.edit.m_Name, "a") << "the current row was cut off: row 0 is current";

    ASSERT_EQ(p.list.SetCount(5), 1);
    EXPECT_EQ(p.list.DataRows(), 5);
    EXPECT_EQ(p.work.Count(), 6);
    EXPECT_EQ(p.box.GetCount(), 6);
    EXPECT_EQ(p.work[5].m_Name, "");
    EXPECT_EQ(NamesOf(p.db), (Strs{"none", "a", "b", "c"})) << "only the store writes the database list";

    // Outside 1 to 999 the count is refused with a beep.
    for (int n : {0, 1000}) {
        EXPECT_EQ(p.list.SetCount(n), 0) << n;
        EXPECT_EQ(p.work.Count(), 6);
    }
    EXPECT_EQ(p.box.beeps, 2);

    // The store: the working copy, now six entries long, replaces the database list.
    p.list.CtrlToData();
    EXPECT_EQ(p.db.Count(), 6);
    EXPECT_EQ(p.db[0].m_Name, "none");
}

TEST(DbPageList, NewIsRefusedWithABeepOnceTheListIsFull)
{
    // Entry 0 and 999 shown entries, which is exactly the limit.
    cVector<cDbSound> sounds(1000);
    cPageList<cDbSound> full(DbTabSound, sounds);
    EXPECT_EQ(full.list.DataRows(), 999);
    EXPECT_EQ(full.list.Append(), 0);
    EXPECT_EQ(full.box.beeps, 1);
    EXPECT_EQ(full.work.Count(), 1000);

    // The sword types stop at 99, entry 0 shown.
    cPageList<cDbSwordType> swords(DbTabSwordType, cVector<cDbSwordType>(98));
    EXPECT_EQ(swords.list.Append(), 1);
    EXPECT_EQ(swords.work.Count(), 99);
    EXPECT_EQ(swords.list.Append(), 0);
    EXPECT_EQ(swords.box.beeps, 1);
}

TEST(DbPageList, CutMovesTheLaterEntriesDownAndNeverTakesEntryZero)
{
    cPageList<cDbSound> p(DbTabSound, Named<cDbSound>({"none", "a", "b", "c"}));
    // Row 0 is entry 1, "a". After the cut "b" moves into that row and becomes the current record.
    p.box.Click(0);
    p.list.ReadSelection();
    ASSERT_EQ(p.list.Cut(), 1);
    EXPECT_EQ(NamesOf(p.work), (Strs{"none", "b", "c"}));
    EXPECT_EQ(p.edit.m_Name, "b");
    // The last shown entry stays.
    p.box.Click(0);
    // Selects both remaining rows, "b" and "c"; cutting everything must still leave one shown
    // entry.
    p.box.ShiftClick(1);
    p.list.ReadSelection();
    ASSERT_EQ(p.list.Cut(), 1);
    EXPECT_EQ(NamesOf(p.work), (Strs{"none", "c"}));
}

TEST(DbFileNameRule, TheNameIsTheFileNameWithoutItsExtension)
{
    struct sCase {
        const char* path;
        // The expected return value; when it is false, the name passed in must stay as it was.
        bool named;
        const char* name;
    } cases[] = {
        {"bmp\\effect\\fire.bmp", true, "fire"},
        {"bmp\\chara_sp\\boss.bmp", true, "boss"},
        {"fire.tar.bmp", true, "fire.tar"},
        {"bmp\\effect\\fire", false, "old"},          // no dot: the name stays
        {"bmp.old\\fire", false, "old"},              // a dot of a folder is no extension
        {"", false, "old"},
        {"bmp\\.bmp", true, ""},
        {"bmp\\図表\\fire.bmp", true, "fire"},        // 表 ends in the byte of a backslash
        {"bmp\\表.bmp", true, "表"},
        {"bmp\\ソ表", false, "old"},
        {"C:\\game\\wave\\ソ.wav", true, "ソ"},
        {"bgm\\abcdefghijklmnop.ogg", true, "abcdefghijkl"},
    };
    for (const sCase& c : cases) {
        // Set again for each path, so a name left alone can be told from one that was written.
        std::string name = "old";
        EXPECT_EQ(DbNameFromPath(c.path, name), c.named) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

TEST(DbFileNameRule, ANameIsCutToTwelveCharactersOnACharacterBoundary)
{
    std::string thirteen;
    for (int i = 0; i < 13; ++i)
        thirteen += "表";
    // Twelve characters of two bytes each make 24 bytes.
    const std::string twelve = thirteen.substr(0, 24);
    EXPECT_EQ(LimitDbName(thirteen), twelve);

    std::string name;
    ASSERT_TRUE(DbNameFromPath("bmp\\" + thirteen + ".bmp", name));
    EXPECT_EQ(name, twelve);

    // Mixed widths count characters, not bytes.
    EXPECT_EQ(LimitDbName("ab表表表表表表表表表表c"), "ab表表表表表表表表表表");
    EXPECT_EQ(LimitDbName("a表表表表表表表表表表表表"), "a表表表表表表表表表表表");
    EXPECT_EQ(LimitDbName("表"), "表");
}
