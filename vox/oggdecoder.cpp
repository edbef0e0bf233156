/*
 * Opening takes ownership of a whole file's bytes and puts an stb_vorbis decoder over them.
 * Reading pulls frames from it until it gives 0, and rewinding starts the same stream again. Both
 * ways of opening close the previous stream first, so a failed open leaves nothing loaded.
 */
#include "vox/oggdecoder.h"

#define STB_VORBIS_HEADER_ONLY
#define STB_VORBIS_NO_STDIO
#include "stb_vorbis.h"

#include <climits>
#include <cstdio>

cOggDecoder::~cOggDecoder()
{
    Close();
}

bool cOggDecoder::Open(std::vector<uint8_t> bytes)
{
    Close();
    if (bytes.empty() || bytes.size() > INT_MAX)
        return false;
    // stb_vorbis reads from this memory without copying it, so the bytes must stay put until the
    // decoder is closed.
    m_Bytes = std::move(bytes);
    int error = 0;
    m_Vorbis = stb_vorbis_open_memory(m_Bytes.data(), static_cast<int>(m_Bytes.size()), &error, nullptr);
    if (!m_Vorbis) {
        Close();
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(m_Vorbis);
    if (info.channels < 1 || info.sample_rate < 1) {
        Close();
        return false;
    }
    m_Channels = info.channels > 2 ? 2 : info.channels;
    m_SampleRate = static_cast<int>(info.sample_rate);
    m_Length = stb_vorbis_stream_length_in_samples(m_Vorbis);
    return true;
}

bool cOggDecoder::LoadFile(const char* path)
{
    Close();
    FILE* f = path ? fopen(path, "rb") : nullptr;
    if (!f)
        return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(f);
    return Open(std::move(bytes));
}

void cOggDecoder::Close()
{
    if (m_Vorbis)
        stb_vorbis_close(m_Vorbis);
    m_Vorbis = nullptr;
    // Swapping with an empty vector gives the memory back, which clear() would not promise.
    std::vector<uint8_t>().swap(m_Bytes);
    m_Channels = m_SampleRate = 0;
    m_Length = 0;
}

int cOggDecoder::Read(int16_t* out, int frames)
{
    if (!m_Vorbis || frames <= 0)
        return 0;
    // The library takes a count of shorts but returns frames: 2048 stereo frames ask for 4096.
    return stb_vorbis_get_samples_short_interleaved(m_Vorbis, m_Channels, out, frames * m_Channels);
}

bool cOggDecoder::Rewind()
{
    return m_Vorbis && stb_vorbis_seek_start(m_Vorbis);
}
