#pragma once
// An Ogg Vorbis file held in memory and decoded on demand into interleaved
// 16-bit frames of at most two channels (more are mixed down to stereo).
#include <cstdint>
#include <vector>

struct stb_vorbis;

class cOggDecoder {
public:
    cOggDecoder() = default;
    ~cOggDecoder();
    cOggDecoder(const cOggDecoder&) = delete;
    cOggDecoder& operator=(const cOggDecoder&) = delete;

    // False when the bytes are not a Vorbis stream this decoder can play.
    bool Open(std::vector<uint8_t> bytes);
    bool LoadFile(const char* path);
    void Close();

    bool IsOpen() const { return m_Vorbis != nullptr; }
    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    // Frames of the whole stream, 0 when unknown.
    uint32_t LengthFrames() const { return m_Length; }

    // Decodes up to frames frames into out (frames x Channels() samples);
    // 0 at the end of the stream.
    int Read(int16_t* out, int frames);
    bool Rewind();

private:
    std::vector<uint8_t> m_Bytes;
    stb_vorbis* m_Vorbis = nullptr;
    int m_Channels = 0;
    int m_SampleRate = 0;
    uint32_t m_Length = 0;
};
