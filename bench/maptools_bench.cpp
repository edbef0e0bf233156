// The drawing tools of the map on a 512 x 512 stage:
// - the fill of a whole empty layer and a rectangle over the whole layer
//   (blocks and characters; the aim: 4 ms, a quarter of a frame at 60 Hz),
//   against copying as many records as the layer has cells into memory
//   already touched, with the bytes the filled layer takes beside those the
//   copies take;
// - two rectangles over the whole layer in a row, each of whose snapshots
//   drops a dense one from a full undo buffer;
// - a 200-cell line, against copying 200 records.
// Each edit takes its undo snapshot, as in the editor.
#include "bench/benchsupport.h"
#include "bench/densestage.h"
#include "data/stage.h"
#include "editor/stage/mapedit.h"
#include "editor/stage/maptoolhost.h"
#include "editor/shared/stageedit.h"
#include "tests/support/forwardingplatform.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

// Every allocation of the process is counted, so that the memory a fill
// takes is measured rather than estimated. Kept out of line: inlined into
// the copies below, they set off false alarms of the compiler.
namespace {
std::atomic<int64_t> g_LiveBytes{0};
}

__attribute__((noinline)) void* operator new(size_t size)
{
    void* p = malloc(size + 16);
    if (!p)
        throw std::bad_alloc();
    memcpy(p, &size, sizeof size);
    g_LiveBytes += static_cast<int64_t>(size);
    return static_cast<char*>(p) + 16;
}
__attribute__((noinline)) void operator delete(void* p) noexcept
{
    if (!p)
        return;
    char* base = static_cast<char*>(p) - 16;
    size_t size;
    memcpy(&size, base, sizeof size);
    g_LiveBytes -= static_cast<int64_t>(size);
    free(base);
}
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

constexpr int32_t Side = 512;
constexpr int32_t LineLength = 200;
// One frame at 60 frames a second, and the aim of a whole-layer edit.
constexpr double FrameMs = 1000.0 / 60.0;
constexpr double AimMs = 4.0;
constexpr double MinSeconds = 2.0;

class cPlentyOfMemory : public cForwardingPlatform {
public:
    cPlentyOfMemory() : cForwardingPlatform(DefaultPlatform()) {}
    uint64_t FreePhysMemory() override { return 1ull << 40; }
};

class cBenchHost : public iStageEditHost, public iMapToolHost {
public:
    cStage stage;
    cStageEdit edit{this};

    cStage& EditedStage() override { return stage; }
    bool ShiftDown() override { return false; }
    void PushUndo(int32_t mask) override { edit.PushUndo(mask); }
};

struct cToolRig {
    cPlentyOfMemory platform;
    cBenchHost host;
    cMapEdit map{host.stage, host.edit, host};

    explicit cToolRig(int32_t layer)
    {
        SetPlatform(&platform);
        cStage& s = host.stage;
        s.SetSize(Side, Side, 0, 0);
        s.m_UndoCount = 3;
        host.edit.AllocUndo(3, s.m_nPitch, s.m_nHeight);
        host.edit.m_StageOpen = 1;
        host.edit.SetLayer(layer);
        host.edit.m_HeldBlocks[0].graphicNo = 12;
        host.edit.m_HeldBlocks[0].name = "wall";
        host.edit.m_HeldCharas[0].graphicNo = 40;
        host.edit.m_HeldCharas[0].control = 1;
        host.edit.m_HeldCharas[0].name = "enemy";
        host.edit.m_HeldCharas[0].flows.resize(2);
    }
    ~cToolRig() { SetPlatform(nullptr); }

    int32_t Cells() const { return host.stage.m_nWidth * host.stage.m_nHeight; }
};

// The same number of records copied one by one into a vector whose records
// exist already.
template <class T>
double CopyRecords(const T& source, std::vector<T>& target)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (T& t : target)
        t = source;
    benchmark::DoNotOptimize(target.data());
    return Seconds(t0);
}

template <class T>
int64_t CopyBytes(const T& source, size_t count)
{
    const int64_t before = g_LiveBytes;
    std::vector<T> copies(count, source);
    benchmark::DoNotOptimize(copies.data());
    return g_LiveBytes - before;
}

enum eWholeLayerEdit { Fill, Rectangle };

