/*
 * Checks how a dialog's controls are registered, found by id and told of notifications, together
 * with the small value helpers around them. Controls sit in vectors of elements that pair a
 * control with its binding; registering attaches each one and adds it to the dialog, and later
 * lookups go through the same vectors. A fake control and a fake dialog record what reaches them,
 * so no window is needed. Failed lookups are followed through the shared Recorder, which counts
 * requests to close. Handler tests pack an id and a notification code into one value and see which
 * page method runs.
 */
#include "ui/checkstate.h"
#include "ui/ctrlhandler.h"
#include "ui/ctrlparams.h"
#include "ui/ctrlregistry.h"
#include "ui/slidermath.h"

#include "base/containers.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

struct sFakeDialog;

// The -1 in both flags means that no call has arrived, which keeps an untouched control apart from
// one that was set to 0.
struct sFakeCtrl {
    int enabled = -1;
    int shown = -1;
    sFakeDialog* owner = nullptr;
    uint16_t id = 0;
    int attaches = 0;
    // A template, because an element's binding may be a full record or a bare 16-bit id; BindingId
    // gets the id out of either. The count tells a second attach from the first.
    template <class P>
    void Attach(sFakeDialog* dialog, const P& param)
    {
        owner = dialog;
        id = BindingId(param);
        ++attaches;
    }
    void Enable(int flag) { enabled = flag; }
    void Show(int flag) { shown = flag; }
};

// Keeps the pointers in the order they are added. They lead into the elements of the caller's
// vectors, so those vectors must not be resized or destroyed while the dialog uses them.
struct sFakeDialog {
    std::vector<sFakeCtrl*> ctrls;
    void AddCtrl(sFakeCtrl* ctrl) { ctrls.push_back(ctrl); }
};

using tCheckElem = cCtrlElem<sFakeCtrl, CtrlBinding<uint8_t>>;
using tButtonElem = cCtrlElem<sFakeCtrl, uint16_t>;

// The bound variable is null because these tests look at ids and calls, not at values.
cVector<tCheckElem> Checks(std::initializer_list<uint16_t> ids)
{
    cVector<tCheckElem> v;
    for (uint16_t id : ids) {
        tCheckElem e{};
        e.m_Param.Set(id, nullptr);
        v.push_back(e);
    }
    return v;
}

struct sPage {
    std::vector<int> calls;
    void First() { calls.push_back(1); }
    void Second() { calls.push_back(2); }
};

// Puts the notification code in the high word and the control id in the low word, as WM_COMMAND
// does. For id 1003 and code 0x300 the result is 0x030003EB.
uintptr_t Command(unsigned id, unsigned code)
{
    return (static_cast<uintptr_t>(code) << 16) | id;
}

}

TEST(CtrlRegistry, RegisterAppendsEachControlOnceAndAttachRebindsWithoutAppending)
{
    cVector<tCheckElem> edits = Checks({ 1003, 1004, 1005 });
    cVector<tButtonElem> buttons = { { {}, 1000 } };
    sFakeDialog dialog;
    // The answer counts the controls of the vector passed in, not those of the whole dialog: 1,
    // then 3, while the dialog holds 4.
    EXPECT_EQ(RegisterCtrls(&dialog, buttons), 1);
    EXPECT_EQ(RegisterCtrls(&dialog, edits), 3);
    ASSERT_EQ(dialog.ctrls.size(), 4u);
    EXPECT_EQ(dialog.ctrls[0], &buttons[0].m_Ctrl);  // registration order
    EXPECT_EQ(dialog.ctrls[3], &edits[2].m_Ctrl);
    EXPECT_EQ(edits[1].m_Ctrl.id, 1004);
    EXPECT_EQ(edits[1].m_Ctrl.owner, &dialog);
    // A changed binding reaches the control when it is attached again. AttachCtrls does that
    // without adding to the dialog, where a second entry would make the same control appear twice.
    edits[1].m_Param.Set(1006, nullptr);
    EXPECT_EQ(AttachCtrls(&dialog, edits), 3);
    EXPECT_EQ(dialog.ctrls.size(), 4u);
    EXPECT_EQ(edits[1].m_Ctrl.id, 1006);
    EXPECT_EQ(edits[1].m_Ctrl.attaches, 2);
}

