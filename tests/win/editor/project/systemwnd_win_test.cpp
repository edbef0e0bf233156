// The system settings window on the sample project, opened from the main
// editor window with its command: what the author's clicks and keys do to the
// settings in memory, to data\System.dat and to the windows around it.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "editor/project/syspage_win.h"
#include "editor/project/syspagegeneral_win.h"
#include "editor/project/systemids.h"
#include "editor/project/systemwnd_win.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "media/mcidriver.h"
#include "tests/support/recorder.h"
#include "tests/support/smfbuilder.h"
#include "tests/vox/toneogg.h"
#include "tests/win/authorchoice_win.h"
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

namespace {

using Strs = std::vector<std::string>;

// The path is relative, so it resolves against the current directory, the same place the tests
// reach when they create bgm and wave by bare name. The error text expected in the failed-write
// test spells it out again and has to change with it.
const char* const SystemFile = "data\\System.dat";

// Tables for one slot, matching the 1 passed to BgmManager.Init. With a single slot, CurrentSlot
// can give 0 while music plays and -1 when none does.
char BgmOggNames[1][BgmOggNameSize] = {"bgm\\Free.ogg"};
char BgmMidiNames[1][BgmMidiNameSize] = {"bgm\\Free.mid"};

// Notes the files the sound device is asked to open and play.
class cNotingMci : public iMciDriver {
public:
    Strs calls;
    // Type and element go into one string, so a played file reads "open waveaudio wave\typed.wav".
    // Zero is success to MCI; the id 7 is the same for each open, since Play ignores it.
    uint32_t Open(void*, const char* type, const char* element, uint32_t* id) override
    {
        calls.push_back(std::string("open ") + type + " " + element);
        *id = 7;
        return 0;
    }
    // Close, Stop and SeekToStart succeed without leaving a note, so an exact comparison of calls
    // sees opens and plays alone.
    uint32_t Close(uint32_t) override { return 0; }
    uint32_t Play(uint32_t, uint32_t, void*) override
    {
        calls.push_back("play");
        return 0;
    }
    uint32_t Stop(uint32_t) override { return 0; }
    uint32_t SeekToStart(uint32_t) override { return 0; }
};

class SystemWndTest : public SheetWindowFixture<sSystemSheet> {
protected:
    // MciSound outlives a test, while the noting driver is a local of a test body and ends with
    // it. The system's driver goes back in before Shutdown, so that Shutdown does not run on the
    // local one.
    void TearDown() override
    {
        SheetWindowFixture::TearDown();
        MciSound.SetDriver(SystemMciDriver());
        MciSound.Shutdown();
    }
    // Reads the file into a fresh object, so a check on it proves what reached the disk, whatever
    // SystemData holds in memory. The load is checked with EXPECT because gtest's ASSERT cannot be
    // used in a function that returns a value.
    static cSystemData Saved()
    {
        cSystemData saved;
        EXPECT_EQ(saved.LoadFile(SystemFile), 1);
        return saved;
    }
    // Whether the font sample shows anything but its black ground.
    static bool SampleDrawn(cSysPageGeneral* page)
    {
        const cSurface& back = page->m_Sample.Back();
        if (!back.HasBitmap())
            return false;
        // GDI may still hold drawing calls in its batch; without the flush the bits read directly
        // could be those from before the sample was drawn.
        GdiFlush();
        const uint8_t* bits = back.Pixels();
        // Pitch times height covers every row with its padding. One byte that is not zero counts
        // as drawn, so this tells that something is there, not what.
        for (int i = 0; i < back.Pitch() * back.Height(); ++i)
            if (bits[i])
                return true;
        return false;
    }
    // The face, width and character set of the font the sample was drawn with.
    static std::string SampleFace(cSysPageGeneral* page)
    {
        LOGFONTA font = {};
        // An empty string means that no font was made or it could not be read, which differs from
        // any face name a test expects.
        if (!page->m_Sample.Back().Font() || !GetObjectA(page->m_Sample.Back().Font(), sizeof font, &font))
            return {};
        // GetObject gives back the description the font was created with, so width, character set
        // and face are those asked for, whether or not Windows matched them with another installed
        // font. Width and character set must hold for each font, Wingdings included.
        EXPECT_EQ(font.lfWidth, 16);
        EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
        return font.lfFaceName;
    }
};

}

