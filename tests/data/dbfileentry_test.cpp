/*
 * Runs one set of checks over pictures, sounds and music, which share a record of a name, a flag
 * and a path. Entry encodes that record for a chosen version; CheckVersions loads it into a given
 * type, compares the members, then compares a save with a second encoding at DataVersion. The last
 * test compares all three with bytes written out by hand.
 */
#include "data/dbbgm.h"
#include "data/dbpicture.h"
#include "data/dbsound.h"

#include "tests/support/dbencoder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

std::vector<uint8_t> Entry(uint32_t version, int nameFromFile)
{
    return Encode(FileEntryFields, version,
                  cValues().S("name", "タイトル").N("nameFromFile", nameFromFile).S("file", "bgm\\title.ogg"));
}

template <class T>
void CheckVersions()
{
    // The file holds the flag as 1 in each case, so an expected 0 shows that a load below 153
    // leaves it at its default.
    struct Case {
        uint32_t version;
        int nameFromFile;
    } cases[] = {{150, 0}, {151, 0}, {152, 0}, {153, 1}, {693, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        T e;
        ASSERT_TRUE(LoadBytes(e, Entry(c.version, 1), c.version));
        EXPECT_EQ(e.m_Name, "タイトル");
        EXPECT_EQ(e.m_File, "bgm\\title.ogg");
        EXPECT_EQ(e.m_NameFromFile, c.nameFromFile);
        EXPECT_EQ(SaveBytes(e), Entry(DataVersion, c.nameFromFile));
    }
}

}

TEST(DbFileEntry, NewEntriesAreEmpty)
{
    cDbPicture p;
    cDbSound s;
    cDbBgm b;
    EXPECT_EQ(p.m_NameFromFile + s.m_NameFromFile + b.m_NameFromFile, 0);
    EXPECT_EQ(p.m_Name + p.m_File + s.m_Name + s.m_File + b.m_Name + b.m_File, "");
}

TEST(DbFileEntry, OlderVersionsLoadWithTheirFields)
{
    {
        SCOPED_TRACE("picture");
        CheckVersions<cDbPicture>();
    }
    {
        SCOPED_TRACE("sound");
        CheckVersions<cDbSound>();
    }
    {
        SCOPED_TRACE("music");
        CheckVersions<cDbBgm>();
    }
}

TEST(DbFileEntry, AllThreeKindsWriteIdenticalBytes)
{
    cDbPicture p;
    cDbSound s;
    cDbBgm b;
    for (cDbFileEntry* e : std::initializer_list<cDbFileEntry*>{&p, &s, &b}) {
        e->m_NameFromFile = 1;
        e->m_File = "wave\\a.wav";
    }
    // 20 + n + 1 bytes with an empty name and a path of n bytes.
    const std::vector<uint8_t> golden = Hex(
        "01000000 01000000 02000000 01000000"
        "0B000000 776176655C612E77617600");
    // The length word counts the closing zero byte: ten characters give 0B. The empty name is just
    // the length word 1, with no byte after it.
    ASSERT_EQ(golden.size(), 20u + 10u + 1u);
    EXPECT_EQ(SaveBytes(p), golden);
    EXPECT_EQ(SaveBytes(s), golden);
    EXPECT_EQ(SaveBytes(b), golden);
}
