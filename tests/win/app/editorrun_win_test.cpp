// The editor program itself, run as a child process in a prepared project
// folder under Wine. Its message boxes are recorded through the test switch
// of base/msgboxseam_win.h instead of being shown.
#include "data/editconfig.h"
#include "base/msgboxseam_win.h"
#include "data/projectfolder.h"
#include "tools/sample/sampleproject.h"
#include "data/database.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/systemdata.h"
#include "data/worldmap.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"
#include "tests/win/authorinput_win.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Starts the built editor in folders prepared for it and checks what a run leaves behind: the exit
// code, the recorded message boxes, the report and the project files. MakeProject writes a folder
// the editor can start on; a test then breaks or adds something there before it constructs
// cEditorRun, because construction launches the program at once. From there a test either waits
// for the windows and closes them, or waits straight for the exit where the program ends by
// itself. Boxes are usually compared as a whole list in order, so an extra or missing one fails
// too. The cEditorRun object owns the process and ends it if the test stops early.
const char* const AppClass = "Torvane4_Editor";

// The tile sheets that must exist; the two backgrounds may be missing.
const char* const SheetFiles[] = {
    "bmp\\Block.bmp",      "bmp\\Character1.bmp", "bmp\\Character2.bmp",   "bmp\\Character3.bmp",
    "bmp\\Character4.bmp", "bmp\\Character5.bmp", "bmp\\Character6.bmp",   "bmp\\Character7.bmp",
    "bmp\\Character8.bmp", "bmp\\Item.bmp",       "bmp\\Item_Mini.bmp",     "bmp\\Shot.bmp",
    "bmp\\Mark.bmp",       "bmp\\WorldMapChip.bmp", "bmp\\WorldEvent.bmp",  "bmp\\Symbol.bmp",
    "bmp\\Accessory.bmp",
};

// The application window lies off the screen and shows no caption: an
// author closes it from the taskbar, which is the system's WM_CLOSE.
void CloseFromTaskbar(HWND app)
{
    // Posted, not sent: the call returns at once and the test goes on to WaitExit while the editor
    // works through its closing.
    PostMessageA(app, WM_CLOSE, 0, 0);
}

// The result is ignored on purpose, so asking again for a folder that exists does no harm.
// CreateDirectoryA makes just the last part of the path, so callers create parents first: "bmp"
// before "bmp\\plt".
void MakeFolder(const std::string& path)
{
    CreateDirectoryA(path.c_str(), nullptr);
}

// Writes the data files of the project from the records' defaults below
// root + data ("data\" or "default\").
void WriteDataFiles(const std::string& root, const char* data)
{
    // The function returns void because the ASSERT macros return from it without a value. A failed
    // ASSERT leaves this function but not the calling test, which runs on and is reported as
    // failed.
    const std::string dir = root + data;
    MakeFolder(dir);
    MakeFolder(dir + "database");
    MakeFolder(dir + "stg4");
    // The path table names data\ files; the same names under another folder.
    auto place = [&](eProjectPath row) { return dir + (ProjectPath(row) + 5); };
    // A newly built database supplies the records. Each list goes to its own file, and the +5
    // skips the five characters of "data\\", so "data\\database\\Sound.dat" lands in
    // "default\\database\\Sound.dat" when data is "default\\".
    cDatabase database;
    for (int list = 0; list < cDatabase::ListCount; ++list) {
        std::string file = dir + (cDatabase::FilePath(list) + 5);
        ASSERT_TRUE(SaveDataFile(file.c_str(), [&](cOutStream& out) {
            database.SaveList(list, out);
            return true;
        })) << file;
    }
    // The last name must not be empty: FailedStartLeavesADamagedNamesFileAsItWas cuts three bytes
    // off the end of this file and counts on hitting the middle of a name.
    cGValInfo names;
    names.emplace_back("");
    names.emplace_back("残り時間");
    ASSERT_TRUE(names.SaveFile(place(PathGValInfo).c_str()));
    ASSERT_TRUE(cPalette().SaveFile(place(PathCommonPalette).c_str()));
    ASSERT_TRUE(cPrjOption().SaveFile(place(PathPrjOption).c_str()));
    ASSERT_TRUE(cSystemData().SaveFile(place(PathSystem).c_str()));
    ASSERT_TRUE(cWorldMap().SaveFile(place(PathWorldMap).c_str()));
}

