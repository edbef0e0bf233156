/*
 * Takes the variable names through files and back, comparing raw bytes, and checks the fixed texts
 * shown around variables. The expected files come from the test encoders, so reading and writing
 * are judged against a layout built apart from cGValInfo.
 */
#include "data/gvalinfo.h"
#include "data/nametable.h"
#include "data/varwording.h"

#include "tests/support/entryencoder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// Puts the bytes into the test folder and returns the full path, ready for LoadFile. A failed
// write is reported, but the test goes on.
std::string Write(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = TestDir() + name;
    EXPECT_TRUE(WriteWholeFile(path.c_str(), bytes.data(), bytes.size()));
    return path;
}

std::vector<uint8_t> Read(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path.c_str(), bytes));
    return bytes;
}

}

TEST(GValInfo, FileReadAndWrittenUnchangedIsTheSameBytes)
{
    const std::vector<uint8_t> file = WithVersion(693, EncodeVarNames({"", "スコア", "", "残り時間"}));
    const std::string path = Write("GValInfo.dat", file);
    cGValInfo names;
    // Nine entries beforehand, four in the file: loading has to replace the list, not add to it or
    // leave a tail.
    names.resize(9);
    ASSERT_EQ(names.LoadFile(path.c_str()), 1);
    ASSERT_EQ(names.Count(), 4);
    EXPECT_EQ(names[1].name, "スコア");
    EXPECT_EQ(names[3].name, "残り時間");
    const std::string out = TestDir() + "out.dat";
    ASSERT_EQ(names.SaveFile(out.c_str()), 1);
    EXPECT_EQ(Read(out), file);
    EXPECT_STREQ(cGValInfo::FilePath(), "data\\GValInfo.dat");
}

TEST(GValInfo, EmptyNameIsStoredAsLengthOne)
{
    cGValInfo names;
    names.resize(6);
    // Setting a name and clearing it must save the same bytes as an entry that never had one.
    names[5].name = "旧名";
    names[5].name.clear();
    const std::string out = TestDir() + "renamed.dat";
    ASSERT_EQ(names.SaveFile(out.c_str()), 1);
    const std::vector<uint8_t> bytes = Read(out);
    EXPECT_EQ(bytes, WithVersion(693, EncodeVarNames(std::vector<std::string>(6))));
    // Version, count, then each record: no numbers, one string of length 1.
    EXPECT_EQ(bytes.size(), 8u + 6u * 12u);
    // Past the 8 bytes of version and count, then 8 bytes into the first record.
    EXPECT_EQ(bytes[8 + 8], 1);
}

TEST(GValInfo, DamagedMissingAndUnwritableFilesFail)
{
    cGValInfo names;
    EXPECT_EQ(names.LoadFile((TestDir() + "missing.dat").c_str()), 0);
    std::vector<uint8_t> file = WithVersion(693, EncodeVarNames({"a", "b"}));
    // One byte short at the end is enough to fail the load.
    file.pop_back();
    EXPECT_EQ(names.LoadFile(Write("cut.dat", file).c_str()), 0);
    cFieldEncoder huge;
    // A count of 100 million with no records behind it has to be refused.
    huge.I32(693).I32(100000000);
    EXPECT_EQ(names.LoadFile(Write("huge.dat", huge.bytes).c_str()), 0);
    EXPECT_EQ(names.SaveFile((TestDir() + "no\\folder\\GValInfo.dat").c_str()), 0);
}

TEST(GValInfo, ListTextsNumberWithThreeDigits)
{
    // Three digits are a minimum width: 5 is padded to 005, while 1000 keeps its four.
    EXPECT_EQ(VarListText(5, "残り時間"), "005 残り時間");
    EXPECT_EQ(VarListText(123, ""), "123 ");
    EXPECT_EQ(VarListText(1000, "x"), "1000 x");
}

TEST(VarWording, TablesHaveTheirEntriesInOrder)
{
    EXPECT_EQ(NameCount(CharaVarNames), 8);
    EXPECT_STREQ(CharaVarNames[0], "1 キャラ変数-1");
    EXPECT_STREQ(CharaVarNames[7], "8 キャラ変数-8");
    EXPECT_EQ(NameCount(OperatorNames), 7);
    EXPECT_STREQ(OperatorNames[5], "÷ X の余り");
    EXPECT_STREQ(OperatorNames[6], "X ％");
    EXPECT_EQ(NameCount(CompareNames), 8);
    EXPECT_STREQ(CompareNames[6], "の倍数である");
    // Shift-JIS at run time: "である".
    EXPECT_STREQ(CompareNames[0], "\x82\xc5\x82\xa0\x82\xe9");
}
