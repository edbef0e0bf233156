// The flow page run on its own ("フローデータ", from the item command that
// changes flows) offers its OK and ｷｬﾝｾﾙ to the author's hand.
#include "editor/entries/charaflowpage_win.h"
#include "editor/shared/entryeditcontext.h"
#include "editor/entries/entryids.h"
#include "tests/win/editor/entries/entrysheetfixture_win.h"
#include "tests/win/modaldriver_win.h"

#include <gtest/gtest.h>

namespace {

class NestedFlowButtonsTest : public EntrySheetFixture {
protected:
    // Runs the page on the flows; the action drives it once it shows.
    int Run(cVector<cEdFlow>& flows, std::function<void(HWND)> action)
    {
        cEntryEditContext context = cEntryEditContext::ForPalette(StageEdit, Stage, CommonPalette, EntryItem, 1, 1);
        context.nested.flows = &flows;
        context.nested.operation = 0;
        WhenOpen("フローデータ", std::move(action));
        const int result = RunNestedFlowPage(MainWnd, &WindowManager, context);
        DisarmModalActions();
        return result;
    }
    // The author's click on a button; one out of reach fails the test and
    // the dialog is closed all the same, so that the run ends.
    static void Press(HWND dialog, int id)
    {
        if (!QueueClickItem(dialog, id))
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
};

}

TEST_F(NestedFlowButtonsTest, OkKeepsWhatTheAuthorTypedAndCancelDropsIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    cVector<cEdFlow> flows(1);
    bool shown = false;
    EXPECT_EQ(Run(flows,
                  [&](HWND dialog) {
                      shown = IsWindowVisible(GetDlgItem(dialog, FlowOkId)) &&
                              IsWindowVisible(GetDlgItem(dialog, FlowCancelId));
                      QueueClickItem(dialog, FlowMemoId);
                      QueueText("walk");
                      Press(dialog, FlowCancelId);
                  }),
              0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(flows[0].memo, "");

    EXPECT_EQ(Run(flows,
                  [](HWND dialog) {
                      QueueClickItem(dialog, FlowMemoId);
                      QueueText("walk");
                      Press(dialog, FlowOkId);
                  }),
              IDOK);
    ASSERT_EQ(flows.Count(), 1);
    EXPECT_EQ(flows[0].memo, "walk");
}

TEST_F(NestedFlowButtonsTest, EscapeDropsWhatTheAuthorTyped)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    cVector<cEdFlow> flows(1);
    EXPECT_EQ(Run(flows,
                  [](HWND dialog) {
                      QueueClickItem(dialog, FlowMemoId);
                      QueueText("walk");
                      LetInputArrive();
                      // Out of the memo, whose many lines may take the key.
                      QueueKey(VK_TAB);
                      CloseWithKey(dialog, VK_ESCAPE);
                  }),
              0);
    EXPECT_EQ(flows[0].memo, "");
}