// A folder the editor starts on: data files from defaults, both palettes and
// a small 8-bit picture for every tile sheet.
std::string MakeProject(const std::string& name, bool withData = true)
{
    // Returned with its trailing backslash, so callers append relative names directly. The checks
    // below are EXPECT, since ASSERT cannot be used in a function that returns a value.
    const std::string root = TestDir() + name + "\\";
    MakeFolder(root);
    // Without data there is no data folder at all, which is the state the default-data tests need
    // to make the editor ask its question.
    if (withData)
        WriteDataFiles(root, "data\\");
    MakeFolder(root + "bmp");
    MakeFolder(root + "bmp\\plt");
    cBmpBuilder palette(1, 1, 8);
    EXPECT_TRUE(palette.Write(root + "bmp\\plt\\Palette.bmp"));
    EXPECT_TRUE(palette.Write(root + "bmp\\plt\\Palette2.bmp"));
    for (const char* sheet : SheetFiles) {
        cBmpBuilder b(64, 32, 8);
        // Gives the pixels the palette indexes 0 to 6 in turn, for example 3 for pixel 10, so the
        // sheet is not one flat colour.
        for (size_t i = 0; i < b.pixels.size(); ++i)
            b.pixels[i] = static_cast<uint8_t>(i % 7);
        EXPECT_TRUE(b.Write(root + sheet)) << sheet;
    }
    return root;
}

