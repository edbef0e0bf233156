// Tells tools/run.sh whether the editor has finished starting, which a
// window that is merely mapped does not say: exit code 0 once the common
// block palette window is visible and the main editor window, a visible
// window whose title begins with the first argument, shows its toolbar with
// buttons; 1 before that. Child
// windows such as the toolbar are no X windows under Wine, so only a program
// in the same Wine session can see them.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

namespace {

const char* const CommonBlockPaletteTitle = "[コモン]ブロックパレット";

bool HasToolbarWithButtons(HWND window)
{
    for (HWND child = FindWindowExA(window, nullptr, TOOLBARCLASSNAMEA, nullptr); child;
         child = FindWindowExA(window, child, TOOLBARCLASSNAMEA, nullptr))
        if (IsWindowVisible(child) && SendMessageA(child, TB_BUTTONCOUNT, 0, 0) > 0)
            return true;
    return false;
}

}

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    HWND palette = FindWindowA(nullptr, CommonBlockPaletteTitle);
    if (!palette || !IsWindowVisible(palette))
        return 1;
    struct sSearch {
        const char* prefix;
        bool found;
    } search = {argv[1], false};
    EnumWindows(
        [](HWND window, LPARAM p) -> BOOL {
            sSearch& s = *reinterpret_cast<sSearch*>(p);
            char title[512] = {};
            GetWindowTextA(window, title, sizeof title);
            if (IsWindowVisible(window) && strncmp(title, s.prefix, strlen(s.prefix)) == 0 &&
                HasToolbarWithButtons(window))
                s.found = true;
            return !s.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found ? 0 : 1;
}
