/*
 * Checks how cEditConfig and cWindowPos read and write their stored form, against bytes that the
 * tests encode themselves. ConfigRows says which versions hold which field, EncodeConfigFile turns
 * that into a file of one version, and LoadConfigBytes feeds it to the record, after which the
 * tests compare the members or the bytes of a new save. LoadDataVersion is a global that selects
 * the layout, so it has to be set before a direct call of Load. Other tests go through SaveFile
 * and LoadFile in the test directory, and one sets the screen size in the shared Recorder first.
 */
#include "data/editconfig.h"

#include "tests/support/recorder.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// The configuration's fields with the versions that stored them, kept by
// hand apart from the record's registration.
// Numbers and strings each keep their own order in the file.
struct FieldRow {
    // Labels the row in a failure trace and is also part of the text a string field carries, so
    // names have to differ.
    const char* name;
    uint32_t from, to;                        // stored by versions from..to
    int32_t cEditConfig::*num;                // null for a string or a discarded text
    std::string cEditConfig::*str;
    // Needed beside the pointers because a discarded text has neither, yet still takes a place
    // among the file's strings and in their count.
    bool isString;
};

// Ends of the inclusive range from..to; with 0 and the largest uint32_t, Stored needs no special
// case for a field without a first or last version.
constexpr uint32_t Always = 0, Ever = UINT32_MAX;

// Row order matters twice: it is the file order within the numbers and within the strings, and a
// row's index gives its number through NumValue. The status bar height at index 2 carries 1002.
// Inserting a row before "edit before placing" shifts its index 14, which the round trip test
// names directly. Version 693 selects 17 numbers and 4 strings, version 130 one string more
// because of its own discarded text.
const FieldRow ConfigRows[] = {
    {"discarded text", Always, 128, nullptr, nullptr, true},
    {"stage path", 73, Ever, nullptr, &cEditConfig::m_StagePath, true},
    {"status bar height", 288, Ever, &cEditConfig::m_StatusBarHeight, nullptr, false},
    {"toolbar row height", 288, Ever, &cEditConfig::m_ToolbarRowHeight, nullptr, false},
    {"template stage path", 130, Ever, nullptr, &cEditConfig::m_TemplateStagePath, true},
    {"stage palette choice", 130, Ever, &cEditConfig::m_StagePaletteChoice, nullptr, false},
    {"stage palette path", 130, Ever, nullptr, &cEditConfig::m_StagePalettePath, true},
    {"block page", 95, Ever, &cEditConfig::m_BlockDataPage, nullptr, false},
    {"chara page", 95, Ever, &cEditConfig::m_CharaDataPage, nullptr, false},
    {"item page", 95, Ever, &cEditConfig::m_ItemDataPage, nullptr, false},
    {"resize x", 198, Ever, &cEditConfig::m_ResizeDirX, nullptr, false},
    {"resize y", 198, Ever, &cEditConfig::m_ResizeDirY, nullptr, false},
    {"discarded text of 130", 130, 130, nullptr, nullptr, true},
    {"edit placed events", Always, Ever, &cEditConfig::m_EditPlacedEvents, nullptr, false},
    {"edit before placing", Always, Ever, &cEditConfig::m_EditBeforePlacing, nullptr, false},
    {"auto world numbers", Always, Ever, &cEditConfig::m_AutoWorldNumbers, nullptr, false},
    {"use transparency", Always, Ever, &cEditConfig::m_ConvUseTransparency, nullptr, false},
    {"transparent index", Always, Ever, &cEditConfig::m_ConvTransparentIndex, nullptr, false},
    {"replace line", 87, Ever, &cEditConfig::m_ConvReplaceLine, nullptr, false},
    {"in line colour", 87, Ever, &cEditConfig::m_ConvInLineColour, nullptr, false},
    {"out line colour", 87, Ever, &cEditConfig::m_ConvOutLineColour, nullptr, false},
    {"overwrite", Always, Ever, &cEditConfig::m_ConvOverwrite, nullptr, false},
    {"output folder", Always, Ever, nullptr, &cEditConfig::m_ConvOutputFolder, true},
};

