// Overwriting a stage file as the editor does it on Ctrl+S: the backup of
// the old file in data\work\, the new bytes through the temporary file that
// is flushed to the disk, the replace, the backup deleted. Measured against a
// plain write of the same bytes with a flush (the least any save that
// survives a power cut can do), on the file of a dense 512 x 512 stage:
// - the file steps of the stage document, with the backup as a second name
//   of the old file (a hard link) and, as on a file system without links,
//   as a copy of its bytes;
// - the whole overwrite, the encoding of the stage included;
// - what the flush costs a save, against the same save without it.
// The Windows program flushes the new file's bytes and replaces the old
// file with MoveFileExA and MOVEFILE_WRITE_THROUGH, which returns once the
// move is on the disk; the native build's platform flushes the folder after
// each replace (the backup's and the stage's) to the same end. The runs
// replace by a rename that waits for no flush (folder_flush:0) and by the
// native platform's replace with its flushes of the folder (folder_flush:1),
// the nearer of the two to the Windows program.
// The runs work in a folder of their own below the current folder; the
// baselines write the same number of bytes from memory already touched.
#include "base/copyreplacing.h"
#include "base/datastream.h"
#include "base/platform.h"
#include "base/savereplacing.h"
#include "bench/benchsupport.h"
#include "data/prjoption.h"
#include "data/stage.h"
#include "editor/stage/projectstagefiles.h"
#include "editor/stage/stagedocument.h"
#include "editor/shared/stageedit.h"
#include "data/palette.h"
#include "tests/support/forwardingplatform.h"
#include "tests/support/silentdocui.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int32_t Side = 512;
// The overwrites wait on the disk more than they compute: the MinTime of
// each counts the time that passes, not the processor's.
constexpr double MinSeconds = 3.0;
const char* const StagePath = ".\\data\\stg4\\bench.stg4_693";
const char* const PlainFile = "plain.bin";

// No memory check may lower the undo count, and no file system may lack links
// unless a benchmark says so. A replace is the rename alone unless a
// benchmark asks for the native platform's, which flushes the folder after
// it.
class cBenchPlatform : public cForwardingPlatform {
public:
    cBenchPlatform() : cForwardingPlatform(DefaultPlatform()) {}
    bool links = true;
    bool flush = true;
    bool folderFlush = false;
    uint64_t FreePhysMemory() override { return 1ull << 40; }
    bool LinkFile(const char* from, const char* to) override { return links && Real().LinkFile(from, to); }
    bool FlushFile(FILE* f) override { return flush ? Real().FlushFile(f) : fflush(f) == 0; }
    // With folderFlushApart, a replace is the native platform's steps taken
    // one by one, the flush of the folder timed by itself: the rename, then
    // the folder opened, flushed and closed.
    bool folderFlushApart = false;
    // The seconds the replaces took so far, and of them the folders' flushes
    // timed apart.
    double replaceSeconds = 0;
    double folderFlushSeconds = 0;
    bool MoveFileOver(const char* from, const char* to) override
    {
        const auto t0 = std::chrono::steady_clock::now();
        bool moved;
        if (folderFlushApart) {
            moved = rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0;
            if (moved) {
                const auto flush = std::chrono::steady_clock::now();
                FlushFolderOf(HostPath(to));
                folderFlushSeconds += Seconds(flush);
            }
        } else {
            moved = folderFlush ? Real().MoveFileOver(from, to)
                                : rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0;
        }
        replaceSeconds += Seconds(t0);
        return moved;
    }

private:
    // What the native platform's replace does after the rename.
    static void FlushFolderOf(const std::string& path)
    {
        const size_t slash = path.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
        const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            fsync(dir);
            close(dir);
        }
    }
    // The benchmark's paths are plain ASCII.
    static std::string HostPath(const char* path)
    {
        std::string out(path);
        for (char& c : out)
            if (c == '\\')
                c = '/';
        return out;
    }
};
cBenchPlatform g_Platform;

