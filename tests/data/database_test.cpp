/*
 * Saves the ten database files into a project folder under the test directory, loads them back and
 * checks bytes, records, return values and reported paths. FileNames holds the file order and
 * EachListPair ties each name to its list, so the two must change together. A test that needs one
 * odd file first saves a complete set and then replaces or removes that file, because a load stops
 * at the first file that is missing or damaged. A save is expected to go on after a failure. Both
 * calls return 1 on success and 0 otherwise.
 */
#include "data/database.h"

#include "tests/support/dbencoder.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The index is the list number that FilePath takes. With fewer names than ListCount the array
// would end in null pointers, which the loops below would use as names.
const char* const FileNames[cDatabase::ListCount] = {
    "AnimeSet.dat", "Anime.dat", "Bmp_CharaExc.dat", "SwordType.dat", "Effect.dat",
    "CharaEffect.dat", "ScrEffect.dat", "Picture.dat", "Sound.dat", "Bgm.dat",
};

// The project folder of a test, with its data\database folder.
std::string Project()
{
    std::filesystem::create_directories(TestDir() + "data/database");
    return TestDir();
}

std::string DbFile(const char* name)
{
    return Project() + "data/database/" + name;
}

void WriteFile(const char* name, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(WriteWholeFile(DbFile(name).c_str(), bytes.data(), bytes.size()));
}

std::vector<uint8_t> ReadFile(const char* name)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(DbFile(name).c_str(), bytes));
    return bytes;
}

// Collects what the database reports.
struct cReports {
    std::vector<std::string> paths;
    // The returned function keeps a pointer to this object, so the object must stay in place and
    // outlive the load or save that reports to it.
    cDatabase::cFileReporter Reporter()
    {
        return [this](const char* path) { paths.push_back(path); };
    }
};

bool EndsWith(const std::string& s, const std::string& tail)
{
    // The length test must come first: sizes are unsigned, and for a shorter s the difference
    // would wrap to a huge position, on which compare throws.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The lists have different record types, so fn has to be a generic lambda or the like that accepts
// each pair. The calls follow the file order, which DefaultContents relies on when it steps
// through its counts.
template <class Fn>
void EachListPair(cDatabase& a, cDatabase& b, Fn fn)
{
    fn(FileNames[0], a.m_AnimeSets, b.m_AnimeSets);
    fn(FileNames[1], a.m_Animes, b.m_Animes);
    fn(FileNames[2], a.m_CharaExcs, b.m_CharaExcs);
    fn(FileNames[3], a.m_SwordTypes, b.m_SwordTypes);
    fn(FileNames[4], a.m_Effects, b.m_Effects);
    fn(FileNames[5], a.m_CharaEffects, b.m_CharaEffects);
    fn(FileNames[6], a.m_ScrEffects, b.m_ScrEffects);
    fn(FileNames[7], a.m_Pictures, b.m_Pictures);
    fn(FileNames[8], a.m_Sounds, b.m_Sounds);
    fn(FileNames[9], a.m_Bgms, b.m_Bgms);
}

// Record by record: the registered fields, and every byte of the record
// with its arrays and nested lists.
void ExpectSameLists(cDatabase& a, cDatabase& b)
{
    EachListPair(a, b, [](const char* what, auto& x, auto& y) {
        SCOPED_TRACE(what);
        // A mismatch ends the lambda for this list and keeps y[i] from being read past its end;
        // the remaining lists are still compared.
        ASSERT_EQ(x.Count(), y.Count());
        for (int i = 0; i < x.Count(); ++i) {
            EXPECT_EQ(cDataRecord::Equals(x[i], y[i]), 1) << i;
            EXPECT_EQ(SaveBytes(x[i]), SaveBytes(y[i])) << i;
        }
    });
}

// A database whose every list differs from the defaults.
void Vary(cDatabase& db)
{
    // Four lists change their length here: m_AnimeSets from 1 to 2, m_Animes from 2 to 3,
    // m_ScrEffects from 2 to 4 and m_Bgms from 2 to 5. The other six differ in fields or nested
    // lists.
    db.m_AnimeSets.Resize(2);
    db.m_AnimeSets[1].m_Name = "セット";
    db.m_AnimeSets[1].m_FlyShift = 3;
    db.m_AnimeSets[1].m_Animes[3].m_Patterns.Resize(3);
    db.m_AnimeSets[1].m_Animes[3].m_Patterns[2].m_RunCommand = 1;
    db.m_Animes.Resize(3);
    db.m_Animes[2].m_Name = "走り";
    db.m_Animes[2].m_SampleKind = 4;
    db.m_Animes[2].m_SampleFirstFrame = 239;
    db.m_CharaExcs[1].m_File = "bmp\\chara_sp\\boss.bmp";
    db.m_CharaExcs[1].m_Giant = 1;
    db.m_CharaExcs[1].m_GiantSize = 10;
    db.m_SwordTypes[0].m_BitmapRight = "bmp\\sword\\r.bmp";
    db.m_SwordTypes[0].m_Frames.Resize(2);
    db.m_SwordTypes[0].m_Frames[1].m_OffsetY = -240;
    db.m_Effects[1].m_Frames.Resize(2);
    db.m_Effects[1].m_Frames[1].m_Frame = 640;
    // Entry 1 is changed, not entry 0: saving sets the kind of entry 0 to 0, so a kind put there
    // would be lost.
    db.m_CharaEffects[1].m_Kind = 12;
    db.m_CharaEffects[1].m_Params[4] = -16;
    db.m_ScrEffects.Resize(4);
    db.m_ScrEffects[3].m_Kind = 1;
    db.m_ScrEffects[3].m_Params[2] = -480;
    db.m_Pictures[1].m_NameFromFile = 1;
    db.m_Sounds[1].m_Name = "ジャンプ";
    db.m_Bgms.Resize(5);
    db.m_Bgms[4].m_File = "bgm\\boss.mid";
}

}