// Window placement: saved from 72 on, shown from 122 on.
struct WindowValues {
    int32_t saved, x, y, width, height, shown;
};

// Builds the expected bytes by appending, so the order of calls is the order in the file.
struct cEncoder {
    std::vector<uint8_t> bytes;
    // Copies the value's bytes as they lie in memory, which gives the file's low byte first on a
    // little-endian machine: 693 becomes B5 02 00 00.
    void I32(int32_t v)
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + 4);
    }
    // The length counts the closing zero even for an empty string, where neither text nor zero
    // follows: "abc" is 4 and four bytes, "" is just the number 1.
    void Str(const std::string& s)
    {
        I32(static_cast<int32_t>(s.size() + 1));
        if (!s.empty()) {
            bytes.insert(bytes.end(), s.begin(), s.end());
            bytes.push_back(0);
        }
    }
};

// Both ends are included, so a row with 130, 130 is stored by version 130 alone.
bool Stored(const FieldRow& row, uint32_t version)
{
    return row.from <= version && version <= row.to;
}

// Values a file of the test carries: distinct per field so that a field read
// into the wrong place shows.
int32_t NumValue(int row)
{
    return 1000 + row;
}

std::string StrValue(const FieldRow& row)
{
    return std::string("text of ") + row.name;
}

// The position and size differ per window, so placements read in the wrong order show. The shown
// flag alternates, with even windows hidden and odd ones shown.
WindowValues WindowValue(int window)
{
    return {1, 10 + window, 20 + window, 300 + window, 400 + window, window % 2};
}

// A configuration file of a version: header, record, and from 130 on the
// eleven window placements.
std::vector<uint8_t> EncodeConfigFile(uint32_t version)
{
    // The counts come before their values, and all numbers before all strings, so the table is
    // walked once to count and once more for each kind.
    cEncoder e;
    e.I32(static_cast<int32_t>(version));
    int nums = 0, strs = 0;
    for (const auto& row : ConfigRows)
        if (Stored(row, version))
            ++(row.isString ? strs : nums);
    e.I32(nums);
    for (int i = 0; i < static_cast<int>(std::size(ConfigRows)); ++i)
        if (!ConfigRows[i].isString && Stored(ConfigRows[i], version))
            e.I32(NumValue(i));
    e.I32(strs);
    for (const auto& row : ConfigRows)
        if (row.isString && Stored(row, version))
            e.Str(StrValue(row));
    if (version >= 130) {
        for (int w = 0; w < ConfigWindowCount; ++w) {
            WindowValues v = WindowValue(w);
            // Four numbers for position and size, plus the saved flag from 72 and the shown flag
            // from 122; version 693 gives 6.
            e.I32(4 + (version > 71) + (version > 121));
            if (version > 71)
                e.I32(v.saved);
            e.I32(v.x);
            e.I32(v.y);
            e.I32(v.width);
            e.I32(v.height);
            if (version > 121)
                e.I32(v.shown);
            // A placement is a record of its own and ends with a string count, here zero. Without
            // it the next placement would be read four bytes off.
            e.I32(0);
        }
    }
    return e.bytes;
}

// Takes the version off the front of the stream first, since Load continues from the record behind
// it and looks to LoadDataVersion for the layout. The global keeps this version after the call.
bool LoadConfigBytes(cEditConfig& config, const std::vector<uint8_t>& bytes)
{
    cInStream in(bytes);
    int32_t version = 0;
    in.ReadInt32(version);
    LoadDataVersion = version;
    return config.Load(in);
}

// Puts the version in front because Save is called for what follows it. Comparing the result with
// a 693 file therefore holds only while CurrentDataVersion is 693.
std::vector<uint8_t> SaveConfigBytes(cEditConfig& config)
{
    cOutStream out;
    out.WriteInt32(CurrentDataVersion);
    config.Save(out);
    return out.Bytes();
}

}

