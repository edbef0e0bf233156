#pragma once
// Small standard MIDI files for tests, built byte by byte.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline Bytes BE32(uint32_t v)
{
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

inline Bytes LE32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

inline Bytes TrackChunk(const Bytes& events)
{
    return Cat({{'M', 'T', 'r', 'k'}, BE32(static_cast<uint32_t>(events.size())), events});
}

// A header chunk and one track chunk per element of tracks (event bytes as
// they stand, end-of-track included or not).
inline Bytes SmfFile(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks)
{
    Bytes out = Cat({{'M', 'T', 'h', 'd'}, BE32(6), {uint8_t(format >> 8), uint8_t(format)},
        {uint8_t(tracks.size() >> 8), uint8_t(tracks.size())}, {uint8_t(division >> 8), uint8_t(division)}});
    for (const Bytes& t : tracks)
        out = Cat({out, TrackChunk(t)});
    return out;
}

inline const Bytes EndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

// The image header of a converted file with L event bytes.
inline Bytes ImageHeader(uint16_t division, uint32_t length)
{
    return Cat({{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, uint8_t(division >> 8), uint8_t(division)},
        {'M', 'T', 'r', 'k'}, BE32(length)});
}

// One stream event: delta, stream id 0, event word, then padded data.
inline Bytes StreamEvent(uint32_t delta, uint32_t word, const Bytes& data = {})
{
    Bytes out = Cat({LE32(delta), LE32(0), LE32(word), data});
    while (out.size() % 4)
        out.push_back(0);
    return out;
}

// The three-track song of the tests: a conductor track with tempo and name,
// a track with a SysEx, a program change and a note whose note-off uses
// running status, and a later track that ends last.
inline Bytes ThreeTrackSong()
{
    Bytes conductor = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x03, 0x04, 'T', 'e', 's', 't',
        0x83, 0x60, 0xFF, 0x2F, 0x00};
    Bytes piano = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x40,
        0x83, 0x60, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    Bytes late = {0x81, 0x70, 0x91, 0x40, 0x50, 0x83, 0x60, 0x81, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    return SmfFile(1, 480, {conductor, piano, late});
}

inline void WriteBytes(const std::string& path, const Bytes& bytes)
{
    if (FILE* f = fopen(path.c_str(), "wb")) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
}