TEST(Database, DefaultContents)
{
    cDatabase db;
    const int counts[] = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};
    cDatabase other;
    int i = 0;
    EachListPair(db, other, [&](const char* what, auto& list, auto&) { EXPECT_EQ(list.Count(), counts[i++]) << what; });
    EXPECT_EQ(db.m_Animes[0].m_Name, "なし");
    EXPECT_EQ(db.m_Animes[1].m_Name, "アクションA");
    EXPECT_EQ(db.m_AnimeSets[0].m_Animes[2].m_Name, "飛行");
    EXPECT_EQ(db.m_SwordTypes[0].m_Frames[0].m_Time, 1);
    for (int f = 0; f < cDatabase::ListCount; ++f)
        EXPECT_TRUE(EndsWith(cDatabase::FilePath(f), std::string("data\\database\\") + FileNames[f])) << f;
    EXPECT_EQ(cDatabase::FilePath(cDatabase::ListCount), nullptr);
}

TEST(Database, FilesStartWithTheVersionAndTheCount)
{
    cDatabase db;
    ASSERT_EQ(db.SaveAll(nullptr, Project()), 1);
    for (const char* name : FileNames) {
        std::vector<uint8_t> bytes = ReadFile(name);
        ASSERT_GE(bytes.size(), 8u) << name;
        // The version is a 32-bit number with the low byte first: B5 02 is 0x02B5, or 693.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), Hex("B5 02 00 00")) << name;
    }
    // Two empty music entries.
    EXPECT_EQ(ReadFile("Bgm.dat"), Hex("B5020000 02000000"
                                       "01000000 00000000 02000000 01000000 01000000"
                                       "01000000 00000000 02000000 01000000 01000000"));
    // Entry 0 of both effect lists is stored as "no effect", entry 1 as kind 1.
    for (const char* name : {"CharaEffect.dat", "ScrEffect.dat"})
        EXPECT_EQ(ReadFile(name),
                  Hex("B5020000 02000000"
                      "02000000 00000000 0000000000000000000000000000000000000000 01000000 01000000"
                      "02000000 01000000 0000000000000000000000000000000000000000 01000000 01000000"))
            << name;
}