// One run of the editor in a folder, with its recorded message boxes.
class cEditorRun {
public:
    // program: the editor to run (empty: the one of the build, beside Vox.dll).
    cEditorRun(const std::string& folder, const char* answer = "yes", const std::string& program = std::string())
        : m_Folder(folder)
    {
        // The log lies in the run's own folder, so two editors running at once in different
        // folders do not mix their boxes.
        m_BoxLog = folder + "boxes.txt";
        // Both variables are set in the test process because the child gets a copy of its
        // environment at creation. They must therefore be in place before CreateProcessA.
        SetEnvironmentVariableA(TestMessageLogVariable, m_BoxLog.c_str());
        SetEnvironmentVariableA(TestMessageAnswerVariable, answer);
        // The quotes keep a path with spaces together as the program name. The string is a local
        // variable because CreateProcessA takes a writable command line.
        std::string cmd = "\"" + (program.empty() ? TestProgramDir() + "..\\TorvaneEditor.exe" : program) + "\"";
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        // The project folder becomes the child's current directory, which is how relative names
        // such as "data\\WorldMap.dat" reach this project.
        m_Started = CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &m_Pi);
        // Cleared again so that programs started later, and the test process itself, do not see
        // the switch. The running child keeps its own copy.
        SetEnvironmentVariableA(TestMessageLogVariable, nullptr);
        SetEnvironmentVariableA(TestMessageAnswerVariable, nullptr);
    }
    // A test that fails an ASSERT leaves early with the editor perhaps still running. It is ended
    // here so that it cannot hold files or count as a first instance for later tests.
    ~cEditorRun()
    {
        if (!m_Started)
            return;
        if (WaitForSingleObject(m_Pi.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(m_Pi.hProcess, 99);
            // TerminateProcess only starts the ending; the wait gives the process up to ten
            // seconds to be really gone before the handles are closed.
            WaitForSingleObject(m_Pi.hProcess, 10000);
        }
        CloseHandle(m_Pi.hThread);
        CloseHandle(m_Pi.hProcess);
    }

    bool Started() const { return m_Started; }
    // Exit code, or -1 when the program did not end in time.
    int WaitExit(DWORD ms = 60000)
    {
        // Also gives -1 if the process was never started, since waiting on the null handle fails.
        // A timeout leaves the program running for the destructor to end.
        if (WaitForSingleObject(m_Pi.hProcess, ms) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        GetExitCodeProcess(m_Pi.hProcess, &code);
        return static_cast<int>(code);
    }
    // The application window of this process once its main editor window
    // exists, or null after the time is up.
    HWND WaitWindows(DWORD ms = 60000)
    {
        // Looks every 50 ms, so the default limit allows 1200 rounds. The limit counts these steps
        // and not the time spent searching the windows.
        for (DWORD waited = 0; waited < ms; waited += 50) {
            // Two steps: first the application window by its class, then a visible window owned by
            // it. The first alone is not enough, because the application window can exist before
            // the editor window does.
            HWND app = FindOwnWindow(AppClass, nullptr);
            if (app && FindOwnWindow(nullptr, app))
                return app;
            // Serves as the pause between two looks and as the early way out: if the editor ends
            // during start-up, the caller gets null at once instead of after the full time.
            if (WaitForSingleObject(m_Pi.hProcess, 50) == WAIT_OBJECT_0)
                return nullptr;
        }
        return nullptr;
    }
    // One line per box, title and text divided by a tab; a line break inside the text stands in
    // the log as a backslash and an n. It can be called while the editor still runs, and then
    // holds the boxes so far.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> lines;
        std::string text = ReadFileText(m_BoxLog);
        size_t start = 0;
        // Text after the last line feed is dropped, so a line that is still being written does not
        // show up as a box.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }
    std::string Report() const { return ReadFileText(m_Folder + "Report_Editor.txt"); }
    DWORD Pid() const { return m_Pi.dwProcessId; }

private:
    // Carries the search into the EnumWindows callback and the result back, because a lambda
    // passed as a plain function pointer cannot capture anything.
    struct sFind {
        DWORD pid;
        const char* cls;
        HWND owner;
        HWND found;
    };
    // A top-level window of this process: of the class, or owned by owner.
    HWND FindOwnWindow(const char* cls, HWND owner) const
    {
        // With cls set, owner is not looked at and the window need not be visible. With cls null,
        // the window must be visible and have exactly this owner.
        sFind f = {m_Pi.dwProcessId, cls, owner, nullptr};
        EnumWindows(
            [](HWND w, LPARAM p) -> BOOL {
                sFind& f = *reinterpret_cast<sFind*>(p);
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                // Another editor may have a window of the same class open, as in
                // SecondInstanceIsRefused, so the process decides before the class or owner does.
                if (pid != f.pid)
                    return TRUE;
                if (f.cls) {
                    char name[64];
                    GetClassNameA(w, name, sizeof name);
                    if (lstrcmpA(name, f.cls) != 0)
                        return TRUE;
                } else if (GetWindow(w, GW_OWNER) != f.owner || !IsWindowVisible(w)) {
                    return TRUE;
                }
                f.found = w;
                // FALSE stops the enumeration, so the first match in the system's order is the one
                // returned; with no match, found stays null.
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&f));
        return f.found;
    }

    std::string m_Folder;
    std::string m_BoxLog;
    PROCESS_INFORMATION m_Pi = {};
    bool m_Started = false;
};

std::string LoadFailureBox(const char* path)
{
    return std::string("エラー\t") + path +
           " の読み込みに失敗しました！\\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名の"
           "ファイルをコピーして下さい。";
}

std::string StageReadFailedBox(const char* path)
{
    return std::string("エラー\tステージファイル ") + path + " の読み込みに失敗しました！";
}

// In the failed starts tested here this box comes second, after the one that names the cause.
const char* const ProjectFailedBox =
    "エラー\tプロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！";
const char* const ExitQuestionBox = "終了確認\t終了しますか？\\n";

cEditConfig SavedConfig(const std::string& root)
{
    // If loading fails, the EXPECT marks the test as failed and the caller still gets a
    // configuration object to go on with.
    cEditConfig config;
    EXPECT_TRUE(config.LoadFile((root + ProjectPath(PathEditConfig)).c_str()));
    return config;
}

// Must run before the editor is started, as the editor reads the configuration during start-up.
// The stage file itself is not created here, so a test chooses whether it is missing or damaged.
void RememberStage(const std::string& root, const char* stage)
{
    MakeFolder(root + "e_data");
    cEditConfig config;
    config.m_StagePath = stage;
    ASSERT_TRUE(config.SaveFile((root + ProjectPath(PathEditConfig)).c_str()));
}

}

