/*
 * Converts a format 0 or 1 MIDI file into one merged track held in memory. LoadFile gathers the
 * bytes and CheckHeader tests the fixed header, then runs ParseTracks, MergeTracks and BuildImage
 * in that order. The parsed events only point into the caller's bytes, so those must stay alive
 * until BuildImage has copied them. Failures go through Refuse, which reports and leaves the image
 * empty, and m_Image is filled only as the last step of a successful conversion.
 */
#include "media/midifile.h"

#include "base/log.h"
#include "base/platform.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Report lines of the reader; the file name is the first "%s".
const char* const ReportCannotOpen = "Midi %s Create ファイルが開けません";
const char* const ReportNotMidi4 = "Midi %s Init 標準MIDIでない(4)";
const char* const ReportNotMidi6 = "Midi %s Init 標準MIDIでない(6)";
const char* const ReportFormat2 = "Midi %s Init 対応フォーマットが2でない";
const char* const ReportFormatOther = "Midi %s Init 対応フォーマットが0または1でない";
const char* const ReportTruncated = "Midi %s Init データが途中で終わっています";
const char* const ReportDamaged = "Midi %s Init データが壊れています";
const char* const ReportNoEnd = "Midi %s Init トラックの終端がありません";
const char* const ReportNoTracks = "Midi %s Init トラックがありません";

// Type byte and zero length of the end event. Static storage matters, as a cEvent keeps a pointer
// to it after ParseTracks returns.
const uint8_t EndOfTrackBytes[2] = {0x2F, 0x00};

uint32_t ReadBE32(const uint8_t* p)
{
    // Widened before shifting: a byte would otherwise promote to int, and 0x80 << 24 does not fit
    // in one.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint32_t ReadBE16(const uint8_t* p)
{
    return (uint32_t(p[0]) << 8) | p[1];
}

void PutBE32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

bool IsChannelStatus(uint8_t status)
{
    // Stops below 0xF0, as system and meta messages must not become a running status.
    return status >= 0x80 && status <= 0xEF;
}

// Program change and channel pressure carry one data byte.
bool HasOneDataByte(uint8_t status)
{
    return status >= 0xC0 && status <= 0xDF;
}

enum class eParse { Ok, Truncated, Damaged, NoEnd };

}

// Example: 0x81 0x48 gives (1 << 7) | 0x48 = 200 with *count 2. On failure the partial value is
// still returned, so callers must test *count and not the value.
uint32_t ReadVarLen(const uint8_t* bytes, size_t available, int* count)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        if (static_cast<size_t>(i) >= available)
            break;
        value = (value << 7) | (bytes[i] & 0x7F);
        if (!(bytes[i] & 0x80)) {
            *count = i + 1;
            return value;
        }
    }
    *count = 0;
    return value;
}

int WriteVarLen(uint32_t value, uint8_t* out)
{
    if (value > MidiMaxVarLen)
        return 0;
    int n = 1;
    // Finds the fewest 7-bit groups that hold the value: 200 >> 7 is 1 and 200 >> 14 is 0, so n is
    // 2 and the bytes are 0x81 0x48. Zero still takes one byte.
    while (n < 4 && (value >> (7 * n)) != 0)
        ++n;
    for (int i = 0; i < n; ++i) {
        uint8_t b = uint8_t((value >> (7 * (n - 1 - i))) & 0x7F);
        // The continuation bit goes on all bytes but the last, which is how a reader finds the
        // end.
        out[i] = i + 1 < n ? uint8_t(b | 0x80) : b;
    }
    return n;
}

// Always returns false, so that a failing check can report, drop the image and leave in one
// statement.
bool cMidiFile::Refuse(const char* format)
{
    WriteReportAndDebug(format, m_FileName.c_str());
    m_Image.clear();
    return false;
}

bool cMidiFile::LoadFile(const char* path)
{
    // Set before the first check, since Refuse puts the name into its report.
    m_FileName = path ? path : "";
    m_Image.clear();
    FILE* f = path ? Platform().OpenFile(path, "rb") : nullptr;
    if (!f)
        return Refuse(ReportCannotOpen);
    std::vector<uint8_t> data;
    uint8_t chunk[16384];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        data.insert(data.end(), chunk, chunk + n);
    fclose(f);
    return CheckHeader(data.data(), data.size());
}

