// A MIDI file is converted once when its player is made, and playback then
// encodes one 24000-byte buffer per callback. Both are measured on a large
// song: 16 tracks of 12,000 notes each (about 1 MB of events).
#include "media/midiencode.h"
#include "media/midifile.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::vector<uint8_t> LargeSong()
{
    const int tracks = 16, notes = 12000;
    std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, tracks, 0x01, 0xE0};
    for (int t = 0; t < tracks; ++t) {
        std::vector<uint8_t> events;
        for (int n = 0; n < notes; ++n) {
            uint8_t key = uint8_t(36 + (n + t) % 48);
            events.insert(events.end(), {0x60, uint8_t(0x90 | t), key, 0x50, 0x30, key, 0x00});
        }
        events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
        uint32_t size = uint32_t(events.size());
        file.insert(file.end(), {'M', 'T', 'r', 'k', uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)});
        file.insert(file.end(), events.begin(), events.end());
    }
    return file;
}

void BM_ConvertFile(benchmark::State& state)
{
    std::vector<uint8_t> file = LargeSong();
    for (auto _ : state) {
        cMidiFile midi;
        benchmark::DoNotOptimize(midi.CheckHeader(file.data(), file.size()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_ConvertFile)->Unit(benchmark::kMillisecond);

void BM_EncodeBuffer(benchmark::State& state)
{
    std::vector<uint8_t> file = LargeSong();
    cMidiFile midi;
    midi.CheckHeader(file.data(), file.size());
    const std::vector<uint8_t>& image = midi.Image();
    std::vector<uint8_t> buffer(MidiStreamBufferSize);
    size_t position = MidiImageFirstEvent;
    for (auto _ : state) {
        cMidiEncodeResult r = EncodeMidiStreamBuffer(image.data() + position, image.size() - position,
            buffer.data(), MidiStreamBufferSize);
        position = r.endWritten ? MidiImageFirstEvent : position + r.consumed;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_EncodeBuffer)->Unit(benchmark::kMicrosecond);

}

BENCHMARK_MAIN();
