// The database window on the sample project, opened from the main editor
// window with its command: what the author's clicks and keys do to the
// database in memory, to its files and to the windows around it.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "editor/project/databaseids.h"
#include "editor/project/databasewnd_win.h"
#include "editor/project/dbpage_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"
#include "tests/support/smfbuilder.h"
#include "tests/vox/toneogg.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/sheetwindowfixture_win.h"
#include "tests/win/filedialoganswer_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/sampleproject.h"
#include "ui/inputdialogids.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <memory>

namespace {

using Strs = std::vector<std::string>;

// Both loops of the Cancel test walk this table, one to read the files beforehand and one to
// compare them, so a position here is also the position of that file's text in the saved list.
const char* const DatabaseFiles[] = {
    "AnimeSet.dat", "Anime.dat", "Bmp_CharaExc.dat", "SwordType.dat", "Effect.dat",
    "CharaEffect.dat", "ScrEffect.dat", "Picture.dat", "Sound.dat", "Bgm.dat",
};

// One row in each table, to match the single slot that the music test sets up with
// BgmManager.Init. The row size comes from the manager's own constants, because the tables are
// passed as arrays of fixed-width names.
char BgmOggNames[1][BgmOggNameSize] = {"bgm\\Free.ogg"};
char BgmMidiNames[1][BgmMidiNameSize] = {"bgm\\Free.mid"};
// MciSound.Open gets this list without a count, so the nullptr has to stay last.
const char* const SoundFiles[] = {"wave\\free.wav", nullptr};

// Once a popup menu shows, notes its items and answers it with keys: the
// first item, or Escape.
Strs g_MenuItems;
// Timer ticks spent without a visible menu. The callback gives up when the count reaches 200, so
// the starting value sets the patience: from 0 that is the 200th tick, from 180 the 20th.
int g_MenuTries = 0;
bool g_MenuPick = true;

// A timer callback, because an open popup menu runs its own message loop and the test's code does
// not go on until the menu closes. That loop still dispatches timer messages, so this function can
// read the menu and answer it from inside. The tests set the three globals first and read
// g_MenuItems afterwards.
void CALLBACK PickFirstMenuItem(HWND, UINT, UINT_PTR timer, DWORD)
{
    // "#32768" is the system's window class for popup menus.
    HWND menuWnd = FindWindowA("#32768", nullptr);
    if ((!menuWnd || !IsWindowVisible(menuWnd)) && ++g_MenuTries < 200)
        return;
    // The timer belongs to no window, so it is ended with a null window and the id handed in. Left
    // running, it would list the items and send the keys again on the next tick.
    KillTimer(nullptr, timer);
    // With no menu after the last try nothing is listed, and the empty g_MenuItems is what the
    // tests for "no menu" look at.
    if (!menuWnd)
        return;
    // The popup's window is not the menu itself; MN_GETHMENU asks the window for the menu handle
    // that the item calls need.
    HMENU menu = reinterpret_cast<HMENU>(SendMessageA(menuWnd, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = {};
        // A separator has no text and gives a length of 0, so only the named items are listed.
        if (GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION) > 0)
            g_MenuItems.push_back(text);
    }
    INPUT keys[4] = {};
    const WORD pick[4] = {VK_DOWN, VK_DOWN, VK_RETURN, VK_RETURN};
    const WORD escape[2] = {VK_ESCAPE, VK_ESCAPE};
    const int n = g_MenuPick ? 4 : 2;
    for (int i = 0; i < n; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = g_MenuPick ? pick[i] : escape[i];
        // Each key stands twice in its table: the even index presses it and the odd one releases
        // it. For a pick that is Down pressed, Down released, Return pressed, Return released.
        keys[i].ki.dwFlags = i % 2 ? KEYEVENTF_KEYUP : 0;
    }
    // The keys go in as real keyboard input and reach whatever has the foreground, so a test has
    // to bring the sheet to the front before it opens a menu.
    SendInput(n, keys, sizeof(INPUT));
}

class DatabaseWndTest : public DatabaseFixture {
protected:
    void TearDown() override
    {
        // The base fixture is taken down while MciSound is still up. The shutdown then runs after
        // each test, including those that did not call Init themselves.
        DatabaseFixture::TearDown();
        MciSound.Shutdown();
    }