TEST(EditorRun, StartsOnAProjectAndShutsDownWhenAsked)
{
    const std::string root = MakeProject("proj");
    RememberStage(root, "data\\stg4\\gone.stg4_693");
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    HWND app = run.WaitWindows();
    ASSERT_TRUE(app) << "the editor did not come up; boxes: " << ReadFileText(root + "boxes.txt");
    // The window title, and below it the left edge at 9999, pin down the off-screen application
    // window.
    char title[64] = {};
    GetWindowTextA(app, title, sizeof title);
    EXPECT_STREQ(title, "トーヴェイン4");
    RECT rc;
    GetWindowRect(app, &rc);
    EXPECT_EQ(rc.left, 9999);

    CloseFromTaskbar(app);
    EXPECT_EQ(run.WaitExit(), 0);
    // The order follows the run: the missing stage is reported during start-up, the question comes
    // on WM_CLOSE and gets the default answer "yes".
    EXPECT_EQ(run.Boxes(), (std::vector<std::string>{StageReadFailedBox("data\\stg4\\gone.stg4_693"), ExitQuestionBox}));
    const std::string report = run.Report();
    // rfind with position 0 can match at the start alone, so this is a test for the beginning of
    // the report.
    EXPECT_EQ(report.rfind("App : ver 693\r\nOS : ", 0), 0u) << report;
    EXPECT_NE(report.find("\r\nCPU : "), std::string::npos);
    EXPECT_NE(report.find("\r\nHD Free : "), std::string::npos);
    // The remembered stage was gone: the configuration holds no stage now.
    EXPECT_EQ(SavedConfig(root).m_StagePath, "");
    // Start-up made the folders of the project.
    EXPECT_TRUE(GetFileAttributesA((root + "data\\work").c_str()) != INVALID_FILE_ATTRIBUTES);
}

TEST(EditorRun, StartsOnTheGeneratedSampleProject)
{
    const std::string root = TestDir() + "sample\\";
    std::vector<std::string> failed;
    ASSERT_TRUE(WriteSampleProject(root, failed)) << failed.size();
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    HWND app = run.WaitWindows();
    ASSERT_TRUE(app) << ReadFileText(root + "boxes.txt");
    CloseFromTaskbar(app);
    EXPECT_EQ(run.WaitExit(), 0);
    // The exit question as sole box shows that the sample loaded without a complaint.
    EXPECT_EQ(run.Boxes(), std::vector<std::string>{ExitQuestionBox});
}

TEST(EditorRun, WithoutTheOggLibraryTheEditorStartsAllTheSame)
{
    const std::string root = MakeProject("proj");
    // Windows looks for a library beside the program first. The copy in the project folder has no
    // Vox.dll beside it, so the ogg part cannot start, while the editor still opens its windows.
    const std::string program = root + "TorvaneEditor.exe";
    ASSERT_TRUE(CopyFileA((TestProgramDir() + "..\\TorvaneEditor.exe").c_str(), program.c_str(), FALSE));
    cEditorRun run(root, "yes", program);
    ASSERT_TRUE(run.Started());
    HWND app = run.WaitWindows();
    ASSERT_TRUE(app) << ReadFileText(root + "boxes.txt");
    CloseFromTaskbar(app);
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_EQ(run.Boxes(), (std::vector<std::string>{"エラー\toggの初期化に失敗！", ExitQuestionBox}));
}