TEST_F(SystemWndTest, OkAfterOnlyTabSixStoresTabsOneAndSixAndClosesTheWindow)
{
    // Both values are set before Open because the pages read SystemData when they are created. Tab
    // 1 reads font 38; memory is then changed to 5, and OK must bring 38 back from the combo, in
    // memory and in the file.
    SystemData.m_nDDDepthAtBpp0 = 0;
    SystemData.m_nFont = 38;
    Open();
    char title[64] = {};
    GetWindowTextA(Sheet(), title, sizeof title);
    EXPECT_STREQ(title, "システムの設定");
    EXPECT_FALSE(MainShownAndEnabled());
    cSysPage* ini = Tab(SysTabIni);
    EXPECT_FALSE(IsWindowVisible(Item(ini, SysFocusPictureId)));
    EXPECT_EQ(SendMessageA(Item(ini, IniD3DDepthId), CB_GETCOUNT, 0, 0), 2) << "Direct3D has no 8-bit row";
    Choose(ini, IniDDDepthId, 2);   // "8bit(256色)"
    // The numeric default takes 0 to 99 only; the stage row takes a text.
    Type(ini, IniDefaultIds[0], "100");
    // The limit acts on the edit while the author types: 100 already reads 99 here, before
    // anything is stored, and 99 is what the file gets.
    EXPECT_EQ(Text(ini, IniDefaultIds[0]), "99");
    Type(ini, 1442, "Sample.stg4_693");
    Type(ini, IniKeyIds[8], "Stage");
    EXPECT_TRUE(ApplyEnabled());
    // The page objects exist from the start, but a page gets its window when its tab is first
    // shown. These four were never shown, so OK has no controls of theirs to store from.
    for (int tab : {SysTabMode, SysTabStockSound, SysTabMenu, SysTabTerms})
        EXPECT_EQ(Window()->m_lpPages[tab]->m_hWnd, nullptr) << tab;
    // Tab 1 stores what it shows, which is what it read.
    SystemData.m_nFont = 5;

    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(MainShownAndEnabled());
    EXPECT_EQ(SystemData.m_nDDDepthAtBpp0, 2);
    EXPECT_EQ(SystemData.m_nFont, 38);
    const cSystemData saved = Saved();
    // The chosen row's index is the stored value: row 2 gives 2. The Direct3D combo was left alone
    // and keeps 0.
    EXPECT_EQ(saved.m_nDDDepthAtBpp0, 2);
    EXPECT_EQ(saved.m_nD3DDepthAtBpp0, 0);
    EXPECT_EQ(saved.m_nFont, 38);
    EXPECT_EQ(saved.m_IniDefaults[0].m_nNumber, 99);
    EXPECT_EQ(saved.m_IniDefaults[8].m_sKey, "Stage");
    EXPECT_EQ(saved.m_IniDefaults[8].m_sText, "Sample.stg4_693");
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(SystemWndTest, AfterApplyByItsKeyTheFocusIsBackInTheTitleAndEnterPressesOk)
{
    Open();
    cSysPage* general = Tab(SysTabGeneral);
    BringToFront(Sheet());
    LetInputArrive(Pump);
    Type(general, GenTitleId, "Sky");
    const HWND title = Item(general, GenTitleId);
    ASSERT_EQ(GetFocus(), title);
    // Alt+A instead of Press, because the test is about where the focus lands after the key. The
    // file is written by this step already, before Enter closes the sheet.
    PressKey('A', kAlt, Pump);
    EXPECT_FALSE(ApplyEnabled()) << "applied";
    EXPECT_EQ(Saved().m_sGameTitle, "Sky");
    EXPECT_EQ(GetFocus(), title);
    // Tab moves on from there and back.
    PressKey(VK_TAB, kNoMods, Pump);
    EXPECT_TRUE(GetFocus() && GetFocus() != title && IsChild(Sheet(), GetFocus()));
    PressKey(VK_TAB, kShift, Pump);
    EXPECT_EQ(GetFocus(), title);
    // Enter reaches OK as the default button. With the focus left on another push button, the
    // dialog manager would press that one instead.
    PressKey(VK_RETURN, kNoMods, Pump);
    Settle();
    EXPECT_EQ(Window(), nullptr) << "Enter did not press OK";
    EXPECT_TRUE(MainShownAndEnabled());
    EXPECT_EQ(Saved().m_sGameTitle, "Sky");
}

TEST_F(SystemWndTest, AFileThatCannotBeWrittenIsReportedOnceAndKeepsTheSheetOpen)
{
    Open();
    // Tab 2 shown as well: the window still writes, and reports, once.
    Click(Tab(SysTabMode), 1345);
    Tab(SysTabIni);
    // A directory with the file's name makes every attempt to write the file fail. The file has to
    // go first, since a directory cannot be created over an existing name.
    ASSERT_TRUE(DeleteFileA(SystemFile));
    ASSERT_TRUE(CreateDirectoryA(SystemFile, nullptr));
    Press(PSBTN_OK);
    Settle();
    ASSERT_TRUE(Window());
    EXPECT_TRUE(IsWindowVisible(Sheet()));
    // Three pages have been created by now, yet the list holds exactly one message: the report
    // belongs to the window's write, not to each page's store.
    EXPECT_EQ(Recorder().messages, Strs{"エラー: data\\System.dat の保存に失敗しました！"});
    // 適用 stays lit and the main window stays blocked, so the unsaved change can still be stored
    // from the same sheet.
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_FALSE(MainShownAndEnabled());
    EXPECT_EQ(SystemData.m_nStoryHighScore, 0) << "kept in memory";

    // Once the file can be written, OK closes.
    RemoveDirectoryA(SystemFile);
    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(MainShownAndEnabled());
    EXPECT_EQ(Saved().m_nStoryHighScore, 0);
    // Still the one message from the failed attempt; the OK that succeeded added none.
    EXPECT_EQ(Recorder().messages.size(), 1u);
}

TEST_F(SystemWndTest, TheScoreEditFollowsItsBoxAndTheSampleTheFontCombo)
{
    Open();
    // Tab returns the common page type. The cast to reach m_Sample holds for this tab alone.
    cSysPageGeneral* general = static_cast<cSysPageGeneral*>(Tab(SysTabGeneral));
    EXPECT_FALSE(IsWindowVisible(Item(general, SysFocusPictureId)));
    EXPECT_FALSE(Ticked(general, GenClear1UpId));
    EXPECT_FALSE(Enabled(general, GenScoreId));
    EXPECT_EQ(Text(general, GenScoreId), "100");
    Click(general, GenClear1UpId);
    EXPECT_TRUE(Enabled(general, GenScoreId));
    EXPECT_EQ(Text(general, GenScoreId), "100");
    Click(general, GenClear1UpId);
    EXPECT_FALSE(Enabled(general, GenScoreId));
    EXPECT_EQ(Text(general, GenScoreId), "100");

    // The combo's row is the font position itself: m_nFont is 60 and row 60 is selected.
    EXPECT_EQ(Row(general, GenFontId), 60);
    EXPECT_EQ(SampleFace(general), "ＭＳ Ｐゴシック");
    EXPECT_TRUE(SampleDrawn(general));
    Choose(general, GenFontId, 38);   // "Wingdings"
    EXPECT_EQ(SampleFace(general), "Wingdings") << "redrawn before anything is stored";
    EXPECT_TRUE(SampleDrawn(general));
    // The sample follows the combo's row, not the settings: it shows row 38 while memory still
    // holds 60. Cancel can therefore drop the choice without undoing anything.
    EXPECT_EQ(SystemData.m_nFont, 60);
    Press(PSBTN_CANCEL);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(SystemData.m_nFont, 60);
    EXPECT_EQ(SystemData.m_nClear1Up, 0);
}

TEST_F(SystemWndTest, AFontPositionOutsideTheTableShowsNoSampleAndIsKept)
{
    // One past the last position: 121 is still a row that can be chosen below, 122 is not. The
    // combo then has no selection, which CB_GETCURSEL reports as -1.
    SystemData.m_nFont = 122;
    Open();
    cSysPageGeneral* general = static_cast<cSysPageGeneral*>(Tab(SysTabGeneral));
    EXPECT_EQ(Row(general, GenFontId), -1);
    EXPECT_FALSE(SampleDrawn(general));
    Click(general, GenClear1UpId);   // another edit of the page lights 適用
    Press(PSBTN_APPLYNOW);
    // With no row selected, the store must leave the number alone; writing the combo's -1 would
    // lose the author's 122.
    EXPECT_EQ(SystemData.m_nFont, 122);
    Choose(general, GenFontId, 121);
    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Saved().m_nFont, 121);
}

