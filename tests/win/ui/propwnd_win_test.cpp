/*
 * Drives a two-page property sheet through a live message pump and checks how its pages, its
 * buttons and its lifetime behave. A test sheet registers itself with the address of its owner's
 * pointer and fills its page list in its constructor; Create then makes the window, and the pump
 * delivers paints, keys and closing. Closing a sheet takes place inside the pump, which deletes
 * the object and nulls the pointer when that pointer holds the sheet, and otherwise only destroys
 * the window.
 */
#include "tests/win/authorinput_win.h"
#include "tests/win/uitest_win.h"

#include "tests/support/recorder.h"
#include "ui/propwnd_win.h"
#include "ui/sheetapplyfocus_win.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

class cTestPage : public cTestDialog {
public:
    cTestPage(uint16_t id, cWindow* owner, cWindowManager* manager) : cTestDialog(id, owner, WindowKindPage, manager) {}
};

// Counts destructor runs across all tests in the process, so a test that reads it sets it to zero
// first.
int g_SheetsDeleted = 0;

// Owns its pages: the constructor allocates them and the destructor deletes them, before the base
// class destructor runs.
class cTestSheet : public cPropWnd {
public:
    cTestSheet(cWindow* owner, cWindowManager* manager, cTestSheet** ownerMember, int modeless = 1)
        : cPropWnd(modeless, owner, manager)
    {
        Register(this, ownerMember);
        m_Pages.push_back(new cTestPage(IDD_PAGE1, owner, manager));
        m_Pages.push_back(new cTestPage(IDD_PAGE2, owner, manager));
    }
    ~cTestSheet() override
    {
        ++g_SheetsDeleted;
        for (cDialog* p : m_Pages)
            delete p;
    }
    // The cast holds because the constructor puts nothing but cTestPage objects in the list; i
    // must be 0 or 1.
    cTestPage* Page(int i) { return static_cast<cTestPage*>(m_Pages[i]); }
};

}

