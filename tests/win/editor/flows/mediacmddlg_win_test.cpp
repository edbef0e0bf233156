// The look, effect, picture, screen colour, background, sound and music
// command dialogs as the author uses them, under Wine; sound effects go to a
// recording device and music to the editor's player.
#include "app/appobjects_win.h"
#include "data/cmdcatalog.h"
#include "data/edchara.h"
#include "data/edcommand.h"
#include "editor/flows/cmdbackgrounddlg_win.h"
#include "editor/flows/cmdbgmdlg_win.h"
#include "editor/flows/cmdeffectdlg_win.h"
#include "editor/flows/cmdgraphicdlg_win.h"
#include "editor/flows/cmdpicturedlg_win.h"
#include "editor/flows/cmdscreencolordlg_win.h"
#include "editor/flows/cmdsounddlg_win.h"
#include "editor/flows/flowcmdids.h"
#include "editor/flows/mediacmdids.h"
#include "editor/shared/drawtile_win.h"
#include "editor/shared/stagetoolids.h"
#include "media/mcidriver.h"
#include "tests/support/recorder.h"
#include "tests/vox/toneogg.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/dlgitems_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/wintest_util.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strs = std::vector<std::string>;

// The number is narrowed to int8_t, and the parameter slots stay as the constructor leaves them.
// The tests that preset slots call FitParams first and then write into them.
cEdCommand Command(int number)
{
    cEdCommand c;
    c.cmdGroup = CmdGroupNormal;
    c.cmdNumber = static_cast<int8_t>(number);
    return c;
}

// Runs a dialog of the command modally with the action on its window; the dialog's result.
template <class TDialog>
int RunDialog(uint16_t dialogId, const char* caption, cEdCommand& command, int isNew,
              std::function<void(HWND, TDialog&)> action)
{
    // The manager and the edit context are declared before the dialog, so they are destroyed after
    // it and outlast every use it makes of them.
    cWindowManager manager;
    const sCmdEditContext edit{&command, isNew};
    TDialog dialog(dialogId, nullptr, WindowKindDialog, edit, &manager, nullptr, 1);
    // Armed before DoModal, which does not return until the dialog is closed. The action therefore
    // has to close the dialog itself, by a button or by a key.
    WhenOpen(caption, [&](HWND h) { action(h, dialog); });
    const int result = dialog.DoModal(0);
    // The armed lambda refers to the dialog and the action of this call, so it must not stay armed
    // once the function returns.
    DisarmModalActions();
    return result;
}

// The slider moved with the keys: Home, then pages and lines up to the
// position.
void Slide(HWND dialog, int id, int position)
{
    // A failed ASSERT leaves this function only, not the test that called it; the caller's action
    // goes on and can still close its dialog.
    HWND slider = GetDlgItem(dialog, id);
    const std::string why = WhyUnreachable(slider);
    ASSERT_TRUE(why.empty()) << DescribeControl(slider) << ": " << why;
    SetFocus(slider);
    const int low = static_cast<int>(SendMessageA(slider, TBM_GETRANGEMIN, 0, 0));
    const int page = static_cast<int>(SendMessageA(slider, TBM_GETPAGESIZE, 0, 0));
    const int line = static_cast<int>(SendMessageA(slider, TBM_GETLINESIZE, 0, 0));
    // A page or line of 0 would keep the loops below from ever ending, as the position would not
    // advance.
    ASSERT_GT(page, 0);
    ASSERT_GT(line, 0);
    QueueKey(VK_HOME);
    int at = low;
    // Counts the keys while queueing them: whole pages first, then lines for the rest. With a low
    // end of 0, a page of 20 and a line of 1, position 45 takes two pages and five lines.
    for (; at + page <= position; at += page)
        QueueKey(VK_NEXT);
    for (; at + line <= position; at += line)
        QueueKey(VK_RIGHT);
    // The steps have to land exactly. With a low end of 0, a page of 20 and a line of 2, position
    // 45 would stop at 44 and fail here, rather than later as a wrong slider position.
    ASSERT_EQ(at, position) << "no keys reach " << position;
    // The keys are only queued so far; the slider has to handle them before its position can be
    // read.
    LetInputArrive();
    EXPECT_EQ(SendMessageA(slider, TBM_GETPOS, 0, 0), position) << DescribeControl(slider);
}

