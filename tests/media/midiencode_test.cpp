/*
 * Checks the conversion of a MIDI image, the song's events as they lie in the file format, into
 * buffers of Windows MIDI stream events. Encode runs the encoder from a position in the image and
 * returns the bytes written along with the result. A song that does not fit is continued by adding
 * the consumed count to the position and encoding again, so the tests check above all what happens
 * at that seam. Waiting times of dropped events must reach the next event, and damaged input must
 * end the encoding.
 */
#include "media/midiencode.h"

#include "media/midifile.h"
#include "tests/support/smfbuilder.h"

#include <gtest/gtest.h>

namespace {

Bytes ImageOf(const Bytes& file)
{
    cMidiFile midi;
    EXPECT_TRUE(midi.CheckHeader(file.data(), file.size()));
    return midi.Image();
}

struct cEncoded {
    cMidiEncodeResult result;
    Bytes bytes;  // the written part of the buffer
};

cEncoded Encode(const Bytes& image, size_t position, uint32_t capacity = MidiStreamBufferSize)
{
    // The filler makes bytes the encoder counted as written but never stored stand out in a
    // comparison.
    Bytes buffer(capacity, 0xEE);
    cEncoded e;
    // The encoder sees only the image from position on, so the consumed count is relative to
    // position and not to the start of the image.
    e.result = EncodeMidiStreamBuffer(image.data() + position, image.size() - position, buffer.data(), capacity);
    e.bytes.assign(buffer.begin(), buffer.begin() + e.result.written);
    return e;
}

// The end-of-track event added here has a delta time of 0. A test that needs a wait before the end
// builds its track itself.
Bytes OneTrackImage(const Bytes& events)
{
    return ImageOf(SmfFile(0, 480, {Cat({events, EndOfTrack})}));
}

}

TEST(MidiEncode, ThreeTrackSongGivesTheseStreamBytes)
{
    Bytes image = ImageOf(ThreeTrackSong());
    cEncoded e = Encode(image, MidiImageFirstEvent);
    // Each event is a delta time, a stream id and an event word. The top byte of the word holds
    // the kind and flags: 0x01 tempo, 0x80 long data, 0x40 callback. A short message has its
    // status in the lowest byte, so 0x00403C90 is status 0x90, note 0x3C, velocity 0x40. The tempo
    // 0x07A120 is 500000 microseconds a quarter note.
    Bytes expected = Cat({
        StreamEvent(0, 0x0107A120),                                             // tempo
        StreamEvent(0, 0x80000006, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}),       // SysEx, name dropped
        StreamEvent(0, 0x000005C0),
        StreamEvent(0, 0x00403C90),
        StreamEvent(240, 0x00504091),
        StreamEvent(240, 0x00003C90),
        StreamEvent(240, 0x00004081),
        StreamEvent(0, 0x40002FFF),
    });
    EXPECT_EQ(e.bytes, expected);
    EXPECT_TRUE(e.result.endWritten);
    EXPECT_EQ(e.result.consumed, image.size() - MidiImageFirstEvent);
}

TEST(MidiEncode, DroppedMetaEventsPassTheirDeltaOn)
{
    // Text, marker and key signature produce nothing; their times still count.
    Bytes image = OneTrackImage({0x00, 0x90, 0x3C, 0x40, 0x60, 0xFF, 0x01, 0x02, 'h', 'i', 0x10, 0xFF, 0x06, 0x01,
        'm', 0x08, 0xFF, 0x59, 0x02, 0x00, 0x00, 0x60, 0x80, 0x3C, 0x00, 0x20, 0xFF, 0x01, 0x01, 'x'});
    cEncoded e = Encode(image, MidiImageFirstEvent);
    // The note-off waits 96 + 16 + 8 + 96 = 216 ticks, the sum of the three dropped events' deltas
    // and its own.
    EXPECT_EQ(e.bytes, Cat({StreamEvent(0, 0x00403C90), StreamEvent(0x60 + 0x10 + 0x08 + 0x60, 0x00003C80),
                           StreamEvent(0x20, 0x40002FFF)}));
}

