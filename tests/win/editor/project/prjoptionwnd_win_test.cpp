// The project options window on the sample project, opened from the main
// editor window with its command: what the author's clicks do to the project
// options in memory, to data\PrjOption.dat and to the windows around it.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "editor/entries/blockdatawnd_win.h"
#include "editor/entries/charadatawnd_win.h"
#include "editor/project/prjoptgeneralpage_win.h"
#include "editor/project/prjoptinheritpage_win.h"
#include "editor/project/prjoptionids.h"
#include "editor/project/prjoptionwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/activationwatch_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/editor/project/sheetwindowfixture_win.h"
#include "tests/win/filedialoganswer_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/sampleproject.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>
#include <prsht.h>

#include <memory>
#include <vector>

namespace {

using Strs = std::vector<std::string>;

constexpr int GeneralTab = 0;
constexpr int InheritTab = 1;

int CountTopWindows(const char* title)
{
    struct sCount {
        const char* title;
        int n;
    } count{title, 0};
    EnumWindows(
        [](HWND hWnd, LPARAM arg) -> BOOL {
            auto* c = reinterpret_cast<sCount*>(arg);
            char text[64] = {};
            GetWindowTextA(hWnd, text, sizeof text);
            if (IsWindowVisible(hWnd) && strcmp(text, c->title) == 0)
                ++c->n;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count.n;
}

class PrjOptionWndTest : public SheetWindowFixture<sPrjOptionSheet> {
protected:
    void SetUp() override
    {
        SheetWindowFixture::SetUp();
        ASSERT_EQ(PrjOption.LoadFile(cPrjOption::FilePath()), 1);
    }

    // The editor's windows, then the project options window from the menu.
    void Open()
    {
        ASSERT_NO_FATAL_FAILURE(SheetWindowFixture::Open());
        // The sample project's files are written.
        Recorder().replaced.clear();
    }
    // The author clicks the tab; its page.
    static HWND Page(int tab) { return Tab(tab)->m_hWnd; }
    static void Browse(HWND page, sFileAnswer& answer) { SheetWindowFixture::Browse(page, PrjOptBrowseGameId, answer); }
    std::string OptionFile() const { return m_Dir + "data\\PrjOption.dat"; }
    static int Saves()
    {
        int n = 0;
        for (const std::string& line : Recorder().replaced)
            n += line.find("PrjOption.dat") != std::string::npos;
        return n;
    }
};

const int CharaCommonPlaced = cPrjOption::Slot(SituationCommonPlaced, EntryChara);


}

TEST_F(PrjOptionWndTest, OkStoresTheBoxesAndCombosOfTheInheritancePageIntoTheFile)
{
    Open();
    char title[64] = {};
    GetWindowTextA(Sheet(), title, sizeof title);
    EXPECT_STREQ(title, "プロジェクトオプション");
    EXPECT_FALSE(MainShownAndEnabled());
    ASSERT_EQ(PrjOption.DefInheritCheck[CharaCommonPlaced][34], 1);

    HWND page = Page(InheritTab);
    // キャラ スコア under コモン→配置.
    EXPECT_TRUE(Ticked(page, 1373));
    EXPECT_FALSE(ApplyEnabled());
    Click(page, 1373);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(PrjOption.DefInheritCheck[CharaCommonPlaced][34], 1) << "stored only when the window applies";
    // The ステージ→配置 combos show 2 as their second row and store it as 2.
    EXPECT_EQ(Row(page, 1267), 1);
    Choose(page, 1256, 0);   // block ステージ→配置: 継承しない
    Choose(page, 1254, 0);   // item ステージ→配置
    Choose(page, 1254, 1);   // ... and back to ステージパレット
    Choose(page, 1255, 1);   // block ステージ: コモンパレット

    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(MainShownAndEnabled());
    EXPECT_EQ(Saves(), 1) << "one page answers the sheet's apply";
    EXPECT_TRUE(Recorder().messages.empty());

    cPrjOption read;
    ASSERT_EQ(read.LoadFile(cPrjOption::FilePath()), 1);
    EXPECT_EQ(read.DefInheritCheck[CharaCommonPlaced][34], 0);
    EXPECT_EQ(read.DefInheritCheck[CharaCommonPlaced][32], 1);
    EXPECT_EQ(read.DefInheritCheck[cPrjOption::Slot(SituationStagePlaced, EntryChara)][34], 1);
    EXPECT_EQ(read.SrcKind(SituationStagePlaced, EntryBlock), 0);
    EXPECT_EQ(read.SrcKind(SituationStagePlaced, EntryItem), 2);
    EXPECT_EQ(read.SrcKind(SituationStageEntry, EntryBlock), 1);
    EXPECT_EQ(read.SrcKind(SituationCommonPlaced, EntryChara), 1);
}

TEST_F(PrjOptionWndTest, ApplyWritesOnceAndAnotherTabKeepsWhatTheBoxesShow)
{
    Open();
    HWND inherit = Page(InheritTab);
    Click(inherit, 1188);   // block ブロック名, ステージ→配置
    ASSERT_FALSE(Ticked(inherit, 1188));
    Page(GeneralTab);
    Page(InheritTab);
    EXPECT_FALSE(Ticked(inherit, 1188)) << "no refresh was pending";

    Press(PSBTN_APPLYNOW);
    ASSERT_TRUE(Window());
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(PrjOption.DefInheritCheck[cPrjOption::Slot(SituationStagePlaced, EntryBlock)][0], 0);

    // A pending refresh shows the record again.
    PrjOption.DefInheritCheck[cPrjOption::Slot(SituationStagePlaced, EntryBlock)][0] = 1;
    Window()->m_lpInheritPage->RequestRefresh();
    Page(GeneralTab);
    Page(InheritTab);
    EXPECT_TRUE(Ticked(inherit, 1188));
}

TEST_F(PrjOptionWndTest, CancelWritesNoFileAndHandsTheEditorBack)
{
    const std::string before = ReadFileText(OptionFile());
    Open();
    HWND general = Page(GeneralTab);
    Choose(general, PrjOptOldStageFilesId, 2);
    Click(general, PrjOptAutoFindGameId);
    HWND inherit = Page(InheritTab);
    Click(inherit, 1373);
    EXPECT_TRUE(ApplyEnabled());

    Press(PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(MainShownAndEnabled());
    EXPECT_EQ(ReadFileText(OptionFile()), before);
    EXPECT_EQ(Saves(), 0);
    EXPECT_EQ(PrjOption.oldStageFiles, 0);
    EXPECT_EQ(PrjOption.autoFindGame, 1);
    EXPECT_EQ(PrjOption.DefInheritCheck[CharaCommonPlaced][34], 1);
}

TEST_F(PrjOptionWndTest, TheGeneralPageStoresItsFieldsOnOk)
{
    Open();
    HWND general = Page(GeneralTab);
    EXPECT_EQ(Row(general, PrjOptOldStageFilesId), 0);
    char row[128] = {};
    SendDlgItemMessageA(general, PrjOptOldStageFilesId, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, "旧バージョンのステージファイルをそのまま残す");
    Choose(general, PrjOptOldStageFilesId, 2);
    Click(general, PrjOptAutoFindGameId);
    TypeOverAsAuthor(general, PrjOptGamePathId, "bin\\Game.exe");
    Press(PSBTN_OK);
    Settle();
    ASSERT_EQ(Window(), nullptr);

    cPrjOption read;
    ASSERT_EQ(read.LoadFile(cPrjOption::FilePath()), 1);
    EXPECT_EQ(read.oldStageFiles, 2);
    EXPECT_EQ(read.autoFindGame, 0);
    EXPECT_EQ(read.gamePath, "bin\\Game.exe");
}

TEST_F(PrjOptionWndTest, WhileTheGameIsFoundAutomaticallyThePathIsDisabledButBrowseStillSetsIt)
{
    ASSERT_TRUE(WriteTextFile(m_Dir + "Game.exe", "not run"));
    Open();
    HWND general = Page(GeneralTab);
    ASSERT_TRUE(Ticked(general, PrjOptAutoFindGameId));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(general, PrjOptGamePathId)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(general, PrjOptBrowseGameId)));

    // A program on another drive has no path relative to the project: nothing changes.
    const std::string program = TestProgramDir() + "win_tests.exe";
    const std::string elsewhere = toupper(program[0]) != toupper(m_Dir[0]) ? program : "C:\\windows\\notepad.exe";
    ASSERT_NE(toupper(elsewhere[0]), toupper(m_Dir[0]));
    sFileAnswer otherDrive{"ゲームプログラムの選択", elsewhere, false, ""};
    Browse(general, otherDrive);
    ASSERT_TRUE(otherDrive.found);
    EXPECT_EQ(Text(general, PrjOptGamePathId), "");
    EXPECT_EQ(PrjOption.gamePath, "");
    EXPECT_FALSE(ApplyEnabled());

    sFileAnswer inProject{"ゲームプログラムの選択", m_Dir + "Game.exe", false, ""};
    Browse(general, inProject);
    ASSERT_TRUE(inProject.found);
    EXPECT_EQ(inProject.folder + "\\", m_Dir) << "opens on the project folder";
    EXPECT_EQ(Text(general, PrjOptGamePathId), ".\\Game.exe");
    EXPECT_EQ(PrjOption.gamePath, ".\\Game.exe") << "written at once";
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(general, PrjOptGamePathId)));

    Click(general, PrjOptAutoFindGameId);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(general, PrjOptGamePathId)));

    const std::string before = ReadFileText(OptionFile());
    Press(PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(ReadFileText(OptionFile()), before);
    EXPECT_EQ(PrjOption.gamePath, ".\\Game.exe") << "Cancel does not take the browsed path back";
    EXPECT_EQ(PrjOption.autoFindGame, 1);
}

