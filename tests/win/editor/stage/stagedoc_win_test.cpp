// The stage document commands through the real main editor window: the
// keys and menu commands an author uses, the real file dialogs driven from
// inside their loops, then the files in the project folder and the stage.
#include "app/appglobals_win.h"
#include "app/appobjects_win.h"
#include "app/programstage.h"
#include "app/startup_win.h"
#include "base/datastream.h"
#include "base/msgboxseam_win.h"
#include "base/savereplacing.h"
#include "data/projectfolder.h"
#include "editor/stage/mainwnd_win.h"
#include "editor/stage/mainwndrules.h"
#include "editor/stage/mapgeometry.h"
#include "editor/stage/palettegeometry.h"
#include "editor/stage/paletteids.h"
#include "editor/stage/palettewnd_win.h"
#include "tests/support/entryencoder.h"
#include "tests/support/recorder.h"
#include "tests/support/stageencoder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/modaldriver_win.h"
#include "tests/win/programtest_win.h"
#include "tests/win/uitest_win.h"
#include "tests/win/wintest_util.h"
#include "tools/sample/sampleproject.h"
#include "ui/mousestate.h"
#include "ui/messagewnd_win.h"

#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Bytes = std::vector<uint8_t>;

const char* const SaveDialogTitle = "保存先のファイルの選択";
const char* const OpenDialogTitle = "読み込むファイルの選択";

class StageDocWinTest : public ProgramWinTest {
protected:
    void SetUp() override
    {
        ProgramWinTest::SetUp();
        for (const char* dir : {"data\\stg4", "data\\stg4\\old_ver", "data\\work", "data\\plt4"})
            CreateDirectoryA(dir, nullptr);
        for (int w = WndCommonBlock; w <= WndCharaGroup; ++w)
            EditConfig.m_Windows[w].m_Shown = 0;
        Answer("yes");
    }

    static std::string Title()
    {
        char title[MAX_PATH] = {};
        GetWindowTextA(MainWnd->m_hWnd, title, sizeof title);
        return title;
    }
    static bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
    static std::vector<std::string> FolderNames(const std::string& folder)
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAA fd;
        HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &fd);
        if (find == INVALID_HANDLE_VALUE)
            return names;
        do
            if (lstrcmpA(fd.cFileName, ".") != 0 && lstrcmpA(fd.cFileName, "..") != 0)
                names.push_back(fd.cFileName);
        while (FindNextFileA(find, &fd));
        FindClose(find);
        return names;
    }
    static Bytes FileBytes(const char* path)
    {
        Bytes bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
        return bytes;
    }
    std::string Full(const char* relative) const { return m_Dir + relative; }

    // The text of the file name box of a file dialog.
    static std::string FileNameBox(HWND chooser)
    {
        char text[MAX_PATH] = {};
        GetDlgItemTextA(chooser, cmb13, text, sizeof text);
        if (!*text)
            GetDlgItemTextA(chooser, edt1, text, sizeof text);
        return text;
    }
    // Chooses a file in the next file dialog of that title; remembers what
    // its name box proposed.
    void ChooseInDialog(const char* title, const std::string& path)
    {
        m_Proposed = "(no dialog)";
        WhenOpen(title, [this, path](HWND chooser) {
            m_Proposed = FileNameBox(chooser);
            // The file dialog is the system's, not the program's: the test
            // hands it the name and looks at what the program does with it.
            SetDlgItemTextA(chooser, cmb13, path.c_str());
            ClickItem(chooser, IDOK);
        });
    }
    void CancelDialog(const char* title)
    {
        m_Proposed = "(no dialog)";
        WhenOpen(title, [this](HWND chooser) {
            m_Proposed = FileNameBox(chooser);
            ClickItem(chooser, IDCANCEL);
        });
    }

    // A stage with a player and a few blocks, being edited from its file.
    static void MakeStage(const char* path)
    {
        Stage.SetSize(30, 20, 0, 0);
        cEdBlock block;
        block.graphicNo = 2;
        for (int x = 0; x < 30; ++x)
            Stage.m_BlockLayer.Set(Stage.CellIndex(x, 19), block);
        cEdChara player;
        player.graphicNo = 1;
        player.control = PlayerControl;
        Stage.PlaceChara(Stage.CellIndex(3, 18), player);
        Stage.m_UndoCount = 3;
        StageEdit.AllocUndo(3, Stage.m_nPitch, Stage.m_nHeight);
        StageEdit.m_StageOpen = 1;
        StageEdit.m_StagePath = path ? path : "";
    }

    // The stage written to its file as it is now.
    static void SaveStageFile(const char* path) { ASSERT_TRUE(Stage.SaveFile(path)); }
    // A stage file of data version 500 from the test encoder: 30 x 20 with a
    // block at (2, 2) and the player at (3, 18).
    static Bytes Version500File()
    {
        const uint32_t v = 500;
        cStageFileFixture f;
        f.settings = {{"width", 30}, {"height", 20}, {"pitch", 32}, {"shift", 5}, {"hitLevel", 10}, {"undoCount", 3}};
        f.name = "old";
        f.blocks = {EncodeBlock(v, {})};
        f.charas = {EncodeChara(v, {})};
        f.items = {EncodeItem(v, {})};
        cEntryFixture block, player;
        block.fields = {{"graphicNo", 3}};
        player.fields = {{"graphicNo", 1}, {"control", 0}};
        f.blockCells = {{2 + (2 << 5), EncodeBlock(v, block)}};
        f.charaCells = {{3 + (18 << 5), EncodeChara(v, player)}};
        f.varNames = std::vector<std::string>(255);
        return f.Encode(v);
    }
    static void Put(const char* path, const Bytes& bytes) { ASSERT_TRUE(WriteWholeFile(path, bytes.data(), bytes.size())); }
    // Runs the open command and chooses the file, then lets the new main
    // window come.
    void OpenFile(const char* relative)
    {
        ChooseInDialog(OpenDialogTitle, Full(relative));
        Command(CmdKeyOpenStage);
        Pump();
    }
    static int BlockAt(int x, int y) { return Stage.m_BlockLayer[Stage.CellIndex(x, y)].graphicNo; }

    std::string m_Proposed;
};

}