TEST(EditConfig, Defaults)
{
    cEditConfig c;
    EXPECT_EQ(c.m_StagePath, "");
    EXPECT_EQ(c.m_StatusBarHeight, 20);
    EXPECT_EQ(c.m_ToolbarRowHeight, 28);
    EXPECT_EQ(c.m_TemplateStagePath, "data\\stg4\\Default.stg4_***");
    EXPECT_EQ(c.m_StagePaletteChoice, 1);
    EXPECT_EQ(c.m_StagePalettePath, "");
    EXPECT_EQ(c.m_BlockDataPage + c.m_CharaDataPage + c.m_ItemDataPage + c.m_ResizeDirX + c.m_ResizeDirY, 0);
    EXPECT_EQ(c.m_EditPlacedEvents, 0);
    EXPECT_EQ(c.m_EditBeforePlacing, 1);
    EXPECT_EQ(c.m_AutoWorldNumbers, 1);
    EXPECT_EQ(c.m_ConvUseTransparency, 1);
    EXPECT_EQ(c.m_ConvTransparentIndex, 0);
    EXPECT_EQ(c.m_ConvReplaceLine, 0);
    EXPECT_EQ(c.m_ConvInLineColour, 1);
    EXPECT_EQ(c.m_ConvOutLineColour, 15);
    EXPECT_EQ(c.m_ConvOverwrite, 0);
    EXPECT_EQ(c.m_ConvOutputFolder, "bmp\\convert");
    // A window that was never placed is marked unsaved with an empty rectangle, but counts as
    // shown.
    for (const auto& w : c.m_Windows) {
        EXPECT_EQ(w.m_Saved, 0);
        EXPECT_EQ(w.m_X + w.m_Y + w.m_Width + w.m_Height, 0);
        EXPECT_EQ(w.m_Shown, 1);
    }
}

TEST(EditConfig, DefaultsFileHasTheFormatsSize)
{
    // Header 4; record: N 4 + 17 int32 68 + S 4 + strings "" 4, template
    // path 4 + 27, "" 4, "bmp\convert" 4 + 12 = 131; eleven placements of
    // N 4 + 6 int32 24 + S 4 = 352.
    std::string path = TestDir() + "EditConfig.dat";
    cEditConfig c;
    ASSERT_EQ(c.SaveFile(path.c_str()), 1);
    std::string bytes = ReadFileText(path);
    ASSERT_EQ(bytes.size(), 487u);
    // The explicit length 8 is needed because the text contains zero bytes, at which a plain
    // literal would end.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xB5\x02\0\0\x11\0\0\0", 8));   // 693, N = 17
    // The string count sits at 76: version 4, number count 4, then 17 numbers of 4 bytes.
    EXPECT_EQ(bytes.substr(76, 4), std::string("\x04\0\0\0", 4));               // S = 4
}

TEST(EditConfig, CurrentFileRoundTripsByteForByte)
{
    // The encoder's shown flags already follow the block windows (window % 2).
    std::vector<uint8_t> file = EncodeConfigFile(693);
    cEditConfig c;
    ASSERT_TRUE(LoadConfigBytes(c, file));
    // Index 14 of ConfigRows, so the value is 1014; it differs from the default 1 and proves that
    // the field came from the file.
    EXPECT_EQ(c.m_EditBeforePlacing, NumValue(14));
    EXPECT_EQ(c.m_ConvOutputFolder, "text of output folder");
    EXPECT_EQ(SaveConfigBytes(c), file);
}

