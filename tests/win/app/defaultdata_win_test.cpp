#include "app/defaultdata_win.h"

#include "tests/support/permissions.h"
#include "tests/support/recorder.h"
#include "tests/win/hostlink_win.h"
#include "tests/win/hostmode_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <set>

namespace {

const char* const Question = "デフォルトデータ作成の確認? データが存在しません！デフォルトデータを作成しますか？\n";

std::string Failed(const std::string& why)
{
    return "エラー: デフォルトデータの作成に失敗しました！\n" + why;
}

// The names a folder lists.
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA entry;
    const HANDLE find = FindFirstFileA((folder + "*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (strcmp(entry.cFileName, ".") != 0 && strcmp(entry.cFileName, "..") != 0)
            names.insert(entry.cFileName);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
    return names;
}

// A small default folder: files at the top, a sub-folder, a Shift-JIS name.
void MakeDefaultFolder(const std::string& root)
{
    CreateDirectoryA((root + "default").c_str(), nullptr);
    CreateDirectoryA((root + "default\\database").c_str(), nullptr);
    ASSERT_TRUE(WriteTextFile(root + "default\\System.dat", "system"));
    ASSERT_TRUE(WriteTextFile(root + "default\\database\\Anime.dat", "anime"));
    ASSERT_TRUE(WriteTextFile(root + "default\\表示.dat", "sjis"));
}

// A project folder of its own for case n of a table, with that default folder.
std::string CaseProject(int n)
{
    const std::string root = TestDir() + std::to_string(n) + "\\";
    CreateDirectoryA(root.c_str(), nullptr);
    MakeDefaultFolder(root);
    return root;
}

}

TEST(DefaultDataWin, CopiesDefaultToDataAfterYes)
{
    std::string root = TestDir();
    MakeDefaultFolder(root);
    cCurrentDirScope cd(root);
    Recorder().answerYes = true;
    EXPECT_EQ(CreateDefaultData(nullptr), 1);
    EXPECT_EQ(Recorder().messages, std::vector<std::string>{Question});
    EXPECT_EQ(ReadFileText(root + "data\\System.dat"), "system");
    EXPECT_EQ(ReadFileText(root + "data\\database\\Anime.dat"), "anime");
    EXPECT_EQ(ReadFileText(root + "data\\表示.dat"), "sjis");
    // The copy is data itself, not data\default.
    EXPECT_EQ(GetFileAttributesA((root + "data\\default").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(DefaultDataWin, WhatExistsDecidesWhetherToAsk)
{
    struct Case {
        bool data, defaults, yes;
        int result;
        bool asked;
    } cases[] = {
        {true, true, true, 1, false},    // data present: never asked
        {true, false, false, 1, false},
        {false, false, true, 0, false},  // nothing to copy: fails silently
        {false, true, false, 0, true},   // declined
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string root = TestDir() + std::to_string(n++) + "\\";
        CreateDirectoryA(root.c_str(), nullptr);
        if (c.data)
            CreateDirectoryA((root + "data").c_str(), nullptr);
        if (c.defaults)
            MakeDefaultFolder(root);
        Recorder().Reset();
        Recorder().answerYes = c.yes;
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), c.result);
        EXPECT_EQ(!Recorder().messages.empty(), c.asked);
        EXPECT_EQ(GetFileAttributesA("data") != INVALID_FILE_ATTRIBUTES, c.data);
    }
}

TEST(DefaultDataWin, FailedCopyLeavesNoDataFolder)
{
    std::string root = TestDir();
    MakeDefaultFolder(root);
    // A default file that nobody may read makes the copy fail part-way; the
    // error names it.
    ASSERT_TRUE(WriteTextFile(root + "default\\database\\Locked.dat", "locked"));
    HANDLE locked = CreateFileA((root + "default\\database\\Locked.dat").c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(locked, INVALID_HANDLE_VALUE);
    cCurrentDirScope cd(root);
    Recorder().answerYes = true;
    EXPECT_EQ(CreateDefaultData(nullptr), 0);
    CloseHandle(locked);
    EXPECT_EQ(Recorder().messages,
              (std::vector<std::string>{Question, Failed("default\\database\\Locked.dat を読み込めません！")}));
    EXPECT_EQ(GetFileAttributesA((root + "data").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA((root + "~data.tv4tmp").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA((root + "default\\System.dat").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A project folder whose name ends in "表" (last byte 0x5C): the copy and a
// killed copy's leftover there are the program's own folders, not links;
// the copy becomes data\ and a leftover goes.
TEST(DefaultDataWin, AProjectFolderEndingInABackslashByteGetsItsData)
{
    for (bool leftover : {false, true}) {
        SCOPED_TRACE(leftover ? "a leftover" : "none");
        const std::string parent = TestDir() + (leftover ? "1\\" : "0\\"), root = parent + "ステージ 一覧表\\";
        ASSERT_TRUE(CreateDirectoryA(parent.c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
        MakeDefaultFolder(root);
        if (leftover) {
            ASSERT_TRUE(CreateDirectoryA((root + "~data.tv4tmp").c_str(), nullptr));
            ASSERT_TRUE(WriteTextFile(root + "~data.tv4tmp\\Torn.dat", "torn"));
        }
        Recorder().Reset();
        Recorder().answerYes = true;
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), 1);
        EXPECT_EQ(Recorder().messages, std::vector<std::string>{Question});
        EXPECT_EQ(ReadFileText(root + "data\\System.dat"), "system");
        EXPECT_EQ(ReadFileText(root + "data\\database\\Anime.dat"), "anime");
        EXPECT_EQ(GetFileAttributesA((root + "~data.tv4tmp").c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetFileAttributesA((root + "data\\Torn.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

namespace {

// Files of data\ that are there with their full size, out of count numbered
// ones and the system file.
int WholeFiles(const std::string& data, int count, size_t size)
{
    int whole = 0;
    for (int i = 0; i <= count; ++i) {
        const std::string name = i == count ? "System.dat" : "database\\" + std::to_string(i) + ".dat";
        WIN32_FILE_ATTRIBUTE_DATA info;
        if (GetFileAttributesExA((data + "\\" + name).c_str(), GetFileExInfoStandard, &info) &&
            info.nFileSizeLow == (i == count ? 6u : size))
            ++whole;
    }
    return whole;
}

}

// A kill while the copy runs must leave no data\ that a later start takes
// for complete: data\ is there only once every file is, whenever it is
// looked at during the copy.
TEST(DefaultDataWin, DataAppearsOnlyWhole)
{
    std::string root = TestDir();
    MakeDefaultFolder(root);
    const int count = 300;
    const size_t size = 16384;
    const std::string block(size, 'x');
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(WriteTextFile(root + "default\\database\\" + std::to_string(i) + ".dat", block));
    cCurrentDirScope cd(root);
    Recorder().answerYes = true;

    struct sWatch {
        std::string data;
        int count;
        size_t size;
        volatile LONG done = 0;
        int looks = 0, partial = 0;
    } watch{root + "data", count, size};
    HANDLE watcher = CreateThread(
        nullptr, 0,
        [](void* arg) -> DWORD {
            sWatch& w = *static_cast<sWatch*>(arg);
            while (!w.done) {
                if (GetFileAttributesA(w.data.c_str()) != INVALID_FILE_ATTRIBUTES) {
                    ++w.looks;
                    if (WholeFiles(w.data, w.count, w.size) != w.count + 1)
                        ++w.partial;
                }
            }
            return 0;
        },
        &watch, 0, nullptr);
    ASSERT_NE(watcher, nullptr);
    EXPECT_EQ(CreateDefaultData(nullptr), 1);
    InterlockedExchange(&watch.done, 1);
    WaitForSingleObject(watcher, INFINITE);
    CloseHandle(watcher);
    EXPECT_EQ(watch.partial, 0) << "of " << watch.looks << " looks at data";
    EXPECT_EQ(WholeFiles(root + "data", count, size), count + 1);
}

// What a copy stopped by a kill left under its temporary name goes at the
// next start, whether or not data\ is there by then; it never becomes data\.
TEST(DefaultDataWin, StartUpRemovesWhatAKilledCopyLeft)
{
    for (bool dataThere : {false, true}) {
        SCOPED_TRACE(dataThere ? "data there" : "no data");
        std::string root = TestDir() + (dataThere ? "1\\" : "0\\");
        CreateDirectoryA(root.c_str(), nullptr);
        MakeDefaultFolder(root);
        if (dataThere)
            CreateDirectoryA((root + "data").c_str(), nullptr);
        CreateDirectoryA((root + "~data.tv4tmp").c_str(), nullptr);
        CreateDirectoryA((root + "~data.tv4tmp\\database").c_str(), nullptr);
        ASSERT_TRUE(WriteTextFile(root + "~data.tv4tmp\\database\\Anime.dat", "an"));
        ASSERT_TRUE(WriteTextFile(root + "~data.tv4tmp\\Torn.dat", "torn"));
        Recorder().Reset();
        Recorder().answerYes = true;
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), 1);
        EXPECT_EQ(Recorder().messages.size(), dataThere ? 0u : 1u);
        EXPECT_EQ(GetFileAttributesA((root + "~data.tv4tmp").c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetFileAttributesA((root + "data\\Torn.dat").c_str()), INVALID_FILE_ATTRIBUTES);
        if (!dataThere) {
            EXPECT_EQ(ReadFileText(root + "data\\System.dat"), "system");
            EXPECT_EQ(ReadFileText(root + "data\\database\\Anime.dat"), "anime");
        }
    }
}

// What a killed copy left may hold a symbolic link of the host (a sync tool
// or a checkout puts one in a project), or be one, to a folder outside the
// project. Start-up removes only the project's own names: Wine cannot
// remove a link alone, so it stays with the folders above it, and the
// folder it leads to keeps every file. With data\ there the start goes on;
// without, what stays stops the copy and the error names it as a link, to
// be removed as itself.
TEST(DefaultDataWin, StartUpNeverRemovesWhatALinkInTheLeftoverLeadsTo)
{
    const struct {
        const char* what;
        bool inside;   // a link inside a real leftover folder, else the leftover's name itself
        bool dataThere;
        const char* stays;
    } cases[] = {
        {"link inside, data there", true, true, "~data.tv4tmp\\database\\linked"},
        {"link inside, no data", true, false, "~data.tv4tmp\\database\\linked"},
        {"link as the name, data there", false, true, "~data.tv4tmp"},
        {"link as the name, no data", false, false, "~data.tv4tmp"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = CaseProject(n++);
        if (c.dataThere)
            CreateDirectoryA((root + "data").c_str(), nullptr);
        const std::string outside = root + "outside";
        CreateDirectoryA(outside.c_str(), nullptr);
        CreateDirectoryA((outside + "\\deep").c_str(), nullptr);
        ASSERT_TRUE(WriteTextFile(outside + "\\keep.dat", "keep"));
        ASSERT_TRUE(WriteTextFile(outside + "\\deep\\keep2.dat", "keep2"));
        const std::string link = root + c.stays;
        if (c.inside) {
            CreateDirectoryA((root + "~data.tv4tmp").c_str(), nullptr);
            CreateDirectoryA((root + "~data.tv4tmp\\database").c_str(), nullptr);
            ASSERT_TRUE(WriteTextFile(root + "~data.tv4tmp\\Torn.dat", "torn"));
            ASSERT_TRUE(WriteTextFile(root + "~data.tv4tmp\\database\\Anime.dat", "an"));
        }
        ASSERT_TRUE(MakeHostSymlink(outside, link));
        Recorder().Reset();
        Recorder().answerYes = true;
        {
            cCurrentDirScope cd(root);
            EXPECT_EQ(CreateDefaultData(nullptr), c.dataThere ? 1 : 0);
        }
        EXPECT_EQ(ReadFileText(outside + "\\keep.dat"), "keep");
        EXPECT_EQ(ReadFileText(outside + "\\deep\\keep2.dat"), "keep2");
        EXPECT_NE(GetFileAttributesA(link.c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetFileAttributesA((root + "~data.tv4tmp\\Torn.dat").c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetFileAttributesA((root + "~data.tv4tmp\\database\\Anime.dat").c_str()), INVALID_FILE_ATTRIBUTES);
        if (c.dataThere) {
            EXPECT_TRUE(Recorder().messages.empty());
        } else {
            EXPECT_EQ(GetFileAttributesA((root + "data").c_str()), INVALID_FILE_ATTRIBUTES);
            EXPECT_EQ(Recorder().messages,
                      (std::vector<std::string>{
                          Question, Failed(std::string(c.stays) +
                                           " にあるリンクを削除できません！リンク先ではなくリンクそのものを削除してください！")}));
        }
        EXPECT_TRUE(RemoveHostLink(link));
        EXPECT_EQ(ReadFileText(outside + "\\keep.dat"), "keep");
    }
}

// What a killed copy left may be, or hold, a link that leads nowhere (to a
// name that is gone, or on from a file): nothing opens it, yet it stays in
// the way of the copy. Every start with no data\ tells the author what is
// in the way and makes no data\; none ends without a word. Wine leaves
// such a link out of a folder's listing, so inside the leftover the folder
// that holds it is named, as a folder.
TEST(DefaultDataWin, ALinkThatLeadsNowhereInTheLeftoverIsNamedAtEveryStart)
{
    const struct {
        const char* what;
        bool (*make)(const std::string& link);
        const char* link;
        const char* why;
    } cases[] = {
        {"gone, as the name", MakeDanglingHostSymlink, "~data.tv4tmp",
         "~data.tv4tmp にあるリンクを削除できません！リンク先ではなくリンクそのものを削除してください！"},
        {"on from a file, as the name", MakeHostSymlinkThroughFile, "~data.tv4tmp",
         "~data.tv4tmp にあるリンクを削除できません！リンク先ではなくリンクそのものを削除してください！"},
        // The file outside the leftover, which loses its files.
        {"on from a file, inside",
         [](const std::string& link) {
             return MakeHostSymlinkThroughFile(link, link.substr(0, link.find("~data.tv4tmp")) + "notes.txt");
         },
         "~data.tv4tmp\\database\\linked", "~data.tv4tmp\\database にあるフォルダを削除できません！"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = CaseProject(n++);
        const std::string link = root + c.link;
        if (link != root + "~data.tv4tmp") {
            CreateDirectoryA((root + "~data.tv4tmp").c_str(), nullptr);
            CreateDirectoryA((root + "~data.tv4tmp\\database").c_str(), nullptr);
            ASSERT_TRUE(WriteTextFile(root + "~data.tv4tmp\\Torn.dat", "torn"));
        }
        ASSERT_TRUE(c.make(link));
        for (int start = 0; start < 2; ++start) {
            Recorder().Reset();
            Recorder().answerYes = true;
            {
                cCurrentDirScope cd(root);
                EXPECT_EQ(CreateDefaultData(nullptr), 0);
            }
            EXPECT_EQ(GetFileAttributesA((root + "data").c_str()), INVALID_FILE_ATTRIBUTES);
            EXPECT_EQ(Recorder().messages, (std::vector<std::string>{Question, Failed(c.why)}));
        }
        EXPECT_TRUE(RemoveHostLink(link));
    }
}

// The name "data" taken by what is no folder: a link that leads nowhere
// (as `ln -s ../gone data` leaves it), or a file. No copy could take the
// name, so none is offered: every start names it, and nothing is made in
// the project, where the link leads neither.
TEST(DefaultDataWin, ADataNameThatHoldsNoFolderIsNamedAtEveryStart)
{
    struct sCase {
        std::string what;
        bool (*make)(const std::string& data);
        const char* why;
    };
    std::vector<sCase> cases;
    for (const sNowhereLink& link : NowhereLinks)
        cases.push_back({link.what, link.make, "data はフォルダに通じないリンクです！"});
    cases.push_back({"a file", [](const std::string& data) { return WriteTextFile(data, "x"); },
                     "data はフォルダではなくファイルです！"});
    int n = 0;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = CaseProject(n++);
        ASSERT_TRUE(c.make(root + "data"));
        const std::set<std::string> before = Names(root);
        for (int start = 0; start < 2; ++start) {
            Recorder().Reset();
            Recorder().answerYes = true;
            {
                cCurrentDirScope cd(root);
                EXPECT_EQ(CreateDefaultData(nullptr), 0);
            }
            EXPECT_EQ(Recorder().messages, std::vector<std::string>{Failed(c.why)});
            EXPECT_EQ(Names(root), before);
        }
        EXPECT_TRUE(RemoveHostLink(root + "data"));
    }
}

namespace {

// Makes a file in default\ whose path under data\ is chars characters long,
// its names made of letter, sixty to a folder's name (the host takes names
// of at most 255 bytes) and at least twenty to the file's, so that the file
// is the longest path. The path below default\.
std::string MakeLongDefaultFile(const std::string& root, const std::string& letter, size_t chars)
{
    std::string sub;
    size_t left = chars - root.size() - strlen("data\\.dat");
    while (left > 80) {
        for (int i = 0; i < 60; ++i)
            sub += letter;
        EXPECT_TRUE(CreateDirectoryA((root + "default\\" + sub).c_str(), nullptr));
        sub += "\\";
        left -= 61;
    }
    for (; left > 0; --left)
        sub += letter;
    sub += ".dat";
    EXPECT_TRUE(WriteTextFile(root + "default\\" + sub, "long"));
    return sub;
}

}

// The copy is made under "~data.tv4tmp", eight characters longer than
// "data": a path that fits under data\ may not fit there. Such a path is
// named before anything is made, at every start. The system counts
// characters, not bytes: a path of double-byte names that fits so is copied.
TEST(DefaultDataWin, APathTooLongUnderTheTemporaryNameIsNamed)
{
    const struct {
        const char* what;
        const char* letter;
        size_t chars;   // of the path under data\; under the temporary name 8 more
        bool fits;      // in the 259 characters a path may have
    } cases[] = {
        {"single-byte", "n", 255, false},
        {"double-byte", "表", 250, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = CaseProject(n++);
        const std::string sub = MakeLongDefaultFile(root, c.letter, c.chars);
        for (int start = 0; start < (c.fits ? 1 : 2); ++start) {
            Recorder().Reset();
            Recorder().answerYes = true;
            {
                cCurrentDirScope cd(root);
                EXPECT_EQ(CreateDefaultData(nullptr), c.fits ? 1 : 0);
            }
            if (c.fits) {
                EXPECT_EQ(Recorder().messages, std::vector<std::string>{Question});
                EXPECT_EQ(ReadFileText(root + "data\\" + sub), "long");
            } else {
                EXPECT_EQ(Recorder().messages,
                          (std::vector<std::string>{
                              Question, Failed("default\\" + sub + " は作成中の ~data.tv4tmp の中ではパスが長すぎます！")}));
                EXPECT_EQ(Names(root), std::set<std::string>{"default"});
            }
        }
    }
}

// A link to a folder in the default data is not followed, as no folder
// walk of the program follows one: the copy would take in whatever it leads
// to. It stops the copy and is named; nothing is made, and the folder it
// leads to keeps what it holds.
TEST(DefaultDataWin, ALinkToAFolderInTheDefaultDataStopsTheCopyAndIsNamed)
{
    const std::string root = TestDir();
    MakeDefaultFolder(root);
    const std::string outside = root + "outside";
    CreateDirectoryA(outside.c_str(), nullptr);
    ASSERT_TRUE(WriteTextFile(outside + "\\keep.dat", "keep"));
    const std::string link = root + "default\\database\\linked";
    ASSERT_TRUE(MakeHostSymlink(outside, link));
    Recorder().answerYes = true;
    {
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), 0);
    }
    EXPECT_EQ(Recorder().messages,
              (std::vector<std::string>{
                  Question, Failed("default\\database\\linked はフォルダへのリンクです！リンク先はコピーしません！")}));
    EXPECT_EQ(Names(root), (std::set<std::string>{"default", "outside"}));
    EXPECT_EQ(Names(outside + "\\"), std::set<std::string>{"keep.dat"});
    EXPECT_EQ(ReadFileText(outside + "\\keep.dat"), "keep");
    EXPECT_TRUE(RemoveHostLink(link));
}

// The name "data" taken by another program while the copy runs: the last
// rename fails, the copy goes and the name is told.
TEST(DefaultDataWin, ADataNameTakenDuringTheCopyIsNamed)
{
    const std::string root = TestDir();
    MakeDefaultFolder(root);
    const std::string block(16384, 'x');
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(WriteTextFile(root + "default\\database\\" + std::to_string(i) + ".dat", block));
    struct sTaker {
        std::string temp, data;
        volatile LONG done = 0;
        bool taken = false;
    } taker{root + "~data.tv4tmp", root + "data"};
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* arg) -> DWORD {
            sTaker& t = *static_cast<sTaker*>(arg);
            while (!t.done && GetFileAttributesA(t.temp.c_str()) == INVALID_FILE_ATTRIBUTES) {
            }
            t.taken = !t.done && WriteTextFile(t.data, "theirs");
            return 0;
        },
        &taker, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    Recorder().answerYes = true;
    {
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), 0);
    }
    InterlockedExchange(&taker.done, 1);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    ASSERT_TRUE(taker.taken);
    EXPECT_EQ(Recorder().messages,
              (std::vector<std::string>{Question, Failed("data はフォルダではなくファイルです！")}));
    EXPECT_EQ(ReadFileText(root + "data"), "theirs");
    EXPECT_EQ(Names(root), (std::set<std::string>{"default", "data"}));
}

namespace {

// The program's looks at names, each handed to look first: there a test
// acts as another program would at that moment of the copy, or answers for
// the system what a look at a name finds.
class cLooks : public cForwardingPlatform {
public:
    using Look = std::function<std::optional<eNameKind>(const std::string& path)>;
    explicit cLooks(Look look) : cForwardingPlatform(Recorder()), m_Look(std::move(look)) {}
    eNameKind NameKind(const char* path) override
    {
        if (const std::optional<eNameKind> kind = m_Look(path))
            return *kind;
        return Real().NameKind(path);
    }

private:
    Look m_Look;
};

bool EndsWith(const std::string& path, const std::string& end)
{
    return path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
}

}

// A folder of the default data that the look at a name finds unreadable
// stops the copy on that answer alone, whatever its listing gives (the
// system's answer is given here), and is named as what it is: unreadable,
// whether or not it is a link. A folder really without permission is met
// below.
TEST(DefaultDataWin, AFolderInTheDefaultDataThatCannotBeReadIsNamed)
{
    const std::string root = TestDir();
    MakeDefaultFolder(root);
    cLooks platform([](const std::string& path) -> std::optional<eNameKind> {
        if (EndsWith(path, "\\default\\database"))
            return eNameKind::Unreadable;
        return std::nullopt;
    });
    SetPlatform(&platform);
    Recorder().answerYes = true;
    {
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), 0);
    }
    EXPECT_EQ(Recorder().messages, (std::vector<std::string>{Question, Failed("default\\database を読み込めません！")}));
    EXPECT_EQ(Names(root), std::set<std::string>{"default"});
}

// Another program takes a name of the copy while it runs, at a moment set by
// the program's own look at a name: the temporary folder's name before the
// copy makes the folder, or "data" once the copy is complete, with a
// symbolic link of the host to a folder, or with a folder that cannot be
// read (the look answers so for it here, from the moment it is made).
// The copy goes, and the author learns what stopped it; the folder the link
// leads to keeps what it holds.
TEST(DefaultDataWin, ANameTakenWhileTheCopyRunsIsNamedAsWhatTookIt)
{
    enum class eTaker { File, LinkToAFolder, FolderNotRead };
    const struct {
        const char* what;
        const char* looked;   // the name whose look...
        int nth;              // ...for the nth time is the moment
        const char* taken;
        eTaker taker;
        const char* why;
        std::set<std::string> names;
    } cases[] = {
        {"the temporary name, by a file", "\\default\\database", 1, "~data.tv4tmp", eTaker::File,
         "~data.tv4tmp を作成できません！", {"default", "outside"}},
        {"data, by a link to a folder", "\\~data.tv4tmp", 2, "data", eTaker::LinkToAFolder,
         "data が既にフォルダへのリンクとしてあります！", {"default", "outside", "data"}},
        {"data, by a folder that cannot be read", "\\~data.tv4tmp", 2, "data", eTaker::FolderNotRead,
         "data にあるものを調べる権限がありません！アクセス許可を確認してください！", {"default", "outside", "data"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string root = CaseProject(n++);
        const std::string outside = root + "outside", taken = root + c.taken;
        CreateDirectoryA(outside.c_str(), nullptr);
        ASSERT_TRUE(WriteTextFile(outside + "\\keep.dat", "keep"));
        int looks = 0;
        bool made = false;
        cLooks platform([&](const std::string& path) -> std::optional<eNameKind> {
            if (EndsWith(path, c.looked) && ++looks == c.nth) {
                switch (c.taker) {
                case eTaker::File:
                    made = WriteTextFile(taken, "theirs");
                    break;
                case eTaker::LinkToAFolder:
                    made = MakeHostSymlink(outside, taken);
                    break;
                case eTaker::FolderNotRead:
                    made = CreateDirectoryA(taken.c_str(), nullptr) != 0;
                    break;
                }
            }
            if (made && c.taker == eTaker::FolderNotRead && (path == c.taken || EndsWith(path, std::string("\\") + c.taken)))
                return eNameKind::Unreadable;
            return std::nullopt;
        });
        SetPlatform(&platform);
        Recorder().Reset();
        Recorder().answerYes = true;
        {
            cCurrentDirScope cd(root);
            EXPECT_EQ(CreateDefaultData(nullptr), 0);
        }
        SetPlatform(&Recorder());
        ASSERT_TRUE(made);
        EXPECT_EQ(Recorder().messages, (std::vector<std::string>{Question, Failed(c.why)}));
        EXPECT_EQ(Names(root), c.names);
        EXPECT_EQ(Names(outside + "\\"), std::set<std::string>{"keep.dat"});
        EXPECT_EQ(ReadFileText(outside + "\\keep.dat"), "keep");
        if (c.taker == eTaker::LinkToAFolder) {
            EXPECT_TRUE(RemoveHostLink(taken));
        }
    }
}

// What the default data holds that no one may read (mode 000, as a copy
// from another account's disk leaves it): the default folder itself or a
// folder in it cannot be listed, which is no empty folder; either stops the
// copy before anything is made and is named as unreadable, at every start.
// A file that cannot be read is named after the copy, which goes. No
// data\ is left in the way, so the first start after the permission is
// back copies the whole default data.
TEST(DefaultDataWin, WhatTheDefaultDataHoldsThatMayNotBeReadIsNamedAndNoDataIsMade)
{
    const struct {
        const char* refused;
        const char* back;   // its mode afterwards
    } cases[] = {
        {"default", "755"},
        {"default\\database", "755"},
        {"default\\database\\Anime.dat", "644"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        const std::string root = CaseProject(n++);
        {
            cRefusedScope refused(root + c.refused, c.back);
            ASSERT_TRUE(refused.Set());
            LEAVE_UNLESS_REFUSED(OpenRefused(root + c.refused));
            for (int start = 0; start < 2; ++start) {
                Recorder().Reset();
                Recorder().answerYes = true;
                {
                    cCurrentDirScope cd(root);
                    EXPECT_EQ(CreateDefaultData(nullptr), 0);
                }
                EXPECT_EQ(Recorder().messages,
                          (std::vector<std::string>{Question, Failed(std::string(c.refused) + " を読み込めません！")}));
                EXPECT_EQ(Names(root), std::set<std::string>{"default"});
            }
        }
        Recorder().Reset();
        Recorder().answerYes = true;
        {
            cCurrentDirScope cd(root);
            EXPECT_EQ(CreateDefaultData(nullptr), 1);
        }
        EXPECT_EQ(ReadFileText(root + "data\\System.dat"), "system");
        EXPECT_EQ(ReadFileText(root + "data\\database\\Anime.dat"), "anime");
        EXPECT_EQ(Names(root), (std::set<std::string>{"default", "data"}));
    }
}

// A folder that no one may open in what a killed copy left cannot be looked
// into, so it stays, with what holds it: every start names it as what the
// program may not look at, not as a folder, and makes no data\. Once the
// permission is back, the next start removes the leftover and copies.
TEST(DefaultDataWin, AFolderThatMayNotBeOpenedInTheLeftoverIsNamedAsSuch)
{
    const std::string root = TestDir();
    MakeDefaultFolder(root);
    const std::string locked = root + "~data.tv4tmp\\database";
    ASSERT_TRUE(CreateDirectoryA((root + "~data.tv4tmp").c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA(locked.c_str(), nullptr));
    ASSERT_TRUE(WriteTextFile(locked + "\\Anime.dat", "an"));
    {
        cRefusedScope refused(locked);
        ASSERT_TRUE(refused.Set());
        LEAVE_UNLESS_REFUSED(OpenRefused(locked));
        for (int start = 0; start < 2; ++start) {
            Recorder().Reset();
            Recorder().answerYes = true;
            {
                cCurrentDirScope cd(root);
                EXPECT_EQ(CreateDefaultData(nullptr), 0);
            }
            EXPECT_EQ(Recorder().messages,
                      (std::vector<std::string>{Question, Failed("~data.tv4tmp\\database にあるものを調べる権限がありません！"
                                                                 "アクセス許可を確認してください！")}));
            EXPECT_EQ(Names(root), (std::set<std::string>{"default", "~data.tv4tmp"}));
        }
    }
    Recorder().Reset();
    Recorder().answerYes = true;
    {
        cCurrentDirScope cd(root);
        EXPECT_EQ(CreateDefaultData(nullptr), 1);
    }
    EXPECT_EQ(ReadFileText(root + "data\\database\\Anime.dat"), "anime");
    EXPECT_EQ(Names(root), (std::set<std::string>{"default", "data"}));
}
