// A stage with a record in every cell of its three layers (512 x 512, and
// 64 to 256 to show that the cost per cell stays flat):
// - save of the file against one plain write of the same bytes flushed as
//   the save flushes them (the file, then its folder), and the memory a save
//   adds;
// - load of the file against one plain read of the same bytes (the buffer
//   made once, so its memory is touched already), and against the least a
//   load must do: that read, and writing as many bytes as the loaded stage's
//   records take (the aim: within 4.5x that floor at 512 x 512). The memory
//   a load frees stays with the process for the next one;
// - the first load of a session at 512 x 512: the heap gives its free pages
//   back to the system before each load, so the load takes fresh pages, and
//   the floor's write goes into memory fresh from the system as well;
// - the editor's own open (LoadStageThreaded: the recovery check, the read
//   on the worker thread, the move over the stage open before) against the
//   direct load of the same file, each started once a stage has been freed
//   on a thread of its own (the aim: within 1.2x);
// - the most resident memory (the process's own count, not only operator
//   new) that a save and a load of the 512 x 512 stage add;
// - the bytes a loaded stage occupies per cell, empty and dense;
// - an undo snapshot of the three layers with the copy-on-write of the next
//   edit of a cell in each and the snapshot's release, against copying as
//   many pointers as the layers have cells into a buffer made once.
// Each ratio is measured in the same run and printed as a counter: the sums
// over the run divided.
#include "base/datarecord.h"
#include "bench/benchsupport.h"
#include "data/stage.h"
#include "data/stageload.h"
#include "editor/shared/stageedit.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Every allocation of the process is counted, so that the memory a stage
// takes, and the most a save adds to it, are measured rather than estimated.
// Several threads allocate and free (the worker thread of the threaded load
// and the thread that frees the stage an open replaced): every count is an
// atomic read-modify-write.
namespace {
std::atomic<int64_t> g_LiveBytes{0};
std::atomic<int64_t> g_PeakBytes{0};

void Count(int64_t bytes)
{
    const int64_t live = g_LiveBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    int64_t peak = g_PeakBytes.load(std::memory_order_relaxed);
    while (live > peak && !g_PeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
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
// Long enough for several loads of the largest stage.
constexpr double MinSeconds = 3.0;
const char* BenchFile = "stage_bench.stg4_693";
const char* PlainFile = "stage_bench_plain.bin";
// False when the run leaves the heap at the C library's defaults (main).
bool g_KeptHeap = true;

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

// The baselines: one plain write and one plain read of the same number of
// bytes, from and into memory that is already touched. The write is flushed
// as the save of the native build flushes its file: the bytes to the disk,
// then the folder that names the file.
void PlainWrite(const std::vector<uint8_t>& bytes)
{
    FILE* f = fopen(PlainFile, "wb");
    if (!f)
        return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fflush(f);
    fsync(fileno(f));
    fclose(f);
    const int folder = open(".", O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

void PlainRead(uint8_t* buffer, size_t size)
{
    FILE* f = fopen(PlainFile, "rb");
    if (f) {
        benchmark::DoNotOptimize(fread(buffer, 1, size, f));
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

// The bytes a stage loaded from the file holds: what a load of it writes
// at the least.
size_t LoadedBytes()
{
    const int64_t before = g_LiveBytes.load();
    cStage s;
    if (!s.LoadFile(BenchFile))
        return 0;
    return static_cast<size_t>(std::max<int64_t>(g_LiveBytes.load() - before, 0));
}

// A dense stage of the given side in the benchmark's file, and its bytes in
// the plain file; the size of the file.
size_t WriteStageFiles(benchmark::State& state, int32_t side)
{
    cStage s;
    Fill(s, side);
    const std::vector<uint8_t> bytes = SaveBytes(s);
    if (!s.SaveFile(BenchFile))
        state.SkipWithError("save failed");
    PlainWrite(bytes);
    return bytes.size();
}

// The load of the same stage from its file against a plain read of the
// file into memory already touched, and against the floor of a load: that
// read and a write of as many bytes as the loaded stage holds, into memory
// already touched too. The memory a load frees stays with the process for
// the next, unless the run is started with --c_library_heap (kept_heap 0).
void BM_StageLoad(benchmark::State& state)
{
    const int32_t side = static_cast<int32_t>(state.range(0));
    std::vector<uint8_t> buffer(WriteStageFiles(state, side), 1);
    std::vector<uint8_t> records(LoadedBytes(), 1);
    cTimedRuns loads, reads, writes;
    uint8_t fill = 1;
    for (auto _ : state) {
        auto s = std::make_unique<cStage>();
        if (!loads.Run([&] { return s->LoadFile(BenchFile); }))
            state.SkipWithError("load failed");
        reads.Run([&] { PlainRead(buffer.data(), buffer.size()); });
        writes.Run([&] {
            memset(records.data(), ++fill, records.size());
            benchmark::DoNotOptimize(records.data());
            benchmark::ClobberMemory();
        });
    }
    const double n = static_cast<double>(state.iterations());
    RatioCounters(state, "ratio_to_read_and_write", {"load_ms", loads.wall}, {"floor_ms", reads.wall + writes.wall});
    state.counters["ratio_to_plain_read"] = loads.wall / reads.wall;
    state.counters["cpu_ratio_to_plain_read"] = loads.cpu / reads.cpu;
    state.counters["cpu_ratio_to_read_and_write"] = loads.cpu / (reads.cpu + writes.cpu);
    state.counters["plain_ms"] = reads.wall * 1000 / n;
    state.counters["write_ms"] = writes.wall * 1000 / n;
    state.counters["page_faults"] = loads.faults / n;
    state.counters["stage_mb"] = static_cast<double>(records.size()) / 1e6;
    state.counters["ns_per_cell"] = loads.wall * 1e9 / n / (3.0 * side * side);
    state.counters["kept_heap"] = g_KeptHeap ? 1 : 0;
}

// The first load of a session: before each load the heap gives its free
// pages back to the system, so that the load pays a page fault for every
// page its stage takes. The floor pays them as well: the plain read (into
// the buffer made once, as the load's reads go into blocks it reuses), then
// the write of as many bytes as the stage holds into memory fresh from the
// system, made in the timed part.
void BM_StageFirstLoad(benchmark::State& state)
{
    std::vector<uint8_t> buffer(WriteStageFiles(state, Side), 1);
    const size_t stageBytes = LoadedBytes();
    cTimedRuns loads, floors;
    for (auto _ : state) {
        GiveFreedMemoryBack();
        auto s = std::make_unique<cStage>();
        if (!loads.Run([&] { return s->LoadFile(BenchFile); }))
            state.SkipWithError("load failed");
        s.reset();
        const auto records = floors.Run([&] {
            PlainRead(buffer.data(), buffer.size());
            return WriteFreshMemory(stageBytes);
        });
    }
    FirstLoadCounters(state, loads, floors);
    state.counters["stage_mb"] = static_cast<double>(stageBytes) / 1e6;
}

// A value of /proc/self/status in kilobytes (0 where there is none).
int64_t StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = strlen(key);
    while (std::getline(status, line))
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':')
            return std::atoll(line.c_str() + n + 1);
    return 0;
}

// The most resident memory an operation adds to what the process holds
// before it, in bytes: the peak is reset first (Linux clear_refs).
template <class Op>
double PeakResidentAdded(Op&& op)
{
    // What the heap keeps of earlier runs goes back first, so that the
    // operation's own memory is what grows.
    malloc_trim(0);
    {
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const int64_t before = StatusKb("VmRSS");
    op();
    return static_cast<double>(StatusKb("VmHWM") - before) * 1024.0;
}

// Frees a stage on a thread of its own, as an open frees the stage it
// replaces, and waits for it.
void ReleaseOnThread(std::unique_ptr<cStage> stage)
{
    std::thread([old = std::move(stage)]() mutable { old.reset(); }).join();
}

// The editor's open of a stage file over the stage open before, against the
// direct load of the file into a stage of its own. Both start from the same
// heap: the open leaves the stage it replaced to a thread that frees it, and
// the direct load's stage is freed on a thread as well, each waited for
// before the next load.
void BM_StageLoadThreaded(benchmark::State& state)
{
    {
        auto s = std::make_unique<cStage>();
        Fill(*s);
        if (!s->SaveFile(BenchFile))
            state.SkipWithError("save failed");
        ReleaseOnThread(std::move(s));
    }
    auto open = std::make_unique<cStage>();
    if (!open->LoadFile(BenchFile))
        state.SkipWithError("load failed");
    // The editing state whose release takes the stage the open replaces, as
    // the editor's has; its thread would share the heap and the processors
    // with what is timed next.
    cStageEdit edit;
    double threaded = 0, direct = 0, release = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (!LoadStageThreaded(*open, BenchFile, edit.StageRelease()))
            state.SkipWithError("threaded load failed");
        threaded += Seconds(t0);
        edit.WaitForRelease();
        auto s = std::make_unique<cStage>();
        t0 = std::chrono::steady_clock::now();
        if (!s->LoadFile(BenchFile))
            state.SkipWithError("load failed");
        direct += Seconds(t0);
        // What the open does beside the load: the stage it replaces goes
        // (here waited for, where the open leaves it to its thread).
        t0 = std::chrono::steady_clock::now();
        ReleaseOnThread(std::move(s));
        release += Seconds(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["threaded_ms"] = threaded * 1000 / n;
    state.counters["direct_ms"] = direct * 1000 / n;
    state.counters["release_ms"] = release * 1000 / n;
    state.counters["ratio_to_direct_load"] = threaded / direct;
    state.counters["ratio_to_direct_load_and_release"] = threaded / (direct + release);
}

// The most resident memory a save and a load of the largest stage add.
void BM_StagePeakResident(benchmark::State& state)
{
    double save = 0, load = 0;
    for (auto _ : state) {
        auto s = std::make_unique<cStage>();
        Fill(*s);
        save = PeakResidentAdded([&] { s->SaveFile(BenchFile); });
        s.reset();
        auto loaded = std::make_unique<cStage>();
        load = PeakResidentAdded([&] { loaded->LoadFile(BenchFile); });
    }
    state.counters["save_peak_rss_mb"] = save / 1e6;
    state.counters["load_peak_rss_mb"] = load / 1e6;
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

// An undo snapshot of the three layers, the copy-on-write of the edit that
// follows it (a cell of each layer) and the snapshot's release, against
// copying the pointers of three layers into a buffer made once.
void BM_UndoSnapshot(benchmark::State& state)
{
    cStage s;
    Fill(s);
    std::vector<void*> pointers(3 * Side * Side, &s), copied(pointers.size(), nullptr);
    double snapshot = 0, plain = 0;
    int32_t cell = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        {
            cCellLayer<cEdBlock> blocks = s.m_BlockLayer;
            cCellLayer<cEdChara> charas = s.m_CharaLayer;
            cCellLayer<cEdItem> items = s.m_ItemLayer;
            s.m_BlockLayer.Edit(cell).graphicNo = 2;
            s.m_CharaLayer.Edit(cell).graphicNo = 2;
            s.m_ItemLayer.Edit(cell).graphicNo = 2;
            benchmark::DoNotOptimize(&blocks);
            benchmark::DoNotOptimize(&charas);
            benchmark::DoNotOptimize(&items);
            // The snapshot goes within the clock: its release lets go of
            // every chunk it shared and of the chunks the edits copied.
        }
        snapshot += Seconds(t0);
        cell = (cell + 1031) % (Side * Side);
        t0 = std::chrono::steady_clock::now();
        memcpy(copied.data(), pointers.data(), pointers.size() * sizeof(void*));
        benchmark::DoNotOptimize(copied.data());
        benchmark::ClobberMemory();
        plain += Seconds(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["snapshot_us"] = snapshot * 1e6 / n;
    state.counters["pointer_copy_us"] = plain * 1e6 / n;
    state.counters["ratio_to_pointer_copy"] = snapshot / plain;
}

}

// The saves wait on the disk more than they compute: their MinTime counts
// the time that passes, not the processor's.
BENCHMARK(BM_StageSave)->Arg(64)->Arg(128)->Arg(256)->MinTime(MinSeconds)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageSave)
    ->Arg(512)
    ->MinTime(MinSeconds)
    ->UseRealTime()
    ->Repetitions(FewIterationsRepeats)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageLoad)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageFirstLoad)
    ->Iterations(SlowIterationSamples)
    ->Repetitions(FewIterationsRepeats)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageLoadThreaded)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StagePeakResident)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageBytesPerCell)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSnapshot)->MinTime(MinSeconds)->Unit(benchmark::kMicrosecond);

// The switch that leaves the heap at the C library's defaults: freed memory
// goes back to the system and large blocks are mapped apart, so that a load
// after the first pays part of the first load's page faults again.
const char* const LibraryHeapSwitch = "--c_library_heap";

int main(int argc, char** argv)
{
    bool libraryHeap = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], LibraryHeapSwitch) == 0)
            libraryHeap = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    g_KeptHeap = !libraryHeap;
    if (g_KeptHeap)
        KeepFreedMemory();
    // One heap for every thread, as the program's on Windows: the worker
    // thread of the threaded load takes no heap of its own.
    mallopt(M_ARENA_MAX, 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