TEST_F(StageDocWinTest, CtrlSOnAnUnmodifiedStageWritesOnlyTheCommonPalette)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    OpenWindows();
    Recorder().replaced.clear();
    Command(CmdKeySaveStage);
    EXPECT_EQ(Recorder().replaced, std::vector<std::string>{TempFilePath("data\\CommonPalette.cplt4") + " -> data\\CommonPalette.cplt4"});
    EXPECT_FALSE(Exists("data\\work\\a.stg4_693"));
    EXPECT_EQ(Boxes(), "");
    EXPECT_EQ(Title(), "トーヴェイン4  .\\data\\stg4\\a.stg4_693");
}

TEST_F(StageDocWinTest, CtrlSOnAVersion500StageProposesTheNewNameAndMovesTheOldFileAway)
{
    const Bytes old = Version500File();
    Put("data\\stg4\\Old.stg4_500", old);
    PrjOption.oldStageFiles = 0;
    OpenWindows();
    OpenFile("data\\stg4\\Old.stg4_500");
    ASSERT_EQ(StageEdit.m_StagePath, ".\\data\\stg4\\Old.stg4_500");
    ASSERT_EQ(BlockAt(2, 2), 3);
    EXPECT_EQ(StageEdit.m_StageModified, 0);

    ChooseInDialog(SaveDialogTitle, Full("data\\stg4\\Old.stg4_693"));
    Command(CmdKeySaveStage);
    EXPECT_EQ(m_Proposed, "Old.stg4_693");
    EXPECT_EQ(StageEdit.m_StagePath, ".\\data\\stg4\\Old.stg4_693");
    EXPECT_EQ(Title(), "トーヴェイン4  .\\data\\stg4\\Old.stg4_693");
    EXPECT_FALSE(Exists("data\\stg4\\Old.stg4_500"));
    EXPECT_EQ(FileBytes("data\\stg4\\old_ver\\Old.stg4_500"), old);
    cStage saved;
    ASSERT_TRUE(saved.LoadFile("data\\stg4\\Old.stg4_693"));
    EXPECT_EQ(saved.m_BlockLayer[saved.CellIndex(2, 2)].graphicNo, 3);
    EXPECT_TRUE(saved.HasPlayer());
    EXPECT_EQ(Boxes(), "");
}

TEST_F(StageDocWinTest, CtrlSOnANeverSavedStageOpensTheSaveDialogWithAnEmptyName)
{
    MakeStage(nullptr);
    StageEdit.m_StageModified = 1;
    OpenWindows();
    CancelDialog(SaveDialogTitle);
    Command(CmdKeySaveStage);
    EXPECT_EQ(m_Proposed, "");
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(StageEdit.m_StagePath, "");
}

