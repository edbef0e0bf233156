// The bitmap conversion tool as the author uses it, under Wine: files and
// folders dropped on the list, the settings, the conversion into a folder
// and in place.
#include "editor/stage/bitmapconvdlg_win.h"

#include "app/appobjects_win.h"
#include "base/messagebox.h"
#include "base/strutil.h"
#include "editor/stage/bitmapconvfiles.h"
#include "editor/shared/stagetoolids.h"
#include "media/editorpalette.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"
#include "tests/win/authorchoice_win.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using Strs = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

const char* const ToolCaption = "ビットマップ変換ツール";
const std::string Dashes(64, '-');

// The drop Explorer sends: the names, each ended by a zero, and an empty one.
HGLOBAL MakeDrop(const Strs& names)
{
    size_t size = sizeof(DROPFILES) + 1;
    for (const std::string& n : names)
        size += n.size() + 1;
    HGLOBAL memory = GlobalAlloc(GHND, size);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = FALSE;
    char* p = reinterpret_cast<char*>(drop + 1);
    for (const std::string& n : names) {
        std::memcpy(p, n.c_str(), n.size() + 1);
        p += n.size() + 1;
    }
    GlobalUnlock(memory);
    return memory;
}

// Sent as the shell sends it: a test cannot drag from an Explorer window.
void Drop(HWND dialog, const Strs& names)
{
    SendMessageA(GetDlgItem(dialog, ConvFileListId), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(names)), 0);
}

