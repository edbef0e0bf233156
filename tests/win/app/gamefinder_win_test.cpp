#include "app/gamefinder_win.h"

#include "base/pathutil.h"
#include "tests/support/recorder.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Copies a test game program (game_marker, game_lower, game_blank,
// game_unmarked) into the project folder under a name of its own.
void PutGame(const std::string& root, const char* variant, const char* name)
{
    std::string from = TestProgramDir() + variant + ".exe";
    ASSERT_TRUE(CopyFileA(from.c_str(), (root + name).c_str(), FALSE)) << from;
}

}

TEST(GameFinderWin, ReadsStringResourcesOfAnotherProgram)
{
    std::string path = TestProgramDir() + "game_lower.exe";
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    std::u16string s;
    EXPECT_TRUE(LoadResourceStringW(module, 1, s));
    EXPECT_EQ(s, u"game");
    EXPECT_TRUE(LoadResourceStringW(module, 2, s));
    EXPECT_EQ(s, u"test fixture");
    EXPECT_FALSE(LoadResourceStringW(module, 3, s));
    EXPECT_FALSE(LoadResourceStringW(module, 40, s));
    FreeLibrary(module);
}

TEST(GameFinderWin, FindsTheMarkedProgramOnly)
{
    std::string root = TestDir();
    PutGame(root, "game_lower", "lower.exe");
    PutGame(root, "game_blank", "blank.exe");
    PutGame(root, "game_unmarked", "unmarked.exe");
    ASSERT_TRUE(WriteTextFile(root + "broken.exe", "not a program"));
    // The editor's own program lies in the folder too and carries no marker.
    ASSERT_TRUE(CopyFileA((TestProgramDir() + "..\\TorvaneEditor.exe").c_str(), (root + "TorvaneEditor.exe").c_str(), FALSE));
    cCurrentDirScope cd(root);
    char out[MaxPath] = "junk";
    EXPECT_EQ(FindGameByMarker(out), 0);
    EXPECT_STREQ(out, "");
    PutGame(root, "game_marker", "ゲーム表.exe");
    EXPECT_EQ(FindGameByMarker(out), 1);
    EXPECT_STREQ(out, "ゲーム表.exe");
}

TEST(GameFinderWin, TwoMarkedProgramsGiveTheFirstOfTheSearch)
{
    std::string root = TestDir();
    PutGame(root, "game_marker", "b.exe");
    PutGame(root, "game_marker", "a.exe");
    cCurrentDirScope cd(root);
    std::vector<std::string> names;
    ASSERT_EQ(ListExecutables(names), 1);
    ASSERT_EQ(names.size(), 2u);
    char out[MaxPath];
    EXPECT_EQ(FindGameByMarker(out), 1);
    EXPECT_EQ(out, names[0]);
}

TEST(GameFinderWin, AutomaticSearchOrConfiguredPath)
{
    std::string root = TestDir();
    CreateDirectoryA((root + "bin").c_str(), nullptr);
    PutGame(root, "game_unmarked", "bin\\Play.exe");
    cCurrentDirScope cd(root);
    struct Case {
        bool marked;
        int32_t autoFind;
        std::string gamePath;
        int result;
        std::string out;
    } cases[] = {
        {false, 0, "bin\\Play.exe", 1, "bin\\Play.exe"},
        {false, 0, "bin\\Missing.exe", 0, ""},
        {false, 0, "", 0, ""},
        {false, 0, std::string(300, 'x'), 0, ""},
        // Automatic search never falls back on the configured path.
        {false, 1, "bin\\Play.exe", 0, ""},
        {true, 1, "bin\\Play.exe", 1, "Game.exe"},
    };
    for (const Case& c : cases) {
        if (c.marked)
            PutGame(root, "game_marker", "Game.exe");
        char out[MaxPath] = "junk";
        EXPECT_EQ(FindGameProgram(out, c.autoFind, c.gamePath), c.result) << c.gamePath;
        EXPECT_EQ(out, c.out);
    }
}