TEST_F(StageDocWinTest, AWriteIntoAReadOnlyStageFileKeepsItAndSaysSo)
{
    MakeStage(".\\data\\stg4\\ro.stg4_693");
    SaveStageFile("data\\stg4\\ro.stg4_693");
    const Bytes before = FileBytes("data\\stg4\\ro.stg4_693");
    ASSERT_TRUE(SetFileAttributesA("data\\stg4\\ro.stg4_693", FILE_ATTRIBUTE_READONLY));
    OpenWindows();
    Stage.m_BlockLayer.Reset(Stage.m_BlockLayer.Count());
    StageEdit.m_StageModified = 1;
    Command(CmdKeySaveStage);
    SetFileAttributesA("data\\stg4\\ro.stg4_693", FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: ステージファイル .\\data\\stg4\\ro.stg4_693 の保存に失敗しました！"});
    EXPECT_EQ(FileBytes("data\\stg4\\ro.stg4_693"), before);
    EXPECT_EQ(FolderNames("data\\work"), std::vector<std::string>{}) << "the backup goes with the failed save";
    EXPECT_FALSE(Exists(TempFilePath("data\\stg4\\ro.stg4_693").c_str()));
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(OpenMessageWnd(), nullptr);
}

TEST_F(StageDocWinTest, AStageWithoutAPlayerWarnsAndIsSaved)
{
    MakeStage(".\\data\\stg4\\np.stg4_693");
    Stage.m_CharaLayer.Reset(Stage.m_CharaLayer.Count());
    StageEdit.m_StageModified = 1;
    OpenWindows();
    Command(CmdKeySaveStage);
    EXPECT_EQ(Boxes(), "警告\tまだプレイヤーが配置されていないので遊ぶことはできません！\n");
    cStage saved;
    ASSERT_TRUE(saved.LoadFile("data\\stg4\\np.stg4_693"));
    EXPECT_EQ(saved.m_BlockLayer[saved.CellIndex(0, 19)].graphicNo, 2);
    EXPECT_EQ(StageEdit.m_StageModified, 0);
}

TEST_F(StageDocWinTest, ClosingWithAModifiedStageAndCommonPaletteAsksTwiceAndCancelKeepsTheProgram)
{
    const std::string stageQuestion = "保存確認\tステージが変更された可能性があります。\\n保存しますか？\n";
    const std::string paletteQuestion = "保存確認\tコモンパレットが変更された可能性があります。\\n保存しますか？\n";
    struct sCase {
        const char* answers;
        std::string asked;
        bool running;
    } cases[] = {
        {"cancel", stageQuestion, true},
        {"no,cancel", stageQuestion + paletteQuestion, true},
        {"yes,cancel", stageQuestion + paletteQuestion, true},
        {"no,no", stageQuestion + paletteQuestion, false},
    };
    MakeStage(".\\data\\stg4\\c.stg4_693");
    SaveStageFile("data\\stg4\\c.stg4_693");
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.answers);
        if (!AppHwnd || !IsWindow(AppHwnd))
            OpenWindows();
        StageEdit.m_StageModified = 1;
        StageEdit.m_CommonPaletteModified = 1;
        Answer(c.answers);
        BringToFront(MainWnd->m_hWnd);
        PressKey(VK_F4, kAlt);
        EXPECT_EQ(Boxes(), c.asked);
        EXPECT_EQ(AppHwnd && IsWindow(AppHwnd), c.running);
    }
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the last one ended the program";
}

TEST_F(StageDocWinTest, ACancelledOpenAfterTheStageFileWasRenamedWarns)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    OpenWindows();
    ASSERT_TRUE(MoveFileA("data\\stg4\\a.stg4_693", "data\\stg4\\b.stg4_693"));
    CancelDialog(OpenDialogTitle);
    Command(CmdKeyOpenStage);
    EXPECT_EQ(m_Proposed, "");
    EXPECT_EQ(Boxes(), "警告\t現在編集中のステージのファイル名が変更された可能性があります。\\nステージファイルを開き直さないと"
                       "データの上書き保存やテストプレイに失敗する可能性があります。\n");
}

