// Apply of the database window over pages that stand in for the real ones:
// the order of the stores, the pages never shown, the rebuild of the special
// character surfaces and the files that could not be written.
#include "editor/project/databasewnd.h"
#include "editor/project/dbpagecharaexc.h"
#include "editor/shared/savefailure.h"

#include "base/datarecord.h"
#include "tests/support/recorder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Strs = std::vector<std::string>;

// A page over one database list: stores its working copy when it was shown.
template <class T>
class cFakePage : public iDbPageStore {
public:
    // The database list is held by reference while work is a copy made now, so a test can edit
    // work without touching the database until StoreList runs. The log and the list must outlive
    // the page.
    cFakePage(Strs& log, std::string name, cVector<T>& db, bool shown)
        : m_Log(log), m_Name(std::move(name)), m_Db(db), m_Shown(shown), work(db)
    {
    }
    bool IsShown() const override { return m_Shown; }
    void StoreList() override
    {
        m_Log.push_back("store " + m_Name);
        m_Db.Assign(work);
    }
    void AfterStore() override
    {
        m_Log.push_back("after " + m_Name);
        // Calling an empty std::function throws, so a page without an extra step has to skip it.
        if (afterStore)
            afterStore();
    }

    std::function<void()> afterStore;

private:
    // Shared by the pages of a test, so one list shows the order of calls across them.
    Strs& m_Log;
    std::string m_Name;
    cVector<T>& m_Db;
    bool m_Shown;

public:
    cVector<T> work;
};

// A surface that notes what it was loaded from.
struct cFakeSurface {
    std::string path;
    int mirrorWidth = -1;
    // Static because the rebuild makes the surfaces itself and a test has no single one to set up.
    // It names the one file whose load fails and outlives a test, so SetUp clears it.
    static inline std::string failing;
    void DeleteDib()
    {
        path.clear();
        mirrorWidth = -1;
    }
    bool Load(const char* file, int, int, int mirror, int)
    {
        // Returns before the fields change, so a failed load leaves no new path behind.
        if (failing == file)
            return false;
        path = file;
        mirrorWidth = mirror;
        return true;
    }
};

// The project folder is the current directory for the length of a test.
class DatabaseApply : public testing::Test {
protected:
    void SetUp() override
    {
        // Remembered before the switch so that TearDown can go back; the folder must exist before
        // it can become the current one.
        m_Saved = std::filesystem::current_path();
        std::filesystem::create_directories(TestDir() + "data/database");
        std::filesystem::current_path(TestDir());
        cFakeSurface::failing.clear();
    }
    void TearDown() override { std::filesystem::current_path(m_Saved); }

    // Turns a project path into one the host can open: data\database\Bgm.dat becomes TestDir()
    // followed by data/database/Bgm.dat.
    static std::string Host(const char* path)
    {
        std::string p = path;
        for (char& c : p)
            if (c == '\\')
                c = '/';
        return TestDir() + p;
    }

    std::filesystem::path m_Saved;
};

}

TEST_F(DatabaseApply, ShownPagesStoreInTabOrderAndEveryPageRunsItsAfterStep)
{
    cDatabase db;
    Strs log;
    cFakePage<cDbSound> sounds(log, "sounds", db.m_Sounds, true);
    cFakePage<cDbPicture> pictures(log, "pictures", db.m_Pictures, false);
    cFakePage<cDbBgm> music(log, "music", db.m_Bgms, true);
    sounds.work[1].m_Name = "ding";
    pictures.work[1].m_Name = "never shown";
    music.work.Resize(4);
    // The array order is the tab order, and the null entry must be skipped.
    iDbPageStore* pages[] = {&pictures, nullptr, &sounds, &music};

    EXPECT_TRUE(ApplyDatabasePages(pages, 4, db, ReportSaveFailure));
    // Each page's after step comes directly after its own store, before the next page stores.
    EXPECT_EQ(log, (Strs{"after pictures", "store sounds", "after sounds", "store music", "after music"}));
    EXPECT_EQ(db.m_Sounds[1].m_Name, "ding");
    EXPECT_EQ(db.m_Pictures[1].m_Name, "") << "a page never shown stores nothing";
    EXPECT_EQ(db.m_Bgms.Count(), 4);
    EXPECT_TRUE(Recorder().messages.empty());

    // The files hold what was stored.
    cDatabase read;
    ASSERT_EQ(read.LoadAll(nullptr), 1);
    EXPECT_EQ(read.m_Sounds[1].m_Name, "ding");
    EXPECT_EQ(read.m_Bgms.Count(), 4);
}

