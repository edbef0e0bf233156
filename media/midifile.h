#pragma once
// A standard MIDI file of format 0 or 1, read whole and converted once into a
// single-track format-0 image in memory, which the stream player then encodes
// buffer by buffer. Every event of the image carries its own status byte.
//
// The reader never trusts the file: lengths and counts are checked against the
// bytes that are really there before anything is read or allocated, and a file
// that is short, damaged or unterminated is refused with a report line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Image layout: "MThd", 6, format 0, 1 track, division, "MTrk", event length.
constexpr uint32_t MidiImageLengthOffset = 18;
constexpr uint32_t MidiImageFirstEvent = 22;
constexpr uint32_t MidiMaxVarLen = 0x0FFFFFFF;

// A variable-length quantity of at most four bytes, 7 bits each, most
// significant first, read from no more than `available` bytes. *count is the
// number of bytes used, 0 when the fourth byte still has its continuation bit
// or the quantity runs past the available bytes.
uint32_t ReadVarLen(const uint8_t* bytes, size_t available, int* count);
// Writes value as a variable-length quantity into out (room for 4 bytes) and
// returns the byte count: 1 below 0x80 ... 4 up to 0x0FFFFFFF, 0 (nothing
// written) above.
int WriteVarLen(uint32_t value, uint8_t* out);

class cMidiFile {
public:
    cMidiFile() = default;
    virtual ~cMidiFile() = default;
    cMidiFile(const cMidiFile&) = delete;
    cMidiFile& operator=(const cMidiFile&) = delete;

    // Reads and converts a file; false (and no image) when it cannot be opened
    // or fails a check, each case with its report line.
    bool LoadFile(const char* path);
    // Checks and converts a whole file held in memory.
    bool CheckHeader(const uint8_t* data, size_t size);

    bool HasImage() const { return !m_Image.empty(); }
    const std::vector<uint8_t>& Image() const { return m_Image; }
    const std::string& FileName() const { return m_FileName; }
    void SetFileName(const std::string& name) { m_FileName = name; }

    // One event of a track: its absolute time, its status byte (running status
    // already expanded) and the bytes after the status byte.
    struct cEvent {
        uint64_t time;
        const uint8_t* bytes;
        uint32_t size;
        uint8_t status;
    };
    using cTrack = std::vector<cEvent>;

protected:
    bool ParseTracks(const uint8_t* data, size_t size, std::vector<cTrack>& tracks);
    static std::vector<cEvent> MergeTracks(const std::vector<cTrack>& tracks);
    bool BuildImage(const std::vector<cEvent>& events, const uint8_t* division);

    std::vector<uint8_t> m_Image;
    std::string m_FileName;

private:
    bool Refuse(const char* format);
};