Strs Rows(HWND dialog)
{
    HWND box = GetDlgItem(dialog, ConvFileListId);
    Strs rows;
    const int n = static_cast<int>(SendMessageA(box, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        char text[512] = {};
        SendMessageA(box, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        rows.push_back(text);
    }
    return rows;
}

// The author clicks the box when it is not as wanted.
void Check(HWND dialog, int id, bool on)
{
    if ((IsDlgButtonChecked(dialog, id) == BST_CHECKED) != on)
        ClickItem(dialog, id);
    EXPECT_EQ(IsDlgButtonChecked(dialog, id) == BST_CHECKED, on) << "box " << id;
}

bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

Bytes ReadBytes(const std::string& path)
{
    const std::string text = ReadFileText(path);
    return Bytes(text.begin(), text.end());
}

// Pixels 0 (transparent), 100 (entry 100 of the second palette) and 3 (entry 3, so 16).
cBmpBuilder Small()
{
    cBmpBuilder b(3, 1, 8);
    for (int i = 0; i < 256; ++i) {
        b.colourTable[i * 4 + 0] = uint8_t(i);
        b.colourTable[i * 4 + 1] = 0;
        b.colourTable[i * 4 + 2] = 0;
    }
    b.Set(0, 0, { 0 });
    b.Set(1, 0, { 100 });
    b.Set(2, 0, { 3 });
    return b;
}

Bytes Pixels(const Bytes& file)
{
    if (file.size() < static_cast<size_t>(ConvPixelOffset + 3))
        return {};
    return Bytes(file.begin() + ConvPixelOffset, file.begin() + ConvPixelOffset + 3);
}

// A project folder as the current directory, the tool's settings and the
// palettes as the test sets them; everything put back afterwards.
class BitmapConvDlg : public testing::Test {
protected:
    void SetUp() override
    {
        SwapSettings();
        std::memcpy(m_Second, SecondPalette, sizeof m_Second);
        std::memcpy(m_Editor, EditorPalette, sizeof m_Editor);
        for (int i = 0; i < BmpPaletteSize; ++i) {
            SecondPalette[i] = { uint8_t(i), 0, 0, 0 };
            EditorPalette[i] = { 0, uint8_t(i), 0, 0 };
        }
        m_Dir = std::make_unique<cCurrentDirScope>(TestDir());
        CreateDirectoryA("bmp", nullptr);
        CreateDirectoryA("bmp\\convert", nullptr);
    }
    void TearDown() override
    {
        DisarmModalActions();
        m_Dir.reset();
        SwapSettings();
        std::memcpy(SecondPalette, m_Second, sizeof m_Second);
        std::memcpy(EditorPalette, m_Editor, sizeof m_Editor);
    }

    // Runs the tool with the action on its window; the action closes it.
    void Run(std::function<void(HWND)> action)
    {
        cBitmapConvDlg dialog(nullptr, &m_Manager);
        WhenOpen(ToolCaption, [&](HWND window) {
            action(window);
            CloseWithKey(window, VK_F4, kAlt);
        });
        EXPECT_EQ(dialog.DoModal(DialogDisableOthers), 0);
    }

    // Presses "変換！！"; true when the completion message came (and was closed).
    static bool Convert(HWND dialog)
    {
        bool done = false;
        WhenOpen(ConvDoneCaption, [&](HWND box) {
            done = true;
            ClickItem(box, IDOK);
        });
        ClickItem(dialog, ConvRunId);
        DisarmModalActions();
        return done;
    }

    static std::string Full(const std::string& relative) { return TestDir() + relative; }

    // Exchanges the tool's settings with the defaults kept here.
    void SwapSettings()
    {
        std::swap(EditConfig.m_ConvUseTransparency, m_Config.m_ConvUseTransparency);
        std::swap(EditConfig.m_ConvTransparentIndex, m_Config.m_ConvTransparentIndex);
        std::swap(EditConfig.m_ConvReplaceLine, m_Config.m_ConvReplaceLine);
        std::swap(EditConfig.m_ConvInLineColour, m_Config.m_ConvInLineColour);
        std::swap(EditConfig.m_ConvOutLineColour, m_Config.m_ConvOutLineColour);
        std::swap(EditConfig.m_ConvOverwrite, m_Config.m_ConvOverwrite);
        std::swap(EditConfig.m_ConvOutputFolder, m_Config.m_ConvOutputFolder);
    }

    cWindowManager m_Manager;
    cEditConfig m_Config;
    PaletteEntry m_Second[BmpPaletteSize];
    PaletteEntry m_Editor[BmpPaletteSize];
    std::unique_ptr<cCurrentDirScope> m_Dir;
};

}

TEST_F(BitmapConvDlg, AFolderDropAddsItsBitmapsOnceAndAFileOnlyWithTheExactExtension)
{
    CreateDirectoryA("pics", nullptr);
    CreateDirectoryA("pics\\sub", nullptr);
    ASSERT_TRUE(Small().Write("pics\\a.bmp"));
    ASSERT_TRUE(Small().Write("pics\\b.bmp"));
    ASSERT_TRUE(Small().Write("pics\\sub\\c.bmp"));
    ASSERT_TRUE(WriteTextFile("pics\\note.txt", "x"));
    ASSERT_TRUE(Small().Write("X.BMP"));
    ASSERT_TRUE(Small().Write("d.bmp"));
    Strs first, second, third;
    Run([&](HWND dialog) {
        EXPECT_EQ(Rows(dialog), Strs{ Dashes });
        Drop(dialog, { Full("pics") });
        first = Rows(dialog);
        // Again, and the files alone: nothing twice. Capitals and a name on
        // a drive of its own add nothing.
        Drop(dialog, { Full("pics"), Full("pics\\a.bmp"), Full("X.BMP"), "Z:\\elsewhere\\e.bmp" });
        second = Rows(dialog);
        Drop(dialog, { Full("d.bmp") });
        third = Rows(dialog);
        ClickItem(dialog, ConvClearId);
        EXPECT_EQ(Rows(dialog), Strs{ Dashes });
    });
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.back(), Dashes);
    Strs files(first.begin(), first.end() - 1);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (Strs{ ".\\pics\\a.bmp", ".\\pics\\b.bmp" }));
    EXPECT_EQ(second, first);
    ASSERT_EQ(third.size(), 4u);
    EXPECT_EQ(third[2], ".\\d.bmp");
}