TEST_F(SystemWndTest, SharedLivesOffUnticksTheDependentBoxesAndStoresZero)
{
    Open();
    cSysPage* mode = Tab(SysTabMode);
    EXPECT_TRUE(Ticked(mode, ModeMapAfterDeathId));
    Click(mode, ModeShareLivesId);
    // Both boxes lose their tick as well as being disabled, so both store 0. The ranking criteria
    // further down behave differently: disabled, they keep the tick.
    for (int id : {ModeMapAfterDeathId, ModeLivesOnMapId}) {
        EXPECT_FALSE(Enabled(mode, id)) << id;
        EXPECT_FALSE(Ticked(mode, id)) << id;
    }
    EXPECT_EQ(SystemData.m_nMapAfterDeath, 1) << "the field follows at the store";
    // Unticking ∞ of challenge mode enables its lives edit with its value.
    EXPECT_FALSE(Enabled(mode, ModeLivesIds[1]));
    // Index 1 is the same in the box, the edit and the saved m_InfiniteLives. The edit already
    // held 5 while disabled; unticking just makes it reachable.
    Click(mode, ModeInfiniteIds[1]);
    EXPECT_TRUE(Enabled(mode, ModeLivesIds[1]));
    EXPECT_EQ(Text(mode, ModeLivesIds[1]), "5");
    // The criteria follow ランキングON and keep their ticks.
    Click(mode, ModeRankingOnIds[2]);
    EXPECT_FALSE(Enabled(mode, ModeCriterionIds[2][0]));
    EXPECT_TRUE(Ticked(mode, ModeCriterionIds[2][0]));

    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    const cSystemData saved = Saved();
    EXPECT_EQ(saved.m_nShareStoryLives, 0);
    EXPECT_EQ(saved.m_nMapAfterDeath, 0);
    EXPECT_EQ(saved.m_nLivesOnMap, 0);
    EXPECT_EQ(saved.m_InfiniteLives[1], 0);
    EXPECT_EQ(saved.m_Rankings[2].m_nOn, 0);
    // A disabled criterion is stored with the tick it shows, so switching the ranking off stores 0
    // in m_nOn and still 1 here.
    EXPECT_EQ(saved.m_Rankings[2].m_Switches[0], 1);
    EXPECT_EQ(saved.m_InitialLives[3], 99) << "slot 3 untouched";
    EXPECT_EQ(saved.m_Rankings[3].m_nOn, 0);
}

