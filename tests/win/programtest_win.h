#pragma once
// The editor program in the test process: a fresh project folder as the
// current directory, the program's objects as start-up leaves them, and its
// windows on demand. Suites of the editor windows derive from it and add
// what their window needs.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class cCurrentDirScope;

class ProgramWinTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    // Other suites register a window of the class themselves.
    static void TearDownTestSuite();

    void SetUp() override;
    void TearDown() override;

    // The application window and the editor windows start-up creates.
    void OpenWindows();
    // The toolbar strips and tile pictures of the sample project.
    void WriteStrips();
    // The answers of the message boxes, in turn, and their log from now on.
    void Answer(const char* answers);
    std::string Boxes() const;

public:
    static void Pump();
    // Input goes through the system's queue: a few rounds let it arrive.
    static void PumpInput();
    // A mouse event as the user's hand makes it; SendMouse also lets it arrive.
    static void PostMouse(DWORD flags);
    static void SendMouse(DWORD flags);
    // A command as the author gives it to the main window: its menu item,
    // toolbar button or keys (GiveCommand), with the window brought to the
    // front first as a click on its caption would.
    static void Command(unsigned id);
    // The command sent to the main window without a hand: only for a command
    // the author cannot give, and the caller says why.
    static void SendCommand(unsigned id);
    // Lets the program's loop finish what a closed window started (it
    // wakes itself for that).
    static void Settle();
    // The program's own loop on this thread while a hand acts from another
    // (it ends the loop with WM_QUIT to this thread); whether the loop ended
    // within the time from its start, and the hand with it. A loop that
    // outlasts the time is ended (any menu with it) and fails the test, and
    // a hand still at work then is told to stop (SetHandStop): it lets go of
    // the input lock and of the keys and buttons it held, so the next test
    // runs.
    static bool RunLoopWhileAHandActs(LPTHREAD_START_ROUTINE hand, void* param, DWORD ms);
    static bool MainShownAndEnabled();
    // A button of a property sheet as the author presses it.
    static void PressSheetButton(HWND sheet, int button);
    static bool SheetApplyEnabled(HWND sheet);

protected:
    std::string m_Dir;
    std::string m_Boxes;
    std::unique_ptr<cCurrentDirScope> m_Cwd;
};
