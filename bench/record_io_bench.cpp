// Load and save of a file of 100,000 records against one plain read and
// write of the same bytes on warm memory, the write flushed as the save
// flushes its file. The ratio is printed as a counter of the record
// benchmarks.
#include "base/datarecord.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

class cBenchRecord : public cDataRecord {
public:
    int32_t m_A = 0, m_B = 0, m_C[3] = {};
    int16_t m_S = 0;
    int8_t m_Flags[5] = {};
    double m_D = 0;
    std::string m_Name;

    cBenchRecord() { SetDefaults(); }

protected:
    void RegisterFields(uint32_t version) override
    {
        ClearFields();
        RegisterIntField(&m_A);
        RegisterIntField(&m_B);
        RegisterIntField(m_C, 3);
        RegisterShortField(&m_S);
        RegisterByteField(m_Flags, 5);
        RegisterDoubleField(&m_D);
        RegisterStringField(&m_Name);
    }
};

constexpr int RecordCount = 100000;
// Long enough for steady means on a busy machine.
constexpr double MinSeconds = 2.0;
const char* BenchFile = "record_io_bench.dat";
const char* PlainFile = "record_io_bench_plain.dat";

cVector<cBenchRecord> MakeRecords()
{
    cVector<cBenchRecord> v(RecordCount);
    for (int i = 0; i < RecordCount; ++i) {
        v[i].m_A = i;
        v[i].m_C[2] = i * 7;
        v[i].m_D = i * 0.5;
        if (i % 3 == 0)
            v[i].m_Name = "record name";
    }
    return v;
}

// The baselines: one plain write and one plain read of the same bytes, from
// and into memory that is already touched. The write is flushed as the save
// of the native build flushes its file: the bytes to the disk, then the
// folder that names the file.
double PlainSeconds(bool write, std::vector<uint8_t>& bytes)
{
    auto t0 = std::chrono::steady_clock::now();
    FILE* f = fopen(PlainFile, write ? "wb" : "rb");
    if (f) {
        if (write) {
            fwrite(bytes.data(), 1, bytes.size(), f);
            fflush(f);
            fsync(fileno(f));
        } else {
            benchmark::DoNotOptimize(fread(bytes.data(), 1, bytes.size(), f));
        }
        fclose(f);
    }
    if (write) {
        const int folder = open(".", O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_SaveRecords(benchmark::State& state)
{
    cVector<cBenchRecord> v = MakeRecords();
    SaveVecToFile(v, BenchFile);
    std::vector<uint8_t> bytes;
    ReadWholeFile(BenchFile, bytes);
    double records = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        SaveVecToFile(v, BenchFile);
        records += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        plain += PlainSeconds(true, bytes);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio_to_plain_write"] = records / plain;
    state.counters["save_ms"] = records * 1000 / n;
    state.counters["plain_ms"] = plain * 1000 / n;
}

void BM_LoadRecords(benchmark::State& state)
{
    cVector<cBenchRecord> v = MakeRecords();
    SaveVecToFile(v, BenchFile);
    std::vector<uint8_t> bytes;
    ReadWholeFile(BenchFile, bytes);
    PlainSeconds(true, bytes);
    double records = 0, plain = 0;
    for (auto _ : state) {
        cVector<cBenchRecord> back;
        auto t0 = std::chrono::steady_clock::now();
        LoadVecFromFile(back, BenchFile);
        records += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        plain += PlainSeconds(false, bytes);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio_to_plain_read"] = records / plain;
    state.counters["load_ms"] = records * 1000 / n;
    state.counters["plain_ms"] = plain * 1000 / n;
}

}

// The save waits on the disk more than it computes: its MinTime counts the
// time that passes, not the processor's.
BENCHMARK(BM_SaveRecords)->MinTime(MinSeconds)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadRecords)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