TEST_F(SystemWndTest, StockBoxesColourEditsAndTheSoundButtons)
{
    // MciSound calls this object itself, which is how calls fills up, so it must live until the
    // sheet is closed at the end of the test.
    cNotingMci mci;
    MciSound.Init();
    MciSound.SetDriver(mci);
    const char* const files[] = {"wave\\free.wav", nullptr};
    ASSERT_TRUE(MciSound.Open("waveaudio", files));
    // Opening the device has already left notes; clearing them lets the later comparison list just
    // what the play buttons cause.
    mci.calls.clear();
    // Format 1 starts with the three colour edits enabled, so that the change to row 0 has
    // something to disable. 177 is a value to recognise after the edit is disabled and again in
    // the file.
    SystemData.m_nBmpFormat = 1;
    SystemData.m_TransparentG = 177;
    Open();
    cSysPage* page = Tab(SysTabStockSound);

    // 残りHP unticked: its reset box is disabled and keeps its tick.
    EXPECT_FALSE(Ticked(page, StockIds[11]));
    EXPECT_FALSE(Enabled(page, StockResetIds[11]));
    Click(page, StockIds[11]);
    EXPECT_TRUE(Enabled(page, StockResetIds[11]));
    Click(page, StockIds[11]);
    EXPECT_FALSE(Enabled(page, StockResetIds[11]));
    EXPECT_TRUE(Ticked(page, StockResetIds[11]));

    // 8 bits: R, G and B disabled, their values kept.
    for (uint16_t id : BmpColourIds)
        EXPECT_TRUE(Enabled(page, id)) << id;
    Choose(page, BmpFormatId, 0);
    for (uint16_t id : BmpColourIds)
        EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_EQ(Text(page, BmpColourIds[1]), "177");

    // 再生 on "なし" does nothing; a typed path plays before it is stored.
    Click(page, MusicPlayIds[0]);
    EXPECT_EQ(BgmManager.CurrentSlot(), -1);
    Click(page, SoundPlayIds[3]);
    EXPECT_TRUE(mci.calls.empty()) << "an empty path plays nothing";
    Type(page, SoundPathIds[3], "wave\\typed.wav");
    Click(page, SoundPlayIds[3]);
    // The path comes from the edit: the typed file is opened and played while m_SoundEffects[3] is
    // still empty. OK stores it later.
    EXPECT_EQ(mci.calls, (Strs{"open waveaudio wave\\typed.wav", "play"}));
    EXPECT_EQ(SystemData.m_SoundEffects[3], "");
    EXPECT_TRUE(Recorder().messages.empty());

    Press(PSBTN_OK);
    Settle();
    const cSystemData saved = Saved();
    EXPECT_EQ(saved.m_StockTargets[11], 0);
    EXPECT_EQ(saved.m_StockReset[11], 1);
    EXPECT_EQ(saved.m_nBmpFormat, 0);
    // The disabled colour edit is still stored from its text, so 177 survives a save in the 8-bit
    // format.
    EXPECT_EQ(saved.m_TransparentG, 177);
    EXPECT_EQ(saved.m_SoundEffects[3], "wave\\typed.wav");
}