// The project's files, except that the stage is written from bytes encoded
// once, so that only the file steps are timed.
class cEncodedStageFiles : public cProjectStageFiles {
public:
    cEncodedStageFiles(cStage& stage, cPalette& palette, cStageRelease& release, const std::vector<uint8_t>& bytes)
        : cProjectStageFiles(stage, palette, release), m_Bytes(bytes)
    {
    }
    bool WriteStage(const std::string& path) override
    {
        return WriteWholeFile(path.c_str(), m_Bytes.data(), m_Bytes.size());
    }

private:
    const std::vector<uint8_t>& m_Bytes;
};

// A record in every cell of the three layers, no two cells alike.
void Fill(cStage& s)
{
    s.SetSize(Side, Side, 0, 0);
    ForEachCell(s.Grid(), [&](int32_t index, int32_t x, int32_t y) {
        const int16_t graphic = static_cast<int16_t>(1 + (x * 7 + y) % 300);
        cEdBlock b;
        b.graphicNo = graphic;
        b.actionValue = x * y;
        s.m_BlockLayer.Set(index, std::move(b));
        cEdChara c;
        c.graphicNo = graphic;
        c.hp = x + y;
        if (x == 0 && y == 0)
            c.control = PlayerControl;
        s.m_CharaLayer.Set(index, std::move(c));
        cEdItem i;
        i.graphicNo = graphic;
        i.sound = static_cast<int16_t>(y % 5);
        s.m_ItemLayer.Set(index, std::move(i));
    });
}

void PlainWrite(const std::vector<uint8_t>& bytes, bool flush)
{
    FILE* f = fopen(PlainFile, "wb");
    if (!f)
        return;
    fwrite(bytes.data(), 1, bytes.size(), f);
    fflush(f);
    if (flush)
        fsync(fileno(f));
    fclose(f);
}

// What every benchmark shares: the folders, a stage and its file's bytes.
struct sFixture {
    cStage stage;
    cPalette palette;
    cPrjOption options;
    cStageEdit edit;
    // The stage document's window, which a save asks nothing of.
    cSilentDocUi ui;
    std::vector<uint8_t> bytes;

    sFixture()
    {
        SetPlatform(&g_Platform);
        Fill(stage);
        cOutStream out;
        out.WriteInt32(DataVersion);
        stage.Save(out);
        bytes = out.TakeBytes();
        edit.m_StageOpen = 1;
        edit.m_StagePath = StagePath;
        WriteWholeFile(StagePath, bytes.data(), bytes.size());
        PlainWrite(bytes, true);
    }
    // One Ctrl+S through the stage document.
    bool Overwrite(iStageFiles& files)
    {
        edit.m_StageModified = 1;
        return cStageDocument(edit, stage, options, files, ui).SaveStage(1) == 1 && !Platform().FileExists("data\\work\\bench.stg4_693");
    }
};

void Counters(benchmark::State& state, double timed, double plain, const std::vector<uint8_t>& bytes,
              const char* ratioName)
{
    const double n = static_cast<double>(state.iterations());
    state.counters[ratioName] = timed / plain;
    state.counters["overwrite_ms"] = timed * 1000 / n;
    state.counters["plain_ms"] = plain * 1000 / n;
    state.counters["file_mb"] = static_cast<double>(bytes.size()) / 1e6;
}

// The file steps of the overwrite; range 0: the backup is a link, 1: a copy;
// range 1: 0 a rename alone, 1 the native platform's replace, which flushes
// the folder after the backup's and after the stage's.
void BM_OverwriteWithBackup(benchmark::State& state)
{
    sFixture f;
    cEncodedStageFiles files(f.stage, f.palette, f.edit.StageRelease(), f.bytes);
    g_Platform.links = state.range(0) == 0;
    g_Platform.folderFlush = state.range(1) != 0;
    double overwrite = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (!f.Overwrite(files))
            state.SkipWithError("overwrite failed");
        overwrite += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        PlainWrite(f.bytes, true);
        plain += Seconds(t0);
    }
    g_Platform.links = true;
    g_Platform.folderFlush = false;
    Counters(state, overwrite, plain, f.bytes, "ratio_to_plain_write_flush");
}

