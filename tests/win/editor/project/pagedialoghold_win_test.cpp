// A file dialog opened from a page of a sheet has the page, a child window,
// for its owner: the system disables the page's sheet for it and hands the
// sheet the activation back as it closes. The hold around the dialog takes
// every other window, so the sheet is what the author works in afterwards,
// with no click to wake it.
#include "editor/project/databaseids.h"
#include "editor/project/databasewnd.h"
#include "editor/project/prjoptionids.h"
#include "editor/project/systemids.h"
#include "tests/win/editor/project/projectsheetfixture_win.h"
#include "tests/win/sheettab_win.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The windows told that they were disabled (WM_ENABLE with FALSE) while the
// watch lives. The hold disables through the style bit and tells nobody; a
// dialog that disables its owner itself tells it.
class cDisableWatch {
public:
    cDisableWatch()
    {
        Told().clear();
        m_Hook = SetWindowsHookExA(WH_CALLWNDPROC, Proc, nullptr, GetCurrentThreadId());
    }
    ~cDisableWatch()
    {
        if (m_Hook)
            UnhookWindowsHookEx(m_Hook);
    }
    cDisableWatch(const cDisableWatch&) = delete;
    cDisableWatch& operator=(const cDisableWatch&) = delete;

    bool Told(HWND window) const { return Told().count(window) != 0; }

private:
    static std::set<HWND>& Told()
    {
        static std::set<HWND> told;
        return told;
    }
    static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT& m = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && m.message == WM_ENABLE && !m.wParam)
            Told().insert(m.hwnd);
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    HHOOK m_Hook = nullptr;
};

class PageDialogHoldTest : public ProjectSheetFixture {
protected:
    // The shown top-level windows of the thread that take input.
    static std::set<HWND> UsableWindows()
    {
        std::set<HWND> usable;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM p) {
                if (IsWindowVisible(w) && IsWindowEnabled(w))
                    reinterpret_cast<std::set<HWND>*>(p)->insert(w);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&usable));
        return usable;
    }
};

}

TEST_F(PageDialogHoldTest, AFileDialogOfAPageLeavesTheSheetActiveAndTakingTheKeys)
{
    struct sCase {
        const char* name;
        unsigned command;
        int tab;
        int browse;
        const char* title;
    } const cases[] = {
        {"database, picture page", CmdDatabase, DbTabPicture, DbBrowseId, "ビットマップの選択"},
        {"project options, general page", CmdPrjOption, 0, PrjOptBrowseGameId, "ゲームプログラムの選択"},
        {"system settings, sound page", CmdSystem, SysTabStockSound, SoundBrowseIds[16], "効果音の選択"},
    };
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND sheet = OpenSheet(c.command);
        ASSERT_TRUE(sheet);
        ClickSheetTab(sheet, c.tab, Pumper());
        ASSERT_EQ(SheetPage(sheet), c.tab);
        const HWND button = GetDlgItem(Page(sheet), c.browse);
        const std::set<HWND> usable = UsableWindows();
        ASSERT_TRUE(usable.count(sheet));

        int opened = 0;
        bool othersHeld = false;
        WhenOpen(c.title, [&](HWND dialog) {
            ++opened;
            // Only the dialog itself takes input while it waits.
            othersHeld = UsableWindows() == std::set<HWND>{dialog};
            CloseWithKey(dialog, VK_ESCAPE);
        });
        {
            const cDisableWatch watch;
            Click(button, Pumper());
            // A dialog gives its owner back only when it disabled the owner
            // itself. Wine enables and activates the owner as the dialog ends
            // whoever disabled it, so there the activation below cannot show
            // a hold that took the sheet first; the dialog's own disabling can.
            EXPECT_TRUE(watch.Told(sheet)) << "the hold took the sheet from the dialog";
        }
        DisarmModalActions();
        ASSERT_EQ(opened, 1);
        EXPECT_TRUE(othersHeld);
        EXPECT_EQ(UsableWindows(), usable) << "every window given back";
        EXPECT_EQ(GetActiveWindow(), sheet);
        EXPECT_EQ(GetFocus(), button);

        // The author's Space, with no click first, presses the button again.
        WhenOpen(c.title, [&](HWND dialog) {
            ++opened;
            CloseWithKey(dialog, VK_ESCAPE);
        });
        PressKey(VK_SPACE, kNoMods, Pumper());
        DisarmModalActions();
        EXPECT_EQ(opened, 2) << "the Space did not reach the page";
        EXPECT_EQ(GetActiveWindow(), sheet);

        ClickSheetButton(sheet, PSBTN_CANCEL, Pumper());
        Settle();
        ASSERT_FALSE(IsWindow(sheet));
    }
}