// What a save killed half-way leaves beside the stage file is no stage file
// to the open dialog, whose filter "*.stg4_*" took the name earlier builds gave.
TEST_F(StageDocWinTest, TheOpenDialogListsNoTemporaryFileOfAKilledSave)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    Put(TempFilePath("data\\stg4\\a.stg4_693").c_str(), FileBytes("data\\stg4\\a.stg4_693"));
    StageEdit.m_StageModified = 0;
    OpenWindows();
    std::vector<std::string> listed;
    bool opened = false;
    WhenOpen(OpenDialogTitle, [&](HWND chooser) {
        opened = true;
        HWND list = nullptr;
        EnumChildWindows(
            chooser,
            [](HWND child, LPARAM found) -> BOOL {
                char name[32] = {};
                GetClassNameA(child, name, sizeof name);
                if (lstrcmpA(name, WC_LISTVIEWA) != 0)
                    return TRUE;
                *reinterpret_cast<HWND*>(found) = child;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&list));
        const int count = list ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
        for (int i = 0; i < count; ++i) {
            char text[MAX_PATH] = {};
            LVITEMA item = {};
            item.pszText = text;
            item.cchTextMax = sizeof text;
            SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
            listed.push_back(text);
        }
        ClickItem(chooser, IDCANCEL);
    });
    Command(CmdKeyOpenStage);
    ASSERT_TRUE(opened);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "a.stg4_693"), listed.end()) << listed.size();
    EXPECT_EQ(std::find(listed.begin(), listed.end(), TempFilePath("a.stg4_693")), listed.end());
    for (const std::string& name : listed)
        EXPECT_FALSE(IsTempFilePath(name)) << name;
}

TEST_F(StageDocWinTest, ADamagedStageWithABackupIsRecovered)
{
    MakeStage(nullptr);
    Stage.m_BlockLayer.Set(Stage.CellIndex(7, 7), Stage.m_BlockLayer[Stage.CellIndex(0, 19)]);
    SaveStageFile("data\\work\\d.stg4_693");
    Bytes damaged = FileBytes("data\\work\\d.stg4_693");
    damaged.resize(damaged.size() - 10);
    Put("data\\stg4\\d.stg4_693", damaged);
    Stage.Reset();
    StageEdit.m_StageOpen = 0;
    OpenWindows();
    OpenFile("data\\stg4\\d.stg4_693");
    ASSERT_EQ(Recorder().messages.size(), 1u);
    EXPECT_EQ(Recorder().messages[0], "ファイルの復旧: 破損ファイル .\\data\\stg4\\d.stg4_693 を復旧しました！\n"
                                      "※ただし、前回の更新内容が保存されていない可能性があります…");
    EXPECT_EQ(StageEdit.m_StagePath, ".\\data\\stg4\\d.stg4_693");
    EXPECT_EQ(StageEdit.m_StageOpen, 1);
    EXPECT_EQ(BlockAt(7, 7), 2);
    EXPECT_EQ(Title(), "トーヴェイン4  .\\data\\stg4\\d.stg4_693");
}

// The end marker of the stage file is cut, and its copy in data\work\ is
// empty or damaged itself: the file opens as it is, stays where it was, and
// the author is told that it was not recovered.
TEST_F(StageDocWinTest, ADamagedStageWhoseBackupIsNoStageOpensWhereItIs)
{
    MakeStage(nullptr);
    Stage.m_BlockLayer.Set(Stage.CellIndex(7, 7), Stage.m_BlockLayer[Stage.CellIndex(0, 19)]);
    SaveStageFile("data\\stg4\\d.stg4_693");
    Bytes damaged = FileBytes("data\\stg4\\d.stg4_693");
    damaged.resize(damaged.size() - 4);
    Bytes cut = damaged;
    cut.resize(cut.size() / 2);
    const struct {
        const char* what;
        Bytes backup;
    } cases[] = {{"an empty backup", {}}, {"a backup cut in the middle", cut}};
    OpenWindows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put("data\\stg4\\d.stg4_693", damaged);
        Put("data\\work\\d.stg4_693", c.backup);
        Recorder().messages.clear();
        OpenFile("data\\stg4\\d.stg4_693");
        EXPECT_EQ(Recorder().messages,
                  std::vector<std::string>{"エラー: 破損ファイル .\\data\\stg4\\d.stg4_693 の復旧に失敗しました！\n"
                                           "※バックアップファイル data\\work\\d.stg4_693 も破損しているため、"
                                           "ファイルはそのままにしてあります。"});
        EXPECT_EQ(StageEdit.m_StagePath, ".\\data\\stg4\\d.stg4_693");
        EXPECT_EQ(StageEdit.m_StageOpen, 1);
        EXPECT_EQ(BlockAt(7, 7), 2);
        EXPECT_EQ(FileBytes("data\\stg4\\d.stg4_693"), damaged);
        EXPECT_EQ(FileBytes("data\\work\\d.stg4_693"), c.backup);
        EXPECT_FALSE(Exists("data\\work\\d.stg4_693.damaged"));
        EXPECT_TRUE(IsWindow(AppHwnd));
    }
}

