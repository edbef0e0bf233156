// Undo and redo of a 512 x 512 stage with a record in every cell of its
// three layers, with nine snapshots held:
// - a push of all three layers, an undo and a redo, each against copying as
//   many pointers as the stage has cells (measured in the same loop);
// - the same undo when every cell follows a stage-palette entry, so that
//   inheritance is applied to every cell again;
// - the bytes nine snapshots keep alive, after one-cell edits and after
//   edits that replace whole layers.
#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "tests/support/forwardingplatform.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

// Every allocation of the process is counted, so that the memory the
// snapshots keep is measured rather than estimated.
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
constexpr int32_t Snapshots = 9;

// The machine's free memory must not lower the undo count of the run.
class cPlentyOfMemory : public cForwardingPlatform {
public:
    cPlentyOfMemory() : cForwardingPlatform(DefaultPlatform()) {}
    uint64_t FreePhysMemory() override { return 1ull << 40; }
};

class cBenchHost : public iStageEditHost {
public:
    cStage stage;
    cStage& EditedStage() override { return stage; }
};

// Every cell of all three layers occupied, with varied entries; with
// inherit, each cell follows one of the stage palette's entries by name.
void Fill(cStage& s, bool inherit)
{
    s.SetSize(Side, Side, 0, 0);
    s.m_StgBlockList.Resize(8);
    s.m_StgCharaList.Resize(8);
    s.m_StgItemList.Resize(8);
    for (int i = 1; i < 8; ++i) {
        s.m_StgBlockList[i].name = "block";
        s.m_StgCharaList[i].name = "chara";
        s.m_StgItemList[i].name = "item";
    }
    cEdFlow flow;
    flow.memo = "flow";
    flow.commands.resize(1);
    auto follow = [&](cEdEntry& e, int32_t x) {
        if (!inherit)
            return;
        e.srcKind = PaletteStage;
        e.srcIndex = static_cast<int16_t>(1 + x % 7);
        e.m_bbInherit[0] = 1;
    };
    ForEachCell(s.Grid(), [&](int32_t index, int32_t x, int32_t y) {
        const int16_t graphic = static_cast<int16_t>(1 + (x * 7 + y) % 300);
        cEdBlock b;
        b.graphicNo = graphic;
        b.actionValue = x * y;
        follow(b, x);
        s.m_BlockLayer.Set(index, std::move(b));
        cEdChara c;
        c.graphicNo = graphic;
        c.hp = x + y;
        c.control = 1;
        if ((x + y) % 4 == 0)
            c.flows.push_back(flow);
        follow(c, x);
        s.m_CharaLayer.Set(index, std::move(c));
        cEdItem i;
        i.graphicNo = graphic;
        i.sound = static_cast<int16_t>(y % 5);
        follow(i, x);
        s.m_ItemLayer.Set(index, std::move(i));
    });
    s.ReinheritLayers(LayerMaskAll);
}

double Seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// A stage of Fill with a full undo buffer: nine pushes, each followed by an
// edit of one cell.
struct cUndoRig {
    cPlentyOfMemory platform;
    cBenchHost host;
    cStageEdit edit{&host};

    explicit cUndoRig(bool inherit)
    {
        SetPlatform(&platform);
        Fill(host.stage, inherit);
        host.stage.m_UndoCount = Snapshots;
        edit.AllocUndo(Snapshots, host.stage.m_nPitch, host.stage.m_nHeight);
        for (int i = 0; i < Snapshots; ++i)
            PushAndEdit(i);
    }
    ~cUndoRig() { SetPlatform(nullptr); }

    void PushAndEdit(int i)
    {
        edit.PushSnapshot(LayerMaskAll);
        edit.m_RedoCount = 0;
        cEdBlock b = host.stage.m_BlockLayer[i];
        b.graphicNo = static_cast<int16_t>(b.graphicNo + 1);
        host.stage.m_BlockLayer.Set(i, std::move(b));
    }
};

void BM_UndoPushUndoRedo(benchmark::State& state)
{
    cUndoRig rig(false);
    if (rig.edit.m_UndoCount != Snapshots)
        state.SkipWithError("the undo buffer is not full");
    std::vector<void*> pointers(static_cast<size_t>(Side) * Side, &rig);
    double push = 0, undo = 0, redo = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rig.edit.Undo();
        undo += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        rig.edit.Redo();
        redo += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        rig.edit.PushSnapshot(LayerMaskAll);
        push += Seconds(t0);
        rig.edit.m_RedoCount = 0;
        t0 = std::chrono::steady_clock::now();
        std::vector<void*> copied = pointers;
        benchmark::DoNotOptimize(copied.data());
        plain += Seconds(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["push_us"] = push * 1e6 / n;
    state.counters["undo_us"] = undo * 1e6 / n;
    state.counters["redo_us"] = redo * 1e6 / n;
    state.counters["pointer_copy_us"] = plain * 1e6 / n;
    state.counters["push_ratio"] = push / plain;
    state.counters["undo_ratio"] = undo / plain;
    state.counters["redo_ratio"] = redo / plain;
}

void BM_UndoInheritingCells(benchmark::State& state)
{
    cUndoRig rig(true);
    std::vector<void*> pointers(static_cast<size_t>(Side) * Side, &rig);
    double undo = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        rig.edit.Undo();
        undo += Seconds(t0);
        rig.edit.Redo();
        t0 = std::chrono::steady_clock::now();
        std::vector<void*> copied = pointers;
        benchmark::DoNotOptimize(copied.data());
        plain += Seconds(t0);
    }
    state.counters["undo_ms"] = undo * 1e3 / static_cast<double>(state.iterations());
    state.counters["undo_ratio"] = undo / plain;
}

// Arg 0: one cell changed between snapshots; 1: every layer replaced.
void BM_NineSnapshotsMemory(benchmark::State& state)
{
    const bool whole = state.range(0) != 0;
    double held = 0, stageBytes = 0;
    for (auto _ : state) {
        cPlentyOfMemory platform;
        SetPlatform(&platform);
        {
            const int64_t empty = g_LiveBytes.load();
            cBenchHost host;
            Fill(host.stage, false);
            stageBytes = static_cast<double>(g_LiveBytes.load() - empty);
            cStageEdit edit(&host);
            host.stage.m_UndoCount = Snapshots;
            edit.AllocUndo(Snapshots, host.stage.m_nPitch, host.stage.m_nHeight);
            const int64_t before = g_LiveBytes.load();
            for (int i = 0; i < Snapshots; ++i) {
                edit.PushSnapshot(LayerMaskAll);
                if (whole) {
                    Fill(host.stage, false);
                } else {
                    cEdBlock b = host.stage.m_BlockLayer[i];
                    b.graphicNo = static_cast<int16_t>(b.graphicNo + 1);
                    host.stage.m_BlockLayer.Set(i, std::move(b));
                }
            }
            held = static_cast<double>(g_LiveBytes.load() - before);
        }
        SetPlatform(nullptr);
    }
    state.counters["held_mb"] = held / 1e6;
    state.counters["stage_mb"] = stageBytes / 1e6;
    state.counters["estimate_mb"] =
        static_cast<double>(2 * Snapshots * cStageEdit::SnapshotSize(Side, Side)) / 1e6;
}

}

BENCHMARK(BM_UndoPushUndoRedo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoInheritingCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NineSnapshotsMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
