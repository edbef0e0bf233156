/*
 * Checks that changing the undo count resizes the editor's undo buffers, or is refused when free
 * memory is too small. The fixture's cStageEdit reaches its stage through cTestHost, so the count
 * set on S() and the buffers in edit belong to the same stage. Free memory is a figure set in
 * Recorder().
 */
#include "editor/stage/undocount.h"

#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "editor/shared/stageedithost.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class cTestHost : public iStageEditHost {
public:
    cStage stage;
    cStage& EditedStage() override { return stage; }
};

class UndoCountTest : public testing::Test {
protected:
    void SetUp() override { Recorder().fakeFreeMemory = 16ull << 30; }
    cStage& S() { return host.stage; }
    void Alloc(int32_t n)
    {
        S().m_UndoCount = n;
        edit.AllocUndo(n, S().m_nPitch, S().m_nHeight);
    }
    // The undo count the author typed, then the dialog's decision.
    int Change(int32_t count)
    {
        // The stage already holds the new count when the decision is made, so the old one is
        // passed along for a refusal to put back.
        const int32_t old = S().m_UndoCount;
        S().m_UndoCount = count;
        return ChangeUndoCount(edit, S(), old);
    }
    // How many snapshots the buffers take now.
    int32_t Capacity()
    {
        // 12 pushes exceed the largest count tested, 5, so the steps left are the limit of the
        // buffers and not the number of pushes.
        for (int i = 0; i < 12; ++i)
            edit.PushSnapshot(1);
        const int32_t steps = edit.UndoSteps();
        for (int i = 0; i < steps; ++i)
            edit.Undo();
        edit.ResetUndo();
        // Sets the buffers up again from the stage's count, so the next case starts without this
        // one's history.
        edit.AllocUndo(S().m_UndoCount, S().m_nPitch, S().m_nHeight);
        return steps;
    }

    // Must stay above edit, which is built with its address.
    cTestHost host;
    cStageEdit edit{&host};
};

TEST_F(UndoCountTest, MoreStepsThanTheFreeMemoryHoldsAreRefusedOnce)
{
    ASSERT_EQ(S().SetSize(512, 512, 0, 0), 1);
    Alloc(1);
    edit.PushSnapshot(1);
    // 2 x 8 snapshots of 601,096,192 bytes: more than 4 GB, which a 32-bit
    // figure would not see.
    Recorder().fakeFreeMemory = 4ull << 30;
    // The need is 16 x 601,096,192 = 9,617,539,072 bytes. Cut to 32 bits that is 1,027,604,480,
    // which would seem to fit in 4 GB.
    EXPECT_EQ(Change(9), 0);
    EXPECT_EQ(S().m_UndoCount, 1);
    EXPECT_EQ(Recorder().messages,
              std::vector<std::string>{"エラー: メモリ不足により、「元に戻せる回数」が変更できませんでした！"});
    EXPECT_EQ(edit.UndoSteps(), 1) << "the buffers and their history stay";

    Recorder().messages.clear();
    Recorder().fakeFreeMemory = 12ull << 30;
    EXPECT_EQ(Change(9), 1);
    EXPECT_EQ(S().m_UndoCount, 9);
    EXPECT_TRUE(Recorder().messages.empty());
}

TEST_F(UndoCountTest, TheBuffersFollowTheCountDownToNone)
{
    Alloc(3);
    struct Case {
        // The order covers an unchanged count, growth, shrinking, no buffers at all and a return
        // from none.
        int32_t count;
        int32_t capacity;
    } cases[] = {{3, 3}, {5, 5}, {2, 2}, {0, 0}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(Change(c.count), 1);
        EXPECT_EQ(S().m_UndoCount, c.count);
        EXPECT_EQ(Capacity(), c.capacity);
    }
    EXPECT_TRUE(Recorder().messages.empty());
}

}