TEST(CtrlRegistry, FindReturnsTheFirstElementWithTheId)
{
    cVector<tCheckElem> v = Checks({ 1100, 1101, 1100 });
    EXPECT_EQ(FindCtrl(v, 1100), &v[0].m_Ctrl);
    EXPECT_EQ(FindCtrl(v, 1101), &v[1].m_Ctrl);
    cVector<tButtonElem> buttons = { { {}, 1000 }, { {}, 1001 } };
    EXPECT_EQ(FindCtrl(buttons, 1001), &buttons[1].m_Ctrl);
    // A lookup that succeeds must not ask for a close.
    EXPECT_EQ(Recorder().closeCount, 0);
}

TEST(CtrlRegistry, MissingIdIsLoggedAndAsksToCloseInsteadOfEnding)
{
    // Two lookups below fail and each logs an error, so the number is announced beforehand. Each
    // failure also asks once for a close, and an empty vector counts as a failure like a missing
    // id.
    Recorder().expectedErrors = 2;
    cVector<tCheckElem> v = Checks({ 1100 });
    EXPECT_EQ(FindCtrl(v, 1234), nullptr);
    EXPECT_EQ(Recorder().closeCount, 1);
    EXPECT_EQ(Recorder().endCount, 0);
    cVector<tCheckElem> empty;
    EXPECT_EQ(FindCtrl(empty, 1100), nullptr);
    EXPECT_EQ(Recorder().closeCount, 2);
}

TEST(CtrlRegistry, EnableAndShowByIdReachOnlyAFoundControl)
{
    cVector<tCheckElem> v = Checks({ 1100, 1101 });
    EnableCtrl(v, 1101, 0);
    EXPECT_EQ(v[1].m_Ctrl.enabled, 0);
    EXPECT_EQ(v[0].m_Ctrl.enabled, -1);
    ShowCtrl(v, 1100, 1);
    EXPECT_EQ(v[0].m_Ctrl.shown, 1);
    Recorder().expectedErrors = 1;
    // No element has the id 999. Neither control holds 1 at this point, so a 1 found afterwards
    // would mean that the call had reached the wrong one.
    EnableCtrl(v, 999, 1);
    for (const tCheckElem& e : v)
        EXPECT_NE(e.m_Ctrl.enabled, 1);
    EXPECT_EQ(Recorder().closeCount, 1);
}

// The destructor counts itself, which makes a missed or repeated delete visible. Setting the
// holder to null is what makes a second call harmless, since a null holder deletes nothing.
TEST(CtrlRegistry, DeleteAndNullDeletesOnceAndEmptiesTheHolder)
{
    struct sCounted {
        int* deletions;
        ~sCounted() { ++*deletions; }
    };
    int deletions = 0;
    sCounted* holder = nullptr;
    DeleteAndNull(holder);
    EXPECT_EQ(deletions, 0);
    holder = new sCounted{ &deletions };
    DeleteAndNull(holder);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(holder, nullptr);
    DeleteAndNull(holder);
    EXPECT_EQ(deletions, 1);
}

// The kind decides which code a handler answers to: 0 for kinds 1 and 5, 0x300 for 2 and 3, and 1
// for 7 and 8. Kinds 0, 4 and 10 do not fire on the codes tried. The id must match as well, so the
// right code from control 1051 is turned down.
TEST(CtrlHandler, EachKindFiresOnItsOwnNotificationOnly)
{
    struct sCase {
        int32_t kind;
        unsigned code;
        bool fires;
    } cases[] = {
        { 1, 0, true },     { 1, 1, false },
        { 2, 0x300, true }, { 2, 0x400, false }, { 2, 0x200, false },
        { 3, 0x300, true }, { 5, 0, true },      { 5, 0x300, false },
        { 7, 1, true },     { 7, 0, false },     { 8, 1, true },  { 8, 5, false },
        { 4, 0, false },    { 4, 1, false },     { 0, 0, false }, { 10, 0, false },
    };
    for (const sCase& c : cases) {
        cCtrlHandler<sPage> h;
        h.Init(c.kind, 1050, &sPage::First);
        EXPECT_EQ(h.Test(Command(1050, c.code)), c.fires) << c.kind << " " << c.code;
        EXPECT_FALSE(h.Test(Command(1051, c.code)));
    }
}