// Returns a copy, four bytes a pixel, so that a picture taken while the dialog is open can still
// be compared after it has redrawn or closed. A surface without pixels gives an empty vector.
std::vector<uint8_t> PixelsOf(const cSurface& s)
{
    const uint8_t* p = s.Pixels();
    return p ? std::vector<uint8_t>(p, p + s.Width() * s.Height() * 4) : std::vector<uint8_t>();
}

// Whether every pixel shows the colour (the fourth byte is not looked at).
bool AllOfColour(const std::vector<uint8_t>& pixels, uint8_t r, uint8_t g, uint8_t b)
{
    // A preview is 32 by 32 pixels of four bytes, 4096 in all. Without this check an empty copy
    // would skip the loop below and count as a match.
    if (pixels.size() != 32u * 32u * 4u)
        return false;
    // The bytes of a pixel lie in the order blue, green, red, so the colour arguments are compared
    // in reverse.
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (pixels[i] != b || pixels[i + 1] != g || pixels[i + 2] != r)
            return false;
    return true;
}

// What the preview of a default character in a graphic draws.
std::vector<uint8_t> CharaPreview(int kind, int number, int offset)
{
    // The expected picture is drawn on the spot by DrawCharaTile from the sheets loaded at the
    // moment, so a test that uses coloured sheets must set them up before calling this.
    cSurface s;
    s.Create(32, 32, 32, 0);
    s.Fill(0);
    cEdChara chara;
    chara.graphicSheet = static_cast<int8_t>(kind);
    chara.graphicNo = static_cast<int16_t>(number);
    chara.graphicOffset = static_cast<int16_t>(offset);
    DrawCharaTile(s, 0, 0, chara, 0);
    return PixelsOf(s);
}

// Every tile sheet in a colour of its own, so that graphics of different
// sheets differ in the preview.
struct cColouredSheets {
    // Red rises by 6 and green falls by 5 from sheet to sheet: sheet 0 is (30, 200, 90), sheet 1
    // is (36, 195, 90). No two sheets share a colour.
    cColouredSheets()
    {
        for (int i = 0; i < TileSheetCount; ++i) {
            TileSurfaces[i].Create(1024, 1024, 32, 0);
            TileSurfaces[i].Fill(RGB(30 + 6 * i, 200 - 5 * i, 90));
        }
    }
    // Runs on an early return from a failed ASSERT too, so the coloured sheets do not reach the
    // next test.
    ~cColouredSheets()
    {
        for (cSurface& s : TileSurfaces)
            s.DeleteDib();
    }
};

// Database and the message recorder are shared by the whole program. Each test starts with the
// database defaults and no recorded messages, and fills in just the entries it needs.
class MediaCmdDlgTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The slider of the colour dialog and other common controls need their window classes
        // registered before a dialog that holds them is created; once for the suite is enough.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        Database.SetDefaults();
        Recorder().messages.clear();
    }
    // Entries a test made with Reset would otherwise still be there for the suites that run after
    // this one.
    void TearDown() override { Database.SetDefaults(); }
};

}