TEST(EditorRun, ClosingTheMainWindowWithNothingToSaveEndsTheProgram)
{
    const std::string root = MakeProject("proj");
    // The answer is "no", so a question on closing would keep the program open and show up as a
    // failed WaitExit as well as in the boxes.
    cEditorRun run(root, "no");
    ASSERT_TRUE(run.Started());
    HWND app = run.WaitWindows();
    ASSERT_TRUE(app);
    DWORD pid = 0;
    HWND main = nullptr;
    // Walks the top-level windows for a visible one of this process owned by the application
    // window, the same rule as FindOwnWindow, which is private to cEditorRun.
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        GetWindowThreadProcessId(w, &pid);
        if (pid == run.Pid() && GetWindow(w, GW_OWNER) == app && IsWindowVisible(w))
            main = w;
    }
    ASSERT_TRUE(main);
    // Alt+F4 on the main window, as the author closes it.
    BringToFront(main);
    // Keys go to the window in front, hence BringToFront before it.
    QueueKey(VK_F4, kAlt);
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_TRUE(run.Boxes().empty()) << "no question while nothing changed";
    // The window left its place in the configuration.
    const cEditConfig config = SavedConfig(root);
    EXPECT_EQ(config.m_Windows[WndMain].m_Saved, 1);
    EXPECT_EQ(config.m_Windows[WndMain].m_X, 50);
    EXPECT_EQ(config.m_Windows[WndMain].m_Width, 640);
}

TEST(EditorRun, SecondInstanceIsRefused)
{
    const std::string root = MakeProject("proj");
    cEditorRun first(root);
    ASSERT_TRUE(first.Started());
    // The first editor must be fully up before the second starts, otherwise it would be open which
    // of the two is refused.
    HWND app = first.WaitWindows();
    ASSERT_TRUE(app);

    // Another folder, so that the second report log does not replace the first.
    const std::string other = TestDir() + "other\\";
    MakeFolder(other);
    cEditorRun second(other);
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitExit(), 0);
    // The folder is empty, yet no missing file is named: the check for a running editor comes
    // before the project is loaded.
    EXPECT_EQ(second.Boxes(), std::vector<std::string>{"二重起動\t既に起動しています"});
    EXPECT_EQ(second.Report().rfind("App : ver 693\r\n", 0), 0u);

    EXPECT_TRUE(IsWindow(app)) << "the running editor is not disturbed";
    CloseFromTaskbar(app);
    EXPECT_EQ(first.WaitExit(), 0);
}

TEST(EditorRun, MissingDataFileIsNamedAndTheRememberedStageForgotten)
{
    const std::string root = MakeProject("proj");
    RememberStage(root, "data\\stg4\\mine.stg4_693");
    ASSERT_TRUE(DeleteFileA((root + "data\\WorldMap.dat").c_str()));
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.WaitExit(), 0);
    // The remembered stage does not exist either, but no box mentions it, because the start fails
    // before the stage is tried. The configuration is still saved, now without the stage.
    EXPECT_EQ(run.Boxes(), (std::vector<std::string>{LoadFailureBox("data\\WorldMap.dat"), ProjectFailedBox}));
    EXPECT_EQ(SavedConfig(root).m_StagePath, "");
}

TEST(EditorRun, FailedStartLeavesADamagedNamesFileAsItWas)
{
    const std::string root = MakeProject("proj");
    const std::string names = root + "data\\GValInfo.dat";
    std::string bytes = ReadFileText(names);
    // Guards the subtraction below: on a shorter file, size minus three could wrap round or leave
    // nothing worth loading.
    ASSERT_GT(bytes.size(), 8u);
    bytes.resize(bytes.size() - 3);   // the last name breaks off
    ASSERT_TRUE(WriteTextFile(names, bytes));
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_EQ(run.Boxes(), (std::vector<std::string>{LoadFailureBox("data\\GValInfo.dat"), ProjectFailedBox}));
    EXPECT_EQ(ReadFileText(names), bytes) << "nothing is saved after a failed start";
}