// Records 1 and 2 have the same kind and id, and the search ends at the first match, so their
// order in the array decides. The answer is false when no record matches, and then no method runs.
TEST(CtrlHandler, OnlyTheFirstMatchingRecordRuns)
{
    cCtrlHandler<sPage> handlers[3];
    handlers[0].Init(7, 1100, &sPage::First);
    handlers[1].Init(2, 1003, &sPage::First);
    handlers[2].Init(2, 1003, &sPage::Second);
    sPage page;
    EXPECT_TRUE(RunCtrlHandlers(page, handlers, 3, Command(1003, 0x300)));
    EXPECT_EQ(page.calls, std::vector<int>{ 1 });
    EXPECT_FALSE(RunCtrlHandlers(page, handlers, 3, Command(1003, 0x400)));
    EXPECT_EQ(page.calls.size(), 1u);
}

TEST(CheckState, StatesPassThroughInTheWidthOfTheVariable)
{
    EXPECT_EQ(CheckStateToButton<int8_t>(1), 1);
    EXPECT_EQ(CheckStateToButton<int8_t>(2), 2);  // indeterminate, unchanged
    EXPECT_EQ(CheckStateToButton<int8_t>(-1), -1);
    EXPECT_EQ(CheckStateToButton<uint8_t>(255), 255);
    EXPECT_EQ(CheckStateToButton<int32_t>(2), 2);
    EXPECT_EQ(CheckStateFromButton<int8_t>(0), 0);
    EXPECT_EQ(CheckStateFromButton<int8_t>(1), 1);
    EXPECT_EQ(CheckStateFromButton<uint8_t>(2), 2);
    EXPECT_EQ(CheckStateFromButton<uint8_t>(0x101), 1);  // the low byte
    EXPECT_EQ(CheckStateFromButton<int32_t>(2), 2);
}

TEST(SliderMath, ThumbStandsAtTheNearerEnd)
{
    EXPECT_EQ(SliderThumbPos(300, 0, 255), 255);
    EXPECT_EQ(SliderThumbPos(-4, 0, 255), 0);
    EXPECT_EQ(SliderThumbPos(30, 0, 100), 30);
    // These limits do not fit in 16 bits. Cut down to 16 bits, 70000 would become 4464, so the
    // position has to be handled at full width.
    EXPECT_EQ(SliderThumbPos(100000, -70000, 70000), 70000);
}

TEST(BindingRecords, SettersFillEveryField)
{
    double d = 0;
    CtrlEditValParam<double> ev;
    // The values differ from one another, so two arguments stored in each other's place would be
    // noticed.
    ev.Set(1003, &d, -1.5, 2.5, 1011, 0.5);
    EXPECT_EQ(ev.id, 1003);
    EXPECT_EQ(ev.var, &d);
    EXPECT_EQ(ev.minimum, -1.5);
    EXPECT_EQ(ev.maximum, 2.5);
    EXPECT_EQ(ev.spinId, 1011);
    EXPECT_EQ(ev.step, 0.5);
    int32_t v = 0;
    CtrlSliderParam sl;
    sl.Set(1245, &v, 0, 255, 30, 1, 1242);
    EXPECT_EQ(sl.id, 1245);
    EXPECT_EQ(sl.var, &v);
    EXPECT_EQ(sl.maximum, 255);
    EXPECT_EQ(sl.page, 30);
    EXPECT_EQ(sl.line, 1);
    EXPECT_EQ(sl.partnerId, 1242);
    CtrlSpinParam<char> sp;
    // The step comes right after the id here, while the edit field's record takes it last.
    sp.Set(1011, 10, -128, 127);
    EXPECT_EQ(sp.step, 10);
    EXPECT_EQ(sp.minimum, -128);
}