TEST(PropWnd, ATwoPageSheetSwitchesPagesAndTakesChangeNotices)
{
    cWindowManager manager;
    cTestDialog owner(IDD_TEST, nullptr, WindowKindDialog, &manager);
    owner.Create(0, 1);
    // The sheet gets the address of the very variable being initialised, which receives its value
    // only after the constructor returns.
    cTestSheet* sheet = new cTestSheet(&owner, &manager, &sheet);
    ASSERT_EQ(sheet->Create(), 1);
    ASSERT_NE(sheet->m_hSheet, nullptr);
    SetWindowTextA(sheet->m_hSheet, "sheet");
    EXPECT_EQ(sheet->GetCurPage(), 0);
    EXPECT_EQ(sheet->Page(0)->m_hSheet, sheet->m_hSheet);
    EXPECT_EQ(sheet->Page(0)->m_Modeless, 1);
    EXPECT_EQ(sheet->Page(0)->m_lpPropWnd, sheet);
    EXPECT_NE(sheet->Page(0)->m_hWnd, nullptr);
    EXPECT_EQ(GetWindowLongA(sheet->m_hSheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);

    // The program's own page switch (an entry window opens on the page it
    // remembers) is the call under test here, not an author's hand on a tab.
    sheet->SetCurPage(1);
    EXPECT_EQ(sheet->GetCurPage(), 1);
    ASSERT_NE(sheet->Page(1)->m_hWnd, nullptr);
    EXPECT_EQ(sheet->Page(1)->m_Initialised, 1);
    EXPECT_TRUE(manager.HoldsWindow(sheet->Page(1)));   // pages register as modeless windows

    HWND apply = GetDlgItem(sheet->m_hSheet, SheetApplyId);
    ASSERT_NE(apply, nullptr);
    // Apply starts disabled and wakes only when a page reports a change.
    EXPECT_FALSE(IsWindowEnabled(apply));
    sheet->Page(1)->NotifySheetChanged();
    EXPECT_TRUE(IsWindowEnabled(apply));

    PumpMessages(&manager);
    // The pump above has used up the pending paints, so the counts from here on come from the tick
    // alone: 0 for the hidden page, 1 for the current one.
    sheet->Page(0)->paints = sheet->Page(1)->paints = 0;
    sheet->TickCurrentPage();
    EXPECT_EQ(sheet->Page(0)->paints, 0);
    EXPECT_EQ(sheet->Page(1)->paints, 1);
    delete sheet;
    EXPECT_EQ(manager.SheetCount(), 0);
    EXPECT_EQ(manager.WindowCount(), 1);
}

TEST(PropWnd, ASheetClosedByItsXIsDeletedOnTheNextMessageAndItsOwnerPointerNulled)
{
    cWindowManager manager;
    cTestDialog owner(IDD_TEST, nullptr, WindowKindDialog, &manager);
    owner.Create(0, 1);
    cTestSheet* sheet = new cTestSheet(&owner, &manager, &sheet, 0);
    ASSERT_EQ(sheet->Create(), 1);   // modeless whatever the constructor was told
    EXPECT_EQ(sheet->m_Modeless, 1);
    HWND h = sheet->m_hSheet;
    g_SheetsDeleted = 0;
    PostMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpMessages(&manager);
    PostMessageA(owner.m_hWnd, WM_NULL, 0, 0);   // the next message finds it closed
    PumpMessages(&manager);
    EXPECT_EQ(sheet, nullptr);
    EXPECT_EQ(g_SheetsDeleted, 1);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(manager.SheetCount(), 0);
    EXPECT_EQ(manager.WindowCount(), 1);   // only the owner: the pages went with the sheet
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST(PropWnd, AClosedSheetWhoseOwnerLetGoIsDestroyedButNotDeleted)
{
    cWindowManager manager;
    // Stays null, so the registered pointer never holds the sheet. The sheet lives on the stack,
    // and a delete by the pump would be fatal.
    cTestSheet* member = nullptr;
    cTestSheet sheet(nullptr, &manager, &member);
    ASSERT_EQ(sheet.Create(), 1);
    HWND h = sheet.m_hSheet;
    BringToFront(h);
    PressKey(VK_F4, kAlt, [&] { PumpMessages(&manager); });
    // A message of no window, so that the pump runs once more after the
    // sheet's own deferred destruction.
    PostMessageA(nullptr, WM_NULL, 0, 0);
    PumpMessages(&manager);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(sheet.m_hSheet, nullptr);
    EXPECT_EQ(sheet.GetCurPage(), 0);   // no window: page 0
    sheet.TickCurrentPage();            // and no tick
    EXPECT_EQ(manager.SheetCount(), 1); // still listed until the object goes
}

TEST(PropWnd, APagesAcceleratorsActOnlyWhileItIsTheCurrentPageOfTheActiveSheet)
{
    cWindowManager manager;
    cTestSheet* sheet = new cTestSheet(nullptr, &manager, &sheet);
    ASSERT_EQ(sheet->Create(), 1);
    cTestPage* page = sheet->Page(0);
    page->AddAccelerator(page->m_hWnd, IDA_TEST);
    SetForegroundWindow(sheet->m_hSheet);
    SetActiveWindow(sheet->m_hSheet);
    ASSERT_EQ(GetActiveWindow(), sheet->m_hSheet);
    // Page 0 records other commands too, so only IDM_ACCEL is counted. The count is cumulative:
    // staying at 1 after the second Ctrl+K means that press added nothing.
    auto accels = [&] {
        int n = 0;
        for (WPARAM w : page->commands)
            n += LOWORD(w) == IDM_ACCEL;
        return n;
    };
    // The key goes to the focused window, so the focus must be inside page 0 for its accelerator
    // to be tried.
    SetFocus(GetDlgItem(page->m_hWnd, IDC_PAGEEDIT));
    PressKey('K', kCtrl, [&] { PumpMessages(&manager); });
    EXPECT_EQ(accels(), 1);
    ClickSheetTab(sheet->m_hSheet, 1, [&] { PumpMessages(&manager); });
    ASSERT_EQ(sheet->GetCurPage(), 1);
    PressKey('K', kCtrl, [&] { PumpMessages(&manager); });
    EXPECT_EQ(accels(), 1);
    delete sheet;
}