TEST(EditorRun, MissingDatabaseFileIsNamed)
{
    const std::string root = MakeProject("proj");
    ASSERT_TRUE(DeleteFileA((root + "data\\database\\Sound.dat").c_str()));
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_EQ(run.Boxes(), (std::vector<std::string>{LoadFailureBox("data\\database\\Sound.dat"), ProjectFailedBox}));
}

TEST(EditorRun, MissingPaletteBitmapIsNamed)
{
    const std::string root = MakeProject("proj");
    // Palette2.bmp stays in place, so the box must name exactly the one that is gone.
    ASSERT_TRUE(DeleteFileA((root + "bmp\\plt\\Palette.bmp").c_str()));
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_EQ(run.Boxes(),
              (std::vector<std::string>{"エラー\tパレットの生成に失敗！\\nbmp\\plt\\Palette.bmp が見つかりません！",
                                        ProjectFailedBox}));
}

TEST(EditorRun, DefaultDataBecomesTheProjectData)
{
    const std::string root = MakeProject("proj", false);
    WriteDataFiles(root, "default\\");
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    HWND app = run.WaitWindows();
    ASSERT_TRUE(app) << ReadFileText(root + "boxes.txt");
    // Read before the window is closed, so the exit question is not in the list yet. The default
    // answer "yes" has the files created.
    EXPECT_EQ(run.Boxes(), std::vector<std::string>{"デフォルトデータ作成の確認\tデータが存在しません！デフォルトデータを"
                                                    "作成しますか？\\n"});
    for (int list = 0; list < cDatabase::ListCount; ++list)
        EXPECT_NE(GetFileAttributesA((root + cDatabase::FilePath(list)).c_str()), INVALID_FILE_ATTRIBUTES)
            << cDatabase::FilePath(list);
    EXPECT_NE(GetFileAttributesA((root + "data\\System.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA((root + "data\\WorldMap.dat").c_str()), INVALID_FILE_ATTRIBUTES);
    CloseFromTaskbar(app);
    EXPECT_EQ(run.WaitExit(), 0);
}

TEST(EditorRun, DeclinedDefaultDataEndsWithoutSaving)
{
    const std::string root = MakeProject("proj", false);
    WriteDataFiles(root, "default\\");
    cEditorRun run(root, "no");
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_EQ(run.Boxes().size(), 1u);
    EXPECT_EQ(GetFileAttributesA((root + "data").c_str()), INVALID_FILE_ATTRIBUTES);
    // No configuration was written beforehand, so its absence proves that the declined start saved
    // nothing.
    EXPECT_EQ(GetFileAttributesA((root + ProjectPath(PathEditConfig)).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(EditorRun, ARememberedStageThatCannotBeReadIsNamedAndTheEditorStartsEmpty)
{
    const std::string root = MakeProject("proj");
    RememberStage(root, "data\\stg4\\cut.stg4_693");
    // The length 4 is needed because of the zero bytes: without it the string would end after two
    // bytes. The file is seven bytes long in all.
    ASSERT_TRUE(WriteTextFile(root + "data\\stg4\\cut.stg4_693", std::string("\xB5\x02\x00\x00", 4) + "cut"));
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    HWND app = run.WaitWindows();
    ASSERT_TRUE(app) << ReadFileText(root + "boxes.txt");
    EXPECT_EQ(run.Boxes(), std::vector<std::string>{StageReadFailedBox("data\\stg4\\cut.stg4_693")});
    CloseFromTaskbar(app);
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_EQ(SavedConfig(root).m_StagePath, "");
    EXPECT_EQ(ReadFileText(root + "data\\stg4\\cut.stg4_693"), std::string("\xB5\x02\x00\x00", 4) + "cut")
        << "the file itself is left for the author";
}

TEST(EditorRun, StartUpRemovesWhatKilledSavesLeftAndNothingElse)
{
    const std::string root = MakeProject("proj");
    MakeFolder(root + "data\\work");
    MakeFolder(root + "e_data");
    MakeFolder(root + "data\\plt4");
    MakeFolder(root + "data\\stg4\\old_ver");
    // The temporary name puts "~" in front, turns the dot into "_" and adds ".tv4tmp": "Block.bmp"
    // gives "~Block_bmp.tv4tmp". The look-alike "~Block.bmp.tv4tmp" in kept still has its dot and
    // must survive.
    const char* const leftovers[] = {
        "data\\~CommonPalette_cplt4.tv4tmp", "data\\stg4\\~Sample_stg4_693.tv4tmp", "data\\work\\~Sample_stg4_693.tv4tmp",
        "data\\database\\~Anime_dat.tv4tmp", "e_data\\~EditConfig_dat.tv4tmp",
        "data\\plt4\\~Sample_plt4.tv4tmp", "data\\stg4\\old_ver\\~Sample_stg4_500.tv4tmp",
        // the name earlier builds gave
        "data\\stg4\\Sample.stg4_693~tmp", "data\\GValInfo.dat~tmp",
        // a bitmap conversion over its input, in bmp\\ or a folder below it
        "bmp\\~Block_bmp.tv4tmp", "bmp\\~Item_bmp.tv4tmp", "bmp\\back\\~Back_bmp.tv4tmp",
    };
    // Copied from read-only media.
    const char* const readOnly[] = {"data\\stg4\\~Sample_stg4_693.tv4tmp", "bmp\\~Item_bmp.tv4tmp"};
    MakeFolder(root + "bmp\\back");
    // An author's look-alikes: below bmp\\ not even the earlier builds' name goes.
    const char* const kept[] = {"data\\~notes.txt", "data\\work\\Sample.stg4_693", "bmp\\~Block.bmp.tv4tmp",
                                "bmp\\back\\Back.bmp~tmp", "bmp\\back\\~Back.bmp.tv4tmp"};
    for (const char* path : leftovers)
        ASSERT_TRUE(WriteTextFile(root + path, "half a save")) << path;
    // These two are in leftovers as well. The attribute is set after writing, since a read-only
    // file could not be written, and Windows refuses to delete such a file until the attribute is
    // cleared.
    for (const char* path : readOnly)
        ASSERT_TRUE(SetFileAttributesA((root + path).c_str(), FILE_ATTRIBUTE_READONLY)) << path;
    for (const char* path : kept)
        ASSERT_TRUE(WriteTextFile(root + path, "mine")) << path;
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    HWND app = run.WaitWindows();
    ASSERT_TRUE(app) << ReadFileText(root + "boxes.txt");
    for (const char* path : leftovers)
        EXPECT_EQ(GetFileAttributesA((root + path).c_str()), INVALID_FILE_ATTRIBUTES) << path;
    // The content is compared too, so a file that was emptied or replaced would also be noticed.
    for (const char* path : kept)
        EXPECT_EQ(ReadFileText(root + path), "mine") << path;
    CloseFromTaskbar(app);
    EXPECT_EQ(run.WaitExit(), 0);
}

TEST(EditorRun, ATileSheetCutShortIsNamedOnce)
{
    const std::string root = MakeProject("proj");
    const std::string sheet = root + "bmp\\Block.bmp";
    std::string bytes = ReadFileText(sheet);
    ASSERT_GT(bytes.size(), 100u);
    // The file still exists under its name but ends early, so this tests reading the sheet and not
    // looking for it.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WriteTextFile(sheet, bytes));
    cEditorRun run(root);
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.WaitExit(), 0);
    EXPECT_EQ(run.Boxes(), (std::vector<std::string>{"エラー\tbmp\\Block.bmp が読み込めません！", ProjectFailedBox}));
}