TEST_F(SystemWndTest, ClosingTheWindowStopsMusicPlayedOnTabThree)
{
    ASSERT_EQ(BgmManager.Init(1, BgmOggNames, BgmMidiNames, 1), 1);
    CreateDirectoryA("bgm", nullptr);
    WriteBytes(m_Dir + "bgm\\tone.ogg", Bytes(ToneOgg, ToneOgg + ToneOggSize));
    // Two entries give the combo two rows, and row 1 stands for m_Bgms[1], the file just written.
    Database.m_Bgms.Resize(2);
    Database.m_Bgms[1].m_Name = "tone";
    Database.m_Bgms[1].m_File = "bgm\\tone.ogg";
    Open();
    cSysPage* page = Tab(SysTabStockSound);
    EXPECT_EQ(SendMessageA(Item(page, MusicComboIds[2]), CB_GETCOUNT, 0, 0), 2);
    Choose(page, MusicComboIds[2], 1);
    Click(page, MusicPlayIds[2]);
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_EQ(BgmManager.CurrentSlot(), 0);
    Tab(SysTabMenu);
    // Leaving the tab does not stop the music; closing the window does.
    EXPECT_EQ(BgmManager.CurrentSlot(), 0);

    // Alt+F4 goes to the active window, so the sheet must be at the front or another window would
    // be closed.
    BringToFront(Sheet());
    PressKey(VK_F4, kAlt, Pump);
    Settle();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(BgmManager.CurrentSlot(), -1);
    EXPECT_TRUE(MainShownAndEnabled());
    EXPECT_EQ(SystemData.m_MenuMusic[2], 0) << "closed without Apply";
}