// The whole Ctrl+S, the stage encoded into its file on every save.
void BM_OverwriteStage(benchmark::State& state)
{
    sFixture f;
    cProjectStageFiles files(f.stage, f.palette, f.edit.StageRelease());
    double overwrite = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (!f.Overwrite(files))
            state.SkipWithError("overwrite failed");
        overwrite += Seconds(t0);
        t0 = std::chrono::steady_clock::now();
        PlainWrite(f.bytes, true);
        plain += Seconds(t0);
    }
    Counters(state, overwrite, plain, f.bytes, "ratio_to_plain_write_flush");
}

// A save of the same bytes with and without the flush before the replace,
// and with the native platform's flush of the folder after it; the plain
// write without a flush beside the one with it. Every timed write starts
// from a full sync, so that none finds the dirty pages of the one before.
// The folder's flush is timed by itself, apart from the rename before it:
// the rename frees the old file, which takes far longer and varies more
// than the flush.
template <class Write>
double TimedFromSync(Write&& write)
{
    sync();
    const auto t0 = std::chrono::steady_clock::now();
    write();
    return Seconds(t0);
}

void BM_FlushCost(benchmark::State& state)
{
    sFixture f;
    const auto save = [&] { WriteWholeFile(StagePath, f.bytes.data(), f.bytes.size()); };
    double flushed = 0, unflushed = 0, folder = 0, plainFlushed = 0, plain = 0, renames = 0, folderFlushes = 0;
    for (auto _ : state) {
        double replaced = g_Platform.replaceSeconds;
        flushed += TimedFromSync(save);
        renames += g_Platform.replaceSeconds - replaced;
        g_Platform.flush = false;
        unflushed += TimedFromSync(save);
        g_Platform.flush = true;
        g_Platform.folderFlushApart = true;
        const double flushedFolders = g_Platform.folderFlushSeconds;
        folder += TimedFromSync(save);
        folderFlushes += g_Platform.folderFlushSeconds - flushedFolders;
        g_Platform.folderFlushApart = false;
        plainFlushed += TimedFromSync([&] { PlainWrite(f.bytes, true); });
        plain += TimedFromSync([&] { PlainWrite(f.bytes, false); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["save_ms"] = flushed * 1000 / n;
    state.counters["save_without_flush_ms"] = unflushed * 1000 / n;
    state.counters["flush_ms"] = (flushed - unflushed) * 1000 / n;
    state.counters["ratio_to_unflushed_save"] = flushed / unflushed;
    state.counters["save_with_folder_flush_ms"] = folder * 1000 / n;
    state.counters["folder_flush_ms"] = folderFlushes * 1000 / n;
    state.counters["rename_ms"] = renames * 1000 / n;
    state.counters["plain_flush_ms"] = plainFlushed * 1000 / n;
    state.counters["plain_without_flush_ms"] = plain * 1000 / n;
}

}

BENCHMARK(BM_OverwriteWithBackup)
    ->ArgNames({"copy", "folder_flush"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->MinTime(MinSeconds)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OverwriteStage)->MinTime(MinSeconds)->UseRealTime()->Unit(benchmark::kMillisecond);
// The flush of the file is a difference of writes the disk's other work
// disturbs: more of them.
BENCHMARK(BM_FlushCost)->MinTime(4 * MinSeconds)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The project folders of the stage document, kept out of whatever folder
    // the run starts in (the source tree has a data\ of its own).
    std::error_code ec;
    std::filesystem::create_directories("overwrite_bench/data/stg4", ec);
    std::filesystem::create_directories("overwrite_bench/data/work", ec);
    std::filesystem::current_path("overwrite_bench", ec);
    if (ec) {
        fprintf(stderr, "overwrite_bench: cannot work in ./overwrite_bench\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
