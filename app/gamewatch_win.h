#pragma once
// Watches the game program of a test play, so that a game that ends without
// reporting it (a crash, a kill) ends the test play too. When the process
// ends, WM_USER with wParam GameEndedRequest and the watch's number as lParam
// is posted to the window given; only the newest watch counts.
#include <windows.h>

// wParam of WM_USER posted when a watched game ended.
constexpr WPARAM GameEndedRequest = 2;

class cGameWatch {
public:
    cGameWatch() = default;
    ~cGameWatch() { Stop(); }
    cGameWatch(const cGameWatch&) = delete;
    cGameWatch& operator=(const cGameWatch&) = delete;

    // Takes the process handle (null: nothing to watch) and drops the watch
    // before it.
    void Watch(HANDLE process, HWND notify);
    // Drops the watch and closes its handle.
    void Stop();
    // Whether the message's number is that of the current watch.
    bool IsCurrent(LPARAM number) const { return m_Wait && number == m_Number; }

private:
    static VOID CALLBACK OnEnded(PVOID context, BOOLEAN timedOut);

    struct sTarget {
        HWND notify;
        LPARAM number;
    };
    HANDLE m_Process = nullptr;
    HANDLE m_Wait = nullptr;
    sTarget* m_Target = nullptr;
    LPARAM m_Number = 0;
};