TEST_F(SystemWndTest, MenuTabUnitsRankingNamesAndTerms)
{
    Open();
    cSysPage* menu = Tab(SysTabMenu);
    EXPECT_TRUE(IsWindowVisible(Item(menu, 1006))) << "the lives text, not a focus picture";
    EXPECT_EQ(Text(menu, 1006), "人");
    // The first unit combo belongs to status item 2, not item 0: after OK, item 2 has unit 1 and
    // item 3 keeps 0.
    Choose(menu, BarUnitIds[0], 1);   // "％"
    // Unticking "ランキング登録 → " disables its text and the kind names.
    Click(menu, RankingEntryMenuId);
    EXPECT_FALSE(Enabled(menu, 1020));
    for (uint16_t id : RankingKindIds)
        EXPECT_FALSE(Enabled(menu, id)) << id;
    // Unticking "表示" of the lives disables its row; the values stay.
    Click(menu, 1370);
    for (int id : {1371, 1006, 1372})
        EXPECT_FALSE(Enabled(menu, id)) << id;
    EXPECT_TRUE(Enabled(menu, 1369)) << "数値を表示 of HP";
    // Eight characters, a double-byte one counting as one.
    Type(menu, 1007, "はじめからスター");
    // These eight characters take 16 bytes in Shift-JIS. A limit counted in bytes would cut the
    // text after the fourth.
    EXPECT_EQ(Text(menu, 1007), "はじめからスター");

    cSysPage* terms = Tab(SysTabTerms);
    EXPECT_EQ(Text(terms, 1402), "F3キーでランキングへ登録");
    Press(PSBTN_OK);
    Settle();
    const cSystemData saved = Saved();
    EXPECT_EQ(saved.m_StatusItems[2].m_nThresholdUnit, 1);
    EXPECT_EQ(saved.m_StatusItems[3].m_nThresholdUnit, 0);
    EXPECT_EQ(saved.m_OptionMenu[3].m_nEnabled, 0);
    EXPECT_EQ(saved.m_StatusItems[4].m_nShown, 0);
    EXPECT_EQ(saved.m_StatusItems[4].m_sLabel, "人");
    EXPECT_EQ(saved.m_TitleMenu[0].m_sText, "はじめからスター");
    // The tab was shown and nothing typed in it; storing it must give back the text it displayed.
    EXPECT_EQ(saved.m_Terms[27], "F3キーでランキングへ登録");
}

TEST_F(SystemWndTest, TheLivesTakeOneOrTwoDigitsAsTheAuthorTypesThem)
{
    Open();
    cSysPage* menu = Tab(SysTabMenu);
    // The index into StatusFourthIds is the index of the status item: 4 is checked as
    // m_StatusItems[4], 0 as m_StatusItems[0].
    const int lives = StatusFourthIds[4];
    const int worldScore = StatusFourthIds[0];
    ASSERT_TRUE(Enabled(menu, lives));
    // A number past the top is replaced at once; the world score goes on to 9.
    Type(menu, lives, "3");
    // Here the top is 2, so 3 becomes 2 during typing. The bottom is enforced at the store
    // instead: the 0 typed last is saved as 1.
    EXPECT_EQ(Text(menu, lives), "2");
    Type(menu, worldScore, "9");
    EXPECT_EQ(Text(menu, worldScore), "9");
    // One short of the bottom is stored as the least.
    Type(menu, lives, "0");
    Press(PSBTN_OK);
    Settle();
    const cSystemData saved = Saved();
    EXPECT_EQ(saved.m_StatusItems[4].m_nMaxDigits, 1);
    EXPECT_EQ(saved.m_StatusItems[0].m_nMaxDigits, 9);
}

TEST_F(SystemWndTest, BrowseOffersTheWaveFolderAndTakesTheChosenFileRelativeToTheProject)
{
    CreateDirectoryA("wave", nullptr);
    // Choosing a file takes its path alone, so any content will do; the file exists for the dialog
    // to accept it.
    ASSERT_TRUE(WriteTextFile(m_Dir + "wave\\ding.wav", "not read"));
    Open();
    cSysPage* page = Tab(SysTabStockSound);

    // An empty path makes the answer a cancel. The last two members are filled in by the answering
    // thread: whether the dialog with this title was found and which folder it showed.
    sFileAnswer cancel{"効果音の選択", "", false, ""};
    Browse(page, SoundBrowseIds[16], cancel);
    ASSERT_TRUE(cancel.found);
    EXPECT_EQ(cancel.folder, m_Dir + "wave");
    EXPECT_EQ(Text(page, SoundPathIds[16]), "");

    sFileAnswer choose{"効果音の選択", m_Dir + "wave\\ding.wav", false, ""};
    Browse(page, SoundBrowseIds[16], choose);
    ASSERT_TRUE(choose.found);
    // The dialog gives a full path; the page cuts off the project folder and puts ".\" in its
    // place, and that form is also what the file stores.
    EXPECT_EQ(Text(page, SoundPathIds[16]), ".\\wave\\ding.wav");
    EXPECT_EQ(Text(page, SoundPathIds[15]), "") << "only its own row";
    Press(PSBTN_OK);
    Settle();
    EXPECT_EQ(Saved().m_SoundEffects[16], ".\\wave\\ding.wav");
    EXPECT_TRUE(Recorder().messages.empty());
}