TEST(Database, TenFilesWrittenAndReadBackCompareEqualRecordByRecord)
{
    // One of the two databases is varied in each pass. In the first, loading shrinks m_Bgms from 5
    // entries to 2; in the second it grows from 2 to 5.
    for (bool varied : {false, true}) {
        SCOPED_TRACE(varied ? "varied" : "defaults");
        cDatabase saved;
        if (varied)
            Vary(saved);
        ASSERT_EQ(saved.SaveAll(nullptr, Project()), 1);

        // Read into a database that holds something else, to see every list replaced.
        cDatabase loaded;
        if (!varied)
            Vary(loaded);
        cReports reports;
        ASSERT_EQ(loaded.LoadAll(reports.Reporter(), Project()), 1);
        EXPECT_TRUE(reports.paths.empty());
        ExpectSameLists(saved, loaded);
    }
}

TEST(Database, LoadGivesEntryZeroOfTheEffectListsNoEffect)
{
    cDatabase source;
    ASSERT_EQ(source.SaveAll(nullptr, Project()), 1);
    auto effects = [](int kind0, int kind1) {
        return EncodeFile(DataVersion, {Encode(ParamEffectFields, DataVersion, cValues().N("kind", kind0)),
                                        Encode(ParamEffectFields, DataVersion, cValues().N("kind", kind1))});
    };
    // Both records have a kind other than 0, so the result tells them apart: 5 and 13 in entry 0
    // must turn into 0, while 7 and 2 in entry 1 must come through.
    WriteFile("CharaEffect.dat", effects(5, 7));
    WriteFile("ScrEffect.dat", effects(13, 2));
    cDatabase db;
    ASSERT_EQ(db.LoadAll(nullptr, Project()), 1);
    EXPECT_EQ(db.m_CharaEffects[0].m_Kind, 0);
    EXPECT_EQ(db.m_CharaEffects[1].m_Kind, 7);
    EXPECT_EQ(db.m_ScrEffects[0].m_Kind, 0);
    EXPECT_EQ(db.m_ScrEffects[1].m_Kind, 2);
}

TEST(Database, SaveStoresNoEffectInTheFirstRecord)
{
    cDatabase db;
    db.m_CharaEffects[0].m_Kind = 5;
    db.m_ScrEffects[0].m_Kind = 9;
    ASSERT_EQ(db.SaveAll(nullptr, Project()), 1);
    for (const char* name : {"CharaEffect.dat", "ScrEffect.dat"}) {
        std::vector<uint8_t> bytes = ReadFile(name);
        ASSERT_GE(bytes.size(), 16u);
        // Version, count, numeric count, then the kind.
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.begin() + 16), Hex("00000000")) << name;
    }
    // The save changes the database in memory too: the 5 set above is now 0, not just in the file.
    EXPECT_EQ(db.m_CharaEffects[0].m_Kind, 0);
}

TEST(Database, MissingFileStopsTheLoadAndIsNamed)
{
    cDatabase source;
    Vary(source);
    ASSERT_EQ(source.SaveAll(nullptr, Project()), 1);
    std::filesystem::remove(DbFile("Sound.dat"));

    cDatabase db;
    cReports reports;
    EXPECT_EQ(db.LoadAll(reports.Reporter(), Project()), 0);
    ASSERT_EQ(reports.paths.size(), 1u);
    EXPECT_EQ(reports.paths[0], Project() + "data\\database\\Sound.dat");
    // Lists 1 to 8 hold the files, the last two their defaults.
    EXPECT_EQ(db.m_AnimeSets.Count(), 2);
    EXPECT_EQ(db.m_Animes[2].m_Name, "走り");
    EXPECT_EQ(db.m_ScrEffects.Count(), 4);
    EXPECT_EQ(db.m_Pictures[1].m_NameFromFile, 1);
    EXPECT_EQ(db.m_Sounds.Count(), 2);
    // The saved set had two sounds as well, so the count proves nothing; the empty name shows that
    // this is the default entry.
    EXPECT_EQ(db.m_Sounds[1].m_Name, "");
    EXPECT_EQ(db.m_Bgms.Count(), 2);
}