TEST(MidiEncode, AFullBufferEndsWithACallbackAndTheNextStartsWithTheEventThatDidNotFit)
{
    const int perBuffer = MidiStreamBufferSize / MidiStreamEventSize;
    Bytes events;
    // Ten events more than one buffer holds. The first that does not fit is the only one with a
    // delta, 5, so it can be recognised at the start of the second buffer.
    for (int i = 0; i < perBuffer + 10; ++i)
        events.insert(events.end(), {uint8_t(i == perBuffer ? 5 : 0), 0x90, 0x3C, 0x40});
    Bytes image = OneTrackImage(events);

    cEncoded first = Encode(image, MidiImageFirstEvent);
    EXPECT_EQ(first.result.written, MidiStreamBufferSize);
    EXPECT_FALSE(first.result.endWritten);
    // Four image bytes for each event: delta, status, note and velocity. The event that did not
    // fit is not counted.
    EXPECT_EQ(first.result.consumed, uint32_t(perBuffer * 4));
    // The callback flag, 0x40000000, sits on the last event only; the one before it is plain.
    EXPECT_EQ(Bytes(first.bytes.end() - 12, first.bytes.end()), StreamEvent(0, 0x40403C90));
    EXPECT_EQ(Bytes(first.bytes.end() - 24, first.bytes.end() - 12), StreamEvent(0, 0x00403C90));

    cEncoded second = Encode(image, MidiImageFirstEvent + first.result.consumed);
    EXPECT_EQ(Bytes(second.bytes.begin(), second.bytes.begin() + 12), StreamEvent(5, 0x00403C90));
    // The ten notes left over and the end event.
    EXPECT_EQ(second.result.written, 11 * MidiStreamEventSize);
    EXPECT_TRUE(second.result.endWritten);
}

TEST(MidiEncode, AnEndEventThatDoesNotFitGoesIntoTheNextBufferWithDroppedTimesKept)
{
    Bytes events;
    for (int i = 0; i < 2; ++i)
        events = Cat({events, {0x00, 0x90, 0x3C, 0x40}});
    events = Cat({events, {0x30, 0xFF, 0x01, 0x01, 'x'}});
    Bytes image = ImageOf(SmfFile(0, 480, {Cat({events, {0x10, 0xFF, 0x2F, 0x00}})}));

    cEncoded first = Encode(image, MidiImageFirstEvent, 2 * MidiStreamEventSize);
    EXPECT_EQ(first.bytes, Cat({StreamEvent(0, 0x00403C90), StreamEvent(0, 0x40403C90)}));
    EXPECT_FALSE(first.result.endWritten);
    // The text event before the end is read again, so its time reaches the end event.
    cEncoded second = Encode(image, MidiImageFirstEvent + first.result.consumed, 2 * MidiStreamEventSize);
    EXPECT_EQ(second.bytes, StreamEvent(0x40, 0x40002FFF));
    EXPECT_TRUE(second.result.endWritten);
}

TEST(MidiEncode, ALongEventThatDoesNotFitEndsTheBuffer)
{
    Bytes image = OneTrackImage({0x00, 0x90, 0x3C, 0x40, 0x07, 0xF0, 0x03, 0x01, 0x02, 0xF7});
    cEncoded first = Encode(image, MidiImageFirstEvent, 24);
    // The note takes 12 bytes and the SysEx 12 + 4, together 28 of 24. The buffer is closed after
    // the note, with 12 bytes unused.
    EXPECT_EQ(first.bytes, StreamEvent(0, 0x40403C90));
    cEncoded second = Encode(image, MidiImageFirstEvent + first.result.consumed, 24);
    // The length byte 0x03 of the file is dropped and 0xF0 put before the data, which makes 4
    // bytes. The end event no longer fits after these 16, so the long event carries the callback:
    // 0x80000004 plus 0x40000000.
    EXPECT_EQ(second.bytes, StreamEvent(7, 0xC0000004, {0xF0, 0x01, 0x02, 0xF7}));
    EXPECT_EQ(second.result.consumed, 6u);
}

TEST(MidiEncode, ASysExLargerThanAnyBufferIsSkippedNotRepeatedForEver)
{
    // The length is stored seven bits to a byte: 1 * 16384 + 106 * 128 + 48 = 30000.
    Bytes sysex = {0x10, 0xF0, 0x81, 0xEA, 0x30};  // 30000 bytes follow
    sysex.resize(sysex.size() + 30000, 0x01);
    Bytes image = OneTrackImage(Cat({{0x00, 0x90, 0x3C, 0x40}, sysex, {0x20, 0x80, 0x3C, 0x00}}));
    cEncoded e = Encode(image, MidiImageFirstEvent);
    EXPECT_EQ(e.result.skippedSysEx, 1u);
    // The wait of the skipped SysEx is kept: 0x10 + 0x20 = 0x30. Ending the buffer here instead
    // would bring the next call to the same event again, without end.
    EXPECT_EQ(e.bytes, Cat({StreamEvent(0, 0x00403C90), StreamEvent(0x30, 0x00003C80), StreamEvent(0, 0x40002FFF)}));
    EXPECT_TRUE(e.result.endWritten);
}

