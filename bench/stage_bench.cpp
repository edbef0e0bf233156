// A 512 x 512 stage with a record in every cell of its three layers:
// - load and save against one plain read and write of the same bytes;
// - the bytes a loaded stage occupies per cell, empty and dense;
// - a whole-layer undo snapshot against copying as many pointers.
// Each ratio is measured in the same run and printed as a counter.
#include "base/datarecord.h"
#include "data/stage.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

// Every allocation of the process is counted, so that the memory a stage
// takes is measured rather than estimated.
namespace {
std::atomic<int64_t> g_LiveBytes{0};
}

void* operator new(size_t size)
{
    void* p = malloc(size + 16);
    if (!p)
        throw std::bad_alloc();
    memcpy(p, &size, sizeof size);
    g_LiveBytes += static_cast<int64_t>(size);
    return static_cast<char*>(p) + 16;
}
void operator delete(void* p) noexcept
{
    if (!p)
        return;
    char* base = static_cast<char*>(p) - 16;
    size_t size;
    memcpy(&size, base, sizeof size);
    g_LiveBytes -= static_cast<int64_t>(size);
    free(base);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

constexpr int32_t Side = 512;
const char* BenchFile = "stage_bench.stg4_693";

// Every cell of all three layers occupied, with varied entries: graphics,
// names, inherit flags, a flow with a command for some characters, a
// command for some items.
void Fill(cStage& s)
{
    s.SetSize(Side, Side, 0, 0);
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
    return std::move(out.Bytes());
}

bool LoadBytes(cStage& s, const std::vector<uint8_t>& bytes)
{
    cInStream in(bytes);
    int32_t version = 0;
    in.ReadInt32(version);
    LoadDataVersion = version;
    return s.Load(in);
}

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_StageSave(benchmark::State& state)
{
    cStage s;
    Fill(s);
    double stage = 0, plain = 0, serialize = 0, size = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        std::vector<uint8_t> bytes = SaveBytes(s);
        serialize += Seconds(t0);
        WriteWholeFile(BenchFile, bytes.data(), bytes.size());
        stage += Seconds(t0);
        size = static_cast<double>(bytes.size());
        t0 = std::chrono::steady_clock::now();
        WriteWholeFile(BenchFile, bytes.data(), bytes.size());
        plain += Seconds(t0);
    }
    state.counters["ratio_to_plain_write"] = stage / plain;
    state.counters["serialize_ms"] = serialize * 1000 / static_cast<double>(state.iterations());
    state.counters["file_mb"] = size / 1e6;
}

void BM_StageLoad(benchmark::State& state)
{
    {
        cStage s;
        Fill(s);
        std::vector<uint8_t> bytes = SaveBytes(s);
        WriteWholeFile(BenchFile, bytes.data(), bytes.size());
    }
    double stage = 0, plain = 0;
    for (auto _ : state) {
        cStage s;
        auto t0 = std::chrono::steady_clock::now();
        std::vector<uint8_t> bytes;
        ReadWholeFile(BenchFile, bytes);
        if (!LoadBytes(s, bytes))
            state.SkipWithError("load failed");
        stage += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        std::vector<uint8_t> again;
        ReadWholeFile(BenchFile, again);
        benchmark::DoNotOptimize(again.data());
        plain += Seconds(t0);
    }
    state.counters["ratio_to_plain_read"] = stage / plain;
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

BENCHMARK(BM_StageSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageBytesPerCell)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
