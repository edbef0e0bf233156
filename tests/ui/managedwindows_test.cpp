/*
 * Checks a manager that keeps one list of windows and one of property sheets. A sheet is listed
 * together with the address of its owner's pointer, through which ReleaseFirstClosed deletes it
 * and which it then clears. The deleted sheet calls back into RemovePropWnd, so the sheet list
 * shrinks while the release is still running.
 */
#include "ui/managedwindows.h"

#include <gtest/gtest.h>

namespace {

struct cFakeWindow {};

struct cFakeSheet {
    // Virtual, so that a delete through a cFakeSheet pointer still runs ~cOwnedSheet.
    virtual ~cFakeSheet() = default;
    bool closed = false;
};

struct cManager;

// A sheet that, like the real one, unlists itself when deleted.
struct cOwnedSheet : cFakeSheet {
    cManager* manager = nullptr;
    int* deletions = nullptr;
    ~cOwnedSheet() override;
};

struct cManager : cManagedWindows<cFakeWindow, cFakeSheet> {};

// Defined only here because the call needs the complete cManager.
cOwnedSheet::~cOwnedSheet()
{
    ++*deletions;
    // Expects 1, so the sheet must still be listed when its destructor runs; a manager that
    // unlisted it beforehand would fail here.
    EXPECT_EQ(manager->RemovePropWnd(this), 1);
}

}

TEST(ManagedWindows, RemoveErasesTheFirstEntryAndReportsAbsence)
{
    cManager m;
    cFakeWindow a, b;
    m.AddWindow(&a);
    m.AddWindow(&b);
    // The list is now a, b, a. Removing the first a leaves b, a, which shows that the order of the
    // rest is kept.
    m.AddWindow(&a);
    EXPECT_EQ(m.RemoveWindow(&a), 1);
    EXPECT_EQ(m.WindowAt(0), &b);
    EXPECT_EQ(m.WindowAt(1), &a);
    EXPECT_EQ(m.RemoveAllOf(&a), 1);
    EXPECT_FALSE(m.HoldsWindow(&a));
    EXPECT_EQ(m.RemoveWindow(&a), 0);
    EXPECT_EQ(m.WindowCount(), 1);
}

TEST(ManagedWindows, AClosedSheetIsDeletedThroughItsOwnerMemberWhichIsCleared)
{
    cManager m;
    int deletions = 0;
    cOwnedSheet* held = new cOwnedSheet;
    held->manager = &m;
    held->deletions = &deletions;
    cOwnedSheet* other = new cOwnedSheet;
    other->manager = &m;
    other->deletions = &deletions;
    m.AddPropWnd(held, &held);
    m.AddPropWnd(other, &other);

    std::vector<cFakeSheet*> destroyed;
    auto isClosed = [](cFakeSheet* s) { return s->closed; };
    auto destroy = [&](cFakeSheet* s) { destroyed.push_back(s); };
    EXPECT_FALSE(m.ReleaseFirstClosed(isClosed, destroy));

    held->closed = true;
    other->closed = true;
    // Keeps the address for the comparison below, since held is cleared. The object is gone by
    // then and must not be read.
    cFakeSheet* first = held;
    EXPECT_TRUE(m.ReleaseFirstClosed(isClosed, destroy));   // one sheet per call
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(deletions, 1);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0], first);
    EXPECT_EQ(m.SheetCount(), 1);
    EXPECT_TRUE(m.ReleaseFirstClosed(isClosed, destroy));
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(m.SheetCount(), 0);
}

TEST(ManagedWindows, AClosedSheetWhoseOwnerNoLongerHoldsItDeletesNothing)
{
    cManager m;
    cFakeSheet sheet;
    sheet.closed = true;
    // A null member stands for an owner that has let go of the sheet. The destroy callback still
    // runs, but no delete may follow: this sheet lives on the stack.
    cFakeSheet* member = nullptr;
    m.AddPropWnd(&sheet, &member);
    int destroyedCount = 0;
    EXPECT_TRUE(m.ReleaseFirstClosed([](cFakeSheet* s) { return s->closed; }, [&](cFakeSheet*) { ++destroyedCount; }));
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(m.SheetCount(), 1);   // only the sheet's own destructor unlists it
    EXPECT_EQ(m.RemovePropWnd(&sheet), 1);
    EXPECT_EQ(m.RemovePropWnd(&sheet), 0);
}
