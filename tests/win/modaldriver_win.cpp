#include "tests/win/modaldriver_win.h"

#include "tests/win/authorinput_win.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct sPending {
    const char* windowClass;
    std::string caption;
    std::function<void(HWND)> action;
    int tries = 0;
};

std::map<UINT_PTR, sPending>& Pending()
{
    static std::map<UINT_PTR, sPending> pending;
    return pending;
}

// The dialogs a key should have closed, by the timer that looks again.
std::map<UINT_PTR, HWND>& Closing()
{
    static std::map<UINT_PTR, HWND> closing;
    return closing;
}

void CALLBACK LookClosed(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    auto it = Closing().find(timer);
    if (it == Closing().end())
        return;
    const HWND dialog = it->second;
    Closing().erase(it);
    if (!IsWindow(dialog) || !IsWindowVisible(dialog))
        return;
    char caption[128] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    ADD_FAILURE() << "the author's input did not close the dialog \"" << caption << "\"";
    PostMessageA(dialog, WM_CLOSE, 0, 0);
}

void CALLBACK Poll(HWND, UINT, UINT_PTR timer, DWORD)
{
    auto it = Pending().find(timer);
    if (it == Pending().end()) {
        KillTimer(nullptr, timer);
        return;
    }
    const std::string& caption = it->second.caption;
    // The first window of the class may be a hidden one of the system, or
    // one of the same caption that waits disabled under the dialog it opened.
    HWND window = nullptr;
    do
        window = FindWindowExA(nullptr, window, it->second.windowClass, caption.empty() ? nullptr : caption.c_str());
    while (window && (!IsWindowVisible(window) || !IsWindowEnabled(window)));
    if (!window) {
        if (++it->second.tries < 1000)   // ten seconds, for a loaded machine
            return;
        KillTimer(nullptr, timer);
        Pending().erase(it);
        return;
    }
    KillTimer(nullptr, timer);
    // The action may arm others, which changes the map.
    std::function<void(HWND)> action = std::move(it->second.action);
    Pending().erase(it);
    if (action)
        action(window);
}

}

void WhenOpen(const std::string& caption, std::function<void(HWND)> action)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, Poll);
    Pending()[timer] = sPending{ "#32770", caption, std::move(action), 0 };
}

void WhenMenuShown(std::function<void(HWND)> action)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, Poll);
    Pending()[timer] = sPending{ "#32768", "", std::move(action), 0 };
}

void DisarmModalActions()
{
    for (auto& [timer, pending] : Pending())
        KillTimer(nullptr, timer);
    Pending().clear();
    for (auto& [timer, dialog] : Closing())
        KillTimer(nullptr, timer);
    Closing().clear();
}

void CloseWithKey(HWND dialog, UINT vk, unsigned mods)
{
    QueueKey(vk, mods);
    ExpectClosedSoon(dialog);
}

void ExpectClosedSoon(HWND dialog)
{
    Closing()[SetTimer(nullptr, 0, 1000, LookClosed)] = dialog;
}

void ClickItem(HWND dialog, int id)
{
    // A control the author cannot reach has failed the test; the command
    // goes to the dialog all the same, so that a modal loop waiting for it
    // ends and the run goes on to the next test.
    if (QueueClickItem(dialog, id))
        LetInputArrive();
    else
        SendItemCommand(dialog, id);
}

void SendItemCommand(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
