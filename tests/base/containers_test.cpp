/*
 * Checks how the vector and list treat bad indices, resizing, inserting and erasing. A bad index
 * writes a line to the report log, asks for the end or the closing of the program, and still
 * returns a usable element. The recorder counts those requests, so a test can go on after them.
 */
#include "base/containers.h"
#include "base/log.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// The size is fixed at 4 + 72 = 76 bytes because the log line prints it.
struct Rec76 {
    int32_t first = 0;
    char rest[72] = {};
};
static_assert(sizeof(Rec76) == 76);

struct Rec48 {
    int32_t value = 9;   // a record default the fallback element must show
    char rest[44] = {};
};
static_assert(sizeof(Rec48) == 48);

// Opens the log in the test's folder; this has to come before the bad access whose line is read
// back.
std::string StartReportLog()
{
    std::string path = TestDir() + "Report_Editor.txt";
    EXPECT_EQ(CreateReportLog(path.c_str()), 1);
    return path;
}

}

TEST(Containers, BadVectorIndexIsReportedAndEndsTheProgram)
{
    std::string log = StartReportLog();
    cVector<Rec76> v(3);
    v[0].first = 10;
    v[2].first = 12;
    Recorder().expectedErrors = 1;
    Rec76& r = v.At(-1);
    EXPECT_EQ(&r, &v[0]);
    EXPECT_EQ(Recorder().endCount, 1);
    EXPECT_EQ(Recorder().closeCount, 0);
    // The line gives the index, then the element count and the element size in bytes.
    EXPECT_EQ(ReadLogText(log), "err V[-1] ( 3 , 76 )\n");
}

TEST(Containers, IndexEqualToTheSizeIsRejectedAndSizeMinusOneAccepted)
{
    std::string log = StartReportLog();
    cVector<Rec76> v(3);
    v[2].first = 12;
    EXPECT_EQ(v.At(2).first, 12);
    EXPECT_EQ(Recorder().endCount, 0);
    Recorder().expectedErrors = 1;
    v.At(3);
    EXPECT_EQ(Recorder().endCount, 1);
    EXPECT_EQ(ReadLogText(log), "err V[3] ( 3 , 76 )\n");
}

// With no first element to fall back on, a default one is returned, hence the value 9.
TEST(Containers, EmptyVectorReturnsADefaultElementUnderEitherPolicy)
{
    StartReportLog();
    cVector<Rec48> v;
    Recorder().expectedErrors = 2;
    EXPECT_EQ(v.At(0).value, 9);
    EXPECT_EQ(v.AtClosing(5).value, 9);
    EXPECT_EQ(Recorder().endCount, 1);
    EXPECT_EQ(Recorder().closeCount, 1);
}

TEST(Containers, ClosingPolicyAsksInsteadOfEnding)
{
    std::string log = StartReportLog();
    cVector<int32_t> v(2);
    v[0] = 4;
    Recorder().expectedErrors = 1;
    EXPECT_EQ(v.AtClosing(7), 4);
    EXPECT_EQ(Recorder().closeCount, 1);
    EXPECT_EQ(Recorder().endCount, 0);
    EXPECT_EQ(ReadLogText(log), "err V[7] ( 2 , 4 )\n");
}

// Unlike a filled vector, a list does not fall back on its first element: the result is 9, not 1.
TEST(Containers, BadListIndexReturnsTheFallbackWithRecordDefaults)
{
    std::string log = StartReportLog();
    cList<Rec48> l;
    l.push_back(Rec48{1, {}});
    l.push_back(Rec48{2, {}});
    EXPECT_EQ(l.At(1).value, 2);
    Recorder().expectedErrors = 1;
    Rec48& r = l.At(2);
    EXPECT_EQ(r.value, 9);
    EXPECT_EQ(Recorder().endCount, 1);
    EXPECT_EQ(ReadLogText(log), "err L[2] ( 2 , 48 )\n");
}

TEST(Containers, ResizeKeepsTheFirstElementsInOrder)
{
    cVector<int> v{1, 2, 3, 4, 5};
    v.Resize(3, 0);
    EXPECT_EQ(v, (cVector<int>{1, 2, 3}));
    // Growing fills with the given value, here 7; Reset below drops the old contents instead.
    v.Resize(5, 7);
    EXPECT_EQ(v, (cVector<int>{1, 2, 3, 7, 7}));
    cList<int> l{1, 2, 3, 4};
    l.Resize(2, 0);
    EXPECT_EQ(l, (cList<int>{1, 2}));
    v.Reset(2);
    EXPECT_EQ(v, (cVector<int>{0, 0}));
}

TEST(Containers, InsertAtAndEraseAt)
{
    cVector<int> v;
    v.InsertAt(3, 1);   // empty: appends
    v.InsertAt(0, 0);
    v.InsertAt(9, 2);   // beyond the end: appends
    EXPECT_EQ(v, (cVector<int>{0, 1, 2}));
    // Index 3 equals the size and is refused with 0; a removal returns 1.
    EXPECT_EQ(v.EraseAt(3), 0);
    EXPECT_EQ(v.EraseAt(-1), 0);
    EXPECT_EQ(v.EraseAt(1), 1);
    EXPECT_EQ(v, (cVector<int>{0, 2}));
}