TEST_F(MediaCmdDlgTest, ANewGraphicCommandShowsCharacterOneAndItsPreview)
{
    cColouredSheets sheets;
    cEdCommand c = Command(CmdChangeGraphic);
    std::string kind, number, offset;
    std::vector<uint8_t> shown, ofBlock;
    const std::vector<uint8_t> chara = CharaPreview(1, 1, 0), block = CharaPreview(0, 1, 0);
    // If the two expected pictures were equal, the comparisons below could not tell a character's
    // preview from a block's.
    ASSERT_NE(chara, block);
    const int result = RunDialog<cCmdGraphicDlg>(CmdGraphicDlgId, "グラフィックの変更", c, 1, [&](HWND h, cCmdGraphicDlg& d) {
        kind = ItemText(h, CmdGraphicKindId);
        number = ItemText(h, CmdGraphicNumberId);
        offset = ItemText(h, CmdGraphicOffsetId);
        shown = PixelsOf(d.m_Preview[0].m_Ctrl.Back());
        // Picking the block must redraw the preview at once, as the surface is read again on the
        // next line with the dialog still open.
        Choose(h, CmdGraphicKindId, 0);
        ofBlock = PixelsOf(d.m_Preview[0].m_Ctrl.Back());
        ClickItem(h, FlowCmdCancelId);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(kind, "キャラ");
    EXPECT_EQ(number, "1");
    EXPECT_EQ(offset, "0");
    EXPECT_EQ(shown, chara);
    EXPECT_EQ(ofBlock, block);
    // The slot holds 1, the kind the dialog opened with, and not the 0 picked before the cancel.
    EXPECT_EQ(c.params[0], 1) << "cancel keeps the command";
}

TEST_F(MediaCmdDlgTest, TheGraphicKindNarrowsTheNumberAndOffset)
{
    // Entry 0 and two special bitmaps.
    Database.m_CharaExcs.Reset(3);
    cEdCommand c = Command(CmdChangeGraphic);
    // Each flag starts as the opposite of what is expected, so the test fails if the action never
    // runs.
    struct {
        bool offsetOfBlock = true, listOfSpecial = true, offsetOfSpecial = false;
        std::string kindTyped, numberOfSpecial, offsetShown;
    } seen;
    const int result = RunDialog<cCmdGraphicDlg>(CmdGraphicDlgId, "グラフィックの変更", c, 1, [&](HWND h, cCmdGraphicDlg&) {
        // A new command is a character's graphic, whose offset the author can type.
        seen.kindTyped = ItemText(h, CmdGraphicKindId);
        // 100 and 15 are typed while the kind is still the character, so the later change to the
        // special bitmap has a number too high for it to bring down.
        TypeOverAsAuthor(h, CmdGraphicNumberId, "100");
        TypeOverAsAuthor(h, CmdGraphicOffsetId, "15");
        Choose(h, CmdGraphicKindId, 0);   // ブロック
        seen.offsetOfBlock = Enabled(h, CmdGraphicOffsetId);
        Choose(h, CmdGraphicKindId, 4);   // 専用bmp
        seen.listOfSpecial = Enabled(h, CmdGraphicListId);
        seen.offsetOfSpecial = Enabled(h, CmdGraphicOffsetId);
        // Reset(3) leaves entries 0 to 2, so the 100 typed before comes down to 2, the last
        // bitmap.
        seen.numberOfSpecial = ItemText(h, CmdGraphicNumberId);
        // The special bitmap accepts an offset of 200, which must come through OK uncut.
        TypeOverAsAuthor(h, CmdGraphicOffsetId, "200");
        seen.offsetShown = ItemText(h, CmdGraphicOffsetId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen.kindTyped, "キャラ");
    EXPECT_FALSE(seen.offsetOfBlock);
    EXPECT_FALSE(seen.listOfSpecial);
    EXPECT_TRUE(seen.offsetOfSpecial);
    EXPECT_EQ(seen.numberOfSpecial, "2") << "only the bitmaps that exist";
    EXPECT_EQ(seen.offsetShown, "200");
    EXPECT_EQ((std::vector<int32_t>{c.params[0], c.params[1], c.params[2]}), (std::vector<int32_t>{4, 2, 200}));
}

TEST_F(MediaCmdDlgTest, TheListWritesThePickedNumberIntoTheEditOnly)
{
    cColouredSheets sheets;
    cEdCommand c = Command(CmdChangeGraphic);
    c.FitParams();
    // The slot starts at 5 so that it can be told from the picked 17, both while the dialog is
    // open and after the cancel.
    c.params = {1, 5, 0};
    std::string shown;
    int32_t slotWhileOpen = -1;
    const int result = RunDialog<cCmdGraphicDlg>(CmdGraphicDlgId, "グラフィックの変更", c, 0, [&](HWND h, cCmdGraphicDlg&) {
        // The picker's action has to be armed before the click that opens the picker; the press
        // and the release together make the pick.
        WhenOpen("グラフィック", [](HWND picker) {
            QueueMoveAndPress(GetDlgItem(picker, StageToolCanvasId), POINT{40, 70});   // the cell 17
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
        });
        ClickItem(h, CmdGraphicListId);
        shown = ItemText(h, CmdGraphicNumberId);
        // Read before the cancel: the pick has reached the edit, yet the command still holds 5.
        // This tells a late write from one that the cancel took back.
        slotWhileOpen = c.params[1];
        ClickItem(h, FlowCmdCancelId);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown, "17");
    EXPECT_EQ(slotWhileOpen, 5);
    EXPECT_EQ(c.params[1], 5);
}

TEST_F(MediaCmdDlgTest, ErasingAnEffectDisablesTheRestAndThePauseStillDecidesParallel)
{
    Database.m_Effects.Reset(3);
    cEdCommand c = Command(CmdPlayEffect);
    std::vector<int> enabledAfterErase;
    std::string firstRow;
    const int result = RunDialog<cCmdEffectDlg>(CmdEffectDlgId, "エフェクトの実行", c, 1, [&](HWND h, cCmdEffectDlg&) {
        // The pause and the place are set before the erase is chosen, because their controls take
        // no input afterwards.
        Tick(h, CmdPauseId, true);
        Choose(h, CmdPlaceId, 3);
        EXPECT_TRUE(Enabled(h, CmdPlaceXId));
        Choose(h, CmdEffectId, 0);
        firstRow = ItemText(h, CmdEffectId);
        // Collects the ids that are still enabled, so that a failure shows which controls were
        // missed.
        for (int id : {CmdPlaceId, CmdPlaceXId, CmdPlaceYId, CmdShiftXId, CmdShiftYId, CmdScaleId, CmdPauseId})
            if (Enabled(h, id))
                enabledAfterErase.push_back(id);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(firstRow, "エフェクトの消去");
    EXPECT_TRUE(enabledAfterErase.empty());
    EXPECT_EQ(c.params[0], 0);
    // The pause ticked before the erase is stored although its box is disabled by then, and with
    // it the command is stored as not parallel.
    EXPECT_EQ(c.params[7], 1);
    EXPECT_EQ(c.parallel, 0);
}

// Each number field of the effect shows its own slot of the command and
// writes what the author types back into that slot alone.
TEST_F(MediaCmdDlgTest, EachNumberOfAnEffectKeepsItsOwnSlot)
{
    Database.m_Effects.Reset(3);
    cEdCommand c = Command(CmdPlayEffect);
    c.FitParams();
    c.params[0] = 2;
    c.params[1] = 3;   // a place on the screen, so that X and Y take input
    // The opened and typed values all differ, so two fields that swapped their slots would show
    // up. The third and fourth also change sign, 33 to -303 and -44 to 404.
    const struct {
        int id;
        int slot;
        int32_t opened;
        const char* typed;
        int32_t stored;
    } fields[] = {
        {CmdPlaceXId, 2, 11, "101", 101}, {CmdPlaceYId, 3, 22, "202", 202}, {CmdShiftXId, 4, 33, "-303", -303},
        {CmdShiftYId, 5, -44, "404", 404}, {CmdScaleId, 6, 55, "505", 505},
    };
    for (const auto& f : fields)
        c.params[f.slot] = f.opened;
    std::vector<std::string> shown;
    const int result = RunDialog<cCmdEffectDlg>(CmdEffectDlgId, "エフェクトの実行", c, 0, [&](HWND h, cCmdEffectDlg&) {
        // Every field is read before the first one is typed into, so typing cannot affect the
        // values recorded as opened.
        for (const auto& f : fields)
            shown.push_back(ItemText(h, f.id));
        for (const auto& f : fields)
            TypeOverAsAuthor(h, f.id, f.typed);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    // The loop below indexes shown by field, so the count has to be right first; it stays short if
    // the action did not run.
    ASSERT_EQ(shown.size(), std::size(fields));
    for (size_t i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(fields[i].slot);
        EXPECT_EQ(shown[i], std::to_string(fields[i].opened));
        EXPECT_EQ(c.params[fields[i].slot], fields[i].stored);
    }
}

TEST_F(MediaCmdDlgTest, ANewPictureWaitsForTheKeyAndIsStoredAsNotParallel)
{
    Database.m_Pictures.Reset(2);
    cEdCommand c = Command(CmdShowPicture);
    bool pauseChecked = false, pauseEnabled = true, idEnabled = true;
    const int result = RunDialog<cCmdPictureDlg>(CmdPictureDlgId, "ピクチャーの表示", c, 1, [&](HWND h, cCmdPictureDlg&) {
        pauseChecked = Checked(h, CmdPauseId);
        pauseEnabled = Enabled(h, CmdPauseId);
        idEnabled = Enabled(h, CmdPictureIdNumberId);
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(pauseChecked);
    EXPECT_FALSE(pauseEnabled);
    EXPECT_FALSE(idEnabled);
    // OK was pressed with no field touched, so these are the values the dialog itself gives a new
    // command when one picture exists.
    EXPECT_EQ(c.params[0], 1);
    EXPECT_EQ(c.params[6], 1);
    EXPECT_EQ(c.params[7], 100);
    EXPECT_EQ(c.params[9], 10);
    EXPECT_EQ(c.params[10], 1);
    EXPECT_EQ(c.parallel, 0);
}

TEST_F(MediaCmdDlgTest, RestoringTheScreenColoursAndABlackPreview)
{
    cEdCommand c = Command(CmdScreenColour);
    c.FitParams();
    // The command opens with the flash on and a count of 3, so that the restore has a flash to
    // clear and a count to leave alone.
    c.params[6] = 1;   // a flash
    c.params[7] = 3;
    struct {
        std::vector<uint8_t> grey, black;
        bool slidersOn = false, slidersOff = true, flash = true, flashOn = true, countOn = true;
        std::string redText;
    } seen;
    const int result = RunDialog<cCmdScreenColorDlg>(CmdScreenColorDlgId, "画面の色を変更", c, 0, [&](HWND h, cCmdScreenColorDlg& d) {
        Slide(h, CmdColourRedId, 200);
        Slide(h, CmdColourGreenId, 200);
        Slide(h, CmdColourBlueId, 200);
        Slide(h, CmdColourStrengthId, 40);
        seen.redText = ItemText(h, CmdColourRedTextId);
        seen.grey = PixelsOf(d.m_Preview[0].m_Ctrl.Back());
        // Black must look the same at either end of the strength, 0 and 100, as the preview shows
        // the colour by itself.
        for (int strength : {0, 100}) {
            Slide(h, CmdColourRedId, 0);
            Slide(h, CmdColourGreenId, 0);
            Slide(h, CmdColourBlueId, 0);
            Slide(h, CmdColourStrengthId, strength);
            seen.black = PixelsOf(d.m_Preview[0].m_Ctrl.Back());
            EXPECT_TRUE(AllOfColour(seen.black, 0, 0, 0)) << strength;
        }
        seen.slidersOn = Enabled(h, CmdColourRedId);
        Tick(h, CmdColourRestoreId, true);
        // True while either slider still takes input, so false is the wanted result here.
        seen.slidersOff = Enabled(h, CmdColourRedId) || Enabled(h, CmdColourStrengthId);
        seen.flash = Checked(h, CmdColourFlashId);
        seen.flashOn = Enabled(h, CmdColourFlashId);
        seen.countOn = Enabled(h, CmdScaleId);
        // The time is the one field checked that still takes input after the restore is ticked.
        EXPECT_TRUE(Enabled(h, CmdTimeId));
        ClickItem(h, FlowCmdOkId);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(AllOfColour(seen.grey, 200, 200, 200)) << "the strength leaves the preview alone";
    EXPECT_EQ(seen.redText, "200");
    EXPECT_TRUE(seen.slidersOn);
    EXPECT_FALSE(seen.slidersOff);
    EXPECT_FALSE(seen.flash);
    EXPECT_FALSE(seen.flashOn);
    EXPECT_FALSE(seen.countOn);
    EXPECT_EQ(c.params[4], 1);
    // The flash goes from 1 to 0 because its box was unticked, while the count keeps its 3.
    EXPECT_EQ(c.params[6], 0);
    EXPECT_EQ(c.params[7], 3) << "a disabled control keeps its value";
}

TEST_F(MediaCmdDlgTest, TheBackgroundLayerIsOneToEight)
{
    // 0 is short of the range: it shows as typed and is stored as the lowest.
    const struct {
        const char* typed;
        const char* shown;
        int stored;
    } cases[] = {{"9", "8", 8}, {"0", "0", 1}, {"5", "5", 5}};
    // Every case opens a new command, which starts at layer 1. Typing 9 is cut to 8 in the field
    // itself; 0 stays on show and becomes 1 in the stored command.
    for (const auto& [typed, shownWanted, stored] : cases) {
        cEdCommand c = Command(CmdChangeBg);
        std::string shown;
        RunDialog<cCmdBackgroundDlg>(CmdBackgroundDlgId, "背景の変更", c, 1, [&](HWND h, cCmdBackgroundDlg&) {
            EXPECT_EQ(ItemText(h, CmdBgNumberId), "1");
            TypeOverAsAuthor(h, CmdBgNumberId, typed);
            shown = ItemText(h, CmdBgNumberId);
            ClickItem(h, FlowCmdOkId);
        });
        EXPECT_EQ(shown, shownWanted) << typed;
        EXPECT_EQ(c.params[0], stored) << typed;
    }
}

namespace {

// A sound device that records what is opened and played; files named
// "bad" cannot be opened.
class cRecordingMci : public iMciDriver {
public:
    Strs calls;
    // The name decides the outcome: "wave\bad.wav" gives id 0 and a nonzero error, other files
    // give id 7 and success. The call is recorded either way, so a failed opening shows as an Open
    // with no Play after it.
    uint32_t Open(void*, const char* type, const char* element, uint32_t* id) override
    {
        calls.push_back(std::string("Open ") + type + " " + element);
        const bool bad = std::string(element).find("bad") != std::string::npos;
        *id = bad ? 0 : 7;
        return bad ? 275 : 0;
    }
    // Close, Stop and SeekToStart succeed without being recorded, which leaves the opens and plays
    // as the whole list to compare.
    uint32_t Close(uint32_t) override { return 0; }
    uint32_t Play(uint32_t, uint32_t, void*) override
    {
        calls.push_back("Play");
        return 0;
    }
    uint32_t Stop(uint32_t) override { return 0; }
    uint32_t SeekToStart(uint32_t) override { return 0; }
};

// The null entry marks the end of the list, as the call to Open passes no count.
const char* const SoundSlots[] = {"wave\\free.wav", nullptr};

}

TEST_F(MediaCmdDlgTest, ChoosingASoundPlaysItAndAnUnplayableOneIsReported)
{
    cRecordingMci mci;
    // MciSound uses this local recorder from here on, so it has to be shut down and given the
    // system driver again before the test returns.
    MciSound.SetDriver(mci);
    MciSound.Init();
    ASSERT_TRUE(MciSound.Open("waveaudio", SoundSlots));
    // Drops what opening the slot itself recorded, so that the lists below hold the dialog's
    // calls.
    mci.calls.clear();
    Database.m_Sounds.Reset(3);
    Database.m_Sounds[1].m_Name = "ok";
    Database.m_Sounds[1].m_File = "wave\\ok.wav";
    Database.m_Sounds[2].m_Name = "broken";
    Database.m_Sounds[2].m_File = "wave\\bad.wav";
    cEdCommand c = Command(CmdPlaySound);
    Strs afterFirst;
    std::string kept;
    const int result = RunDialog<cCmdSoundDlg>(CmdSoundDlgId, "効果音の再生", c, 1, [&](HWND h, cCmdSoundDlg&) {
        EXPECT_EQ(ItemText(h, CmdSoundId), "001 ok");
        // The row shown at opening plays once the author comes back to it.
        Choose(h, CmdSoundId, 1);
        // The step to the second row has already tried the broken file. Its calls and its message
        // are cleared so that the two choices below are judged by themselves.
        Recorder().messages.clear();
        mci.calls.clear();
        Choose(h, CmdSoundId, 0);
        afterFirst = mci.calls;
        Choose(h, CmdSoundId, 1);
        kept = ItemText(h, CmdSoundId);
        ClickItem(h, FlowCmdOkId);
    });
    MciSound.Shutdown();
    MciSound.SetDriver(SystemMciDriver());
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(afterFirst, (Strs{"Open waveaudio wave\\ok.wav", "Play"}));
    // The last call is the opening of the broken file, with no Play following it.
    EXPECT_EQ(mci.calls.back(), "Open waveaudio wave\\bad.wav");
    EXPECT_EQ(Recorder().messages, Strs{"エラー: 読み込み失敗！"});
    EXPECT_EQ(kept, "002 broken");
    // The rows start at entry 1, so row 1 is sound 2. A sound that fails to play can still be
    // chosen and stored.
    EXPECT_EQ(c.params[0], 2);
}

namespace {

char BgmOggNames[1][BgmOggNameSize] = {"bgm\\Free.ogg"};
char BgmMidiNames[1][BgmMidiNameSize] = {"bgm\\Free.mid"};

}

TEST_F(MediaCmdDlgTest, TheMusicPlaysOnlyForAnEntryAndStopsHoweverTheDialogCloses)
{
    const std::string dir = TestDir();
    // The music paths are relative, so the working directory is moved to the test's own; it has to
    // stay there until the dialogs are done with the file.
    cCurrentDirScope cwd(dir);
    CreateDirectoryA("bgm", nullptr);
    ASSERT_TRUE(WriteTextFile("bgm\\tone.ogg", std::string(reinterpret_cast<const char*>(ToneOgg), ToneOggSize)));
    ASSERT_EQ(BgmManager.Init(1, BgmOggNames, BgmMidiNames, 1), 1);
    Database.m_Bgms.Reset(2);
    Database.m_Bgms[1].m_Name = "tone";
    Database.m_Bgms[1].m_File = "bgm\\tone.ogg";

    // The three ends of the dialog: OK, cancel and Alt+F4. The music has to stop after each of
    // them, not just after the buttons.
    const std::vector<std::function<void(HWND)>> closings = {
        [](HWND h) { ClickItem(h, FlowCmdOkId); },
        [](HWND h) { ClickItem(h, FlowCmdCancelId); },
        [](HWND) { QueueKey(VK_F4, kAlt); },
    };
    for (size_t i = 0; i < closings.size(); ++i) {
        cEdCommand c = Command(CmdPlayBgm);
        // Both start as the opposite of what is expected, so a round whose action did not run
        // fails.
        int onStop = 0, onEntry = -1;
        RunDialog<cCmdBgmDlg>(CmdBgmDlgId, "BGMの再生", c, 0, [&](HWND h, cCmdBgmDlg&) {
            // The fresh command opens on the row that stops the music, so pressing play there must
            // leave no slot in use, which CurrentSlot reports as -1.
            ClickItem(h, CmdBgmPlayId);   // "BGMの停止"
            onStop = BgmManager.CurrentSlot();
            Choose(h, CmdBgmId, 1);
            ClickItem(h, CmdBgmPlayId);
            onEntry = BgmManager.CurrentSlot();
            // The dialog is closed while the tone is still playing in slot 0, so the -1 read after
            // RunDialog comes from the closing.
            closings[i](h);
        });
        EXPECT_EQ(onStop, -1) << i;
        EXPECT_EQ(onEntry, 0) << i;
        EXPECT_EQ(BgmManager.CurrentSlot(), -1) << i;
    }
    EXPECT_TRUE(Recorder().messages.empty());
    BgmManager.Release();
}
