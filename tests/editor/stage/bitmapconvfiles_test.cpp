// The files of the conversion tool: output paths and the conversion of one
// file with its messages.
#include "editor/stage/bitmapconvfiles.h"

#include "base/messagebox.h"
#include "base/strutil.h"
#include "tests/support/bmpbuilder.h"
#include "tests/support/recorder.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Entry i of the second palette is blue i, so a blue input finds the entry of its own value. The
// project entries are green, which keeps the two palettes apart.
struct sPalettes {
    PaletteEntry second[BmpPaletteSize];
    PaletteEntry project[BmpPaletteSize];
    sPalettes()
    {
        for (int i = 0; i < BmpPaletteSize; ++i) {
            second[i] = { uint8_t(i), 0, 0, 0 };
            project[i] = { 0, uint8_t(i), 0, 0 };
        }
    }
};

// A file that cannot be read gives no bytes, so a test that expects content should check the size
// before it takes a range.
Bytes ReadBytes(const std::string& path)
{
    const std::string text = ReadFileText(path);
    return Bytes(text.begin(), text.end());
}

// Three pixels: colour 0 (transparent), blue 100 (entry 100), blue 3 (entry 3, so 16).
cBmpBuilder Small()
{
    cBmpBuilder b(3, 1, 8);
    for (int i = 0; i < 256; ++i) {
        // Gives the input the same blues as the second palette, so pixel value i has entry i as
        // its nearest colour.
        b.colourTable[i * 4 + 0] = uint8_t(i);
        b.colourTable[i * 4 + 1] = 0;
        b.colourTable[i * 4 + 2] = 0;
    }
    b.Set(0, 0, { 0 });
    b.Set(1, 0, { 100 });
    b.Set(2, 0, { 3 });
    return b;
}

// Builds the text as the recorder keeps it, with the caption, a colon and a blank before the
// message.
std::string Error(const char* format, const std::string& path)
{
    return std::string(ErrorCaption) + ": " + Format(format, path.c_str());
}

}

TEST(BitmapConvFiles, OutputGoesIntoTheFolderUnderTheInputsName)
{
    // The name is taken from the last backslash on, with that backslash, and put after the folder;
    // the input's own folders are dropped. In place, the input path comes back unchanged.
    struct sCase {
        const char* input;
        bool inPlace;
        const char* output;
    } cases[] = {
        { ".\\bmp\\a.bmp", false, "bmp\\convert\\a.bmp" },
        { ".\\bmp\\a.bmp", true, ".\\bmp\\a.bmp" },
        { "a.bmp", false, "bmp\\converta.bmp" },
        // 表 ends in the byte of a backslash; it is part of the character.
        { ".\\絵\\表\\b.bmp", false, "bmp\\convert\\b.bmp" },
        { ".\\絵\\表.bmp", false, "bmp\\convert\\表.bmp" },
        { "表.bmp", false, "bmp\\convert表.bmp" },
        { "C:\\pics\\c.bmp", false, "bmp\\convert\\c.bmp" },
    };
    for (const sCase& c : cases)
        EXPECT_EQ(ConvOutputPath(c.input, c.inPlace, "bmp\\convert"), c.output) << c.input;
}

TEST(BitmapConvFiles, ConvertsOneFileIntoAnother)
{
    const sPalettes pal;
    const std::string in = TestDir() + "in.bmp";
    const std::string out = TestDir() + "out.bmp";
    ASSERT_TRUE(Small().Write(in));
    // The output path comes first and the input second. The default settings keep colour 0 as
    // transparent: otherwise the first pixel would become 52.
    EXPECT_EQ(ConvertBitmap(out.c_str(), in.c_str(), sBitmapConvSettings(), pal.second, pal.project), 1);
    EXPECT_TRUE(Recorder().messages.empty());
    const Bytes written = ReadBytes(out);
    ASSERT_EQ(written.size(), ReadBytes(in).size());
    EXPECT_EQ(Bytes(written.begin() + ConvPixelOffset, written.begin() + ConvPixelOffset + 3), (Bytes{ 0, 100, 16 }));
    // The input stays as it was.
    EXPECT_EQ(ReadBytes(in), Small().Build());
}

// Input and output are the same file, so all of it must be read before it is opened for writing,
// which empties it.
TEST(BitmapConvFiles, ConvertsInPlace)
{
    const sPalettes pal;
    const std::string path = TestDir() + "same.bmp";
    ASSERT_TRUE(Small().Write(path));
    EXPECT_EQ(ConvertBitmap(path.c_str(), path.c_str(), sBitmapConvSettings(), pal.second, pal.project), 1);
    const Bytes written = ReadBytes(path);
    // The size is checked with ASSERT because the range below would run past the end of a shorter
    // result.
    ASSERT_EQ(written.size(), Small().Build().size());
    EXPECT_EQ(Bytes(written.begin() + ConvPixelOffset, written.begin() + ConvPixelOffset + 3), (Bytes{ 0, 100, 16 }));
}

TEST(BitmapConvFiles, EachFailureIsNamedAndWritesNothing)
{
    const sPalettes pal;
    const std::string deep = TestDir() + "deep.bmp";
    const std::string cut = TestDir() + "cut.bmp";
    const std::string missing = TestDir() + "missing.bmp";
    const std::string good = TestDir() + "good.bmp";
    ASSERT_TRUE(cBmpBuilder(4, 2, 24).Write(deep));
    cBmpBuilder shortRows = Small();
    // The header now promises three rows while the data holds one, so the file counts as a failed
    // load.
    shortRows.height = 3;
    ASSERT_TRUE(shortRows.Write(cut));
    ASSERT_TRUE(Small().Write(good));
    const std::string out = TestDir() + "out.bmp";
    // The input is good here but the folder does not exist, so the failure comes from opening the
    // output, and the message names the output path.
    const std::string noFolder = TestDir() + "absent" + "/" + "out.bmp";
    struct sCase {
        std::string input, output, message;
    } cases[] = {
        { deep, out, Error(ConvNotEightBitText, deep) },
        { cut, out, Error(ConvLoadFailedText, cut) },
        { missing, out, Error(ConvLoadFailedText, missing) },
        { good, noFolder, Error(ConvOpenFailedText, noFolder) },
    };
    for (const sCase& c : cases) {
        // Emptied for each case, so that the count of one shows that a failure is reported once.
        Recorder().messages.clear();
        EXPECT_EQ(ConvertBitmap(c.output.c_str(), c.input.c_str(), sBitmapConvSettings(), pal.second, pal.project), 0);
        ASSERT_EQ(Recorder().messages.size(), 1u) << c.input;
        EXPECT_EQ(Recorder().messages[0], c.message);
        // The output file was never created by an earlier case either, and a missing file reads as
        // empty text.
        EXPECT_EQ(ReadFileText(out), "") << c.input;
    }
}
