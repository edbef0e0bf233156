#include "app/gamewatch_win.h"

#include <new>

void cGameWatch::Watch(HANDLE process, HWND notify)
{
    Stop();
    if (!process)
        return;
    m_Target = new (std::nothrow) sTarget{notify, ++m_Number};
    if (!m_Target || !RegisterWaitForSingleObject(&m_Wait, process, OnEnded, m_Target, INFINITE,
                                                  WT_EXECUTEONLYONCE)) {
        // Unwatched, the test play still ends by the game's own message.
        m_Wait = nullptr;
        delete m_Target;
        m_Target = nullptr;
        CloseHandle(process);
        return;
    }
    m_Process = process;
}

void cGameWatch::Stop()
{
    if (m_Wait) {
        // Waits for a callback under way, so the target outlives it.
        UnregisterWaitEx(m_Wait, INVALID_HANDLE_VALUE);
        m_Wait = nullptr;
    }
    delete m_Target;
    m_Target = nullptr;
    if (m_Process) {
        CloseHandle(m_Process);
        m_Process = nullptr;
    }
}

VOID CALLBACK cGameWatch::OnEnded(PVOID context, BOOLEAN)
{
    const sTarget* target = static_cast<const sTarget*>(context);
    PostMessageA(target->notify, WM_USER, GameEndedRequest, target->number);
}
