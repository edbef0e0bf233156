// Undo and redo of the stage editor on a 512 x 512 stage with a record in
// every cell of its three layers and nine snapshots held:
// - a push of all three layers, an undo and a redo, each against copying as
//   many pointers as the three layers have cells into a buffer made once
//   (the aim: undo and redo within 2x a push when no palette changed);
// - an undo and a redo when every cell inherits from a stage-palette entry
//   and one entry of each list changed before each of them, as an entry
//   window changes it (the aim: within 10x the push of the first case,
//   timed in the same benchmark as the first case times it, in rounds of
//   its own in turn with theirs). The cells are drawn as the drawing tools draw
//   them, every row with one of seven entries whose record its cells share;
//   a second case gives every cell a record of its own, as a stage that was
//   edited cell by cell has them. Their own push, which drops the oldest
//   snapshot with the chunks re-inheritance made for it, is reported too;
// - the bytes nine snapshots keep alive after one-cell edits and after edits
//   that replace whole layers, as the heap counts what it holds (mallinfo2:
//   every block with its header and rounding), beside the estimate the
//   undo buffers are allocated by (the aim: not below what the heap holds).
#include "bench/benchsupport.h"
#include "bench/densestage.h"
#include "data/stage.h"
#include "editor/shared/stageedit.h"
#include "tests/support/forwardingplatform.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>
#include <vector>

namespace {

constexpr int32_t Side = 512;
constexpr int32_t Snapshots = 9;
constexpr int32_t Entries = 7;
// Long enough for steady means on a busy machine.
constexpr double MinSeconds = 3.0;

// What the heap holds in blocks in use, by its own count: the blocks with
// their headers and rounding, the blocks mapped apart included. The
// benchmarks allocate on one thread, so the main heap holds it all.
int64_t HeapHeld()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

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

enum class eCells {
    Own,          // every cell a record of its own, nothing inherited
    Drawn,        // inheriting; each row drawn with one entry, whose record its cells share
    OwnInherit,   // inheriting; every cell a record of its own, the entries by column
};

template <class T>
void FollowEntry(T& e, int32_t entry)
{
    e.srcKind = PaletteStage;
    e.srcIndex = static_cast<int16_t>(entry);
    e.m_bbInherit[0] = 1;   // the name
}

void Fill(cStage& s, eCells cells)
{
    s.SetSize(Side, Side, 0, 0);
    s.m_StgBlockList.Resize(Entries + 1);
    s.m_StgCharaList.Resize(Entries + 1);
    s.m_StgItemList.Resize(Entries + 1);
    for (int i = 1; i <= Entries; ++i) {
        s.m_StgBlockList[i].graphicNo = static_cast<int16_t>(i);
        s.m_StgBlockList[i].name = "block";
        s.m_StgCharaList[i].graphicNo = static_cast<int16_t>(i);
        s.m_StgCharaList[i].control = 1;
        s.m_StgCharaList[i].name = "chara";
        s.m_StgItemList[i].graphicNo = static_cast<int16_t>(i);
        s.m_StgItemList[i].name = "item";
    }
    if (cells == eCells::Drawn) {
        // What a palette choice puts into the held pattern: the entry, set
        // to follow itself.
        std::vector<cCellLayer<cEdBlock>::Record> blocks;
        std::vector<cCellLayer<cEdChara>::Record> charas;
        std::vector<cCellLayer<cEdItem>::Record> items;
        for (int i = 1; i <= Entries; ++i) {
            cEdBlock b = s.m_StgBlockList[i];
            FollowEntry(b, i);
            blocks.emplace_back(b);
            cEdChara c = s.m_StgCharaList[i];
            FollowEntry(c, i);
            charas.emplace_back(c);
            cEdItem it = s.m_StgItemList[i];
            FollowEntry(it, i);
            items.emplace_back(it);
        }
        ForEachCell(s.Grid(), [&](int32_t index, int32_t, int32_t y) {
            const size_t e = static_cast<size_t>(y % Entries);
            s.m_BlockLayer.SetRecord(index, blocks[e]);
            s.m_CharaLayer.SetRecord(index, charas[e]);
            s.m_ItemLayer.SetRecord(index, items[e]);
        });
        return;
    }
    if (cells == eCells::OwnInherit)
        FillDense(s, LayerMaskAll, [](auto& e, int32_t x, int32_t) { FollowEntry(e, 1 + x % Entries); });
    else
        FillDense(s, LayerMaskAll);
    s.ReinheritLayers(LayerMaskAll);
}

// A stage of Fill with a full undo buffer: nine pushes, each followed by an
// edit of one cell.
struct cUndoRig {
    cPlentyOfMemory platform;
    cBenchHost host;
    cStageEdit edit{&host};

