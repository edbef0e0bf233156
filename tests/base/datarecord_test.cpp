/*
 * Checks how a cDataRecord turns its registered fields into bytes and back, using one sample
 * record and a hand-made encoder that does not go through the record's Save. SaveBytes and
 * LoadBytes run a record through memory streams, and LoadBytes first sets the global
 * LoadDataVersion, which picks the layout the load reads. The later tests go through files, where
 * the version stands in the first four bytes and LoadFile sets LoadDataVersion from it. That
 * global outlives a call, so the tests that look at it give it a known value first.
 */
#include "base/datarecord.h"

#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

// A record with every field kind; m_New exists from version 130 on and an
// old version before 100 stored a short that is no longer used.
class cSample : public cDataRecord {
public:
    int8_t m_Byte = 0;
    int16_t m_Short = 0;
    int32_t m_Ints[3] = {};
    double m_Double = 0;
    int32_t m_New = 0;
    std::string m_Name;
    std::string m_Note;

    cSample() { SetDefaults(); }
    void SetDefaults() override
    {
        // Clear sets m_New to 0 along with the other fields, so its default of 77 has to come
        // afterwards. A load of a version without m_New leaves that 77 in place.
        Clear();
        m_New = 77;
    }

protected:
    void RegisterFields(uint32_t version) override
    {
        // The order of the calls below is the order of the bytes in the file, so moving one
        // changes the format. Both layouts come to five value fields: below version 100 the
        // discarded short makes up for the missing m_New.
        ClearFields();
        RegisterByteField(&m_Byte);
        if (version < 100)
            RegisterDiscardedField(2);
        RegisterShortField(&m_Short);
        // The three ints count as one field in the number at the front of the record, although
        // they take 12 bytes.
        RegisterIntField(m_Ints, 3);
        RegisterDoubleField(&m_Double);
        if (version >= 130)
            RegisterIntField(&m_New);
        RegisterStringField(&m_Name);
        RegisterStringField(&m_Note);
    }
};

// Writes the bytes of a record as the format lays them out, independently of
// the record base.
struct cEncoder {
    std::vector<uint8_t> bytes;
    // The type of the argument sets the number of bytes, so a plain literal needs the type spelled
    // out: Num<int8_t>(5) writes one byte, Num(5) would write four. The bytes go out in the
    // machine's own order.
    template <class T>
    cEncoder& Num(T v)
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof v);
        return *this;
    }
    cEncoder& I32(int32_t v) { return Num(v); }
    // The length counts the closing zero: "abc" gives 4, the three letters and a zero. An empty
    // string gives the length 1 and no byte at all, not even the zero.
    cEncoder& Str(const std::string& s)
    {
        I32(static_cast<int32_t>(s.size() + 1));
        if (!s.empty()) {
            bytes.insert(bytes.end(), s.begin(), s.end());
            bytes.push_back(0);
        }
        return *this;
    }
};

std::vector<uint8_t> SaveBytes(cDataRecord& r)
{
    cOutStream out;
    r.Save(out);
    return out.Bytes();
}

bool LoadBytes(cDataRecord& r, const std::vector<uint8_t>& bytes, int32_t version)
{
    LoadDataVersion = version;
    cInStream in(bytes);
    return r.Load(in);
}

// Offsets the tests below rely on: the value field count at 0, the byte at 4, the short at 5, the
// ints at 7, the double at 19, n at 27, the string count at 31 and the first string's length at
// 35. With both strings empty the second length is at 39 and the record ends at 43.
cEncoder Current693(int8_t b, int16_t s, int32_t i0, int32_t i1, int32_t i2, double d, int32_t n,
                    const std::string& name, const std::string& note)
{
    cEncoder e;
    e.I32(5).Num(b).Num(s).Num(i0).Num(i1).Num(i2).Num(d).I32(n).I32(2).Str(name).Str(note);
    return e;
}

}

