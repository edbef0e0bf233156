// Arbitrary bytes read as a standard MIDI file; a file that converts is then
// encoded buffer by buffer to the end of its image, as the player would.
// Inputs whose first byte is even get a valid header chunk and the first
// "MTrk" put in front, so that most runs reach the track reader.
#include "media/midiencode.h"
#include "media/midifile.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    std::vector<uint8_t> file;
    if (data[0] & 1) {
        file.assign(data + 1, data + size);
    } else {
        const uint8_t header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, uint8_t(data[0] >> 7), 0, uint8_t((data[1] & 7) + 1),
            1, 0xE0, 'M', 'T', 'r', 'k'};
        file.assign(header, header + sizeof header);
        file.insert(file.end(), data + 2, data + size);
    }
    cMidiFile midi;
    midi.SetFileName("fuzz.mid");
    if (!midi.CheckHeader(file.data(), file.size()))
        return 0;
    const std::vector<uint8_t>& image = midi.Image();
    // Small buffers exercise the splitting; the real size is tried too.
    for (uint32_t capacity : {48u, MidiStreamBufferSize}) {
        std::vector<uint8_t> buffer(capacity);
        size_t position = MidiImageFirstEvent;
        while (position < image.size()) {
            cMidiEncodeResult r = EncodeMidiStreamBuffer(image.data() + position, image.size() - position,
                buffer.data(), capacity);
            if (r.written > capacity || r.consumed > image.size() - position)
                __builtin_trap();
            if (r.consumed == 0)
                break;
            position += r.consumed;
        }
    }
    return 0;
}
