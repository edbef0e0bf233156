// Writes a sample project folder for trying the editor: the project's
// folders, every data file from the records' defaults, the default copies
// and placeholder pictures for every bitmap the editor reads.
#include "tools/sample/sampletool.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 || !*argv[1]) {
        fprintf(stderr, "usage: make_sample_project FOLDER\n");
        return 2;
    }
    return RunSampleTool(argv[1], stdout, stderr);
}
