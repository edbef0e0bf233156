/*
 * Checks the reading and writing of variable-length numbers and the merging of Standard MIDI File
 * tracks into one event image. The merge tests build a file in memory, pass it through ImageOf and
 * compare the result with a hand-written event list behind ImageHeader. In that list an event's
 * delta counts from the event before it, whichever track that came from. The refusal tests start a
 * report log before parsing and read it back afterwards, since CheckHeader itself returns just
 * false.
 */
#include "media/midifile.h"

#include "base/log.h"
#include "tests/support/recorder.h"
#include "tests/support/smfbuilder.h"

#include <gtest/gtest.h>

namespace {

// Has to run before the parse whose messages are wanted; ReadLogText takes the returned path
// later. Calling it per case starts the log anew.
std::string StartReport()
{
    std::string path = TestDir() + "report.txt";
    CreateReportLog(path.c_str());
    return path;
}

Bytes ImageOf(const Bytes& file)
{
    cMidiFile midi;
    midi.SetFileName("song.mid");
    // The result is not looked at: a refused file shows up in the caller as an image that differs
    // from the expected one.
    midi.CheckHeader(file.data(), file.size());
    return midi.Image();
}

}

TEST(MidiVarLen, ReadsUpToFourBytes)
{
    // Seven bits count per byte and the high bit announces another: {0x81, 0x00} gives 1 * 128 + 0
    // = 0x80. Four bytes thus end at 28 bits, 0x0FFFFFFF.
    struct {
        Bytes bytes;
        uint32_t value;
        int count;
    } cases[] = {
        {{0x00}, 0, 1},
        {{0x7F}, 0x7F, 1},
        {{0x81, 0x00}, 0x80, 2},
        {{0x81, 0x80, 0x00}, 16384, 3},
        {{0xFF, 0xFF, 0xFF, 0x7F}, 0x0FFFFFFF, 4},
        {{0x81, 0x80, 0x80, 0x80}, 0, 0},  // a fifth byte would follow
        {{0x81, 0x80}, 0, 0},              // runs past the data
        {{}, 0, 0},
    };
    for (const auto& c : cases) {
        // Starting at -1 shows that ReadVarLen sets the count to 0 itself when it fails.
        int count = -1;
        uint32_t value = ReadVarLen(c.bytes.data(), c.bytes.size(), &count);
        EXPECT_EQ(count, c.count) << testing::PrintToString(c.bytes);
        if (c.count) {
            EXPECT_EQ(value, c.value) << testing::PrintToString(c.bytes);
        }
    }
}

TEST(MidiVarLen, WritesOneToFourBytesAndNothingAbove)
{
    struct {
        uint32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
        {0x10000000, {}},
    };
    for (const auto& c : cases) {
        uint8_t out[4] = {};
        // A value above 28 bits gives n = 0, so the range from out to out + n is empty.
        int n = WriteVarLen(c.value, out);
        EXPECT_EQ(Bytes(out, out + n), c.bytes) << c.value;
    }
}

TEST(MidiFile, MergesThreeTracksIntoOneImage)
{
    // The delta 0x81, 0x70 is 128 + 112 = 240. Three in a row place the last notes at 240, 480 and
    // 720, although they come from two tracks.
    Bytes events = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // tempo, conductor first at time 0
        0x00, 0xFF, 0x03, 0x04, 'T', 'e', 's', 't',       // track name (kept in the image)
        0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,   // SysEx of track 1
        0x00, 0xC0, 0x05,                                 // program change: one data byte
        0x00, 0x90, 0x3C, 0x40,                           // note on
        0x81, 0x70, 0x91, 0x40, 0x50,                     // track 2 at 240
        0x81, 0x70, 0x90, 0x3C, 0x00,                     // running status expanded, at 480
        0x81, 0x70, 0x81, 0x40, 0x00,                     // track 2 at 720
        0x00, 0xFF, 0x2F, 0x00,                           // one end, at the latest track end
    };
    EXPECT_EQ(ImageOf(ThreeTrackSong()), Cat({ImageHeader(480, static_cast<uint32_t>(events.size())), events}));
}