TEST(Database, EmptyListFilesGiveEmptyLists)
{
    cDatabase source;
    ASSERT_EQ(source.SaveAll(nullptr, Project()), 1);
    for (const char* name : {"CharaEffect.dat", "ScrEffect.dat", "Effect.dat"})
        WriteFile(name, EncodeFile(DataVersion, {}));
    cDatabase db;
    ASSERT_EQ(db.LoadAll(nullptr, Project()), 1);
    EXPECT_EQ(db.m_CharaEffects.Count(), 0);
    EXPECT_EQ(db.m_ScrEffects.Count(), 0);
    EXPECT_EQ(db.m_Effects.Count(), 0);
    // Neither effect list has an entry 0 now, so the call must leave them alone instead of writing
    // to a record that does not exist.
    db.ResetNoEffectEntries();
    EXPECT_EQ(db.m_CharaEffects.Count(), 0);
}

TEST(Database, EachFileIsReadAtItsOwnVersion)
{
    cDatabase source;
    ASSERT_EQ(source.SaveAll(nullptr, Project()), 1);
    // Special bitmaps of version 151: no numbers at all.
    std::vector<std::vector<uint8_t>> old;
    for (const char* file : {"", "a.bmp", "b.bmp"})
        old.push_back(Encode(CharaExcFields, 151, cValues().S("file", file)));
    WriteFile("Bmp_CharaExc.dat", EncodeFile(151, old));
    // An animation set of version 118 with its two animations.
    cBytes set;
    set.Add(Encode(AnimeSetFields, 118, cValues().S("name", "旧").N("invincible", 1).N("block", 2)));
    set.List({cBytes().Add(Encode(AnimeFields, 118, cValues().S("name", "立ち"))).List({}).bytes,
              cBytes().Add(Encode(AnimeFields, 118, cValues().S("name", "立ち移動"))).List({}).bytes});
    WriteFile("AnimeSet.dat", EncodeFile(118, {set.bytes}));

    cDatabase db;
    ASSERT_EQ(db.LoadAll(nullptr, Project()), 1);
    ASSERT_EQ(db.m_CharaExcs.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(db.m_CharaExcs[i].m_Giant, 0);
        EXPECT_EQ(db.m_CharaExcs[i].m_GiantSize, 2);
    }
    EXPECT_EQ(db.m_CharaExcs[2].m_File, "b.bmp");
    ASSERT_EQ(db.m_AnimeSets.Count(), 1);
    EXPECT_EQ(db.m_AnimeSets[0].m_Name, "旧");
    EXPECT_EQ(db.m_AnimeSets[0].m_FlyShift, 0);
    // Two animations were stored; the load fills the set up to four and names the added ones.
    ASSERT_EQ(db.m_AnimeSets[0].m_Animes.Count(), 4);
    EXPECT_EQ(db.m_AnimeSets[0].m_Animes[3].m_Name, "飛行移動");
    // Later files of the current version are read at it.
    EXPECT_EQ(db.m_Animes[1].m_Name, "アクションA");
}

