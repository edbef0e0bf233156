/*
 * Decodes a small mono tone held in memory and checks the frame count, the loudness and the
 * handling of bad input. A decoder is opened on a byte vector and then read in blocks until Read
 * has no more to give.
 */
#include "vox/oggdecoder.h"

#include "tests/vox/voxtestutil.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::vector<uint8_t> Tone()
{
    return std::vector<uint8_t>(ToneOgg, ToneOgg + ToneOggSize);
}

// Counts frames, not samples. The buffer has room for two channels of 1000 frames, and the loop
// ends on 0 as well as on a negative result.
int DecodeAll(cOggDecoder& d)
{
    std::vector<int16_t> samples(1000 * 2);
    int total = 0, n;
    while ((n = d.Read(samples.data(), 1000)) > 0)
        total += n;
    return total;
}

}

TEST(OggDecoder, DecodesEveryFrameOfTheFileAndAgainAfterARewind)
{
    cOggDecoder d;
    ASSERT_TRUE(d.Open(Tone()));
    EXPECT_EQ(d.Channels(), 1);
    EXPECT_EQ(d.SampleRate(), 11025);
    EXPECT_EQ(d.LengthFrames(), uint32_t(ToneFrames));
    EXPECT_EQ(DecodeAll(d), ToneFrames);
    ASSERT_TRUE(d.Rewind());
    EXPECT_EQ(DecodeAll(d), ToneFrames);
}

TEST(OggDecoder, TheSoundIsThere)
{
    cOggDecoder d;
    ASSERT_TRUE(d.Open(Tone()));
    std::vector<int16_t> samples(ToneFrames);
    // The peak loop below looks at the first 1000 samples, so at least that many must have been
    // decoded.
    ASSERT_GT(d.Read(samples.data(), ToneFrames), 1000);
    int peak = 0;
    for (int i = 0; i < 1000; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    EXPECT_GT(peak, 4000);  // the sine was written with amplitude 8000
}

TEST(OggDecoder, RefusesWhatIsNotVorbis)
{
    std::vector<uint8_t> cut = Tone();
    cut.resize(200);
    std::vector<uint8_t> cases[] = {{}, {'R', 'I', 'F', 'F', 0, 0, 0, 0}, cut};
    for (auto& bytes : cases) {
        cOggDecoder d;
        EXPECT_FALSE(d.Open(bytes));
        EXPECT_FALSE(d.IsOpen());
        int16_t s[16];
        // After a refused Open, Read must report no frames.
        EXPECT_EQ(d.Read(s, 8), 0);
    }
    cOggDecoder d;
    EXPECT_FALSE(d.LoadFile("no such file.ogg"));
}

TEST(OggDecoder, ADamagedEndDecodesWhatIsThereWithoutFailing)
{
    std::vector<uint8_t> bytes = Tone();
    bytes.resize(bytes.size() - 100);
    cOggDecoder d;
    // Open may accept or refuse the damaged bytes; only the amount decoded after a success is
    // bounded.
    if (d.Open(bytes)) {
        EXPECT_LE(DecodeAll(d), ToneFrames);
    }
    for (size_t i = bytes.size() / 2; i < bytes.size(); i += 7)
        bytes[i] ^= 0x5A;
    if (d.Open(bytes)) {
        EXPECT_LE(DecodeAll(d), 2 * ToneFrames);
    }
}