TEST(MidiFile, EqualTimesKeepTrackOrderAndTheSongEndsWithItsLongestTrack)
{
    // The tracks end at 0x10, 0x40 and 0x20. Their own end events are dropped and a single one is
    // written at the latest time, 0x40.
    Bytes a = {0x00, 0x90, 0x01, 0x01, 0x00, 0x90, 0x02, 0x02, 0x10, 0xFF, 0x2F, 0x00};
    Bytes b = {0x00, 0x91, 0x03, 0x03, 0x40, 0xFF, 0x2F, 0x00};
    Bytes c = {0x00, 0x92, 0x04, 0x04, 0x20, 0xFF, 0x2F, 0x00};
    Bytes expected = {0x00, 0x90, 0x01, 0x01, 0x00, 0x90, 0x02, 0x02, 0x00, 0x91, 0x03, 0x03,
        0x00, 0x92, 0x04, 0x04, 0x40, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(ImageOf(SmfFile(1, 96, {a, b, c})), Cat({ImageHeader(96, static_cast<uint32_t>(expected.size())), expected}));
}

TEST(MidiFile, RunningStatusIsExpandedAndPaddingAfterTheEndIgnored)
{
    // The second event is a delta and two data bytes that borrow status 0x90. Expanded, the track
    // takes 4 + 4 + 4 = 12 bytes, the size given to ImageHeader.
    Bytes track = {0x00, 0x90, 0x3C, 0x40, 0x00, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00, 0x00, 0x00};
    Bytes expected = {0x00, 0x90, 0x3C, 0x40, 0x00, 0x90, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(ImageOf(SmfFile(0, 480, {track})), Cat({ImageHeader(480, 12), expected}));
}

TEST(MidiFile, SkipsChunksOfOtherKindsBetweenTracks)
{
    Bytes track = {0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    Bytes file = SmfFile(1, 480, {track});
    // Byte 11 is the low byte of the track count, and the foreign chunk does not count as a track.
    // That chunk's odd length, 3, is followed by the next chunk without a padding byte.
    file[11] = 2;
    file = Cat({file, {'X', 'F', 'I', 'H'}, BE32(3), {1, 2, 3}, TrackChunk(track)});
    Bytes expected = {0x00, 0x90, 0x3C, 0x40, 0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(ImageOf(file), Cat({ImageHeader(480, 12), expected}));
}

TEST(MidiFile, RefusesBadFilesWithAReportLine)
{
    // Offsets patched below: 0 starts MThd, 7 ends the header length, 9 ends the format, 11 the
    // track count, 14 starts MTrk, 21 ends the chunk length, and 23 is the first status byte.
    Bytes good = SmfFile(0, 480, {{0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}});
    auto withByte = [&](size_t at, uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    struct {
        const char* what;
        Bytes file;
        const char* line;
    } cases[] = {
        {"not MThd", withByte(0, 'X'), "Midi song.mid Init 標準MIDIでない(4)"},
        {"empty", {}, "Midi song.mid Init 標準MIDIでない(4)"},
        {"header length", withByte(7, 7), "Midi song.mid Init 標準MIDIでない(6)"},
        {"format 2", withByte(9, 2), "Midi song.mid Init 対応フォーマットが2でない"},
        {"format 3", withByte(9, 3), "Midi song.mid Init 対応フォーマットが0または1でない"},
        {"no MTrk", withByte(14, 'X'), "Midi song.mid Init 標準MIDIでない(4)"},
        {"header cut", Bytes(good.begin(), good.begin() + 12), "Midi song.mid Init データが途中で終わっています"},
        {"no tracks", withByte(11, 0), "Midi song.mid Init トラックがありません"},
        {"more tracks than chunks", withByte(11, 2), "Midi song.mid Init データが途中で終わっています"},
        {"chunk longer than file", withByte(21, 0x40), "Midi song.mid Init データが途中で終わっています"},
        {"track cut in an event", Bytes(good.begin(), good.end() - 2), "Midi song.mid Init データが途中で終わっています"},
        {"data byte without status", withByte(23, 0x10), "Midi song.mid Init データが壊れています"},
        {"no end of track", SmfFile(0, 480, {{0x00, 0x90, 0x3C, 0x40}}), "Midi song.mid Init トラックの終端がありません"},
        {"meta longer than track", SmfFile(0, 480, {{0x00, 0xFF, 0x01, 0x7F, 'a', 0x00, 0xFF, 0x2F, 0x00}}),
            "Midi song.mid Init データが途中で終わっています"},
        {"SysEx length huge", SmfFile(0, 480, {{0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F, 0xF7}}),
            "Midi song.mid Init データが途中で終わっています"},
        {"five-byte delta", SmfFile(0, 480, {{0x81, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00}}),
            "Midi song.mid Init データが壊れています"},
    };
    for (const auto& c : cases) {
        std::string report = StartReport();
        cMidiFile midi;
        midi.SetFileName("song.mid");
        EXPECT_FALSE(midi.CheckHeader(c.file.data(), c.file.size())) << c.what;
        EXPECT_FALSE(midi.HasImage()) << c.what;
        // The whole log is compared, so a refusal must write exactly one line.
        EXPECT_EQ(ReadLogText(report), std::string(c.line) + "\n") << c.what;
    }
}

TEST(MidiFile, LoadsFromAFileAndReportsOneThatCannotBeOpened)
{
    std::string report = StartReport();
    std::string path = TestDir() + "song.mid";
    WriteBytes(path, ThreeTrackSong());
    cMidiFile midi;
    EXPECT_TRUE(midi.LoadFile(path.c_str()));
    EXPECT_EQ(midi.Image(), ImageOf(ThreeTrackSong()));

    std::string missing = TestDir() + "none.mid";
    // The object still holds the first song here, and a failed load has to drop it. The log then
    // has just this line, so the successful load reported nothing.
    EXPECT_FALSE(midi.LoadFile(missing.c_str()));
    EXPECT_FALSE(midi.HasImage());
    EXPECT_EQ(ReadLogText(report), "Midi " + missing + " Create ファイルが開けません\n");
}
