// The watch of right clicks when the system refuses its hook.
#include "ui/rightclickwatch_win.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

struct sRefusedThread {
    bool first = true;
    bool later = true;
};

// The system refusing the hook, as it may refuse it to the program.
HHOOK RefuseHook(HOOKPROC, DWORD)
{
    return nullptr;
}

// A thread of its own, so its hook is set up afresh: asked once, then again
// as every message of its windows asks.
DWORD WINAPI WatchOnAFreshThread(void* param)
{
    sRefusedThread& seen = *static_cast<sRefusedThread*>(param);
    seen.first = WatchRightClicks(RefuseHook);
    seen.later = false;
    for (int i = 0; i < 3; ++i)
        seen.later = WatchRightClicks(RefuseHook) || seen.later;
    return 0;
}

}

// Without its hook no right click opens a menu anywhere: the author is
// told so once, in an error box, however often the windows ask.
TEST(RightClickWatch, ARefusedHookIsToldOnceInAnErrorBox)
{
    static sRefusedThread seen;
    seen = sRefusedThread{};
    HANDLE thread = CreateThread(nullptr, 0, WatchOnAFreshThread, &seen, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    const DWORD waited = WaitForSingleObject(thread, 20000);
    CloseHandle(thread);
    ASSERT_EQ(waited, WAIT_OBJECT_0) << "the thread did not end";
    EXPECT_FALSE(seen.first);
    EXPECT_FALSE(seen.later);
    EXPECT_EQ(Recorder().messages,
              (std::vector<std::string>{"エラー: マウスフックの設定に失敗しました！\n右クリックのメニューは開きません。"}));
}
