// The project load of the sample project against a plain read of the same
// files, each file read once into a buffer made once (memory already
// touched):
// - the data files alone, through their records;
// - the editor's whole load: every step of LoadProject (the variable names,
//   the databases, the system settings, the common palette, the project
//   options, the world map, both palettes, every tile sheet decoded, masked
//   and mirrored, the composed sheets and the special character sheets) into
//   surfaces in plain memory, then the reopened stage (AfterProjectLoad).
//   The memory a load frees stays with the process for the next one. The
//   aim: within 5x the plain read;
// - the same load as the first of a session: the heap gives its free pages
//   back to the system before each load, and the floor is the plain read
//   and a write of as many bytes as the loaded project holds into memory
//   fresh from the system, made in the timed part.
// The ratios are printed as counters: the sums over the run divided.
#include "app/projectload.h"
#include "app/programstage.h"
#include "base/datastream.h"
#include "base/platform.h"
#include "bench/benchsupport.h"
#include "data/database.h"
#include "data/databaselists.h"
#include "data/datacontext.h"
#include "data/gvalinfo.h"
#include "data/palette.h"
#include "data/prjoption.h"
#include "data/projectfolder.h"
#include "data/systemdata.h"
#include "data/worldmap.h"
#include "editor/shared/stageedit.h"
#include "media/editorpalette.h"
#include "media/pixelimage.h"
#include "tools/sample/sampleproject.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

constexpr double MinSeconds = 2.0;

std::string g_Project;  // the generated project, with a trailing separator

// A surface in plain memory with the operations the load uses of the
// program's surfaces: the composition copies through the source's mask (its
// AND, then the image ORed), as the program's BitBlt pair does.
class cBenchSheet {
public:
    void DeleteDib() { m_Image.Clear(); }
    bool LoadDesc(const SurfaceDesc& desc) { return m_Image.Load(desc); }
    bool Load(const char* path, int bits, int mask, int mirrorWidth, int mirrorHeight)
    {
        return LoadDesc(MakeSurfaceDesc(path, bits, mask, mirrorWidth, mirrorHeight));
    }
    bool LoadMirroredFrom(const cBenchSheet& plain, const SurfaceDesc& desc)
    {
        return m_Image.LoadMirroredFrom(plain.m_Image, desc);
    }
    int Width() const { return m_Image.Width(); }
    int Height() const { return m_Image.Height(); }
    void Fill(uint32_t colour)
    {
        const PixelPlane p = m_Image.ImagePlane();
        if (!p.IsEmpty())
            memset(p.bits, static_cast<int>(colour & 0xFF), static_cast<size_t>(p.pitch * p.height));
    }
    void BltMasked(int x, int y, int w, int h, const cBenchSheet& source, int sx, int sy, int)
    {
        cPixelImage& src = const_cast<cPixelImage&>(source.m_Image);
        const PixelPlane to = m_Image.ImagePlane(), from = src.ImagePlane(), mask = src.MaskPlane();
        if (to.IsEmpty() || from.IsEmpty() || to.bitCount != from.bitCount)
            return;
        // Clipped to both surfaces once, then row by row.
        const int left = std::max({0, -x, -sx}), top = std::max({0, -y, -sy});
        const int right = std::min({w, to.width - x, from.width - sx});
        const int bottom = std::min({h, to.height - y, from.height - sy});
        const int bytes = to.BytesPerPixel();
        const size_t rowBytes = right > left ? static_cast<size_t>(right - left) * bytes : 0;
        for (int row = top; row < bottom && rowBytes; ++row) {
            uint8_t* d = to.At(x + left, y + row);
            const uint8_t* s = from.At(sx + left, sy + row);
            if (mask.IsEmpty()) {
                memcpy(d, s, rowBytes);
                continue;
            }
            const uint8_t* m = mask.At(sx + left, sy + row);
            for (size_t b = 0; b < rowBytes; ++b)
                d[b] = static_cast<uint8_t>((d[b] & m[b]) | s[b]);
        }
    }

private:
    cPixelImage m_Image;
};

// The files of the data documents, relative to the project.
std::vector<std::string> DataFiles()
{
    std::vector<std::string> paths;
    paths.push_back(ProjectPath(PathGValInfo));
    for (eProjectPath file : DatabaseFiles)
        paths.push_back(ProjectPath(file));
    for (eProjectPath file : {PathSystem, PathCommonPalette, PathPrjOption, PathWorldMap})
        paths.push_back(ProjectPath(file));
    return paths;
}

// Every file the whole load reads, each once.
std::vector<std::string> ProjectFiles()
{
    std::vector<std::string> paths = DataFiles();
    paths.push_back("bmp\\plt\\Palette.bmp");
    paths.push_back("bmp\\plt\\Palette2.bmp");
    SurfaceDesc table[TileSheetCount];
    MakeTileSheetTable(table);
    std::set<std::string> seen;
    for (const SurfaceDesc& row : table)
        if (std::string(row.path) != EmptySurfacePath && seen.insert(row.path).second)
            paths.push_back(row.path);
    paths.push_back(SampleStagePath());
    return paths;
}

