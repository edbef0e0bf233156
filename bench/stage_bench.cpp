// A stage with a record in every cell of its three layers (512 x 512, and
// 64 to 256 to show that the cost per cell stays flat):
// - load and save of the file against one plain read and write of the same
//   bytes, and the memory a save adds;
// - the bytes a loaded stage occupies per cell, empty and dense;
// - a whole-layer undo snapshot against copying as many pointers.
// Each ratio is measured in the same run and printed as a counter.
#include "base/datarecord.h"
#include "data/stage.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

// Every allocation of the process is counted, so that the memory a stage
// takes, and the most a save adds to it, are measured rather than estimated.
// The benchmarks run on one thread: the counts need no locked instructions,
// which would slow every allocation of the code being timed.
namespace {
std::atomic<int64_t> g_LiveBytes{0};
std::atomic<int64_t> g_PeakBytes{0};

void Count(int64_t bytes)
{
    const int64_t live = g_LiveBytes.load(std::memory_order_relaxed) + bytes;
    g_LiveBytes.store(live, std::memory_order_relaxed);
    if (live > g_PeakBytes.load(std::memory_order_relaxed))
        g_PeakBytes.store(live, std::memory_order_relaxed);
}
}

void* operator new(size_t size)
{
    void* p = malloc(size + 16);
    if (!p)
        throw std::bad_alloc();
    memcpy(p, &size, sizeof size);
    Count(static_cast<int64_t>(size));
    return static_cast<char*>(p) + 16;
}
void operator delete(void* p) noexcept
{
    if (!p)
        return;
    char* base = static_cast<char*>(p) - 16;
    size_t size;
    memcpy(&size, base, sizeof size);
    Count(-static_cast<int64_t>(size));
    free(base);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

constexpr int32_t Side = 512;
const char* BenchFile = "stage_bench.stg4_693";
const char* PlainFile = "stage_bench_plain.bin";

// Every cell of all three layers occupied, with varied entries: graphics,
// names, inherit flags, a flow with a command for some characters, a
// command for some items. No two cells of a layer hold the same record.
void Fill(cStage& s, int32_t side = Side)
{
    s.SetSize(side, side, 0, 0);
    cEdFlow flow;
    flow.memo = "flow";
    flow.commands.resize(1);
    cEdCommand command;
    ForEachCell(s.Grid(), [&](int32_t index, int32_t x, int32_t y) {
        const int16_t graphic = static_cast<int16_t>(1 + (x * 7 + y) % 300);
        cEdBlock b;
        b.graphicNo = graphic;
        b.actionValue = x * y;
        b.blockType = static_cast<int8_t>((x + y) % 3);
        if ((x + y) % 5 == 0)
            b.name = "block name";
        s.m_BlockLayer.Set(index, std::move(b));
        cEdChara c;
        c.graphicNo = graphic;
        c.hp = x + y;
        c.m_bbInherit[x % CharaInheritCount] = 1;
        if ((x + y) % 4 == 0)
            c.flows.push_back(flow);
        if (x == 0 && y == 0)
            c.control = 0;
        s.m_CharaLayer.Set(index, std::move(c));
        cEdItem i;
        i.graphicNo = graphic;
        i.sound = static_cast<int16_t>(y % 5);
        if ((x + y) % 3 == 0)
            i.commands.push_back(command);
        s.m_ItemLayer.Set(index, std::move(i));
    });
}

std::vector<uint8_t> SaveBytes(cStage& s)
{
    cOutStream out;
    out.WriteInt32(DataVersion);
    s.Save(out);
    return out.TakeBytes();
}

bool LoadBytes(cStage& s, const std::vector<uint8_t>& bytes)
{
    cInStream in(bytes.data(), bytes.size());
    int32_t version = 0;
    in.ReadInt32(version);
    LoadDataVersion = version;
    return s.Load(in);
}

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The baselines: one plain write and one plain read of the same number of
// bytes, from and into memory that is already touched.
void PlainWrite(const std::vector<uint8_t>& bytes)
{
    FILE* f = fopen(PlainFile, "wb");
    if (f) {
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
}

void PlainRead(std::vector<uint8_t>& buffer)
{
    FILE* f = fopen(PlainFile, "rb");
    if (f) {
        benchmark::DoNotOptimize(fread(buffer.data(), 1, buffer.size(), f));
        fclose(f);
    }
}

// The save of a dense stage to its file (the temporary file, the stream in
// blocks, the replace) against a plain write of its bytes; the peak of the
// memory the save adds to the stage, and the time per cell of the three
// layers.
void BM_StageSave(benchmark::State& state)
{
    const int32_t side = static_cast<int32_t>(state.range(0));
    const int64_t before = g_LiveBytes.load();
    cStage s;
    Fill(s, side);
    const double stageBytes = static_cast<double>(g_LiveBytes.load() - before);
    const std::vector<uint8_t> bytes = SaveBytes(s);
    PlainWrite(bytes);
    double save = 0, plain = 0, peak = 0;
    for (auto _ : state) {
        const int64_t live = g_LiveBytes.load();
        g_PeakBytes = live;
        auto t0 = std::chrono::steady_clock::now();
        if (!s.SaveFile(BenchFile))
            state.SkipWithError("save failed");
        save += Seconds(t0);
        peak = std::max(peak, static_cast<double>(g_PeakBytes.load() - live));
        t0 = std::chrono::steady_clock::now();
        PlainWrite(bytes);
        plain += Seconds(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio_to_plain_write"] = save / plain;
    state.counters["save_ms"] = save * 1000 / n;
    state.counters["plain_ms"] = plain * 1000 / n;
    state.counters["ns_per_cell"] = save * 1e9 / n / (3.0 * side * side);
    state.counters["file_mb"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["stage_mb"] = stageBytes / 1e6;
    state.counters["save_peak_mb"] = peak / 1e6;
}

// The load of the same stage from its file against a plain read of the
// file into memory already touched.
void BM_StageLoad(benchmark::State& state)
{
    const int32_t side = static_cast<int32_t>(state.range(0));
    size_t size;
    {
        cStage s;
        Fill(s, side);
        const std::vector<uint8_t> bytes = SaveBytes(s);
        size = bytes.size();
        if (!s.SaveFile(BenchFile))
            state.SkipWithError("save failed");
        PlainWrite(bytes);
    }
    std::vector<uint8_t> buffer(size, 1);
    double load = 0, plain = 0;
    for (auto _ : state) {
        auto s = std::make_unique<cStage>();
        auto t0 = std::chrono::steady_clock::now();
        if (!s->LoadFile(BenchFile))
            state.SkipWithError("load failed");
        load += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        PlainRead(buffer);
        plain += Seconds(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ratio_to_plain_read"] = load / plain;
    state.counters["load_ms"] = load * 1000 / n;
    state.counters["plain_ms"] = plain * 1000 / n;
    state.counters["ns_per_cell"] = load * 1e9 / n / (3.0 * side * side);
}

void BM_StageBytesPerCell(benchmark::State& state)
{
    const bool dense = state.range(0) != 0;
    std::vector<uint8_t> bytes;
    {
        cStage s;
        s.SetSize(Side, Side, 0, 0);
        if (dense)
            Fill(s);
        bytes = SaveBytes(s);
    }
    double perCell = 0;
    for (auto _ : state) {
        const int64_t before = g_LiveBytes.load();
        auto* s = new cStage;
        LoadBytes(*s, bytes);
        perCell = static_cast<double>(g_LiveBytes.load() - before) / (Side * Side);
        delete s;
    }
    state.counters["bytes_per_cell"] = perCell;
    state.counters["record_bytes"] =
        static_cast<double>(sizeof(cEdBlock) + sizeof(cEdChara) + sizeof(cEdItem));
}

void BM_UndoSnapshot(benchmark::State& state)
{
    cStage s;
    Fill(s);
    std::vector<void*> pointers(Side * Side, &s);
    double snapshot = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        cCellLayer<cEdChara> copy = s.m_CharaLayer;
        benchmark::DoNotOptimize(&copy);
        snapshot += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        std::vector<void*> copied = pointers;
        benchmark::DoNotOptimize(copied.data());
        plain += Seconds(t0);
    }
    state.counters["ratio_to_pointer_copy"] = snapshot / plain;
}

}

BENCHMARK(BM_StageSave)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageLoad)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageBytesPerCell)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