TEST_F(BitmapConvDlg, SettingsAreStoredAsTheyChangeAndGreyTheirFields)
{
    Run([&](HWND dialog) {
        // The defaults: transparent colour on, line colour off, into bmp\convert.
        EXPECT_TRUE(Enabled(dialog, ConvTransparentIndexId));
        EXPECT_FALSE(Enabled(dialog, ConvLineInId));
        EXPECT_FALSE(Enabled(dialog, ConvLineOutId));
        EXPECT_TRUE(Enabled(dialog, ConvOutputFolderId));
        char folder[MAX_PATH] = {};
        GetDlgItemTextA(dialog, ConvOutputFolderId, folder, sizeof folder);
        EXPECT_STREQ(folder, "bmp\\convert");

        Check(dialog, ConvUseTransparentId, false);
        EXPECT_FALSE(Enabled(dialog, ConvTransparentIndexId));
        EXPECT_FALSE(Enabled(dialog, ConvTransparentSpinId));
        Check(dialog, ConvReplaceLineId, true);
        EXPECT_TRUE(Enabled(dialog, ConvLineInId));
        EXPECT_TRUE(Enabled(dialog, ConvLineOutSpinId));
        TypeOverAsAuthor(dialog, ConvLineInId, "7");
        TypeOverAsAuthor(dialog, ConvLineOutId, "13");
        // The folder is typed while it can be; writing in place then greys it.
        TypeOverAsAuthor(dialog, ConvOutputFolderId, "out");
        Check(dialog, ConvInPlaceId, true);
        EXPECT_FALSE(Enabled(dialog, ConvOutputFolderId));
        EXPECT_TRUE(Enabled(dialog, ConvBrowseId));

        EXPECT_EQ(EditConfig.m_ConvUseTransparency, 0);
        EXPECT_EQ(EditConfig.m_ConvReplaceLine, 1);
        EXPECT_EQ(EditConfig.m_ConvInLineColour, 7);
        EXPECT_EQ(EditConfig.m_ConvOutLineColour, 13);
        EXPECT_EQ(EditConfig.m_ConvOverwrite, 1);
        EXPECT_EQ(EditConfig.m_ConvOutputFolder, "out");
    });
    // Reopened, the tool shows what was stored.
    Run([&](HWND dialog) {
        EXPECT_EQ(IsDlgButtonChecked(dialog, ConvInPlaceId), BST_CHECKED);
        EXPECT_FALSE(Enabled(dialog, ConvOutputFolderId));
        EXPECT_TRUE(Enabled(dialog, ConvLineOutId));
        EXPECT_EQ(GetDlgItemInt(dialog, ConvLineOutId, nullptr, FALSE), 13u);
    });
}

TEST_F(BitmapConvDlg, ConvertsIntoTheOutputFolderAndRefusesWhatIsNot256Colours)
{
    ASSERT_TRUE(cBmpBuilder(4, 2, 24).Write("deep.bmp"));
    ASSERT_TRUE(Small().Write("bmp\\a.bmp"));
    bool doneEmpty = true, done = false;
    Run([&](HWND dialog) {
        // An empty list does nothing.
        doneEmpty = Convert(dialog);
        Drop(dialog, { Full("deep.bmp"), Full("bmp\\a.bmp") });
        done = Convert(dialog);
    });
    EXPECT_FALSE(doneEmpty);
    EXPECT_TRUE(done);
    EXPECT_EQ(Recorder().messages, Strs{ std::string(ErrorCaption) + ": " + Format(ConvNotEightBitText, ".\\deep.bmp") });
    EXPECT_EQ(Pixels(ReadBytes(Full("bmp\\convert\\a.bmp"))), (Bytes{ 0, 100, 16 }));
    EXPECT_EQ(ReadBytes(Full("bmp\\a.bmp")), Small().Build());
}