TEST(EditConfig, OlderFilesLoadTheirFieldsAndUpgrade)
{
    // Each threshold from both sides, and the versions of the edge cases (72, 129, 197, 250).
    for (uint32_t version : {71u, 72u, 73u, 86u, 87u, 94u, 95u, 121u, 122u, 128u, 129u, 130u, 131u, 197u, 198u, 250u, 287u, 288u, 693u}) {
        SCOPED_TRACE(version);
        cEditConfig c;
        // Values an upgrade must replace, as in a configuration loaded over.
        c.m_ResizeDirX = c.m_ResizeDirY = 1;
        c.m_StatusBarHeight = 33;
        c.m_ToolbarRowHeight = 44;
        ASSERT_TRUE(LoadConfigBytes(c, EncodeConfigFile(version)));
        // Supplies the expected value for a field that the version did not store: it has to keep
        // its default.
        const cEditConfig fresh;
        for (int i = 0; i < static_cast<int>(std::size(ConfigRows)); ++i) {
            const FieldRow& row = ConfigRows[i];
            SCOPED_TRACE(row.name);
            // A discarded text has neither pointer and is not compared itself. It still has to be
            // consumed, or the strings behind it, such as the output folder, would come out wrong.
            if (row.num) {
                int32_t expected = Stored(row, version) ? NumValue(i) : fresh.*row.num;
                // These fields were set to other values above, so the load itself has to put them
                // back: at 197 the resize directions go from 1 to 0, and at 287 the heights go
                // from 33 and 44 to 20 and 28.
                if (version < 198 && (row.num == &cEditConfig::m_ResizeDirX || row.num == &cEditConfig::m_ResizeDirY))
                    expected = 0;
                if (version < 288 && row.num == &cEditConfig::m_StatusBarHeight)
                    expected = 20;
                if (version < 288 && row.num == &cEditConfig::m_ToolbarRowHeight)
                    expected = 28;
                EXPECT_EQ(c.*row.num, expected);
            } else if (row.str) {
                EXPECT_EQ(c.*row.str, Stored(row, version) ? StrValue(row) : fresh.*row.str);
            }
        }
        for (int w = 0; w < ConfigWindowCount; ++w) {
            const cWindowPos& pos = c.m_Windows[w];
            if (version < 130) {
                // No placements in the file: built-in placement, shown.
                EXPECT_EQ(pos.m_Saved, 0);
                EXPECT_EQ(pos.m_Shown, 1);
                continue;
            }
            WindowValues v = WindowValue(w);
            EXPECT_EQ(pos.m_Saved, v.saved);
            EXPECT_EQ(pos.m_X, v.x);
            EXPECT_EQ(pos.m_Height, v.height);
        }
        // Whatever was read, the next save writes the current layout.
        std::vector<uint8_t> saved = SaveConfigBytes(c);
        // Guards the two indexes below. They read the low bytes of the number count at 4 and of
        // the string count at 76.
        ASSERT_GT(saved.size(), 80u);
        EXPECT_EQ(saved[4], 17);
        EXPECT_EQ(saved[76], 4);
    }
}

// The chara and item windows take the shown flag of the block window in their own group, whatever
// was set on them. The two groups use opposite values, so both directions are covered: common ends
// all shown, stage all hidden.
TEST(EditConfig, PalettesWindowsFollowTheirBlockWindow)
{
    std::string path = TestDir() + "EditConfig.dat";
    cEditConfig c;
    c.m_Windows[WndCommonBlock].m_Shown = 1;
    c.m_Windows[WndCommonChara].m_Shown = 0;
    c.m_Windows[WndStageBlock].m_Shown = 0;
    c.m_Windows[WndStageItem].m_Shown = 1;
    ASSERT_EQ(c.SaveFile(path.c_str()), 1);
    cEditConfig back;
    ASSERT_EQ(back.LoadFile(path.c_str()), 1);
    EXPECT_EQ(back.m_Windows[WndCommonBlock].m_Shown, 1);
    EXPECT_EQ(back.m_Windows[WndCommonChara].m_Shown, 1);
    EXPECT_EQ(back.m_Windows[WndCommonItem].m_Shown, 1);
    EXPECT_EQ(back.m_Windows[WndStageBlock].m_Shown, 0);
    EXPECT_EQ(back.m_Windows[WndStageChara].m_Shown, 0);
    EXPECT_EQ(back.m_Windows[WndStageItem].m_Shown, 0);
}