// Arg 0: the block layer; 1: the character layer.
template <eWholeLayerEdit Edit>
void BM_WholeLayer(benchmark::State& state)
{
    const int32_t layer = static_cast<int32_t>(state.range(0));
    cToolRig rig(layer);
    cStage& s = rig.host.stage;
    const size_t cells = static_cast<size_t>(rig.Cells());
    std::vector<cEdBlock> blocks(layer == 0 ? cells : 0);
    std::vector<cEdChara> charas(layer == 1 ? cells : 0);
    double edit = 0, copy = 0;
    for (auto _ : state) {
        s.m_BlockLayer.Reset(s.m_nPitch * s.m_nHeight);
        s.m_CharaLayer.Reset(s.m_nPitch * s.m_nHeight);
        rig.host.edit.ResetUndo();
        rig.host.edit.AllocUndo(3, s.m_nPitch, s.m_nHeight);
        auto t0 = std::chrono::steady_clock::now();
        if (Edit == Fill) {
            rig.map.FloodFill(Side / 2, Side / 2);
        } else {
            rig.host.edit.m_RectX = 0;
            rig.host.edit.m_RectY = 0;
            rig.host.edit.m_RectWidth = Side;
            rig.host.edit.m_RectHeight = Side;
            rig.map.DrawRect();
        }
        edit += Seconds(t0);
        copy += layer == 0 ? CopyRecords(rig.host.edit.m_HeldBlocks[0], blocks)
                           : CopyRecords(rig.host.edit.m_HeldCharas[0], charas);
    }
    const bool full = layer == 0 ? s.m_BlockLayer[s.CellIndex(Side - 1, Side - 1)].graphicNo != 0
                                 : s.m_CharaLayer[s.CellIndex(Side - 1, Side - 1)].graphicNo != 0;
    if (!full)
        state.SkipWithError("the edit did not reach the far corner");
    // What the filled layer takes over the empty layer it replaced, the
    // undo snapshot (which holds the empty one) dropped first: the edit's
    // own count of bytes would net the storage its snapshot moved or freed.
    rig.host.edit.ResetUndo();
    const int64_t filled = g_LiveBytes;
    if (layer == 0)
        s.m_BlockLayer.Reset(s.m_nPitch * s.m_nHeight);
    else
        s.m_CharaLayer.Reset(s.m_nPitch * s.m_nHeight);
    const int64_t layerBytes = filled - g_LiveBytes;
    const double n = static_cast<double>(state.iterations());
    state.counters["edit_ms"] = edit * 1e3 / n;
    state.counters["record_copy_ms"] = copy * 1e3 / n;
    state.counters["edit_to_copy"] = edit / copy;
    state.counters["frame_share"] = edit * 1e3 / n / FrameMs;
    state.counters["aim_share"] = edit * 1e3 / n / AimMs;
    state.counters["layer_bytes"] = static_cast<double>(layerBytes);
    state.counters["copies_MB"] = static_cast<double>(layer == 0 ? CopyBytes(rig.host.edit.m_HeldBlocks[0], cells)
                                                                 : CopyBytes(rig.host.edit.m_HeldCharas[0], cells)) /
                                  (1 << 20);
}

void BM_FillEmptyLayer(benchmark::State& state)
{
    BM_WholeLayer<Fill>(state);
}

void BM_RectangleWholeLayer(benchmark::State& state)
{
    BM_WholeLayer<Rectangle>(state);
}

void DrawWholeRectangle(cToolRig& rig, int16_t graphic)
{
    rig.host.edit.m_HeldBlocks[0].graphicNo = graphic;
    rig.host.edit.m_HeldCharas[0].graphicNo = graphic;
    rig.host.edit.m_RectX = 0;
    rig.host.edit.m_RectY = 0;
    rig.host.edit.m_RectWidth = Side;
    rig.host.edit.m_RectHeight = Side;
    rig.map.DrawRect();
}

// Rectangles over the whole layer in an author's state: the layer had a
// record of its own in every cell when it went into the undo buffer, twice
// (filled anew in between), and whole-layer rectangles since have filled
// the buffer, so that the first edit's snapshot drops the older dense one,
// the last holder of its records, and the second edit's the newer one.
// Each edit leaves its dense snapshot to a thread of its own; the second
// finds the first one's still freeing and waits for it to end before it
// starts its own. The rest of the second's freeing is timed as the wait of
// ResetUndo after it.
// Arg 0: the block layer; 1: the character layer.
void BM_RectangleFullUndo(benchmark::State& state)
{
    const int32_t layer = static_cast<int32_t>(state.range(0));
    const int32_t mask = layer == 0 ? LayerMaskBlock : LayerMaskChara;
    cToolRig rig(layer);
    cStage& s = rig.host.stage;
    const int32_t slots = s.m_UndoCount;
    double edit = 0, second = 0, wait = 0;
    const int32_t threadReleases = rig.host.edit.ThreadReleases();
    for (auto _ : state) {
        rig.host.edit.ResetUndo();
        s.m_BlockLayer.Reset(s.m_nPitch * s.m_nHeight);
        s.m_CharaLayer.Reset(s.m_nPitch * s.m_nHeight);
        rig.host.edit.AllocUndo(slots, s.m_nPitch, s.m_nHeight);
        FillDense(s, mask);
        DrawWholeRectangle(rig, 20);
        FillDense(s, mask);
        for (int32_t i = 1; i < slots; ++i)
            DrawWholeRectangle(rig, static_cast<int16_t>(20 + i));
        if (rig.host.edit.UndoSteps() != slots)
            state.SkipWithError("the undo buffer is not full");
        auto t0 = std::chrono::steady_clock::now();
        DrawWholeRectangle(rig, 12);
        edit += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        DrawWholeRectangle(rig, 13);
        second += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        rig.host.edit.ResetUndo();
        wait += Seconds(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["edit_ms"] = edit * 1e3 / n;
    state.counters["frame_share"] = edit * 1e3 / n / FrameMs;
    state.counters["aim_share"] = edit * 1e3 / n / AimMs;
    state.counters["second_edit_ms"] = second * 1e3 / n;
    state.counters["release_wait_ms"] = wait * 1e3 / n;
    state.counters["undo_steps"] = slots;
    // The share of the edits whose dropped snapshot was freed on a thread.
    state.counters["thread_releases"] = (rig.host.edit.ThreadReleases() - threadReleases) / (2 * n);
}

void BM_Line200(benchmark::State& state)
{
    cToolRig rig(0);
    std::vector<cEdBlock> blocks(LineLength);
    double line = 0, copy = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rig.map.DrawLine(0, 10, Side - 1, 10 + LineLength / 3);
        line += Seconds(t0);
        copy += CopyRecords(rig.host.edit.m_HeldBlocks[0], blocks);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["line_us"] = line * 1e6 / n;
    state.counters["record_copy_us"] = copy * 1e6 / n;
    state.counters["line_ratio"] = line / copy;
}

}

BENCHMARK(BM_FillEmptyLayer)->Arg(0)->Arg(1)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangleWholeLayer)->Arg(0)->Arg(1)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RectangleFullUndo)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(SlowIterationSamples)
    ->Repetitions(FewIterationsRepeats)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Line200)->MinTime(MinSeconds)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