TEST_F(DatabaseApply, TheSpecialBitmapsAreRebuiltFromTheDatabaseEvenWhenTheirPageWasNeverShown)
{
    cDatabase db;
    db.m_CharaExcs.Resize(3);
    db.m_CharaExcs[1].m_File = "bmp\\chara_sp\\a.bmp";
    db.m_CharaExcs[2].m_File = "bmp\\chara_sp\\giant.bmp";
    db.m_CharaExcs[2].m_Giant = 1;
    db.m_CharaExcs[2].m_GiantSize = 4;
    cVector<cFakeSurface> surfaces;
    Strs log;
    cFakePage<cDbCharaExc> page(log, "chara", db.m_CharaExcs, false);
    // An edit that stays in the working copy: the surfaces must show a.bmp from the database
    // instead.
    page.work[1].m_File = "bmp\\chara_sp\\unapplied.bmp";
    page.afterStore = [&] { RebuildCharaExcSurfaces(surfaces, db.m_CharaExcs); };
    iDbPageStore* pages[] = {&page};

    EXPECT_TRUE(ApplyDatabasePages(pages, 1, db, ReportSaveFailure));
    EXPECT_EQ(log, Strs{"after chara"});
    // Each entry takes two surfaces, entry k at 2k and 2k + 1: three entries give 6, and entry 2
    // has surfaces 4 and 5.
    ASSERT_EQ(surfaces.Count(), 6);
    EXPECT_EQ(surfaces[2].path, "bmp\\chara_sp\\a.bmp");
    EXPECT_EQ(surfaces[3].mirrorWidth, 32);
    EXPECT_EQ(surfaces[5].path, "bmp\\chara_sp\\giant.bmp");
    EXPECT_EQ(surfaces[5].mirrorWidth, 128) << "×16: cells of 4 × 32 pixels";

    // A sheet that cannot be read is named, then the rebuild's failure; the
    // files are written all the same.
    cFakeSurface::failing = "bmp\\chara_sp\\a.bmp";
    // The first apply already wrote this file, so it is removed to prove that the second one
    // writes it again.
    std::filesystem::remove(Host("data\\database\\Bmp_CharaExc.dat"));
    // A failed rebuild is reported but does not make the apply fail; that result is about the
    // saved files.
    EXPECT_TRUE(ApplyDatabasePages(pages, 1, db, ReportSaveFailure));
    EXPECT_EQ(Recorder().messages, (Strs{"エラー: bmp\\chara_sp\\a.bmp の読み込みに失敗！",
                                         "エラー: キャラの専用bmpの生成に失敗しました！"}));
    EXPECT_TRUE(std::filesystem::exists(Host("data\\database\\Bmp_CharaExc.dat")));
}

TEST_F(DatabaseApply, EveryFileThatCannotBeWrittenIsReportedAndApplyFails)
{
    cDatabase db;
    // A folder under the file's name makes opening it for writing fail. Bgm is blocked first, yet
    // Sound is reported first, so the messages follow the order of writing.
    std::filesystem::create_directories(Host("data\\database\\Bgm.dat"));
    std::filesystem::create_directories(Host("data\\database\\Sound.dat"));
    Strs log;
    cFakePage<cDbPicture> pictures(log, "pictures", db.m_Pictures, true);
    iDbPageStore* pages[] = {&pictures};

    EXPECT_FALSE(ApplyDatabasePages(pages, 1, db, ReportSaveFailure));
    EXPECT_EQ(Recorder().messages, (Strs{"エラー: data\\database\\Sound.dat の保存に失敗しました！",
                                         "エラー: data\\database\\Bgm.dat の保存に失敗しました！"}));
    // A failed file does not keep these from being written.
    EXPECT_TRUE(std::filesystem::is_regular_file(Host("data\\database\\Picture.dat")));
    EXPECT_TRUE(std::filesystem::is_regular_file(Host("data\\database\\AnimeSet.dat")));
}