namespace {

struct CopyDataSeen {
    int count = 0;
    ULONG_PTR kind = 99;
    DWORD size = 0;
    int32_t value = -1;
};
CopyDataSeen g_Seen;

LRESULT CALLBACK EditorProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == WM_COPYDATA) {
        auto* data = reinterpret_cast<COPYDATASTRUCT*>(lp);
        ++g_Seen.count;
        g_Seen.kind = data->dwData;
        g_Seen.size = data->cbData;
        if (data->cbData == sizeof(int32_t))
            g_Seen.value = *static_cast<int32_t*>(data->lpData);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The editor's window class replaced by a recording one for as long as this
// lives, with one window of it; however the test ends, the window and the
// class go and the class the test found (the program's own, left by an
// earlier suite) comes back, so that no later test of the program gets the
// recording procedure.
class cRecordingEditorClass {
public:
    cRecordingEditorClass()
    {
        m_Found.cbSize = sizeof m_Found;
        m_HadOne = GetClassInfoExA(m_Instance, ClassName, &m_Found) != 0;
        // A menu named by text is the class's own copy, gone with it.
        if (m_HadOne && m_Found.lpszMenuName && !IS_INTRESOURCE(m_Found.lpszMenuName))
            m_MenuName = m_Found.lpszMenuName;
        // The program's own class has no window left (the test makes sure)
        // and gives way to the recording one.
        UnregisterClassA(ClassName, m_Instance);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = EditorProc;
        wc.hInstance = m_Instance;
        wc.lpszClassName = ClassName;
        if (RegisterClassA(&wc))
            m_Window = CreateWindowA(ClassName, "", 0, 0, 0, 10, 10, nullptr, nullptr, m_Instance, nullptr);
    }
    ~cRecordingEditorClass()
    {
        if (m_Window)
            DestroyWindow(m_Window);
        UnregisterClassA(ClassName, m_Instance);
        if (m_HadOne) {
            m_Found.lpszClassName = ClassName;
            if (!m_MenuName.empty())
                m_Found.lpszMenuName = m_MenuName.c_str();
            RegisterClassExA(&m_Found);
        }
    }
    cRecordingEditorClass(const cRecordingEditorClass&) = delete;
    cRecordingEditorClass& operator=(const cRecordingEditorClass&) = delete;

    HWND Window() const { return m_Window; }

    static constexpr const char* ClassName = "Torvane4_Editor";

private:
    HINSTANCE m_Instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA m_Found = {};
    std::string m_MenuName;
    bool m_HadOne = false;
    HWND m_Window = nullptr;
};

// A program started by the test, ended if it still runs when the test ends.
class cStartedProgram {
public:
    ~cStartedProgram()
    {
        if (!info.hProcess)
            return;
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(info.hProcess, 1);
            WaitForSingleObject(info.hProcess, 10000);
        }
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    PROCESS_INFORMATION info = {};
};

}

// The game looks the editor up by its class, so the report goes to the
// first window of that class: the test's window must be the only one.
TEST(GameFinderWin, TestGameReportsTheEndOfTestPlay)
{
    const char* const editorClass = cRecordingEditorClass::ClassName;
    // An editor program run by an earlier test may still be going away.
    for (DWORD start = GetTickCount(); FindWindowA(editorClass, nullptr) && GetTickCount() - start < 10000;)
        Sleep(20);
    ASSERT_EQ(FindWindowA(editorClass, nullptr), nullptr) << "an earlier window of the class would take the report";
    g_Seen = {};
    cRecordingEditorClass editor;
    ASSERT_NE(editor.Window(), nullptr);
    const std::string root = TestDir();
    cCurrentDirScope cd(root);
    std::string cmd = "\"" + TestProgramDir() + "game_marker.exe\" data\\stg4\\a.stg4_693";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    cStartedProgram game;
    ASSERT_TRUE(CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &game.info));
    // The game waits with its window until it is told to end.
    HWND gameWindow = nullptr;
    for (int i = 0; i < 1000 && !gameWindow; ++i) {
        Sleep(10);
        gameWindow = FindWindowA("TorvaneTestGame", nullptr);
    }
    ASSERT_NE(gameWindow, nullptr);
    EXPECT_EQ(g_Seen.count, 0);
    // The stand-in game is not under test: it is told to end.
    PostMessageA(gameWindow, WM_CLOSE, 0, 0);
    // Pump until the game has ended; its message arrives while it waits for the answer.
    while (MsgWaitForMultipleObjects(1, &game.info.hProcess, FALSE, 30000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    DWORD code = 1;
    GetExitCodeProcess(game.info.hProcess, &code);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(g_Seen.count, 1);
    EXPECT_EQ(g_Seen.kind, 0u);
    EXPECT_EQ(g_Seen.size, 4u);
    EXPECT_EQ(g_Seen.value, 0);
    EXPECT_EQ(ReadFileText(root + "game_args.txt"), "1\tdata\\stg4\\a.stg4_693\n");
}