TEST_F(StageDocWinTest, OpeningATruncatedFileLeavesTheOpenStageUntouched)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    Bytes truncated = FileBytes("data\\stg4\\a.stg4_693");
    truncated.resize(truncated.size() / 2);
    Put("data\\stg4\\t.stg4_693", truncated);
    OpenWindows();
    MainWnd->PushUndo(LayerMaskBlock);
    Stage.m_BlockLayer.Reset(Stage.m_BlockLayer.Count());
    StageEdit.m_StageModified = 1;
    cMainWnd* before = MainWnd;
    Answer("no");
    OpenFile("data\\stg4\\t.stg4_693");
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: ステージファイル .\\data\\stg4\\t.stg4_693 の読み込みに失敗しました！"});
    EXPECT_EQ(MainWnd, before);
    EXPECT_TRUE(IsWindow(AppHwnd));
    EXPECT_EQ(StageEdit.m_StagePath, ".\\data\\stg4\\a.stg4_693");
    EXPECT_EQ(StageEdit.m_StageModified, 1);
    EXPECT_EQ(Stage.m_nWidth, 30);
    EXPECT_EQ(BlockAt(0, 19), 0);
    EXPECT_EQ(StageEdit.UndoSteps(), 1);
    Command(CmdKeyUndo);
    EXPECT_EQ(BlockAt(0, 19), 2) << "the undo history is still there";
}

namespace {

// The mouse over a cell of the stage (the view starts at the window's origin).
void MouseTo(int x, int y)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(MainWnd->m_hWnd, MainWndCanvas), &rc);
    const int px = rc.left + (x - MainWnd->OriginX()) * MapCellPixels + MapCellPixels / 2;
    const int py = rc.top + (y - MainWnd->OriginY()) * MapCellPixels + MapCellPixels / 2;
    SetCursorPos(px, py);
    ProgramWinTest::SendMouse(MOUSEEVENTF_MOVE);
}

// A stroke of the left button from one cell to another along a row or column.
void Stroke(int x0, int y0, int x1, int y1)
{
    MouseTo(x0, y0);
    ProgramWinTest::SendMouse(MOUSEEVENTF_LEFTDOWN);
    while (x0 != x1 || y0 != y1) {
        x0 += (x1 > x0) - (x1 < x0);
        y0 += (y1 > y0) - (y1 < y0);
        MouseTo(x0, y0);
    }
    ProgramWinTest::SendMouse(MOUSEEVENTF_LEFTUP);
}

void CtrlKey(WORD key)
{
    PressKey(key, kCtrl);
}

// A menu item of the main window, picked with the keys once the window is
// in front, as a click on its caption brings it.
void MenuCommand(unsigned id)
{
    BringToFront(MainWnd->m_hWnd);
    ChooseMenuCommand(MainWnd->m_hWnd, id);
}

// After a command that replaces the stage: the new main window (perhaps
// at the old one's address), in front.
void AwaitNewMainWnd(HWND old)
{
    for (int i = 0; i < 50 && IsWindow(old); ++i)
        ProgramWinTest::PumpInput();
    ASSERT_FALSE(IsWindow(old));
    ASSERT_TRUE(MainWnd && IsWindow(MainWnd->m_hWnd));
    SetForegroundWindow(MainWnd->m_hWnd);
    ProgramWinTest::PumpInput();
}

struct sLayers {
    cCellLayer<cEdBlock> blocks;
    cCellLayer<cEdChara> charas;
    cCellLayer<cEdItem> items;
};

template <class Entry>
void ExpectSameCells(const cCellLayer<Entry>& want, const cCellLayer<Entry>& got, const char* layer)
{
    ASSERT_EQ(want.Count(), got.Count()) << layer;
    for (int i = 0; i < want.Count(); ++i)
        EXPECT_TRUE(cDataRecord::Equals(want[i], got[i])) << layer << " cell " << i;
}

}