TEST(DataRecord, SavesTheByteLayoutOfTheFormat)
{
    cSample r;
    r.m_Byte = -3;
    r.m_Short = 0x1234;
    r.m_Ints[0] = 1;
    r.m_Ints[1] = 2;
    r.m_Ints[2] = 3;
    r.m_Double = 2.5;
    r.m_Name = "表示";
    EXPECT_EQ(SaveBytes(r), Current693(-3, 0x1234, 1, 2, 3, 2.5, 77, "表示", "").bytes);
}

TEST(DataRecord, RoundTripIsByteIdenticalAndEqual)
{
    cSample a;
    a.m_Byte = 9;
    a.m_Ints[2] = -7;
    a.m_Double = -0.125;
    a.m_Name = "abc";
    a.m_Note = "テスト";
    std::vector<uint8_t> bytes = SaveBytes(a);
    cSample b;
    ASSERT_TRUE(LoadBytes(b, bytes, 693));
    EXPECT_EQ(cDataRecord::Equals(a, b), 1);
    EXPECT_EQ(b.m_Ints[2], -7);
    EXPECT_EQ(SaveBytes(b), bytes);
}

TEST(DataRecord, EmptyStringsAreLengthOneWithoutBytes)
{
    cSample r;
    std::vector<uint8_t> bytes = SaveBytes(r);
    // N, 1+2+12+8+4 value bytes, S, two lengths of 1.
    ASSERT_EQ(bytes.size(), 4u + 27u + 4u + 8u);
    EXPECT_EQ(bytes[35], 1);
    EXPECT_EQ(bytes[39], 1);
}

TEST(DataRecord, StringIsSavedUpToItsFirstZeroByte)
{
    cSample r;
    // The explicit size of 5 keeps the zero inside the string; without it the constructor itself
    // would stop at "ab" and the test would prove nothing.
    r.m_Name = std::string("ab\0cd", 5);
    cSample back;
    ASSERT_TRUE(LoadBytes(back, SaveBytes(r), 693));
    EXPECT_EQ(back.m_Name, "ab");
}

TEST(DataRecord, OlderVersionLoadsWithNewFieldsAtDefaultsAndSavesCurrentLayout)
{
    // Version 99: discarded short after the byte, no m_New.
    cEncoder old;
    // The -1 is the discarded short: the load has to step over its two bytes, or m_Short would
    // come out as -1 instead of 300.
    old.I32(5).Num<int8_t>(5).Num<int16_t>(-1).Num<int16_t>(300).I32(10).I32(20).I32(30).Num(1.5).I32(2).Str("old").Str("");
    cSample r;
    ASSERT_TRUE(LoadBytes(r, old.bytes, 99));
    EXPECT_EQ(r.m_Byte, 5);
    EXPECT_EQ(r.m_Short, 300);
    EXPECT_EQ(r.m_Ints[1], 20);
    EXPECT_EQ(r.m_New, 77);
    EXPECT_EQ(r.m_Name, "old");
    EXPECT_EQ(SaveBytes(r), Current693(5, 300, 10, 20, 30, 1.5, 77, "old", "").bytes);
}

TEST(DataRecord, VersionThresholdsCompareUnsigned)
{
    // A negative version in a file reads as a very large one: every current field is there.
    cSample r;
    EXPECT_TRUE(LoadBytes(r, Current693(1, 2, 3, 4, 5, 6, 7, "n", "m").bytes, -1));
    EXPECT_EQ(r.m_New, 7);
}

TEST(DataRecord, EqualsComparesOnlyTheFirstElementOfArrays)
{
    cSample a, b;
    b.m_Ints[1] = 5;
    b.m_Ints[2] = 6;
    EXPECT_EQ(cDataRecord::Equals(a, b), 1);
    b.m_Ints[0] = 1;
    EXPECT_EQ(cDataRecord::Equals(a, b), 0);
    cSample c;
    c.m_Note = "x";
    EXPECT_EQ(cDataRecord::Equals(a, c), 0);
}