    // The author clicks a row of the main list.
    static void SelectRow(cDbPage* page, int row)
    {
        // Rows count from 0 and entries from 1, since entry 0 has no row: row 1 shows entry 2.
        ClickListRow(Item(page, page->ListId()), row, Pump);
    }
    // "参照" answered by another thread.
    static void Browse(cDbPage* page, sFileAnswer& answer) { SheetWindowFixture::Browse(page, DbBrowseId, answer); }
    // The parts are joined without a separator, so m_Dir must end in a backslash.
    std::string DbFile(const char* name) const { return m_Dir + "data\\database\\" + name; }

    // A 256 × 32 sheet whose column x has the colour (x, 100, 200).
    void WriteSheet(const char* path)
    {
        // This path is relative while the write below uses m_Dir, so the current directory has to
        // be the project's. If the folder is already there the call fails, which does no harm.
        CreateDirectoryA("bmp\\chara_sp", nullptr);
        cBmpBuilder b(256, 32, 24);
        // The colour is given as blue, green, red, so x lands in the red part. The width of 256
        // uses the values 0 to 255 once each, and the red of a pixel read back later tells which
        // column it came from.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 256; ++x)
                b.Set(x, y, {200, 100, static_cast<uint8_t>(x)});
        ASSERT_TRUE(b.Write(m_Dir + path));
    }
};

}

TEST_F(DatabaseWndTest, OkCancelAndTheCloseBoxEachHandTheEditorBack)
{
    struct sWay {
        const char* name;
        // Plain function pointers are enough, because the lambdas capture nothing.
        void (*close)();
    } ways[] = {
        {"OK", [] { Press(PSBTN_OK); }},
        {"Cancel", [] { Press(PSBTN_CANCEL); }},
        {"close box", [] {
             // Alt+F4 closes the window that has the keyboard, so the sheet is brought to the
             // front first.
             BringToFront(Sheet());
             PressKey(VK_F4, kAlt, Pump);
         }},
    };
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        // Only the first round starts the editor. The later ones send the command to the main
        // window that the round before gave back, so they also show that it still works.
        if (!MainWnd)
            Open();
        else {
            Command(CmdDatabase);
            Pump();
        }
        ASSERT_TRUE(Window());
        char title[64] = {};
        GetWindowTextA(Sheet(), title, sizeof title);
        EXPECT_STREQ(title, "データベース");
        EXPECT_FALSE(MainShownAndEnabled());
        // The handle is kept now because the window it came from is gone after the close, and the
        // old handle is what has to be dead by then.
        const HWND sheet = Sheet();
        way.close();
        Settle();
        EXPECT_EQ(Window(), nullptr);
        EXPECT_FALSE(IsWindow(sheet));
        EXPECT_TRUE(MainShownAndEnabled());
    }
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(DatabaseWndTest, CancelLeavesEveryDatabaseFileAsItWas)
{
    // Read before the window opens, so that a write made merely by opening it would show up too.
    Strs before;
    for (const char* f : DatabaseFiles)
        before.push_back(ReadFileText(DbFile(f)));
    Open();
    cDbPage* sounds = Tab(DbTabSound);
    Type(sounds, DbNameId, "ding");
    Click(sounds, DbNewId);
    cDbPage* music = Tab(DbTabBgm);
    Click(music, DbSameAsFileId);
    Type(music, DbPathId, "bgm\\theme.ogg");
    // This tab has no edit of its own; the button has to stay lit for the changes made on the two
    // tabs before it.
    Tab(DbTabCharaExc);
    EXPECT_TRUE(ApplyEnabled());

    Press(PSBTN_CANCEL);
    Settle();
    ASSERT_EQ(Window(), nullptr);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(ReadFileText(DbFile(DatabaseFiles[i])), before[i]) << DatabaseFiles[i];
    // Two means entry 0 and entry 1. The entry added with the New button lived on the page only;
    // stored, it would make three.
    EXPECT_EQ(Database.m_Sounds.Count(), 2);
    EXPECT_EQ(Database.m_Sounds[1].m_Name, "");
    EXPECT_EQ(Database.m_Bgms[1].m_File, "");
    EXPECT_TRUE(CharaExcSurfaces.empty()) << "nothing applied, nothing rebuilt";
}