TEST_F(StageDocWinTest, AnEditingRunOfTheSampleStageIsSavedAndReopenedCellByCell)
{
    std::vector<std::string> failed;
    ASSERT_TRUE(WriteSampleProject(m_Dir, failed));
    ResetMouseLatches();
    OpenWindows();
    SetForegroundWindow(MainWnd->m_hWnd);
    PumpInput();

    HWND first = MainWnd->m_hWnd;
    ChooseInDialog(OpenDialogTitle, Full("data\\stg4\\Sample.stg4_693"));
    CtrlKey('O');
    AwaitNewMainWnd(first);
    ASSERT_EQ(StageEdit.m_StagePath, ".\\data\\stg4\\Sample.stg4_693");
    ASSERT_EQ(Stage.m_nWidth, 40);
    ASSERT_EQ(MainWnd->OriginX(), 0);

    // Blocks: a pen stroke with the stage palette's second block, then the
    // sky filled with its first.
    const cEdBlock wasAbove = Stage.m_BlockLayer[Stage.CellIndex(4, 3)];
    StageEdit.m_HeldBlocks[0] = Stage.m_StgBlockList[2];
    Stroke(2, 3, 7, 3);
    EXPECT_EQ(BlockAt(4, 3), 16);
    StageEdit.m_HeldBlocks[0] = Stage.m_StgBlockList[1];
    StageEdit.SetTool(3);
    MouseTo(15, 1);
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    SendMouse(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(BlockAt(15, 1), 1);
    EXPECT_EQ(BlockAt(39, 0), 1) << "the fill reaches beyond the view";
    EXPECT_EQ(BlockAt(4, 3), 16);
    EXPECT_EQ(wasAbove.graphicNo, 0);

    // Items: two strokes, the second undone.
    MenuCommand(CmdLayerItem);
    ASSERT_EQ(StageEdit.m_EditLayer, 2);
    StageEdit.SetTool(0);
    StageEdit.m_HeldItems[0] = Stage.m_StgItemList[1];
    Stroke(2, 5, 5, 5);
    Stroke(9, 2, 9, 4);
    EXPECT_EQ(Stage.m_ItemLayer[Stage.CellIndex(9, 3)].graphicNo, 1);
    CtrlKey('Z');
    EXPECT_EQ(Stage.m_ItemLayer[Stage.CellIndex(9, 3)].graphicNo, 0);
    EXPECT_EQ(Stage.m_ItemLayer[Stage.CellIndex(3, 5)].graphicNo, 1);
    ASSERT_EQ(StageEdit.m_StageModified, 1);

    const sLayers drawn{Stage.m_BlockLayer, Stage.m_CharaLayer, Stage.m_ItemLayer};
    CtrlKey('S');
    EXPECT_EQ(StageEdit.m_StageModified, 0);
    EXPECT_FALSE(Exists("data\\work\\Sample.stg4_693"));

    HWND edited = MainWnd->m_hWnd;
    MenuCommand(CmdCloseStage);
    AwaitNewMainWnd(edited);
    EXPECT_EQ(StageEdit.m_StageOpen, 0);
    EXPECT_EQ(Stage.m_ItemLayer[Stage.CellIndex(3, 5)].graphicNo, 0);

    HWND closed = MainWnd->m_hWnd;
    ChooseInDialog(OpenDialogTitle, Full("data\\stg4\\Sample.stg4_693"));
    CtrlKey('O');
    AwaitNewMainWnd(closed);
    EXPECT_EQ(Boxes(), "");
    EXPECT_TRUE(Recorder().messages.empty());
    ExpectSameCells(drawn.blocks, Stage.m_BlockLayer, "block");
    ExpectSameCells(drawn.charas, Stage.m_CharaLayer, "character");
    ExpectSameCells(drawn.items, Stage.m_ItemLayer, "item");
}

TEST_F(StageDocWinTest, AStagePaletteFileThatCannotBeReadChangesNothingAndOneThatCanLeavesTheStageModified)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    Stage.m_StgBlockList.Resize(3);
    Stage.m_StgBlockList[2].graphicNo = 9;
    ASSERT_TRUE(Stage.ExportPalette("data\\plt4\\good.plt4"));
    Bytes bad = FileBytes("data\\plt4\\good.plt4");
    bad.resize(bad.size() - 7);
    Put("data\\plt4\\bad.plt4", bad);
    Stage.m_StgBlockList.Resize(2);
    OpenWindows();

    ChooseInDialog(OpenDialogTitle, Full("data\\plt4\\bad.plt4"));
    Command(CmdLoadStagePalette);
    Pump();
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: ステージパレットファイル " + Full("data\\plt4\\bad.plt4") +
                                       " の読み込みに失敗しました！"});
    EXPECT_EQ(Stage.m_StgBlockList.Count(), 2);
    EXPECT_TRUE(IsWindow(AppHwnd));

    const HWND before = MainWnd->m_hWnd;
    ChooseInDialog(OpenDialogTitle, Full("data\\plt4\\good.plt4"));
    Command(CmdLoadStagePalette);
    for (int i = 0; i < 20 && IsWindow(before); ++i)
        Pump();
    EXPECT_FALSE(IsWindow(before)) << "a new main window";
    EXPECT_EQ(Stage.m_StgBlockList.Count(), 3);
    EXPECT_EQ(Stage.m_StgBlockList[2].graphicNo, 9);
    EXPECT_EQ(StageEdit.m_StageModified, 1);
}