TEST_F(BitmapConvDlg, InPlaceReplacesTheInputs)
{
    ASSERT_TRUE(Small().Write("bmp\\a.bmp"));
    ASSERT_TRUE(Small().Write("b.bmp"));
    bool done = false;
    Run([&](HWND dialog) {
        Check(dialog, ConvInPlaceId, true);
        Drop(dialog, { Full("bmp\\a.bmp"), Full("b.bmp") });
        done = Convert(dialog);
    });
    EXPECT_TRUE(done);
    EXPECT_TRUE(Recorder().messages.empty());
    EXPECT_EQ(Pixels(ReadBytes(Full("bmp\\a.bmp"))), (Bytes{ 0, 100, 16 }));
    EXPECT_EQ(Pixels(ReadBytes(Full("b.bmp"))), (Bytes{ 0, 100, 16 }));
    EXPECT_FALSE(GetFileAttributesA("bmp\\convert\\a.bmp") != INVALID_FILE_ATTRIBUTES);
}

// In a folder whose name ends in "表" (last byte 0x5C), the ordinary file a
// killed conversion left under the temporary name is no link: it goes, and
// the picture is converted.
TEST_F(BitmapConvDlg, InPlaceInAFolderEndingInABackslashByteTakesTheLeftoverAway)
{
    ASSERT_TRUE(CreateDirectoryA("bmp\\背景表", nullptr));
    ASSERT_TRUE(Small().Write("bmp\\背景表\\a.bmp"));
    ASSERT_TRUE(WriteTextFile("bmp\\背景表\\~a_bmp.tv4tmp", "half"));
    bool done = false;
    Run([&](HWND dialog) {
        Check(dialog, ConvInPlaceId, true);
        Drop(dialog, { Full("bmp\\背景表\\a.bmp") });
        done = Convert(dialog);
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(Recorder().messages, Strs{});
    EXPECT_EQ(Pixels(ReadBytes(Full("bmp\\背景表\\a.bmp"))), (Bytes{ 0, 100, 16 }));
    EXPECT_EQ(GetFileAttributesA("bmp\\背景表\\~a_bmp.tv4tmp"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(BitmapConvDlg, AMissingOutputFolderFailsEachFile)
{
    ASSERT_TRUE(Small().Write("bmp\\a.bmp"));
    ASSERT_TRUE(Small().Write("bmp\\b.bmp"));
    bool done = false;
    Run([&](HWND dialog) {
        TypeOverAsAuthor(dialog, ConvOutputFolderId, "nowhere");
        Drop(dialog, { Full("bmp\\a.bmp"), Full("bmp\\b.bmp") });
        done = Convert(dialog);
    });
    EXPECT_TRUE(done);
    const std::string open = std::string(ErrorCaption) + ": ";
    EXPECT_EQ(Recorder().messages, (Strs{ open + Format(ConvOpenFailedText, "nowhere\\a.bmp"),
                                          open + Format(ConvOpenFailedText, "nowhere\\b.bmp") }));
}

TEST_F(BitmapConvDlg, FilesChosenInTheFileDialogAreAddedOnce)
{
    ASSERT_TRUE(Small().Write("bmp\\a.bmp"));
    Strs rows;
    Run([&](HWND dialog) {
        for (int pass = 0; pass < 2; ++pass) {
            WhenOpen("bmpの選択", [](HWND chooser) {
                // The file name box and OK of the explorer-style dialog. The
                // dialog is the system's, not the program's: the test hands it
                // the name and looks at what the program does with it.
                SetDlgItemTextA(chooser, 0x47C, Full("bmp\\a.bmp").c_str());
                SendMessageA(chooser, WM_COMMAND, IDOK, 0);
            });
            ClickItem(dialog, ConvAddId);
        }
        rows = Rows(dialog);
    });
    EXPECT_EQ(rows, (Strs{ ".\\bmp\\a.bmp", Dashes }));
}