bool cMidiFile::CheckHeader(const uint8_t* data, size_t size)
{
    m_Image.clear();
    if (size < 4 || memcmp(data, "MThd", 4) != 0)
        return Refuse(ReportNotMidi4);
    // Only a header body of exactly 6 bytes is accepted; the fixed offsets used from here on (8,
    // 10, 12 and 14) depend on it.
    if (size < 8 || ReadBE32(data + 4) != 6)
        return Refuse(ReportNotMidi6);
    if (size < 14)
        return Refuse(ReportTruncated);
    uint32_t format = ReadBE16(data + 8);
    if (format == 2)
        return Refuse(ReportFormat2);
    if (format > 2)
        return Refuse(ReportFormatOther);
    // The first chunk after the header has to be a track. Other chunks are tolerated only later,
    // in ParseTracks.
    if (size < 18 || memcmp(data + 14, "MTrk", 4) != 0)
        return Refuse(ReportNotMidi4);

    std::vector<cTrack> tracks;
    if (!ParseTracks(data, size, tracks))
        return false;
    std::vector<cEvent> merged = MergeTracks(tracks);
    // The two division bytes are passed on unchanged, because merging keeps all times in the
    // file's own ticks.
    return BuildImage(merged, data + 12);
}

bool cMidiFile::ParseTracks(const uint8_t* data, size_t size, std::vector<cTrack>& tracks)
{
    uint32_t trackCount = ReadBE16(data + 10);
    if (trackCount == 0)
        return Refuse(ReportNoTracks);

    // pos never exceeds size in this function, so the subtraction size - pos cannot wrap around.
    size_t pos = 14;
    uint64_t songEnd = 0;
    for (uint32_t t = 0; t < trackCount; ++t) {
        // Chunks of other kinds may sit between the tracks; a reader skips them.
        size_t chunkEnd;
        for (;;) {
            if (size - pos < 8)
                return Refuse(ReportTruncated);
            uint32_t length = ReadBE32(data + pos + 4);
            bool isTrack = memcmp(data + pos, "MTrk", 4) == 0;
            pos += 8;
            // Compared with the bytes left rather than as pos + length > size, a sum that could
            // overflow where size_t has 32 bits.
            if (length > size - pos)
                return Refuse(ReportTruncated);
            chunkEnd = pos + length;
            if (isTrack)
                break;
            pos = chunkEnd;
        }

        tracks.emplace_back();
        cTrack& track = tracks.back();
        // Absolute time in ticks; 64 bits, as the sum of many deltas can pass 32 bits.
        uint64_t time = 0;
        uint8_t running = 0;
        // Stays NoEnd when the loop uses up the chunk without meeting an end-of-track event, which
        // refuses the file.
        eParse result = eParse::NoEnd;
        while (pos < chunkEnd) {
            int n;
            uint32_t delta = ReadVarLen(data + pos, chunkEnd - pos, &n);
            if (n == 0) {
                // With fewer than 4 bytes left the quantity ran off the chunk; with 4 or more its
                // fourth byte still asked for another, so the data is wrong rather than short.
                result = chunkEnd - pos < 4 ? eParse::Truncated : eParse::Damaged;
                break;
            }
            pos += n;
            time += delta;
            if (pos >= chunkEnd) {
                result = eParse::Truncated;
                break;
            }
            uint8_t status;
            // A byte with the high bit set is a new status and is consumed. Otherwise it is
            // already the first data byte and pos must stay on it.
            if (data[pos] & 0x80) {
                status = data[pos++];
            } else if (running != 0) {
                status = running;
            } else {
                result = eParse::Damaged;
                break;
            }
            // System exclusive and meta events cancel the running status, as
            // in every standard file; only channel messages start one.
            running = IsChannelStatus(status) ? status : 0;

            size_t start = pos;
            size_t length;
            if (status == 0xFF || status == 0xF0 || status == 0xF7) {
                // A meta event has its type byte before the length, a system exclusive one starts
                // with the length.
                size_t lengthAt = status == 0xFF ? pos + 1 : pos;
                if (lengthAt >= chunkEnd) {
                    result = eParse::Truncated;
                    break;
                }
                int ln;
                uint32_t dataLength = ReadVarLen(data + lengthAt, chunkEnd - lengthAt, &ln);
                if (ln == 0) {
                    result = chunkEnd - lengthAt < 4 ? eParse::Truncated : eParse::Damaged;
                    break;
                }
                if (dataLength > chunkEnd - lengthAt - ln) {
                    result = eParse::Truncated;
                    break;
                }
                // Counts everything after the status byte. For FF 51 03 and three data bytes it is
                // 1 + 1 + 3 = 5, so BuildImage can copy the event as it stands.
                length = lengthAt + ln + dataLength - start;
                // The track's own end event is not stored, as it would cut off the other tracks
                // after merging; its time still counts towards songEnd.
                if (status == 0xFF && data[pos] == 0x2F) {
                    result = eParse::Ok;
                    break;
                }
            } else {
                length = HasOneDataByte(status) ? 1 : 2;
                if (chunkEnd - pos < length) {
                    result = eParse::Truncated;
                    break;
                }
            }
            track.push_back(cEvent{time, data + start, static_cast<uint32_t>(length), status});
            pos += length;
        }
        if (result == eParse::Truncated)
            return Refuse(ReportTruncated);
        if (result == eParse::Damaged)
            return Refuse(ReportDamaged);
        if (result == eParse::NoEnd)
            return Refuse(ReportNoEnd);
        songEnd = std::max(songEnd, time);
        // Whatever follows the end of the track inside its chunk is padding.
        pos = chunkEnd;
    }
    // One end event serves the whole song, at the end time of the longest track. Being last in the
    // last track, it also stays last among equal times in the stable sort.
    tracks.back().push_back(cEvent{songEnd, EndOfTrackBytes, 2, 0xFF});
    return true;
}