    explicit cUndoRig(eCells cells)
    {
        SetPlatform(&platform);
        Fill(host.stage, cells);
        host.stage.m_UndoCount = Snapshots;
        edit.AllocUndo(Snapshots, host.stage.m_nPitch, host.stage.m_nHeight);
        for (int i = 0; i < Snapshots; ++i) {
            edit.PushUndo(LayerMaskAll);
            cEdBlock b = host.stage.m_BlockLayer[i];
            b.graphicNo = static_cast<int16_t>(b.graphicNo + 1);
            host.stage.m_BlockLayer.Set(i, std::move(b));
        }
    }
    ~cUndoRig() { SetPlatform(nullptr); }

    // The name of entry 1 of each stage-palette list, as an entry window
    // writes an entry back: the entry, then the cells that follow the list.
    void ChangeEntry(int n)
    {
        cStage& s = host.stage;
        const std::string name = n % 2 ? "odd" : "even";
        s.m_StgBlockList[1].name = name;
        s.m_StgCharaList[1].name = name;
        s.m_StgItemList[1].name = name;
        s.ReinheritBlocks();
        s.ReinheritCharas();
        s.ReinheritItems();
    }
};

// Copies the pointers of three layers of cells into a buffer made once.
struct cPointerCopy {
    std::vector<void*> from, to;
    explicit cPointerCopy(void* p) : from(3 * static_cast<size_t>(Side) * Side, p), to(from.size(), nullptr) {}
    double Run()
    {
        const auto t0 = std::chrono::steady_clock::now();
        memcpy(to.data(), from.data(), from.size() * sizeof(void*));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        return Seconds(t0);
    }
};

// The sums of rounds of an undo, a redo and a push of a full buffer, each
// timed (before() runs ahead of the undo and of the redo, untimed), then
// the pointer copy they are held against.
struct sPushRounds {
    double push = 0, undo = 0, redo = 0, copy = 0;