TEST(DataRecord, ClearCopyAndAssignmentWorkOnTheRecordsOwnFields)
{
    cSample a;
    a.m_Short = 12;
    a.m_Name = "n";
    cSample b;
    b.CopyValues(a);
    EXPECT_EQ(b.m_Short, 12);
    EXPECT_EQ(b.m_Name, "n");
    // A copy must work on its own members and not on those of the record it came from, hence the
    // changes to a and c in turn. Clear also takes m_New to 0, not to its default of 77.
    cSample c(a);
    a.m_Short = 1;
    EXPECT_EQ(c.m_Short, 12);
    c.Clear();
    EXPECT_EQ(c.m_Short, 0);
    EXPECT_EQ(c.m_New, 0);
    EXPECT_EQ(c.m_Name, "");
    EXPECT_EQ(a.m_Short, 1);
}

TEST(DataRecord, MalformedDataFailsTheLoadWithoutReadingPastTheEnd)
{
    const std::vector<uint8_t> good = Current693(1, 2, 3, 4, 5, 6, 7, "name", "note").bytes;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t version = 693;
    };
    std::vector<Case> cases;
    // The cuts fall before and inside the value count, right after it, inside the first int,
    // before the string count, before the first string length, after the first letter of "name",
    // and one byte before the end, where only the closing zero of "note" is gone.
    for (size_t cut : std::vector<size_t>{0, 3, 4, 10, 31, 35, 40, good.size() - 1})
        cases.push_back({"truncated", std::vector<uint8_t>(good.begin(), good.begin() + cut)});
    // An old file is read with the old layout; failing half-way must not leave
    // the record bound to it.
    cEncoder old;
    old.I32(5).Num<int8_t>(5).Num<int16_t>(-1).Num<int16_t>(300).I32(10).I32(20).I32(30).Num(1.5).I32(2).Str("old");
    // In the old layout the third int ends at byte 21, so a cut at 20 leaves it one byte short.
    // The uncut bytes fail as well, since they announce two strings and hold one.
    for (size_t cut : std::vector<size_t>{4, 20, old.bytes.size()})
        cases.push_back({"truncated old file", std::vector<uint8_t>(old.bytes.begin(), old.bytes.begin() + cut), 99});
    cases.push_back({"N above the layout", cEncoder().I32(6).bytes});
    cases.push_back({"negative N", cEncoder().I32(-1).bytes});
    cases.push_back({"S above the layout", cEncoder(Current693(1, 2, 3, 4, 5, 6, 7, "", "")).bytes});
    // Low byte of the string count: 2 becomes 3, one more than the record registers.
    cases.back().bytes[31] = 3;
    cases.push_back({"string length beyond the data", Current693(1, 2, 3, 4, 5, 6, 7, "", "").bytes});
    // Low byte of the first string length: 127 bytes are announced, but only the four of the
    // second length follow.
    cases.back().bytes[35] = 0x7F;
    cases.push_back({"negative string length", Current693(1, 2, 3, 4, 5, 6, 7, "", "").bytes});
    // Highest byte of the same length: 0x80 sets the sign bit, which makes the number negative.
    cases.back().bytes[38] = 0x80;
    for (const auto& c : cases) {
        cSample r;
        EXPECT_FALSE(LoadBytes(r, c.bytes, c.version)) << c.what << " (" << c.bytes.size() << " bytes)";
        // The record is bound to the current layout again.
        EXPECT_EQ(r.Layout().version, static_cast<uint32_t>(CurrentDataVersion)) << c.what;
    }
}

TEST(DataRecord, FewerFieldsThanRegisteredLeaveTheRestUntouched)
{
    cSample r;
    r.m_Double = 4.0;
    cEncoder e;
    // Two value fields, the byte and the short, then a string count of 0. The load takes the
    // counts in the data, not the registered ones, as the number of fields to read.
    e.I32(2).Num<int8_t>(8).Num<int16_t>(9).I32(0);
    ASSERT_TRUE(LoadBytes(r, e.bytes, 693));
    EXPECT_EQ(r.m_Byte, 8);
    EXPECT_EQ(r.m_Double, 4.0);
}

