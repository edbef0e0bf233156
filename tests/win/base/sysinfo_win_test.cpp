/*
 * Checks the system queries and the report log they fill. One test writes the log through its own
 * functions and reads it back line by line, two call the queries directly, and the last starts the
 * built editor and looks at the log it leaves in its working folder. Machines differ, so most
 * figures are held to wide bounds instead of exact values.
 */
#include "base/sysinfo_win.h"

#include "base/log.h"
#include "tests/support/recorder.h"
#include "tests/win/wintest_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

TEST(SystemInfoWin, ReportLogStartsWithVersionAndSystemBlock)
{
    std::string path = TestDir() + "Report_Editor.txt";
    ASSERT_EQ(CreateReportLog(path.c_str()), 1);
    ASSERT_EQ(WriteAppVersionLine(), 1);
    ASSERT_EQ(WriteSystemInfo(), 1);
    std::istringstream text(ReadFileText(path));
    std::vector<std::string> lines;
    // Written in text mode: each line ends in CR LF on disk.
    for (std::string line; std::getline(text, line);) {
        // getline splits at the LF only, so the CR is still there to be checked; this needs
        // ReadFileText to return the bytes untranslated.
        EXPECT_EQ(line.back(), '\r');
        line.pop_back();
        lines.push_back(line);
    }
    const char* heads[] = {"App : ver 693", "OS : ", "CPU : ", "Mem Total : ", "Mem Free : ",
                           "Vir Total : ", "Vir Free : ", "HD Free : "};
    ASSERT_EQ(lines.size(), 8u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind(heads[i], 0), 0u) << lines[i];
    EXPECT_EQ(lines[0], "App : ver 693");
    // atof stops at the first character that is not part of the number, so text after the figure
    // does no harm.
    double diskMB = atof(lines[7].c_str() + strlen("HD Free : "));
    EXPECT_GT(diskMB, 0);
    EXPECT_LE(diskMB, 2048);
}

TEST(SystemInfoWin, ProcessorAndMemory)
{
    CpuInfo cpu;
    GetCpuInfo(cpu);
    EXPECT_EQ(cpu.vendor.size(), 12u);
    // One million catches a clock given in megahertz: 3000 would fail, 3e9 passes.
    EXPECT_GT(cpu.clockHz, 1e6);
    MemoryStatus mem;
    ASSERT_TRUE(GetMemoryStatus(mem));
    EXPECT_GT(mem.totalPhys, 0u);
    EXPECT_LE(mem.availPhys, mem.totalPhys);
    // A 64-bit process sees far more than 4 GB of address space.
    EXPECT_GT(mem.totalVirtual, 1ull << 32);
    EXPECT_GT(GetFreePhysMemory(), 0u);
    EXPECT_LE(GetFreeDiskSpace(nullptr), FreeDiskSpaceCap);
    EXPECT_EQ(GetFreeDiskSpace("Q:\\no such drive\\"), 0u);
}

TEST(SystemInfoWin, OsNameAndVersionCheck)
{
    std::string line;
    int major = 0, minor = 0;
    GetOSName(&line, &major, &minor);
    EXPECT_NE(line.find(" PID 2 Build "), std::string::npos) << line;
    EXPECT_GE(major, 5);
    EXPECT_TRUE(IsWindowsVersionAtLeast(5, 1));
    EXPECT_FALSE(IsWindowsVersionAtLeast(major + 1, 0));
}

TEST(SystemInfoWin, EditorWritesItsReportLogAtStart)
{
    // A folder with neither data nor default data: the editor ends silently
    // at start-up, after its report log.
    std::string root = TestDir();
    // With no application name the program is read from the command line, hence the quotes around
    // its path for folders with spaces.
    std::string cmd = "\"" + TestProgramDir() + "..\\TorvaneEditor.exe\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, root.c_str(), &si, &pi));
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    std::string log = ReadFileText(root + "Report_Editor.txt");
    EXPECT_EQ(log.rfind("App : ver 693\r\nOS : ", 0), 0u) << log;
    EXPECT_NE(log.find("\r\nCPU : "), std::string::npos);
    EXPECT_NE(log.find("\r\nHD Free : "), std::string::npos);
}