std::vector<cMidiFile::cEvent> cMidiFile::MergeTracks(const std::vector<cTrack>& tracks)
{
    // Concatenated in track order and sorted stably by time: equal times keep
    // the lower track first and the events of a track keep their order.
    std::vector<cEvent> merged;
    size_t total = 0;
    for (const cTrack& track : tracks)
        total += track.size();
    merged.reserve(total);
    for (const cTrack& track : tracks)
        merged.insert(merged.end(), track.begin(), track.end());
    std::stable_sort(merged.begin(), merged.end(),
        [](const cEvent& a, const cEvent& b) { return a.time < b.time; });
    return merged;
}

bool cMidiFile::BuildImage(const std::vector<cEvent>& events, const uint8_t* division)
{
    size_t total = MidiImageFirstEvent;
    for (const cEvent& e : events)
        total += 4 + 1 + e.size;
    // Built in a local vector, so a refusal halfway never exposes a partial image.
    std::vector<uint8_t> image;
    image.reserve(total);
    // Format 0 with one track. The last four bytes are the track length, unknown until the events
    // are written and patched in below.
    const uint8_t header[MidiImageFirstEvent] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, division[0], division[1],
        'M', 'T', 'r', 'k', 0, 0, 0, 0};
    image.assign(header, header + MidiImageFirstEvent);

    uint64_t previous = 0;
    for (const cEvent& e : events) {
        // Events of one track are never further apart than a delta time can
        // hold, so neither are merged ones; checked all the same, as a gap
        // that did not fit would shift everything after it.
        uint64_t delta = e.time - previous;
        // Absolute times become deltas again: events at 0, 96 and 96 are written with 0, 96 and 0.
        uint8_t var[4];
        int n = delta <= MidiMaxVarLen ? WriteVarLen(static_cast<uint32_t>(delta), var) : 0;
        if (n == 0)
            return Refuse(ReportDamaged);
        image.insert(image.end(), var, var + n);
        image.push_back(e.status);
        image.insert(image.end(), e.bytes, e.bytes + e.size);
        previous = e.time;
    }
    // The length field has 32 bits; a larger track could not be described by it.
    if (image.size() - MidiImageFirstEvent > UINT32_MAX)
        return Refuse(ReportDamaged);
    PutBE32(image.data() + MidiImageLengthOffset, static_cast<uint32_t>(image.size() - MidiImageFirstEvent));
    m_Image = std::move(image);
    return true;
}
