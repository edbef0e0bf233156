#pragma once
// A complete sample project: the folders the editor makes at start, every
// data file written from the records' defaults, the default copies under
// "default\", a small populated stage that the editor configuration names
// and placeholder pictures for every bitmap the project load reads. The
// editor starts on it with no other file.
#include <string>
#include <vector>

// One data file (or group of files) of the sample, written from defaults.
// The folder is empty or ends with a separator; every path that could not
// be written goes to failed.
struct SampleDataStep {
    const char* what;
    bool (*write)(const std::string& folder, std::vector<std::string>& failed);
};
extern const SampleDataStep SampleDataSteps[];
extern const int SampleDataStepCount;

// The populated stage of the sample, relative to the project folder; the
// sample's editor configuration names it, so the editor opens on it.
std::string SampleStagePath();

// The folder with one backslash at its end, in place of the separator that
// ends it, if any (unchanged when empty). A last byte 0x5C of a double-byte
// character ("表") is part of the name, not that separator.
std::string SampleFolderPrefix(const std::string& folder);

// Both folder lists of the project and the default-data folders.
void CreateSampleFolders(const std::string& folder);
// Every step of SampleDataSteps in order.
bool WriteSampleData(const std::string& folder, std::vector<std::string>& failed);
// Copies each data file that exists to its twin under "default\", the
// default stage file keeping its number.
bool CopySampleDefaults(const std::string& folder, std::vector<std::string>& failed);

// The whole project below the folder (empty: the current directory).
// True when everything was written.
bool WriteSampleProject(const std::string& folder, std::vector<std::string>& failed);