TEST_F(StageDocWinTest, ClosingAModifiedStageAsksFirst)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    OpenWindows();
    Stage.m_BlockLayer.Reset(Stage.m_BlockLayer.Count());
    StageEdit.m_StageModified = 1;
    Answer("cancel");
    Command(CmdCloseStage);
    Pump();
    EXPECT_EQ(Boxes(), "保存確認\tステージが変更された可能性があります。\\n保存しますか？\n");
    EXPECT_EQ(StageEdit.m_StageOpen, 1);
    EXPECT_EQ(Stage.m_nWidth, 30);

    // YES saves, then the stage goes.
    Answer("yes");
    Command(CmdCloseStage);
    Pump();
    EXPECT_EQ(StageEdit.m_StageOpen, 0);
    EXPECT_EQ(Stage.m_nWidth, 20);
    cStage saved;
    ASSERT_TRUE(saved.LoadFile("data\\stg4\\a.stg4_693"));
    EXPECT_EQ(saved.m_BlockLayer[saved.CellIndex(0, 19)].graphicNo, 0);
}

// The wait window of a save disables the editor while it is up and gives it
// back before it goes: the main window takes the author's next keys without
// a click, so Ctrl+Z takes the placed block back and Ctrl+S writes the stage
// as it was before.
TEST_F(StageDocWinTest, AfterASaveTheMainWindowTakesTheKeysWithoutAClick)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    OpenWindows();
    SetForegroundWindow(MainWnd->m_hWnd);
    PumpInput();
    // The file as the editor writes the stage before the edit.
    StageEdit.m_StageModified = 1;
    CtrlKey('S');
    const Bytes unedited = FileBytes("data\\stg4\\a.stg4_693");

    struct sWay {
        const char* name;
        const char* file;
        std::function<void()> save;
    } const ways[] = {
        {"上書き保存 (Ctrl+S)", "data\\stg4\\a.stg4_693", [] { CtrlKey('S'); }},
        {"新規保存", "data\\stg4\\b.stg4_693",
         [this] {
             ChooseInDialog(SaveDialogTitle, Full("data\\stg4\\b.stg4_693"));
             ChooseMenuCommand(MainWnd->m_hWnd, CmdSaveStageAs);
         }},
    };
    StageEdit.m_HeldBlocks[0].graphicNo = 5;
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        MouseTo(6, 17);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        SendMouse(MOUSEEVENTF_LEFTUP);
        ASSERT_EQ(BlockAt(6, 17), 5);
        way.save();
        cStage saved;
        ASSERT_TRUE(saved.LoadFile(way.file));
        EXPECT_EQ(saved.m_BlockLayer[saved.CellIndex(6, 17)].graphicNo, 5);
        EXPECT_EQ(GetActiveWindow(), MainWnd->m_hWnd);

        CtrlKey('Z');
        EXPECT_EQ(BlockAt(6, 17), 0);
        CtrlKey('S');
        EXPECT_EQ(FileBytes(way.file), unedited);
    }
    EXPECT_EQ(Boxes(), "");
}

