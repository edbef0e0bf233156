// A 512 x 512 stage with a record in every cell of its three layers:
// - load and save against one plain read and write of the same bytes;
// - the bytes a loaded stage occupies per cell, empty and dense;
// - a whole-layer undo snapshot against copying as many pointers.
// Each ratio is measured in the same run and printed as a counter.
#include "app/datarecord.h"
#include "data/celllayer.h"
#include "data/stagelayerio.h"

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

// Stands in for an entry record until the entries are there: registered
// fields, a name and a byte vector of flags on the heap, with the size of a
// third of the stage editor's estimate of 2293 bytes a cell.
class cStandIn : public cDataRecord {
public:
    int16_t cellX = 0, cellY = 0;
    int16_t graphic = 0;
    int16_t numbers[40] = {};
    int32_t wide[20] = {};
    std::string name;
    std::vector<uint8_t> flags;
    char padding[520] = {};

    cStandIn() { SetDefaults(); }
    void SetDefaults() override
    {
        Clear();
        flags.assign(37, 0);
    }
    bool Load(cInStream& in) override
    {
        if (!LoadFields(in))
            return false;
        int32_t n;
        if (!in.ReadCount(n, 1))
            return false;
        flags.resize(static_cast<size_t>(n));
        return in.Read(flags.data(), flags.size());
    }
    bool Save(cOutStream& out) override
    {
        SaveFields(out);
        out.WriteInt32(static_cast<int32_t>(flags.size()));
        out.Write(flags.data(), flags.size());
        return true;
    }

protected:
    void RegisterFields(uint32_t) override
    {
        ClearFields();
        RegisterShortField(&graphic);
        for (int16_t& n : numbers)
            RegisterShortField(&n);
        for (int32_t& w : wide)
            RegisterIntField(&w);
        RegisterStringField(&name);
    }
};

bool Occupied(const cStandIn& c) { return c.graphic != 0; }

constexpr int32_t Side = 512;
const cGridShape Grid{Side, Side, 9};
const char* BenchFile = "stage_bench.dat";

struct cLayers {
    cCellLayer<cStandIn> layer[3];
};

void Fill(cLayers& s)
{
    for (auto& layer : s.layer) {
        layer.Reset(Side * Side);
        ForEachCell(Grid, [&](int32_t index, int32_t x, int32_t y) {
            cStandIn& c = layer.Edit(index);
            c.graphic = static_cast<int16_t>(1 + (x * 7 + y) % 300);
            c.numbers[x % 40] = static_cast<int16_t>(y);
            c.wide[y % 20] = x * y;
            if ((x + y) % 5 == 0)
                c.name = "entry name";
        });
    }
}

std::vector<uint8_t> SaveBytes(cLayers& s)
{
    cOutStream out;
    out.WriteInt32(DataVersion);
    for (auto& layer : s.layer)
        SaveSparseLayer(out, layer, Grid, Occupied, [&](int32_t index, int32_t x, int32_t y) {
            layer.Update(index, [&](cStandIn& c) {
                c.cellX = static_cast<int16_t>(x);
                c.cellY = static_cast<int16_t>(y);
                c.Save(out);
            }, [](const cStandIn& a, const cStandIn& b) { return a.cellX == b.cellX && a.cellY == b.cellY; });
        });
    return std::move(out.Bytes());
}

bool LoadBytes(cLayers& s, const std::vector<uint8_t>& bytes)
{
    cInStream in(bytes);
    int32_t version = 0;
    in.ReadInt32(version);
    LoadDataVersion = version;
    for (auto& layer : s.layer) {
        layer.Reset(Side * Side);
        if (!LoadSparseLayer(in, layer, Grid))
            return false;
    }
    return true;
}

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_StageSave(benchmark::State& state)
{
    cLayers s;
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
        cLayers s;
        Fill(s);
        std::vector<uint8_t> bytes = SaveBytes(s);
        WriteWholeFile(BenchFile, bytes.data(), bytes.size());
    }
    double stage = 0, plain = 0;
    for (auto _ : state) {
        cLayers s;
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
        cLayers s;
        for (auto& layer : s.layer)
            layer.Reset(Side * Side);
        if (dense)
            Fill(s);
        bytes = SaveBytes(s);
    }
    double perCell = 0;
    for (auto _ : state) {
        const int64_t before = g_LiveBytes.load();
        auto* s = new cLayers;
        LoadBytes(*s, bytes);
        perCell = static_cast<double>(g_LiveBytes.load() - before) / (Side * Side);
        delete s;
    }
    state.counters["bytes_per_cell"] = perCell;
    state.counters["record_bytes"] = static_cast<double>(sizeof(cStandIn));
}

void BM_UndoSnapshot(benchmark::State& state)
{
    cLayers s;
    Fill(s);
    std::vector<void*> pointers(Side * Side, &s);
    double snapshot = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        cCellLayer<cStandIn> copy = s.layer[0];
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