TEST(Database, SaveTriesEveryFileAndNamesEachOneThatFails)
{
    // A folder in the place of a file cannot be written.
    std::filesystem::create_directories(DbFile("Anime.dat"));
    // Anime.dat is second and Picture.dat eighth in the order, so there are files before, between
    // and after the two failures.
    std::filesystem::create_directories(DbFile("Picture.dat"));
    cDatabase db;
    db.m_Bgms[1].m_Name = "最後";
    cReports reports;
    EXPECT_EQ(db.SaveAll(reports.Reporter(), Project()), 0);
    EXPECT_EQ(reports.paths, (std::vector<std::string>{Project() + "data\\database\\Anime.dat",
                                                       Project() + "data\\database\\Picture.dat"}));
    for (const char* name : FileNames) {
        const bool failed = std::string(name) == "Anime.dat" || std::string(name) == "Picture.dat";
        EXPECT_EQ(std::filesystem::is_regular_file(DbFile(name)), !failed) << name;
    }
    cDbBgm last;
    last.m_Name = "最後";
    std::vector<uint8_t> bgm = ReadFile("Bgm.dat");
    // The last record ends where the file ends, so it can be cut out by its own encoded length.
    // Finding the new name there proves that the tenth file was written after two failures.
    std::vector<uint8_t> tail(bgm.end() - static_cast<long>(SaveBytes(last).size()), bgm.end());
    EXPECT_EQ(tail, SaveBytes(last));

    std::filesystem::remove(DbFile("Anime.dat"));
    std::filesystem::remove(DbFile("Picture.dat"));
    // The reporter appends, so without this the two paths of the failed save would still be there
    // and the last check would fail.
    reports.paths.clear();
    EXPECT_EQ(db.SaveAll(reports.Reporter(), Project()), 1);
    EXPECT_TRUE(reports.paths.empty());
}

TEST(Database, DamagedFileFailsItsLoadNamedAndLeavesTheListAsItWas)
{
    // The cell width of 16 differs from the default 32, so a loaded record can be told from an
    // untouched one.
    auto effect = [](const std::string& name, int frames) {
        cBytes b;
        b.Add(Encode(EffectFields, DataVersion, cValues().S("name", name).N("cellWidth", 16)));
        b.List(std::vector<std::vector<uint8_t>>(static_cast<size_t>(frames),
                                                 Encode(EffectFrameFields, DataVersion, cValues().N("time", 3))));
        return b.bytes;
    };
    const std::vector<uint8_t> good = EncodeFile(DataVersion, {effect("", 0), effect("ab", 2)});
    // Bytes 4 to 7 hold the record count, after the version. It is overwritten in a copy, so good
    // stays intact for the other cases.
    auto withCount = [&](int32_t count) {
        std::vector<uint8_t> b = good;
        memcpy(&b[4], &count, 4);
        return b;
    };
    // One effect record whose fields are given raw.
    auto raw = [](const cBytes& record) { return cBytes().I32(DataVersion).I32(1).Add(record.bytes).bytes; };

    // Raw records run in this order: number count, numbers, string count, strings, frame count,
    // frames. The cut case loses 3 bytes of the last frame's final 32-bit value, its string count,
    // so one byte of it is left.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"shorter than the version", Hex("B502")},
        {"no count", Hex("B5020000")},
        {"cut inside the last record", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"count beyond the records", withCount(3)},
        {"negative count", withCount(-1)},
        {"huge count", withCount(0x7FFFFFFF)},
        {"more numbers than the version has", raw(cBytes().I32(99).I32(0).I32(0).I32(0).I32(0).I32(0))},
        {"negative number count", raw(cBytes().I32(-1))},
        {"more strings than the version has",
         raw(cBytes().I32(4).I32(0).I32(1).I32(1).I32(0).I32(3).Str("").Str("").Str("").I32(0))},
        {"string longer than the file", raw(cBytes().I32(4).I32(0).I32(1).I32(1).I32(0).I32(2).I32(1000000))},
        {"negative string length", raw(cBytes().I32(4).I32(0).I32(1).I32(1).I32(0).I32(2).I32(-5))},
        {"huge frame count", raw(cBytes().I32(4).I32(0).I32(1).I32(1).I32(0).I32(2).Str("").Str("").I32(0x10000000))},
        {"frames missing", raw(cBytes().I32(4).I32(0).I32(1).I32(1).I32(0).I32(2).Str("").Str(""))},
    };

    cDatabase source;
    Vary(source);
    ASSERT_EQ(source.SaveAll(nullptr, Project()), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("Effect.dat", c.bytes);
        cDatabase db;
        // These names exist in memory alone. A load that filled the list in place, or emptied it
        // before the whole file was checked, would lose "keep".
        db.m_Effects[1].m_Name = "keep";
        db.m_CharaEffects[1].m_Name = "later";
        cReports reports;
        EXPECT_EQ(db.LoadAll(reports.Reporter(), Project()), 0);
        ASSERT_EQ(reports.paths.size(), 1u);
        EXPECT_EQ(reports.paths[0], Project() + "data\\database\\Effect.dat");
        // The lists before it were read; it and the ones after it are untouched.
        EXPECT_EQ(db.m_SwordTypes[0].m_Frames.Count(), 2);
        ASSERT_EQ(db.m_Effects.Count(), 2);
        EXPECT_EQ(db.m_Effects[1].m_Name, "keep");
        EXPECT_EQ(db.m_Effects[1].m_CellWidth, 32);
        EXPECT_EQ(db.m_Effects[1].m_Frames.Count(), 0);
        EXPECT_EQ(db.m_CharaEffects[1].m_Name, "later");
        // A new entry has kind 1; a 0 here would mean that entry 0 had been reset in spite of the
        // failed load.
        EXPECT_EQ(db.m_CharaEffects[0].m_Kind, 1);
    }
    // The well-formed file loads.
    WriteFile("Effect.dat", good);
    cDatabase db;
    ASSERT_EQ(db.LoadAll(nullptr, Project()), 1);
    EXPECT_EQ(db.m_Effects[1].m_Name, "ab");
    EXPECT_EQ(db.m_Effects[1].m_CellWidth, 16);
    EXPECT_EQ(db.m_Effects[1].m_Frames.Count(), 2);
}

