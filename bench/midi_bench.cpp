// A MIDI file is converted once when its player is made, and playback then
// encodes one 24000-byte buffer per callback. Both are measured on a large
// song: 16 tracks of 12,000 notes each (about 1 MB of events):
// - the read and conversion of the file (cMidiFile::LoadFile) against a plain
//   read of the same file into a buffer made once;
// - the encoding of a buffer against copying the bytes it was filled with
//   into a buffer made once.
// The ratios are printed as counters: the sums over the run divided. The
// song's file is written into the current folder.
#include "bench/benchsupport.h"
#include "media/midiencode.h"
#include "media/midifile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Long enough for a score of conversions of the large song.
constexpr double MinSeconds = 2.0;
const char* const SongFile = "midi_bench.mid";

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

bool WriteSong(const std::vector<uint8_t>& song)
{
    FILE* f = fopen(SongFile, "wb");
    if (!f)
        return false;
    const bool written = fwrite(song.data(), 1, song.size(), f) == song.size();
    return fclose(f) == 0 && written;
}

// A plain read of the song's file into a buffer made once.
void PlainRead(std::vector<uint8_t>& buffer)
{
    if (FILE* f = fopen(SongFile, "rb")) {
        benchmark::DoNotOptimize(fread(buffer.data(), 1, buffer.size(), f));
        fclose(f);
    }
}

void BM_ConvertFile(benchmark::State& state)
{
    const std::vector<uint8_t> song = LargeSong();
    if (!WriteSong(song)) {
        state.SkipWithError("cannot write the song's file");
        return;
    }
    std::vector<uint8_t> buffer(song.size() + 1, 1);
    cTimedRuns converts, reads;
    for (auto _ : state) {
        cMidiFile midi;
        if (!converts.Run([&] { return midi.LoadFile(SongFile); }))
            state.SkipWithError("the song did not convert");
        reads.Run([&] { PlainRead(buffer); });
    }
    RatioCounters(state, "ratio_to_plain_read", {"convert_ms", converts.wall}, {"plain_ms", reads.wall});
    state.counters["file_mb"] = static_cast<double>(song.size()) / 1e6;
}

void BM_EncodeBuffer(benchmark::State& state)
{
    const std::vector<uint8_t> song = LargeSong();
    cMidiFile midi;
    midi.CheckHeader(song.data(), song.size());
    const std::vector<uint8_t>& image = midi.Image();
    std::vector<uint8_t> buffer(MidiStreamBufferSize), copied(MidiStreamBufferSize, 1);
    size_t position = MidiImageFirstEvent;
    cTimedRuns encodes, copies;
    for (auto _ : state) {
        const cMidiEncodeResult r = encodes.Run([&] {
            return EncodeMidiStreamBuffer(image.data() + position, image.size() - position, buffer.data(),
                                          MidiStreamBufferSize);
        });
        copies.Run([&] {
            memcpy(copied.data(), buffer.data(), r.written);
            benchmark::DoNotOptimize(copied.data());
            benchmark::ClobberMemory();
        });
        position = r.endWritten ? MidiImageFirstEvent : position + r.consumed;
    }
    RatioCounters(state, "ratio_to_copy", {"encode_us", encodes.wall}, {"copy_us", copies.wall}, 1e6);
}

}

BENCHMARK(BM_ConvertFile)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeBuffer)->MinTime(MinSeconds)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