TEST(DataRecord, PerRecordOverheadIsAVtableAndALayoutPointer)
{
    EXPECT_EQ(sizeof(cDataRecord), 2 * sizeof(void*));
}

TEST(DataRecordFile, SaveFileWritesTheVersionHeaderAndLoadFileReadsIt)
{
    std::string path = TestDir() + "rec.dat";
    cSample a;
    a.m_Name = "file";
    ASSERT_EQ(a.SaveFile(path.c_str()), 1);
    std::string bytes = ReadFileText(path);
    ASSERT_GE(bytes.size(), 4u);
    // 693 is 0x2B5, stored with the low byte first. The size of 4 is given because the expected
    // text contains zero bytes.
    EXPECT_EQ(std::string(bytes, 0, 4), std::string("\xB5\x02\x00\x00", 4));
    cSample b;
    // A wrong value on purpose, so that the 693 found afterwards can only come from the file's
    // header.
    LoadDataVersion = 1;
    ASSERT_EQ(b.LoadFile(path.c_str()), 1);
    EXPECT_EQ(LoadDataVersion, 693);
    EXPECT_EQ(b.m_Name, "file");
}

TEST(DataRecordFile, MissingShortAndUnwritableFiles)
{
    cSample r;
    EXPECT_EQ(r.LoadFile((TestDir() + "none.dat").c_str()), 0);
    EXPECT_EQ(r.LoadFile(nullptr), 0);
    EXPECT_EQ(r.SaveFile((TestDir() + "no_such_dir/x.dat").c_str()), 0);

    // A file of fewer than four bytes leaves LoadDataVersion alone and fails.
    std::string path = TestDir() + "short.dat";
    ASSERT_TRUE(WriteWholeFile(path.c_str(), "\x01\x02", 2));
    LoadDataVersion = 555;
    EXPECT_EQ(r.LoadFile(path.c_str()), 0);
    EXPECT_EQ(LoadDataVersion, 555);
}

TEST(DataRecordFile, VectorFilesKeepExistingElementsAndRejectHostileCounts)
{
    std::string path = TestDir() + "vec.dat";
    cVector<cSample> v(3);
    v[0].m_Name = "a";
    v[1].m_Name = "b";
    v[2].m_Name = "c";
    ASSERT_EQ(SaveVecToFile(v, path.c_str()), 1);

    cVector<cSample> back(5);
    // The file holds three records, so the load has to shrink the vector from five and drop this
    // one.
    back[4].m_Name = "surplus";
    ASSERT_EQ(LoadVecFromFile(back, path.c_str()), 1);
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back[2].m_Name, "c");

    cEncoder hostile;
    // A valid version, then a count of 2147483647 with no record behind it: the load has to fail
    // on the eight bytes that are there.
    hostile.I32(693).I32(0x7FFFFFFF);
    ASSERT_TRUE(WriteWholeFile(path.c_str(), hostile.bytes.data(), hostile.bytes.size()));
    EXPECT_EQ(LoadVecFromFile(back, path.c_str()), 0);
}

TEST(DataRecordFile, LoadLastNumberedTakesTheHighestNumber)
{
    std::string base = TestDir() + "Stage.stg4";
    cSample r;
    r.m_Name = "five";
    ASSERT_EQ(r.SaveFile((TestDir() + "Stage.stg4_005").c_str()), 1);
    r.m_Name = "latest";
    ASSERT_EQ(r.SaveFile((TestDir() + "Stage.stg4_693").c_str()), 1);
    cSample back;
    ASSERT_EQ(back.LoadLastNumbered(base.c_str(), "stg4"), 1);
    EXPECT_EQ(back.m_Name, "latest");
    EXPECT_EQ(back.LoadLastNumbered((TestDir() + "None.stg4").c_str(), "stg4"), 0);
}