// Sixteen dropped events, each after the largest delta time a file can hold
// (0x0FFFFFFF): their waits add up to more than the encoder keeps pending,
// as one more could overflow the 32-bit delta of the next event.
Bytes LongWaitImage()
{
    // Written by hand without the header of a real image, so the tests encode it from position 0.
    Bytes image = {0x00, 0x90, 0x3C, 0x40};
    for (int i = 0; i < 16; ++i)
        image = Cat({image, {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x01, 'w'}});
    return Cat({image, {0x05, 0x80, 0x3C, 0x00}, EndOfTrack});
}

TEST(MidiEncode, AWaitPastTheLargestDeltaGoesOutOnANoOperationEvent)
{
    Bytes image = LongWaitImage();
    cEncoded e = Encode(image, 0);
    // The sixteen waits make 0xFFFFFFF0, which still fits 32 bits. The note-off then keeps only
    // its own delta of 5.
    EXPECT_EQ(e.bytes, Cat({StreamEvent(0, 0x00403C90), StreamEvent(16 * 0x0FFFFFFFu, MidiEventNop),
                           StreamEvent(5, 0x00003C80), StreamEvent(0, 0x40002FFF)}));
    EXPECT_TRUE(e.result.endWritten);
    EXPECT_EQ(e.result.consumed, image.size());
}

TEST(MidiEncode, ANoOperationEventThatDoesNotFitLeavesTheWaitsToTheNextBuffer)
{
    Bytes image = LongWaitImage();
    cEncoded first = Encode(image, 0, MidiStreamEventSize);
    EXPECT_EQ(first.bytes, StreamEvent(0, 0x40403C90));
    EXPECT_EQ(first.result.consumed, 4u);
    // The dropped events are read again, so no wait is lost.
    cEncoded second = Encode(image, first.result.consumed, 2 * MidiStreamEventSize);
    EXPECT_EQ(second.bytes, Cat({StreamEvent(16 * 0x0FFFFFFFu, MidiEventNop), StreamEvent(5, 0x40003C80)}));
    EXPECT_FALSE(second.result.endWritten);
    // Both counts are added, as each is relative to where its call started: 4 bytes, then 16 * 8 +
    // 4 = 132. Just the four bytes of the end event are left.
    cEncoded third = Encode(image, first.result.consumed + second.result.consumed);
    EXPECT_EQ(third.bytes, StreamEvent(0, 0x40002FFF));
    EXPECT_TRUE(third.result.endWritten);
}

TEST(MidiEncode, DamagedImageBytesEndTheImageWithoutReadingPastIt)
{
    // The file format allows four bytes at most for a delta or a length, so the third and the last
    // case never reach a valid value.
    Bytes cases[] = {
        {0x00, 0x90, 0x3C},                // data bytes cut
        {0x00, 0xFF, 0x01, 0x05, 'a'},     // meta longer than the image
        {0x81, 0x80, 0x80, 0x80, 0x00},    // five-byte delta
        {0x00},                            // delta without event
        {0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const Bytes& events : cases) {
        // An intact program change goes first, so there is an event to carry the callback when the
        // damage ends the buffer.
        Bytes image = Cat({{0x00, 0xC0, 0x01}, events});
        cEncoded e = Encode(image, 0);
        EXPECT_EQ(e.bytes, StreamEvent(0, 0x400001C0)) << testing::PrintToString(events);
        // The damaged rest counts as consumed; otherwise a caller would be sent back to it on
        // every call.
        EXPECT_EQ(e.result.consumed, image.size());
    }
}

TEST(MidiEncode, OnlyTheShortEndOfTrackMessageIsTheEndEvent)
{
    // A long event whose first four data bytes stand for the rest.
    Bytes buffer = Cat({StreamEvent(0, 0x01002FFF), StreamEvent(0, 0x80002FFF, Bytes(4, 0)),
        StreamEvent(0, 0x40002FFF)});
    EXPECT_FALSE(IsMidiEndEvent(buffer.data(), uint32_t(buffer.size()), 0));   // tempo 0x2FFF
    EXPECT_FALSE(IsMidiEndEvent(buffer.data(), uint32_t(buffer.size()), 12));  // SysEx of 0x2FFF bytes
    EXPECT_TRUE(IsMidiEndEvent(buffer.data(), uint32_t(buffer.size()), 28));
    EXPECT_FALSE(IsMidiEndEvent(buffer.data(), uint32_t(buffer.size()), 32));  // past the last whole event
    // In 32 bits this offset plus 12 wraps round to 4, so a check that compared the sum with the
    // size would let it through.
    EXPECT_FALSE(IsMidiEndEvent(buffer.data(), uint32_t(buffer.size()), 0xFFFFFFF8u));
}
