/*
 * Checks the report log and the debug log by reading back the files they write. The report log has
 * to be created by CreateReportLog, and each report then adds a line to it. The debug log is
 * governed by the switch and path given to SetDebugLog, and its first line starts the file anew.
 * Path and switch are kept between calls.
 */
#include "base/datastream.h"
#include "base/log.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

bool WriteWholeFileText(const std::string& path, const std::string& text)
{
    return WriteWholeFile(path.c_str(), text.data(), text.size());
}

}

TEST(Log, ReportLogIsCreatedEmptyAndTakesOneLinePerReport)
{
    std::string path = TestDir() + "Report_Editor.txt";
    ASSERT_TRUE(WriteWholeFileText(path, "left over\n"));
    ASSERT_EQ(CreateReportLog(path.c_str()), 1);
    EXPECT_EQ(ReadLogText(path), "");
    EXPECT_EQ(ReportLogPath(), path);
    EXPECT_EQ(WriteAppVersionLine(), 1);
    EXPECT_EQ(WriteReport("err %s %d", "x", 5), 1);
    EXPECT_EQ(WriteReportAndDebug("%s", "both"), 1);
    EXPECT_EQ(ReadLogText(path), "App : ver 693\nerr x 5\nboth\n");
}

TEST(Log, ReportLogThatCannotBeCreatedOrOpenedGivesZero)
{
    EXPECT_EQ(CreateReportLog((TestDir() + "no_dir/Report_Editor.txt").c_str()), 0);
    std::string path = TestDir() + "Report_Editor.txt";
    ASSERT_EQ(CreateReportLog(path.c_str()), 1);
    std::remove(path.c_str());
    // The report log is never created by a report.
    EXPECT_EQ(WriteReport("lost"), 0);
    EXPECT_EQ(ReadLogText(path), "");
}

TEST(Log, DebugSwitchOffWritesNoFile)
{
    std::string report = TestDir() + "Report_Editor.txt";
    ASSERT_EQ(CreateReportLog(report.c_str()), 1);
    std::string debug = TestDir() + "EC_Editor.txt";
    SetDebugLog(0, debug.c_str());
    EXPECT_FALSE(DebugLogOn());
    DebugLog("a");
    DebugLogF("%d", 1);
    // The result is 1 although the debug log is off: the report line alone decides it here.
    EXPECT_EQ(WriteReportAndDebug("%s", "report only"), 1);
    FILE* f = fopen(debug.c_str(), "rb");
    EXPECT_EQ(f, nullptr);
    if (f)
        fclose(f);
    EXPECT_EQ(ReadLogText(report), "report only\n");
}

TEST(Log, DebugLogFirstLineTruncatesLaterLinesAppend)
{
    std::string debug = TestDir() + "EC_Editor.txt";
    ASSERT_TRUE(WriteWholeFileText(debug, "old run\n"));
    SetDebugLog(1, debug.c_str());
    DebugLog("one");
    DebugLogF("two %d", 2);
    EXPECT_EQ(ReadLogText(debug), "one\ntwo 2\n");
    // Turns the switch off again, because it would otherwise stay on after this test.
    SetDebugLog(0, "EC_Editor.txt");
}

TEST(Log, WriteReportAndDebugCutsAt1023Bytes)
{
    std::string path = TestDir() + "Report_Editor.txt";
    ASSERT_EQ(CreateReportLog(path.c_str()), 1);
    // Of the 2000 bytes 1023 are kept, and the line end is added after the cut.
    std::string big(2000, 'r');
    WriteReportAndDebug("%s", big.c_str());
    EXPECT_EQ(ReadLogText(path), std::string(1023, 'r') + "\n");
}