TEST_F(DatabaseWndTest, ApplyStoresTheShownPagesWritesTheFilesAndKeepsTheWindowOpen)
{
    Open();
    cDbPage* sounds = Tab(DbTabSound);
    Type(sounds, DbNameId, "ding");
    Type(sounds, DbPathId, "wave\\ding.wav");
    EXPECT_EQ(Text(sounds, DbNameId), "ding");
    // New makes the added entry current, so the name typed next goes to entry 2 and not over
    // "ding".
    Click(sounds, DbNewId);
    Type(sounds, DbNameId, "dong");
    // The name shows in its row at once.
    char row[80] = {};
    // List index 1 is the second row, which belongs to entry 2; the text starts with the entry's
    // number, hence "2 dong".
    SendMessageA(Item(sounds, sounds->ListId()), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, "2 dong");
    EXPECT_EQ(Database.m_Sounds[1].m_Name, "") << "nothing stored before Apply";

    Press(PSBTN_APPLYNOW);
    ASSERT_TRUE(Window());
    EXPECT_FALSE(ApplyEnabled());
    // A separate database loaded from disk, so the checks below read what was written to the files
    // and not what the editor holds in memory.
    cDatabase saved;
    ASSERT_EQ(saved.LoadAll(nullptr), 1);
    ASSERT_EQ(saved.m_Sounds.Count(), 3);
    EXPECT_EQ(saved.m_Sounds[1].m_Name, "ding");
    EXPECT_EQ(saved.m_Sounds[1].m_File, "wave\\ding.wav");
    EXPECT_EQ(saved.m_Sounds[2].m_Name, "dong");
    EXPECT_EQ(Database.m_Sounds.Count(), 3);

    // The page shows the entry it edits after Apply too.
    SelectRow(sounds, 0);
    EXPECT_EQ(Text(sounds, DbNameId), "ding");
    EXPECT_EQ(Text(sounds, DbPathId), "wave\\ding.wav");
    Press(PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(Database.m_Sounds.Count(), 3) << "Cancel keeps what was applied";
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(DatabaseWndTest, ApplyRebuildsTheSpecialBitmapsWithoutTheirTabBeingShown)
{
    WriteSheet("bmp\\chara_sp\\a.bmp");
    // Set in memory before the window opens, so the entry has a sheet to build from although its
    // tab is not visited.
    Database.m_CharaExcs[1].m_File = "bmp\\chara_sp\\a.bmp";
    Open();
    // 適用 lights only on an edit of the author's: a picture's name.
    cDbPage* pictures = Tab(DbTabPicture);
    TypeOverAsAuthor(pictures->m_hWnd, DbNameId, "sky", [] { Pump(); });
    Press(PSBTN_APPLYNOW);
    // A page without a window was not shown, which proves that the rebuild does not depend on the
    // page's controls.
    EXPECT_EQ(Window()->m_lpDbPages[DbTabCharaExc]->m_hWnd, nullptr);
    // Each entry takes two surfaces, entry n at 2n and 2n + 1. Entries 0 and 1 make four, and
    // entry 1 owns the surfaces 2 and 3.
    ASSERT_EQ(CharaExcSurfaces.Count(), 4);
    EXPECT_EQ(CharaExcSurfaces[2].Width(), 256);
    EXPECT_EQ(CharaExcSurfaces[3].Width(), 256);
    EXPECT_EQ(CharaExcSurfaces[0].Width(), 0) << "entry 0 gets no surfaces";

    // A sheet that cannot be read is reported and Apply still writes the files.
    DeleteFileA(DbFile("Bmp_CharaExc.dat").c_str());
    // The file was deleted just before, so finding it again at the end shows that this Apply wrote
    // it.
    Database.m_CharaExcs[1].m_File = "bmp\\chara_sp\\missing.bmp";
    // The first Apply used up the earlier edit, so another one is needed to light the button
    // again.
    TypeOverAsAuthor(pictures->m_hWnd, DbNameId, "sea", [] { Pump(); });
    Press(PSBTN_APPLYNOW);
    ASSERT_FALSE(Recorder().messages.empty());
    // Two kinds of message are expected, in this order: the first names the sheet that could not
    // be read, and the last one sums up the failure.
    EXPECT_EQ(Recorder().messages.back(), "エラー: キャラの専用bmpの生成に失敗しました！");
    EXPECT_NE(Recorder().messages.front().find("bmp\\chara_sp\\missing.bmp"), std::string::npos)
        << Recorder().messages.front();
    EXPECT_NE(GetFileAttributesA(DbFile("Bmp_CharaExc.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    Press(PSBTN_CANCEL);
    Settle();
}

TEST_F(DatabaseWndTest, AGiantOfTimesSixteenGetsCellsOf128Pixels)
{
    WriteSheet("bmp\\chara_sp\\boss.bmp");
    Open();
    cDbPage* page = Tab(DbTabCharaExc);
    EXPECT_FALSE(IsWindowVisible(Item(page, DbFocusPictureId)));
    EXPECT_FALSE(IsWindowEnabled(Item(page, DbGiantScaleId)));
    Click(page, DbSameAsFileId);
    EXPECT_FALSE(IsWindowEnabled(Item(page, DbNameId)));
    Type(page, DbPathId, "bmp\\chara_sp\\boss.bmp");
    EXPECT_EQ(Text(page, DbNameId), "boss");
    Click(page, DbGiantId);
    EXPECT_TRUE(IsWindowEnabled(Item(page, DbGiantScaleId)));
    HWND scale = Item(page, DbGiantScaleId);
    // Nine scales are offered. Row 2, counted from 0, is the one for 16 times, and the entry
    // stores 4 for it, so the stored value is not the row number.
    EXPECT_EQ(SendMessageA(scale, CB_GETCOUNT, 0, 0), 9);
    ChooseRow(scale, 2, Pump);   // "×16"

    Press(PSBTN_APPLYNOW);
    const cDbCharaExc& entry = Database.m_CharaExcs[1];
    EXPECT_EQ(entry.m_Name, "boss");
    EXPECT_EQ(entry.m_NameFromFile, 1);
    EXPECT_EQ(entry.m_Giant, 1);
    EXPECT_EQ(entry.m_GiantSize, 4);
    ASSERT_EQ(CharaExcSurfaces.Count(), 4);
    // Mirrored cell by cell: a cell of 128 pixels turns around its own middle.
    EXPECT_EQ(GetPixel(CharaExcSurfaces[3].Dc(), 0, 0), RGB(127, 100, 200));
    // Red gives the source column. In the second cell x = 128 shows column 255, as x = 0 shows
    // column 127 in the first. Had the whole sheet been turned as one piece, x = 0 would show 255.
    // Surface 2, checked next, is the sheet unturned.
    EXPECT_EQ(GetPixel(CharaExcSurfaces[3].Dc(), 128, 0), RGB(255, 100, 200));
    EXPECT_EQ(GetPixel(CharaExcSurfaces[2].Dc(), 0, 0), RGB(0, 100, 200));

    // Unticked, the scale is disabled and kept.
    Click(page, DbGiantId);
    EXPECT_FALSE(IsWindowEnabled(Item(page, DbGiantScaleId)));
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(Database.m_CharaExcs[1].m_Giant, 0);
    EXPECT_EQ(Database.m_CharaExcs[1].m_GiantSize, 4);
    Press(PSBTN_CANCEL);
    Settle();
}

TEST_F(DatabaseWndTest, TheNameFollowsThePathWhileTheFileNameBoxIsTicked)
{
    Open();
    cDbPage* page = Tab(DbTabPicture);
    Type(page, DbNameId, "title");
    Type(page, DbPathId, "bmp\\picture\\fire.bmp");
    EXPECT_EQ(Text(page, DbNameId), "title") << "unticked, the name is the author's";
    Click(page, DbSameAsFileId);
    EXPECT_EQ(Text(page, DbNameId), "fire");
    EXPECT_FALSE(IsWindowEnabled(Item(page, DbNameId)));
    Type(page, DbPathId, "bmp\\picture\\noext");
    EXPECT_EQ(Text(page, DbNameId), "fire") << "a file name without a dot leaves the name";
    // In code page 932 the second byte of 表 is 0x5C, the code of the backslash. A search for the
    // last separator that went byte by byte would cut the name in the middle of this character.
    Type(page, DbPathId, "bmp\\図表\\表.bmp");
    EXPECT_EQ(Text(page, DbNameId), "表");
    Click(page, DbSameAsFileId);
    // Unticking gives the name box back to the author and leaves the name last taken from the path
    // as a start.
    EXPECT_TRUE(IsWindowEnabled(Item(page, DbNameId)));
    EXPECT_EQ(Text(page, DbNameId), "表");

    // Another row shows its own entry; going back shows the edits.
    Click(page, DbNewId);
    EXPECT_EQ(Text(page, DbNameId), "");
    EXPECT_EQ(Text(page, DbPathId), "");
    EXPECT_NE(SendMessageA(Item(page, DbSameAsFileId), BM_GETCHECK, 0, 0), BST_CHECKED);
    SelectRow(page, 0);
    EXPECT_EQ(Text(page, DbNameId), "表");
    EXPECT_EQ(Text(page, DbPathId), "bmp\\図表\\表.bmp");
    Press(PSBTN_OK);
    Settle();
    ASSERT_EQ(Window(), nullptr);
    EXPECT_EQ(Database.m_Pictures[1].m_Name, "表");
    EXPECT_EQ(Database.m_Pictures[1].m_NameFromFile, 0);
    // Entry 0, the edited picture and the blank one added with New: OK stores the blank entry as
    // well.
    EXPECT_EQ(Database.m_Pictures.Count(), 3);
}

TEST_F(DatabaseWndTest, ACutOnTheSoundTabRenumbersTheSavedFile)
{
    // Four entries are entry 0 and the sounds a, b and c in rows 0 to 2, so row 1 below is b.
    Database.m_Sounds.Resize(4);
    Database.m_Sounds[1].m_Name = "a";
    Database.m_Sounds[2].m_Name = "b";
    Database.m_Sounds[3].m_Name = "c";
    Open();
    cDbPage* page = Tab(DbTabSound);
    SelectRow(page, 1);
    EXPECT_EQ(Text(page, DbNameId), "b");
    // The list must have the focus: in an edit box Ctrl+X would cut text and leave the entries
    // alone.
    SetFocus(Item(page, page->ListId()));
    ASSERT_EQ(GetFocus(), Item(page, page->ListId()));
    PressKey('X', kCtrl, Pump);
    EXPECT_EQ(Text(page, DbNameId), "c") << "the entry that moved up is current";
    EXPECT_TRUE(ApplyEnabled());
    Press(PSBTN_OK);
    Settle();

    cDatabase saved;
    ASSERT_EQ(saved.LoadAll(nullptr), 1);
    ASSERT_EQ(saved.m_Sounds.Count(), 3);
    EXPECT_EQ(saved.m_Sounds[1].m_Name, "a");
    EXPECT_EQ(saved.m_Sounds[2].m_Name, "c");
}

TEST_F(DatabaseWndTest, PlayOnTheSoundTabTriesTheTypedPathAndChangesNothing)
{
    MciSound.Init();
    ASSERT_TRUE(MciSound.Open("waveaudio", SoundFiles));
    Open();
    cDbPage* page = Tab(DbTabSound);
    Click(page, DbPlayId);
    EXPECT_TRUE(Recorder().messages.empty()) << "an empty path plays nothing";

    // A typed path is tried before it is stored.
    Type(page, DbPathId, "wave\\missing.wav");
    EXPECT_EQ(Database.m_Sounds[1].m_File, "");
    Click(page, DbPlayId);
    // The whole list is compared, so the failed load gave exactly one message and the click on the
    // empty path before it gave none.
    EXPECT_EQ(Recorder().messages, Strs{"エラー: 読み込み失敗！"});

    // Playing is no change of the entry.
    Press(PSBTN_APPLYNOW);
    // The typed path is applied first, so this text already holds it. The next Apply follows
    // nothing but a click on Play and must leave the file the same to the byte.
    const std::string applied = ReadFileText(DbFile("Sound.dat"));
    Click(page, DbPlayId);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(ReadFileText(DbFile("Sound.dat")), applied);
    EXPECT_EQ(Database.m_Sounds[1].m_File, "wave\\missing.wav");
    Press(PSBTN_CANCEL);
    Settle();
}

TEST_F(DatabaseWndTest, MusicFromTheBgmTabPlaysAcrossTabsAndStopsWhenTheWindowCloses)
{
    ASSERT_EQ(BgmManager.Init(1, BgmOggNames, BgmMidiNames, 1), 1);
    CreateDirectoryA("bgm", nullptr);
    // The music is written out as a real file, because the path typed on the page has to lead to
    // something that plays.
    WriteBytes(m_Dir + "bgm\\tone.ogg", Bytes(ToneOgg, ToneOgg + ToneOggSize));
    Open();
    cDbPage* page = Tab(DbTabBgm);
    Type(page, DbPathId, "bgm\\tone.ogg");
    Click(page, DbPlayId);
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_EQ(BgmManager.CurrentSlot(), 0);
    // Two changes of tab hide the Bgm page; the slot must stay in use until the window itself
    // closes, when it reads -1.
    Tab(DbTabAnimeSet);
    Tab(DbTabSound);
    EXPECT_EQ(BgmManager.CurrentSlot(), 0);

    BringToFront(Sheet());
    PressKey(VK_F4, kAlt, Pump);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(BgmManager.CurrentSlot(), -1);
    EXPECT_EQ(Database.m_Bgms[1].m_File, "") << "closed without Apply";
}

TEST_F(DatabaseWndTest, AFileThatCannotBeWrittenKeepsTheSheetOpenAfterOk)
{
    Open();
    cDbPage* page = Tab(DbTabBgm);
    Type(page, DbNameId, "theme");
    ASSERT_TRUE(DeleteFileA(DbFile("Bgm.dat").c_str()));
    // A folder with the file's name makes the save fail, as it cannot be opened for writing. The
    // file has to be deleted first, or the folder could not take its name.
    ASSERT_TRUE(CreateDirectoryA(DbFile("Bgm.dat").c_str(), nullptr));
    Press(PSBTN_OK);
    Settle();
    ASSERT_TRUE(Window());
    EXPECT_TRUE(IsWindowVisible(Sheet()));
    EXPECT_EQ(Recorder().messages, Strs{"エラー: data\\database\\Bgm.dat の保存に失敗しました！"});
    // The edit is still waiting to be saved, so the button stays lit and the second OK has
    // something to write.
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(MainShownAndEnabled());

    // Once the file can be written, OK closes.
    RemoveDirectoryA(DbFile("Bgm.dat").c_str());
    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(MainShownAndEnabled());
    cDatabase saved;
    ASSERT_EQ(saved.LoadAll(nullptr), 1);
    EXPECT_EQ(saved.m_Bgms[1].m_Name, "theme");
}

TEST_F(DatabaseWndTest, BrowseOffersThePagesFolderAndTakesTheChosenFileRelativeToTheProject)
{
    // The folder has to exist before the dialog opens, since the test expects the dialog to start
    // in it.
    CreateDirectoryA("bmp\\picture", nullptr);
    ASSERT_TRUE(WriteTextFile(m_Dir + "bmp\\picture\\sky.bmp", "not read"));
    Open();
    cDbPage* page = Tab(DbTabPicture);
    Click(page, DbSameAsFileId);

    // An empty path in the answer means the dialog is cancelled. The dialog's thread fills in
    // whether it was found and which folder it showed.
    sFileAnswer cancel{"ビットマップの選択", "", false, ""};
    Browse(page, cancel);
    // Without this check a dialog that did not open would also leave the path empty, and the test
    // of Cancel would pass for the wrong reason.
    ASSERT_TRUE(cancel.found);
    EXPECT_EQ(cancel.folder, m_Dir + "bmp\\picture");
    EXPECT_EQ(Text(page, DbPathId), "");

    sFileAnswer choose{"ビットマップの選択", m_Dir + "bmp\\picture\\sky.bmp", false, ""};
    Browse(page, choose);
    ASSERT_TRUE(choose.found);
    // Relative as the shell writes it.
    EXPECT_EQ(Text(page, DbPathId), ".\\bmp\\picture\\sky.bmp");
    EXPECT_EQ(Text(page, DbNameId), "sky");
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(Database.m_Pictures[1].m_File, ".\\bmp\\picture\\sky.bmp");
    EXPECT_EQ(Database.m_Pictures[1].m_Name, "sky");
    Press(PSBTN_CANCEL);
    Settle();
}

TEST_F(DatabaseWndTest, DataCountAsksForTheShownEntriesAndSetsThem)
{
    Open();
    cDbPage* page = Tab(DbTabSound);
    std::string shown;
    // The answer is set up before the click, because the click does not return until the dialog
    // has closed.
    WhenOpen("データ数", [&](HWND dlg) {
        char text[16] = {};
        GetDlgItemTextA(dlg, InputEditId, text, sizeof text);
        shown = text;
        TypeOverAsAuthor(dlg, InputEditId, "5");
        ClickItem(dlg, InputOkId);
    });
    Click(page, DbCountId);
    // The database holds two entries here, but entry 0 is not counted for the author.
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(SendMessageA(Item(page, page->ListId()), LB_GETCOUNT, 0, 0), 6) << "5 rows and the closing row";
    EXPECT_TRUE(ApplyEnabled());
    Press(PSBTN_APPLYNOW);
    cDatabase saved;
    ASSERT_EQ(saved.LoadAll(nullptr), 1);
    // Six again, but for another reason than in the list: there 5 rows and the closing row, here 5
    // entries and entry 0.
    EXPECT_EQ(saved.m_Sounds.Count(), 6);
    Press(PSBTN_CANCEL);
    Settle();
}

// Both ends of データ数 are taken, and one past either end gives that end:
// 1 to 999 entries.
TEST_F(DatabaseWndTest, DataCountTakesBothEndsAndNothingPastThem)
{
    struct sCase {
        const char* typed;
        int rows;
    } const cases[] = {{"999", 999}, {"1", 1}, {"1000", 999}, {"0", 1}};
    Open();
    cDbPage* page = Tab(DbTabSound);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.typed);
        WhenOpen("データ数", [&c](HWND dlg) {
            TypeOverAsAuthor(dlg, InputEditId, c.typed);
            ClickItem(dlg, InputOkId);
        });
        Click(page, DbCountId);
        // Drops an answer that was not used, so that it cannot reply to the dialog of the next
        // case.
        DisarmModalActions();
        EXPECT_EQ(SendMessageA(Item(page, page->ListId()), LB_GETCOUNT, 0, 0), c.rows + 1) << "and the closing row";
    }
    Press(PSBTN_APPLYNOW);
    cDatabase saved;
    ASSERT_EQ(saved.LoadAll(nullptr), 1);
    // Apply comes after the loop, so only the last case is stored: "0" gives 1 entry, and entry 0
    // makes two.
    EXPECT_EQ(saved.m_Sounds.Count(), 2);
    Press(PSBTN_CANCEL);
    Settle();
}

TEST_F(DatabaseWndTest, ARightClickOnARowMakesItCurrentAndOpensTheListMenu)
{
    Database.m_Sounds.Resize(4);
    // The empty first name keeps the index equal to the entry number.
    const char* const names[] = {"", "a", "b", "c"};
    for (int i = 1; i < 4; ++i) {
        Database.m_Sounds[i].m_Name = names[i];
        Database.m_Sounds[i].m_File = std::string("wave\\") + names[i] + ".wav";
    }
    Open();
    SetForegroundWindow(Sheet());
    cDbPage* page = Tab(DbTabSound);
    // A right click on a row, the menu answered with keys.
    auto rightClick = [&](int row, bool pick) {
        HWND list = Item(page, page->ListId());
        RECT rc = {};
        SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rc));
        // The rectangle is in the list's own coordinates, while the cursor is placed on the
        // screen, so the middle of the row is converted next.
        POINT at = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ClientToScreen(list, &at);
        SetCursorPos(at.x, at.y);
        Pump();
        g_MenuItems.clear();
        g_MenuTries = 0;
        g_MenuPick = pick;
        // Started before the button goes down, since once the menu is open nothing but its own
        // loop runs.
        SetTimer(nullptr, 0, 10, PickFirstMenuItem);
        QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
        Pump();
        QueueMouseButton(MOUSEEVENTF_RIGHTUP);
        // Goes on pumping for at least 200 ms, so that the menu's keys and what they cause have
        // arrived before the checks.
        for (int i = 0; i < 20; ++i) {
            Pump();
            Sleep(10);
        }
    };

    // "切り取り" takes the clicked row, not the one current before.
    rightClick(1, true);
    EXPECT_EQ(g_MenuItems, (Strs{"切り取り", "コピー", "貼り付け", "データのクリア"}));
    // Row 0, a, was current before. Cutting the clicked b moves c up into row 1; had a been cut,
    // the name shown would not be c.
    EXPECT_EQ(Text(page, DbNameId), "c");

    // A menu closed without a choice leaves the clicked row current and shown,
    // so an edit goes to that row alone.
    SelectRow(page, 0);
    rightClick(1, false);
    EXPECT_EQ(g_MenuItems.size(), 4u);
    EXPECT_EQ(Text(page, DbNameId), "c");
    EXPECT_EQ(Text(page, DbPathId), "wave\\c.wav");
    Type(page, DbNameId, "cc");

    // A right press on the page itself, moved onto a row and released
    // there, is no click of the list's: no menu.
    {
        // The right button let go with a watch for a menu, which would be
        // listed and left with Escape.
        const auto releaseAndWatchForAMenu = [] {
            g_MenuItems.clear();
            // Leaves the watch 20 ticks of 10 ms. The 30 rounds of pumping below are meant to
            // outlast it, so the timer has ended itself before the result is read.
            g_MenuTries = 180;
            g_MenuPick = false;
            SetTimer(nullptr, 0, 10, PickFirstMenuItem);
            QueueMouseButton(MOUSEEVENTF_RIGHTUP);
            for (int i = 0; i < 30; ++i) {
                Pump();
                Sleep(10);
            }
        };
        HWND list = Item(page, page->ListId());
        RECT rc = {};
        GetClientRect(page->m_hWnd, &rc);
        POINT bare = {-1, -1};
        // Tries points 4 pixels apart until one belongs to the page itself and not to a control on
        // it. A negative x means nothing is found yet and keeps both loops going.
        for (int y = rc.top + 2; y < rc.bottom && bare.x < 0; y += 4)
            for (int x = rc.left + 2; x < rc.right && bare.x < 0; x += 4) {
                POINT screen = {x, y};
                ClientToScreen(page->m_hWnd, &screen);
                if (WindowFromPoint(screen) == page->m_hWnd)
                    bare = screen;
            }
        ASSERT_GE(bare.x, 0) << "no bare spot on the page";
        // After the cut the rows 0 and 1 hold a and cc, so index 2 is the closing row of the list.
        SendMessageA(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rc));
        POINT row = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        ClientToScreen(list, &row);
        QueueMouseMove(bare);
        QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
        LetInputArrive(Pump);
        QueueMouseMove(row);
        LetInputArrive(Pump);
        releaseAndWatchForAMenu();
        EXPECT_TRUE(g_MenuItems.empty()) << "a menu opened without the list's press";

        // A right press on the row released over the desktop; later a press
        // on the tab strip dragged onto the same row and released: the last
        // press was the tab strip's, so no menu.
        const POINT desktop = {GetSystemMetrics(SM_CXSCREEN) - 4, GetSystemMetrics(SM_CYSCREEN) - 4};
        ASSERT_EQ(WindowFromPoint(desktop), GetDesktopWindow()) << "the desktop corner is covered";
        HWND tabs = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
        ASSERT_TRUE(tabs);
        RECT tab = {};
        // The tab's rectangle is relative to the tab control and has to be converted before the
        // mouse can go there. Taking the current tab keeps the Sound page in place.
        SendMessageA(tabs, TCM_GETITEMRECT, SendMessageA(tabs, TCM_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(&tab));
        POINT onTab = {(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
        ClientToScreen(tabs, &onTab);
        ASSERT_EQ(WindowFromPoint(onTab), tabs) << "the current tab is covered";
        QueueMouseMove(row);
        QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
        LetInputArrive(Pump);
        QueueMouseMove(desktop);
        LetInputArrive(Pump);
        QueueMouseButton(MOUSEEVENTF_RIGHTUP);
        LetInputArrive(Pump);
        QueueMouseMove(onTab);
        QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
        LetInputArrive(Pump);
        QueueMouseMove(row);
        LetInputArrive(Pump);
        releaseAndWatchForAMenu();
        EXPECT_TRUE(g_MenuItems.empty()) << "a menu opened for the press on the tab strip";
    }

    Press(PSBTN_APPLYNOW);
    // Entry 0, a and cc are left of the four. The path "wave\\c.wav" still beside the new name
    // shows that the edit reached the clicked entry and not a.
    ASSERT_EQ(Database.m_Sounds.Count(), 3);
    EXPECT_EQ(Database.m_Sounds[1].m_Name, "a");
    EXPECT_EQ(Database.m_Sounds[1].m_File, "wave\\a.wav");
    EXPECT_EQ(Database.m_Sounds[2].m_Name, "cc");
    EXPECT_EQ(Database.m_Sounds[2].m_File, "wave\\c.wav");
    Press(PSBTN_CANCEL);
    Settle();
}

// A right press on a row let go over the desktop is over for the program
// once it sees the button up: a press made on the desktop and let go on
// another row opens no menu and leaves the current row shown.
TEST_F(DatabaseWndTest, APressLetGoOverTheDesktopAndOneMadeThereOpenNoMenu)
{
    Database.m_Sounds.Resize(4);
    const char* const names[] = {"", "a", "b", "c"};
    for (int i = 1; i < 4; ++i)
        Database.m_Sounds[i].m_Name = names[i];
    Open();
    SetForegroundWindow(Sheet());
    cDbPage* page = Tab(DbTabSound);
    HWND list = Item(page, page->ListId());
    SelectRow(page, 0);
    ASSERT_EQ(Text(page, DbNameId), "a");

    // The helper returns the items of a menu it met, so an empty result means that none opened.
    // Had the release on row 2 counted as a click, the page would now show c and not a.
    EXPECT_TRUE(RightPressLetGoOverTheDesktopThenPressedThere(list, 0, 2, Pump).empty())
        << "a menu opened";
    EXPECT_EQ(Text(page, DbNameId), "a");

    // The list's own click still opens its menu, once the sheet has the
    // keyboard back from the desktop.
    BringToFront(Sheet());
    // The counterpart to the check above: here the items must not be empty. Escape closes the menu
    // without a choice, and the clicked row 2 stays current, which is entry 3, c.
    EXPECT_FALSE(RightClickListRow(list, 2, {VK_ESCAPE}, Pump).empty());
    EXPECT_EQ(Text(page, DbNameId), "c");
    Press(PSBTN_CANCEL);
    Settle();
}
