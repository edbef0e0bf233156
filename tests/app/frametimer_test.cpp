/*
 * Checks the frame gate against a fake clock that the tests set by hand through the shared
 * Recorder. At a rate of 60 the gate opens at most once every 16 ms, 1000 / 60 rounded down. Most
 * tests use their own timer, while the last one uses the process-wide gate.
 */
#include "app/frametimer.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(FrameTimer, SixtyOpensOnceEvery16Ms)
{
    Recorder().useFakeTime = true;
    Recorder().fakeTime = 1000;
    cFrameTimer timer;
    std::vector<uint32_t> opened;
    for (int ms = 0; ms < 50; ++ms, ++Recorder().fakeTime)
        if (timer.IsDue(60))
            opened.push_back(Recorder().fakeTime);
    EXPECT_EQ(opened, (std::vector<uint32_t>{1000, 1016, 1032, 1048}));
}

TEST(FrameTimer, MeasuredFromTheOpeningNotAccumulated)
{
    Recorder().useFakeTime = true;
    Recorder().fakeTime = 0;
    cFrameTimer timer;
    EXPECT_TRUE(timer.IsDue(60));
    // Steps counted from 0 would fall due at 48, so the refusal at 55 shows that the wait restarts
    // at 40.
    Recorder().fakeTime = 40;   // late: the next frame is 16 ms after now
    EXPECT_TRUE(timer.IsDue(60));
    Recorder().fakeTime = 55;
    EXPECT_FALSE(timer.IsDue(60));
    Recorder().fakeTime = 56;
    EXPECT_TRUE(timer.IsDue(60));
}

TEST(FrameTimer, RateZeroIsAlwaysDue)
{
    Recorder().useFakeTime = true;
    cFrameTimer timer;
    // The clock stands still here, so each call must open without time passing.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(timer.IsDue(0));
}

TEST(FrameTimer, KeepsTickingAcrossTheClockWrap)
{
    Recorder().useFakeTime = true;
    Recorder().fakeTime = 0xFFFFFFE0u;
    cFrameTimer timer;
    EXPECT_TRUE(timer.IsDue(60));   // next at 0xFFFFFFF0
    // Unsigned subtraction gives 5 - 0xFFFFFFE0 = 37 ms elapsed, past the 16 needed; the next
    // opening is at 21.
    Recorder().fakeTime = 5;          // the clock wrapped before the gate was asked again
    EXPECT_TRUE(timer.IsDue(60));
    Recorder().fakeTime = 10;
    EXPECT_FALSE(timer.IsDue(60));
    Recorder().fakeTime = 21;
    EXPECT_TRUE(timer.IsDue(60));
}

TEST(FrameTimer, ProcessWideGate)
{
    Recorder().useFakeTime = true;
    Recorder().fakeTime = 777;
    // The result is ignored because earlier calls in the process may have left the gate closed.
    IsFrameDue(60);
    EXPECT_FALSE(IsFrameDue(60));
    Recorder().fakeTime += 16;
    EXPECT_TRUE(IsFrameDue(60));
}