TEST_F(PrjOptionWndTest, TheDataWindowsOpenOnTheDefaultEntriesOneOfEachKind)
{
    Open();
    HWND general = Page(GeneralTab);
    cPrjOptGeneralPage* page = Window()->m_lpGeneralPage;
    ClickItemAsAuthor(general, PrjOptBlockButtonId, Pump);
    // A second press as the button's command without a hand: the open data
    // window has disabled the sheet, so only a press queued before it opened
    // could still arrive, and it must not open a second window.
    SendMessageA(general, WM_COMMAND, MAKEWPARAM(PrjOptBlockButtonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(general, PrjOptBlockButtonId)));
    Pump();
    EXPECT_EQ(CountTopWindows("ブロックデータ"), 1);
    ASSERT_TRUE(page->m_lpBlockDataWnd);
    EXPECT_EQ(StageEdit.m_EditSource, EditSourceDefaultEntry);
    EXPECT_EQ(StageEdit.m_pEditBlock, &PrjOption.defBlock);
    EXPECT_FALSE(IsWindowEnabled(Sheet())) << "every managed window is disabled";

    // Closing the data window enables the sheet again and clears the page's member.
    ClickSheetButton(page->m_lpBlockDataWnd->m_hSheet, PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(page->m_lpBlockDataWnd, nullptr);
    EXPECT_TRUE(IsWindowEnabled(Sheet()));
    EXPECT_FALSE(MainShownAndEnabled()) << "the main window stays hidden behind the options";

    // A data window still open goes with the options window.
    ClickItemAsAuthor(general, PrjOptCharaButtonId, Pump);
    ASSERT_TRUE(page->m_lpCharaDataWnd);
    EXPECT_EQ(StageEdit.m_pEditChara, &PrjOption.defChara);
    EXPECT_EQ(CountTopWindows("キャラデータ"), 1);
    // Sent without a hand: the main window is hidden while the options are
    // open, so no author can give the command now; the window must still
    // take its data windows with it when it is made again.
    SendCommand(CmdPrjOption);
    Pump();
    EXPECT_EQ(CountTopWindows("キャラデータ"), 0);
    ASSERT_TRUE(Window());
    EXPECT_EQ(Window()->m_lpGeneralPage->m_lpCharaDataWnd, nullptr);
    EXPECT_EQ(CountTopWindows("プロジェクトオプション"), 1);
    EXPECT_TRUE(Recorder().messages.empty());
}

// A data window the author closes is gone at once and hands the keys back
// to the options window that opened it: an Escape then cancels the options,
// and no key reaches the hidden application window (which would ask whether
// to end the program).
TEST_F(PrjOptionWndTest, AClosedDataWindowGoesAtOnceAndTheOptionsTakeTheKeysAgain)
{
    struct sWay {
        const char* name;
        void (*close)(HWND data);
    };
    const sWay ways[] = {
        {"close box", [](HWND data) { ClickCaptionButton(data, HTCLOSE, Pump); }},
        {"ｷｬﾝｾﾙ", [](HWND data) { ClickSheetButton(data, PSBTN_CANCEL, Pump); }},
        {"OK", [](HWND data) { ClickSheetButton(data, PSBTN_OK, Pump); }},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        Answer("no");
        Command(CmdPrjOption);
        Pump();
        ASSERT_TRUE(Window());
        cPrjOptGeneralPage* page = Window()->m_lpGeneralPage;
        ClickItemAsAuthor(Page(GeneralTab), PrjOptCharaButtonId, Pump);
        ASSERT_TRUE(page->m_lpCharaDataWnd);
        const HWND data = page->m_lpCharaDataWnd->m_hSheet;
        ASSERT_EQ(GetActiveWindow(), data);

        {
            const cActivationWatch watch;
            way.close(data);
            EXPECT_FALSE(watch.Saw(AppHwnd)) << "not even for a moment";
        }
        EXPECT_FALSE(IsWindow(data));
        EXPECT_EQ(page->m_lpCharaDataWnd, nullptr);
        EXPECT_EQ(GetActiveWindow(), Sheet());

        PressKey(VK_ESCAPE, kNoMods, Pump);
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(Boxes(), "");
        EXPECT_TRUE(Recorder().messages.empty());
        EXPECT_EQ(GetActiveWindow(), MainWnd->m_hWnd);
    }
}

// Once a data window of a default entry has gone, the focus is on the button
// of the options that opened it, as after any dialog: a Space opens the same
// window again.
TEST_F(PrjOptionWndTest, AfterADataWindowClosesTheFocusIsOnItsButton)
{
    struct sKind {
        const char* title;
        int button;
    } const kinds[] = {
        {"ブロックデータ", PrjOptBlockButtonId},
        {"キャラデータ", PrjOptCharaButtonId},
        {"アイテムデータ", PrjOptItemButtonId},
    };
    struct sWay {
        const char* name;
        void (*close)(HWND data);
    } const ways[] = {
        {"ｷｬﾝｾﾙ", [](HWND data) { ClickSheetButton(data, PSBTN_CANCEL, Pump); }},
        {"OK", [](HWND data) { ClickSheetButton(data, PSBTN_OK, Pump); }},
        {"close box", [](HWND data) { ClickCaptionButton(data, HTCLOSE, Pump); }},
    };
    Open();
    const HWND general = Page(GeneralTab);
    // The data window open on the options' page, or null.
    const auto shown = [](const char* title) { return FindWindowA(nullptr, title); };
    for (const sKind& kind : kinds) {
        for (const sWay& way : ways) {
            SCOPED_TRACE(std::string(kind.title) + ", " + way.name);
            ClickItemAsAuthor(general, kind.button, Pump);
            const HWND data = shown(kind.title);
            ASSERT_TRUE(data);
            way.close(data);
            Settle();
            ASSERT_FALSE(IsWindow(data));
            EXPECT_EQ(GetActiveWindow(), Sheet());
            EXPECT_EQ(GetFocus(), GetDlgItem(general, kind.button));

            PressKey(VK_SPACE, kNoMods, Pump);
            ASSERT_TRUE(Window()) << "the Space closed the options";
            const HWND again = shown(kind.title);
            ASSERT_TRUE(again) << "the Space opened no data window";
            ClickSheetButton(again, PSBTN_CANCEL, Pump);
            Settle();
            ASSERT_FALSE(IsWindow(again));
        }
    }
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(PrjOptionWndTest, AfterADataWindowClosesWithOkEnterOpensItAgain)
{
    Open();
    const HWND general = Page(GeneralTab);
    const HWND button = GetDlgItem(general, PrjOptBlockButtonId);
    ClickItemAsAuthor(general, PrjOptBlockButtonId, Pump);
    const HWND data = FindWindowA(nullptr, "ブロックデータ");
    ASSERT_TRUE(data);
    ClickSheetButton(data, PSBTN_OK, Pump);
    Settle();
    ASSERT_FALSE(IsWindow(data));
    ASSERT_EQ(GetFocus(), button);

    PressKey(VK_RETURN, kNoMods, Pump);
    Settle();
    ASSERT_TRUE(Window()) << "Enter pressed the options' OK";
    EXPECT_EQ(Saves(), 0);
    const HWND again = FindWindowA(nullptr, "ブロックデータ");
    ASSERT_TRUE(again) << "Enter opened no data window";
    ClickSheetButton(again, PSBTN_CANCEL, Pump);
    Settle();
    EXPECT_FALSE(IsWindow(again));
    EXPECT_EQ(GetFocus(), button);
}

TEST_F(PrjOptionWndTest, AFileThatCannotBeWrittenKeepsTheSheetOpenAfterOk)
{
    Open();
    HWND inherit = Page(InheritTab);
    Click(inherit, 1373);
    ASSERT_TRUE(DeleteFileA(OptionFile().c_str()));
    ASSERT_TRUE(CreateDirectoryA(OptionFile().c_str(), nullptr));
    Press(PSBTN_OK);
    Settle();
    ASSERT_TRUE(Window());
    EXPECT_TRUE(IsWindowVisible(Sheet()));
    EXPECT_EQ(Recorder().messages, Strs{"エラー: data\\PrjOption.dat の保存に失敗しました！"});
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(MainShownAndEnabled());

    // Once the file can be written, OK closes.
    RemoveDirectoryA(OptionFile().c_str());
    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(MainShownAndEnabled());
    cPrjOption read;
    ASSERT_EQ(read.LoadFile(cPrjOption::FilePath()), 1);
    EXPECT_EQ(read.DefInheritCheck[CharaCommonPlaced][34], 0);
}