    template <class Before>
    void Round(cUndoRig& rig, cPointerCopy& plain, Before&& before)
    {
        before();
        auto t0 = std::chrono::steady_clock::now();
        rig.edit.Undo();
        undo += Seconds(t0);
        before();
        t0 = std::chrono::steady_clock::now();
        rig.edit.Redo();
        redo += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        rig.edit.PushUndo(LayerMaskAll);
        push += Seconds(t0);
        copy += plain.Run();
    }
    void Round(cUndoRig& rig, cPointerCopy& plain)
    {
        Round(rig, plain, [] {});
    }
    // The means of the rounds and the undo and redo against the push.
    void Counters(benchmark::State& state) const
    {
        const double n = static_cast<double>(state.iterations());
        state.counters["push_us"] = push * 1e6 / n;
        state.counters["undo_us"] = undo * 1e6 / n;
        state.counters["redo_us"] = redo * 1e6 / n;
        state.counters["undo_to_push"] = undo / push;
        state.counters["redo_to_push"] = redo / push;
    }
};

void BM_UndoPushUndoRedo(benchmark::State& state)
{
    cUndoRig rig(eCells::Own);
    if (rig.edit.m_UndoCount != Snapshots)
        state.SkipWithError("the undo buffer is not full");
    cPointerCopy plain(&rig);
    sPushRounds rounds;
    for (auto _ : state)
        rounds.Round(rig, plain);
    rounds.Counters(state);
    const double n = static_cast<double>(state.iterations());
    state.counters["pointer_copy_us"] = rounds.copy * 1e6 / n;
    state.counters["push_to_copy"] = rounds.push / rounds.copy;
}

// Arg 0: cells drawn with shared records; 1: every cell its own record.
// The push of BM_UndoPushUndoRedo that the aim holds the undo and redo
// against is timed here too, on a stage of its own, as that benchmark times
// it, in turn with the inheriting rounds so that on a busy machine both
// sample the same moments: after each inheriting round, once the thread
// freeing what its push dropped has ended, an untimed round of the plain
// stage brings that stage back into the caches the inheriting walks over the
// whole stage took, then its timed round follows.
//
// The timed rounds start after as many untimed ones as the buffer holds
// snapshots. The first rounds take several times the later ones (the first
// about twice with records of their own, five times drawn: what they write
// is memory new to the process), and the pushes that drop the set-up's
// snapshots, which share their chunks with one another, free them in place;
// after these every push drops a snapshot an inheriting round made, the last
// holder of its chunks, as an author's edits after a while do.
void BM_UndoInheritingCells(benchmark::State& state)
{
    cUndoRig rig(state.range(0) ? eCells::OwnInherit : eCells::Drawn);
    cUndoRig plainRig(eCells::Own);
    if (rig.edit.m_UndoCount != Snapshots || plainRig.edit.m_UndoCount != Snapshots)
        state.SkipWithError("the undo buffer is not full");
    cPointerCopy plain(&rig);
    cPointerCopy plainCopy(&plainRig);
    sPushRounds rounds, warmUp, plainRounds;
    int n = 0;
    // An inheriting round, then once its freeing thread has ended the plain
    // stage's untimed round and its timed one; `untimed` pauses the clock
    // around the untimed round.
    auto inTurn = [&](sPushRounds& inheriting, sPushRounds& plainTimed, const auto& untimed) {
        inheriting.Round(rig, plain, [&] { rig.ChangeEntry(++n); });
        rig.edit.WaitForRelease();
        untimed([&] { warmUp.Round(plainRig, plainCopy); });
        plainTimed.Round(plainRig, plainCopy);
    };
    sPushRounds first, firstPlain;
    for (int i = 0; i < Snapshots; ++i)
        inTurn(first, firstPlain, [](const auto& round) { round(); });
    const int32_t threadReleases = rig.edit.ThreadReleases();
    for (auto _ : state) {
        // The warm-up round only brings the plain stage back into the
        // caches: no part of the iteration's time, which decides how many
        // iterations the minimum time holds.
        inTurn(rounds, plainRounds, [&](const auto& round) {
            state.PauseTiming();
            round();
            state.ResumeTiming();
        });
    }
    const std::string followed = rig.host.stage.m_BlockLayer[rig.host.stage.CellIndex(0, 0)].name;
    if (followed != (n % 2 ? "odd" : "even"))
        state.SkipWithError("the redone cells do not follow the changed entry");
    const double iterations = static_cast<double>(state.iterations());
    rounds.Counters(state);
    state.counters["undo_to_copy"] = rounds.undo / rounds.copy;
    state.counters["plain_push_us"] = plainRounds.push * 1e6 / iterations;
    state.counters["undo_to_plain_push"] = rounds.undo / plainRounds.push;
    state.counters["redo_to_plain_push"] = rounds.redo / plainRounds.push;
    // The share of the timed inheriting pushes whose dropped snapshot was freed on a thread.
    state.counters["thread_releases"] = (rig.edit.ThreadReleases() - threadReleases) / iterations;
}

// Arg 0: one cell changed between snapshots; 1: every layer replaced.
void BM_NineSnapshotsMemory(benchmark::State& state)
{
    const bool whole = state.range(0) != 0;
    double held = 0, stageBytes = 0, estimate = 0;
    for (auto _ : state) {
        cPlentyOfMemory platform;
        SetPlatform(&platform);
        {
            const int64_t empty = HeapHeld();
            cBenchHost host;
            Fill(host.stage, eCells::Own);
            stageBytes = static_cast<double>(HeapHeld() - empty);
            cStageEdit edit(&host);
            host.stage.m_UndoCount = Snapshots;
            const int64_t before = HeapHeld();
            edit.AllocUndo(Snapshots, host.stage.m_nPitch, host.stage.m_nHeight);
            estimate = static_cast<double>(Snapshots * cStageEdit::UndoStepBytes(host.stage));
            for (int i = 0; i < Snapshots; ++i) {
                edit.PushUndo(LayerMaskAll);
                if (whole) {
                    Fill(host.stage, eCells::Own);
                } else {
                    cEdBlock b = host.stage.m_BlockLayer[i];
                    b.graphicNo = static_cast<int16_t>(b.graphicNo + 1);
                    host.stage.m_BlockLayer.Set(i, std::move(b));
                }
            }
            held = static_cast<double>(HeapHeld() - before);
        }
        SetPlatform(nullptr);
    }
    state.counters["held_mb"] = held / 1e6;
    state.counters["stage_mb"] = stageBytes / 1e6;
    state.counters["estimate_mb"] = estimate / 1e6;
    // In bytes, as the megabytes round away a shortfall of a few hundred.
    state.counters["estimate_over_held_bytes"] = estimate - held;
    state.counters["fixed_estimate_mb"] =
        static_cast<double>(2 * Snapshots * cStageEdit::SnapshotSize(Side, Side)) / 1e6;
}

}

BENCHMARK(BM_UndoPushUndoRedo)->MinTime(MinSeconds)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoInheritingCells)
    ->Arg(0)
    ->Arg(1)
    ->MinTime(MinSeconds)
    ->Repetitions(FewIterationsRepeats)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NineSnapshotsMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