namespace {

// The captions of the shown top-level windows of the thread that an author
// could use now, but the one named.
std::vector<std::string> UsableWindowsBut(HWND but)
{
    struct sFind {
        HWND but;
        std::vector<std::string> found;
    } find{but, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            sFind& f = *reinterpret_cast<sFind*>(param);
            if (window != f.but && IsWindowVisible(window) && IsWindowEnabled(window)) {
                char caption[128] = {};
                GetWindowTextA(window, caption, sizeof caption);
                f.found.push_back(caption);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// Where the author's hand clicks an entry of a palette window: the canvas
// lets the click through to the window, which reads it.
struct sEntrySpot {
    POINT inWindow;
    POINT onScreen;
};

sEntrySpot EntrySpot(cPaletteWnd* palette, int index)
{
    sEntrySpot spot;
    const sPaletteCell cell = PaletteCellOf(index, palette->m_TopRow);
    spot.onScreen = {cell.x + PaletteCellPixels / 2, cell.y + PaletteCellPixels / 2};
    ClientToScreen(GetDlgItem(palette->m_hWnd, PaletteWndCanvas), &spot.onScreen);
    spot.inWindow = spot.onScreen;
    ScreenToClient(palette->m_hWnd, &spot.inWindow);
    return spot;
}

}

// A file dialog of the stage commands waits for its answer as a box does:
// the palettes are held with the main window while it is open, so the
// author's click on an entry chooses nothing (an edit begun there would be
// lost without a question when the chosen stage opens). Once the dialog has
// gone every window is back, and the same click chooses the entry.
TEST_F(StageDocWinTest, WhileAFileDialogWaitsThePalettesActOnNothing)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    Stage.m_StgBlockList.Reset(6);
    EditConfig.m_Windows[WndStageBlock].m_Shown = 1;
    OpenWindows();
    cPaletteWnd* palette = MainWnd->m_lpStageBlock;
    ASSERT_TRUE(palette && IsWindowVisible(palette->m_hWnd));
    const sEntrySpot entry = EntrySpot(palette, 3);

    struct sWay {
        const char* name;
        unsigned command;
        const char* title;
    } const ways[] = {
        {"ステージを開く", CmdOpenStage, OpenDialogTitle},
        {"ステージの新規保存", CmdSaveStageAs, SaveDialogTitle},
        {"ステージパレットの読み込み", CmdLoadStagePalette, OpenDialogTitle},
        {"ステージパレットの保存", CmdSaveStagePalette, SaveDialogTitle},
    };
    for (const sWay& way : ways) {
        SCOPED_TRACE(way.name);
        StageEdit.m_ChosenPalette = 0;
        StageEdit.m_ChosenIndex = 0;
        bool seen = false;
        std::vector<std::string> usable;
        WhenOpen(way.title, [&](HWND chooser) {
            seen = true;
            usable = UsableWindowsBut(chooser);
            QueueClickOnHeldWindow(palette->m_hWnd, entry.onScreen);
            LetInputArrive();
            ClickItem(chooser, IDCANCEL);
        });
        Command(way.command);
        Pump();
        DisarmModalActions();
        ASSERT_TRUE(seen);
        EXPECT_EQ(usable, std::vector<std::string>{}) << "windows the author could use beside the dialog";
        EXPECT_EQ(StageEdit.m_ChosenIndex, 0) << "the click on the held palette chose an entry";
        EXPECT_TRUE(IsWindowEnabled(palette->m_hWnd));
        EXPECT_TRUE(IsWindowEnabled(MainWnd->m_hWnd));

        // The same click with the dialog gone.
        ASSERT_TRUE(QueueClickAt(palette->m_hWnd, entry.inWindow));
        PumpInput();
        EXPECT_EQ(StageEdit.m_ChosenPalette, 1);
        EXPECT_EQ(StageEdit.m_ChosenIndex, 3);
    }
    EXPECT_EQ(Boxes(), "");
    EXPECT_EQ(StageEdit.m_StagePath, ".\\data\\stg4\\a.stg4_693");
}

// A stage palette file that cannot be read: its error box comes with no run
// and no progress window up, so the box's own hold alone keeps the palettes
// from the author while it waits. Closed with the author's key, it leaves the
// main window active, and the click that chose nothing then chooses.
TEST_F(StageDocWinTest, TheErrorBoxOfAPaletteLoadHoldsThePalettesItself)
{
    MakeStage(".\\data\\stg4\\a.stg4_693");
    SaveStageFile("data\\stg4\\a.stg4_693");
    Stage.m_StgBlockList.Reset(6);
    Put("data\\plt4\\bad.plt4", Bytes{1, 2, 3});
    EditConfig.m_Windows[WndStageBlock].m_Shown = 1;
    OpenWindows();
    cPaletteWnd* palette = MainWnd->m_lpStageBlock;
    ASSERT_TRUE(palette && IsWindowVisible(palette->m_hWnd));
    const sEntrySpot entry = EntrySpot(palette, 3);
    StageEdit.m_ChosenPalette = 0;
    StageEdit.m_ChosenIndex = 0;

    SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
    Recorder().showMessages = true;
    ChooseInDialog(OpenDialogTitle, Full("data\\plt4\\bad.plt4"));
    bool seen = false, held = false;
    WhenOpen("エラー", [&](HWND box) {
        seen = true;
        held = !IsWindowEnabled(palette->m_hWnd);
        QueueClickOnHeldWindow(palette->m_hWnd, entry.onScreen);
        LetInputArrive();
        CloseWithKey(box, VK_RETURN);
    });
    Command(CmdLoadStagePalette);
    Pump();
    DisarmModalActions();
    ASSERT_TRUE(seen);
    EXPECT_EQ(Recorder().messages.size(), 1u);
    EXPECT_TRUE(held);
    EXPECT_EQ(StageEdit.m_ChosenIndex, 0) << "the click on the held palette chose an entry";
    EXPECT_TRUE(IsWindowEnabled(palette->m_hWnd));
    EXPECT_EQ(GetActiveWindow(), MainWnd->m_hWnd);

    ASSERT_TRUE(QueueClickAt(palette->m_hWnd, entry.inWindow));
    PumpInput();
    EXPECT_EQ(StageEdit.m_ChosenIndex, 3);
}