TEST(Database, SwordTimeSumsTheFramesCappedAt9999)
{
    // The sum 5000 + 5000 = 10000 comes back as 9999. For 9000, 2000 and -500 the 11000 is cut to
    // 9999 and then drops to 9499, where a single cap at the end would turn 10500 into 9999. With
    // two INT32_MAX the first is cut to 9999, and adding the second still exceeds 32 bits, so the
    // sum needs a wider type or a check before the addition.
    struct Case {
        std::vector<int32_t> times;
        int expected;
    } cases[] = {
        {{}, 0},
        {{3, 4}, 7},
        {{9998, 1}, 9999},
        {{5000, 5000}, 9999},
        // The cap applies after each frame.
        {{9000, 2000, -500}, 9499},
        // Stored times that would wrap a 16-bit sum do not.
        {{32767, 32767, 32767}, 9999},
        {{INT32_MAX, INT32_MAX}, 9999},
    };
    for (const Case& c : cases) {
        cDatabase db;
        // A default sword type comes with one frame, so the list is set to the exact length, down
        // to none for the empty case.
        db.m_SwordTypes[0].m_Frames.Resize(static_cast<int>(c.times.size()));
        for (size_t i = 0; i < c.times.size(); ++i)
            db.m_SwordTypes[0].m_Frames[static_cast<int>(i)].m_Time = c.times[i];
        EXPECT_EQ(db.SwordTime(0), c.expected) << testing::PrintToString(c.times);
    }
    cDatabase db;
    // A new database has one sword type, so 1 is just past the end. An index outside the list
    // gives 0, and after the clear that holds for 0 too.
    EXPECT_EQ(db.SwordTime(1), 0);
    EXPECT_EQ(db.SwordTime(-1), 0);
    db.m_SwordTypes.clear();
    EXPECT_EQ(db.SwordTime(0), 0);
}