// A plain read of the files into one buffer made once.
class cPlainRead {
public:
    explicit cPlainRead(std::vector<std::string> paths) : m_Paths(std::move(paths))
    {
        size_t largest = 0;
        for (const std::string& path : m_Paths) {
            std::vector<uint8_t> bytes;
            ReadWholeFile(path.c_str(), bytes);
            largest = std::max(largest, bytes.size());
            m_Total += bytes.size();
        }
        m_Buffer.assign(largest + 1, 1);
    }
    double Run()
    {
        const auto t0 = std::chrono::steady_clock::now();
        for (const std::string& path : m_Paths) {
            FILE* f = Platform().OpenFile(path.c_str(), "rb");
            if (!f)
                continue;
            benchmark::DoNotOptimize(fread(m_Buffer.data(), 1, m_Buffer.size(), f));
            fclose(f);
        }
        return Seconds(t0);
    }
    double Megabytes() const { return static_cast<double>(m_Total) / 1e6; }
    size_t Files() const { return m_Paths.size(); }

private:
    std::vector<std::string> m_Paths;
    std::vector<uint8_t> m_Buffer;
    size_t m_Total = 0;
};

// What the program's load reads into, made fresh for each load.
struct cLoadRig {
    cGValInfo names;
    cDatabase database;
    cSystemData system;
    cPalette palette;
    cPrjOption options;
    cWorldMap worldMap;
    cStageEdit edit;
    cBenchSheet tiles[TileSheetCount];
    cVector<cBenchSheet> charaExc;
    cProjectSheets<cBenchSheet> sheets{tiles, charaExc};
    SurfaceDesc table[TileSheetCount];
    PaletteEntry second[BmpPaletteSize] = {};
    cDataContext context;
    cDatabaseLists lists{database};
    cProjectLoadTargets targets{names, database, system, palette, options, worldMap, edit,
                                sheets, table, second, &context, &lists};

    cLoadRig() { MakeTileSheetTable(table); }
};

// The data files into a rig made fresh for them.
bool LoadDataFiles(cLoadRig& rig)
{
    return rig.names.LoadFile(ProjectPath(PathGValInfo)) == 1 && rig.database.LoadAll(nullptr) == 1 &&
           rig.system.LoadFile(ProjectPath(PathSystem)) == 1 &&
           rig.palette.LoadFile(ProjectPath(PathCommonPalette)) == 1 &&
           rig.options.LoadFile(ProjectPath(PathPrjOption)) == 1 &&
           rig.worldMap.LoadFile(ProjectPath(PathWorldMap)) == 1;
}

// The rig is made before the clock starts and freed after it stops, as in
// BM_LoadProject: only the loads are timed.
void BM_LoadDataFiles(benchmark::State& state)
{
    cPlainRead plain(DataFiles());
    cTimedRuns loads;
    double read = 0;
    for (auto _ : state) {
        auto rig = std::make_unique<cLoadRig>();
        if (!loads.Run([&] { return LoadDataFiles(*rig); })) {
            state.SkipWithError("a data file did not load");
            return;
        }
        read += plain.Run();
    }
    RatioCounters(state, "ratio_to_plain_read", {"load_ms", loads.wall}, {"plain_ms", read});
}

// The whole load into a rig made fresh for it.
bool LoadWholeProject(cLoadRig& rig)
{
    cDataContextScope scope(rig.context);
    return LoadProject(rig.targets) && AfterProjectLoad(rig.edit, SampleStagePath());
}

size_t HeapBytesInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The bytes a loaded project holds in the heap.
size_t LoadedProjectBytes()
{
    auto rig = std::make_unique<cLoadRig>();
    const size_t before = HeapBytesInUse();
    if (!LoadWholeProject(*rig))
        return 0;
    const size_t after = HeapBytesInUse();
    return after > before ? after - before : 0;
}

void BM_LoadProject(benchmark::State& state)
{
    cPlainRead plain(ProjectFiles());
    cTimedRuns loads;
    double read = 0;
    for (auto _ : state) {
        auto rig = std::make_unique<cLoadRig>();
        if (!loads.Run([&] { return LoadWholeProject(*rig); })) {
            state.SkipWithError("the project did not load");
            return;
        }
        read += plain.Run();
    }
    RatioCounters(state, "ratio_to_plain_read", {"load_ms", loads.wall}, {"plain_ms", read});
    state.counters["page_faults"] = loads.faults / static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(plain.Files());
    state.counters["file_mb"] = plain.Megabytes();
}

// The first load of a session: before each load the heap gives its free
// pages back to the system, so that the load pays a page fault for every
// page it takes. The floor pays them as well: the plain read, then a write
// of as many bytes as the loaded project holds into memory fresh from the
// system, made in the timed part.
void BM_LoadProjectFirst(benchmark::State& state)
{
    cPlainRead plain(ProjectFiles());
    const size_t projectBytes = LoadedProjectBytes();
    cTimedRuns loads, floors;
    for (auto _ : state) {
        GiveFreedMemoryBack();
        auto rig = std::make_unique<cLoadRig>();
        if (!loads.Run([&] { return LoadWholeProject(*rig); })) {
            state.SkipWithError("the project did not load");
            return;
        }
        rig.reset();
        const auto held = floors.Run([&] {
            plain.Run();
            return WriteFreshMemory(projectBytes);
        });
    }
    FirstLoadCounters(state, loads, floors);
    state.counters["project_mb"] = static_cast<double>(projectBytes) / 1e6;
}

}

BENCHMARK(BM_LoadDataFiles)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->MinTime(MinSeconds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProjectFirst)->MinTime(MinSeconds)->Repetitions(FewIterationsRepeats)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "project_load_bench_XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        fprintf(stderr, "project_load_bench: cannot make a temporary folder\n");
        return 1;
    }
    g_Project = pattern + "/";
    std::vector<std::string> failed;
    if (!WriteSampleProject(g_Project, failed)) {
        for (const std::string& path : failed)
            fprintf(stderr, "project_load_bench: cannot write %s\n", path.c_str());
        std::filesystem::remove_all(pattern);
        return 1;
    }
    KeepFreedMemory();
    // The load reads the project's files relative to its folder.
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(pattern);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(pattern);
    return 0;
}
