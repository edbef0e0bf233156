#pragma once
// The sample tool's run (build/native/tools/make_sample_project FOLDER).
#include <cstdio>

// Writes the whole sample project into the folder the host names (its own
// bytes: UTF-8 on Linux, as the command line gives them), made when it is
// missing. The report goes to out, every failure to err, naming the folder.
// The exit code: 0 when the whole project is in that folder, else 1.
int RunSampleTool(const char* folder, FILE* out, FILE* err);
