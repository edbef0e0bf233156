/*
 * Checks that playing record 0, a negative record or one at or past the list's end returns 0 and
 * records no message.
 */
#include "editor/shared/playcombosound_win.h"

#include "app/appobjects_win.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

TEST(PlayComboSound, NoSoundAndRecordsOutsideTheListPlayNothingQuietly)
{
    Database.SetDefaults();
    const int count = Database.m_Sounds.Count();
    for (int record : {0, -1, count, count + 5}) {
        EXPECT_EQ(PlaySoundRecord(nullptr, record), 0) << record;
    }
    EXPECT_TRUE(Recorder().messages.empty());
}
