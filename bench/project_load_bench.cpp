// The project load of the sample project against a plain read of the same
// files: first the data files through their records, then everything the
// load reads without a window (data files, both palettes and every tile
// sheet decoded, masked and mirrored in memory). The ratios are printed as
// counters.
#include "base/datastream.h"
#include "media/editorpalette.h"
#include "media/pixelimage.h"
#include "data/projectfolder.h"
#include "app/projectload.h"
#include "tools/sample/sampleproject.h"
#include "data/database.h"
#include "data/systemdata.h"
#include "data/worldmap.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string g_Project;  // the generated project, with a trailing separator

// The tile sheets the load reads from files: the program's table without
// the empty composition rows and the two background rows (the sample has no
// background files).
std::vector<SurfaceDesc> Sheets()
{
    SurfaceDesc table[TileSheetCount];
    MakeTileSheetTable(table);
    std::vector<SurfaceDesc> sheets;
    for (int row = 0; row < TileSheetCount; ++row)
        if (row != 0 && row != 23 && std::string(table[row].path) != "E")
            sheets.push_back(table[row]);
    return sheets;
}
const char* const PaletteFiles[] = {"bmp\\plt\\Palette.bmp", "bmp\\plt\\Palette2.bmp"};

std::vector<std::string> DataFilePaths()
{
    std::vector<std::string> paths;
    for (eProjectPath file : DatabaseFiles)
        paths.push_back(g_Project + ProjectPath(file));
    paths.push_back(g_Project + ProjectPath(PathSystem));
    paths.push_back(g_Project + ProjectPath(PathWorldMap));
    return paths;
}

std::vector<std::string> PicturePaths()
{
    std::vector<std::string> paths;
    for (const char* file : PaletteFiles)
        paths.push_back(g_Project + file);
    for (const SurfaceDesc& sheet : Sheets())
        paths.push_back(g_Project + sheet.path);
    return paths;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double PlainRead(const std::vector<std::string>& paths)
{
    auto t0 = std::chrono::steady_clock::now();
    for (const std::string& path : paths) {
        std::vector<uint8_t> bytes;
        ReadWholeFile(path.c_str(), bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    return Seconds(t0);
}

bool LoadDataFiles()
{
    cDatabase database;
    cSystemData system;
    cWorldMap map;
    return database.LoadAll(nullptr, g_Project) == 1 &&
        system.LoadFile((g_Project + ProjectPath(PathSystem)).c_str()) == 1 &&
        map.LoadFile((g_Project + ProjectPath(PathWorldMap)).c_str()) == 1;
}

bool LoadPictures()
{
    if (!LoadEditorPalette((g_Project + PaletteFiles[0]).c_str()))
        return false;
    SetKeyIndexFromColour(EditorPalette[0]);
    SetMaskIndexFromColour(EditorPalette[15]);
    PaletteEntry second[BmpPaletteSize];
    if (!ReadBmpPalette(second, (g_Project + PaletteFiles[1]).c_str()))
        return false;
    const std::vector<SurfaceDesc> sheets = Sheets();
    std::vector<cPixelImage> surfaces(sheets.size());
    for (size_t i = 0; i < sheets.size(); ++i)
        if (!surfaces[i].Load(MakeSurfaceDesc((g_Project + sheets[i].path).c_str(), 8, sheets[i].mask, sheets[i].mirrorWidth)))
            return false;
    return true;
}

void BM_LoadDataFiles(benchmark::State& state)
{
    const std::vector<std::string> paths = DataFilePaths();
    double records = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (!LoadDataFiles()) {
            state.SkipWithError("a data file did not load");
            return;
        }
        records += Seconds(t0);
        plain += PlainRead(paths);
    }
    state.counters["ratio_to_plain_read"] = records / plain;
}

void BM_LoadProjectWithoutWindows(benchmark::State& state)
{
    std::vector<std::string> paths = DataFilePaths();
    for (const std::string& path : PicturePaths())
        paths.push_back(path);
    double load = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        if (!LoadDataFiles() || !LoadPictures()) {
            state.SkipWithError("a project file did not load");
            return;
        }
        load += Seconds(t0);
        plain += PlainRead(paths);
    }
    state.counters["ratio_to_plain_read"] = load / plain;
}

}

BENCHMARK(BM_LoadDataFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProjectWithoutWindows)->Unit(benchmark::kMillisecond);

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(pattern);
    return 0;
}