TEST(EditConfig, WindowsAreKeptOnTheScreen)
{
    // The screen size has to be set before the file is saved and loaded, as the positions are
    // limited by it.
    Recorder().screenWidth = 800;
    Recorder().screenHeight = 570;
    struct Case {
        int x, y, expectedX, expectedY;
    };
    // Each coordinate is limited on its own to 0..800 or 0..570, both ends included: 5000 becomes
    // 800, -20 becomes 0, and 800, 570 stays as it is. The width remains 640 even at x 800, so
    // only the position moves.
    const Case cases[] = {{5000, 100, 800, 100}, {-20, 6000, 0, 570}, {800, 570, 800, 570}, {10, -1, 10, 0}};
    std::string path = TestDir() + "EditConfig.dat";
    for (const auto& k : cases) {
        cEditConfig c;
        c.m_Windows[WndWorldMap].Set(k.x, k.y, 640, 480);
        ASSERT_EQ(c.SaveFile(path.c_str()), 1);
        cEditConfig back;
        ASSERT_EQ(back.LoadFile(path.c_str()), 1);
        const cWindowPos& w = back.m_Windows[WndWorldMap];
        EXPECT_EQ(w.m_X, k.expectedX) << k.x;
        EXPECT_EQ(w.m_Y, k.expectedY) << k.y;
        EXPECT_EQ(w.m_Saved, 1);
        EXPECT_EQ(w.m_Width, 640);
    }
}

TEST(EditConfig, TruncatedFileFailsWithoutReadingPastItsEnd)
{
    std::vector<uint8_t> file = EncodeConfigFile(693);
    // The cuts fall after the version, after the number count, inside the first string (its text
    // covers bytes 84 to 102), eight bytes before the end of the tenth placement, and one byte
    // before the end of the file.
    for (size_t cut : {size_t(4), size_t(8), size_t(100), file.size() - 40, file.size() - 1}) {
        cEditConfig c;
        EXPECT_FALSE(LoadConfigBytes(c, std::vector<uint8_t>(file.begin(), file.begin() + cut))) << cut;
    }
    cEditConfig c;
    // A missing file is reported as 0, and the toolbar row height still has its default
    // afterwards.
    EXPECT_EQ(c.LoadFile((TestDir() + "missing.dat").c_str()), 0);
    EXPECT_EQ(c.m_ToolbarRowHeight, 28);
}

TEST(WindowPos, FieldsByVersion)
{
    struct Case {
        uint32_t version;
        std::vector<int32_t> fields;   // as the version stored them
        WindowValues expected;
    };
    // Version 71 has no saved flag and loads as unsaved, while 72 adds the flag in front. The
    // shown flag arrives at 122 as the last number; before that a window loads as shown.
    const Case cases[] = {
        {71, {1, 2, 3, 4}, {0, 1, 2, 3, 4, 1}},
        {72, {1, 5, 6, 7, 8}, {1, 5, 6, 7, 8, 1}},
        {121, {1, 5, 6, 7, 8}, {1, 5, 6, 7, 8, 1}},
        {122, {1, 5, 6, 7, 8, 0}, {1, 5, 6, 7, 8, 0}},
    };
    for (const auto& c : cases) {
        cEncoder e;
        e.I32(static_cast<int32_t>(c.fields.size()));
        for (int32_t v : c.fields)
            e.I32(v);
        e.I32(0);
        cWindowPos pos;
        LoadDataVersion = static_cast<int32_t>(c.version);
        cInStream in(e.bytes);
        ASSERT_TRUE(pos.Load(in)) << c.version;
        // Nothing may remain, which shows that the string count was consumed too and that a
        // following record would start in the right place.
        EXPECT_EQ(in.Remaining(), 0u);
        const WindowValues got{pos.m_Saved, pos.m_X, pos.m_Y, pos.m_Width, pos.m_Height, pos.m_Shown};
        EXPECT_EQ(std::vector<int32_t>({got.saved, got.x, got.y, got.width, got.height, got.shown}),
                  std::vector<int32_t>({c.expected.saved, c.expected.x, c.expected.y, c.expected.width,
                                        c.expected.height, c.expected.shown}))
            << c.version;
    }
}
