// What a permission test that was let through does: where the run is held to
// the modes it fails; elsewhere it skips, and the skip names the test, since
// brief output shows a skip by its file and line only.
#include "tests/support/permissions.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The marker of a run held to the modes, set as given while this lives.
class cHeldMarker {
public:
    explicit cHeldMarker(const char* value)
    {
        if (const char* was = std::getenv(Name)) {
            m_Had = true;
            m_Was = was;
        }
        Set(value);
    }
    ~cHeldMarker() { Set(m_Had ? m_Was.c_str() : nullptr); }
    cHeldMarker(const cHeldMarker&) = delete;
    cHeldMarker& operator=(const cHeldMarker&) = delete;

private:
    static void Set(const char* value)
    {
#ifdef _WIN32
        _putenv((std::string(Name) + "=" + (value ? value : "")).c_str());
#else
        if (value)
            setenv(Name, value, 1);
        else
            unsetenv(Name);
#endif
    }

    static constexpr const char* Name = "TORVANE_PERMISSIONS_REFUSED";
    bool m_Had = false;
    std::string m_Was;
};

}

TEST(LeaveUnlessRefused, ALetThroughAccessFailsWhereTheRunIsHeldElseSkipsNamingTheTest)
{
    const std::string name = RunningTestName();
    ASSERT_EQ(name, "LeaveUnlessRefused.ALetThroughAccessFailsWhereTheRunIsHeldElseSkipsNamingTheTest");
    const struct {
        const char* marker;
        bool refused;
        testing::TestPartResult::Type result;   // kSuccess: nothing reported
    } cases[] = {
        {nullptr, true, testing::TestPartResult::kSuccess},
        {"1", true, testing::TestPartResult::kSuccess},
        {nullptr, false, testing::TestPartResult::kSkip},
        {"0", false, testing::TestPartResult::kSkip},
        {"1", false, testing::TestPartResult::kFatalFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.marker ? c.marker : "unset") + (c.refused ? ", refused" : ", let through"));
        testing::TestPartResultArray results;
        {
            cHeldMarker marker(c.marker);
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            [&] { LEAVE_UNLESS_REFUSED(c.refused); }();
        }
        if (c.result == testing::TestPartResult::kSuccess) {
            EXPECT_EQ(results.size(), 0);
            continue;
        }
        ASSERT_EQ(results.size(), 1);
        const testing::TestPartResult& result = results.GetTestPartResult(0);
        EXPECT_EQ(result.type(), c.result);
        if (c.result == testing::TestPartResult::kSkip) {
            EXPECT_EQ(std::string(result.message()).rfind(name + ": the mode refuses nothing here", 0), 0u)
                << result.message();
        }
    }
}
