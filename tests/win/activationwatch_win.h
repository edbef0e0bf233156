#pragma once
// Watches the windows Windows activates while the watch lives (a CBT hook of
// the test's thread): which ones, and how many of them could not be used at
// that moment (disabled or hidden) but took the activation all the same.
#include <windows.h>

#include <algorithm>
#include <vector>

class cActivationWatch {
public:
    cActivationWatch()
    {
        Seen().clear();
        Dead() = 0;
        m_Hook = SetWindowsHookExA(WH_CBT, Proc, nullptr, GetCurrentThreadId());
    }
    ~cActivationWatch()
    {
        if (m_Hook)
            UnhookWindowsHookEx(m_Hook);
    }
    cActivationWatch(const cActivationWatch&) = delete;
    cActivationWatch& operator=(const cActivationWatch&) = delete;

    bool Saw(HWND window) const { return std::find(Seen().begin(), Seen().end(), window) != Seen().end(); }
    int UnusableSeen() const { return Dead(); }

private:
    static std::vector<HWND>& Seen()
    {
        static std::vector<HWND> seen;
        return seen;
    }
    static int& Dead()
    {
        static int dead = 0;
        return dead;
    }
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HCBT_ACTIVATE) {
            const HWND window = reinterpret_cast<HWND>(wParam);
            Seen().push_back(window);
            if (!IsWindowEnabled(window) || !IsWindowVisible(window))
                ++Dead();
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_Hook = nullptr;
};
