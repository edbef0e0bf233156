// Writes a sample project folder for trying the editor: the project's
// folders, every data file from the records' defaults, the default copies
// and placeholder pictures for every bitmap the editor reads.
#include "base/platform.h"
#include "tools/sample/sampleproject.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2 || !*argv[1]) {
        fprintf(stderr, "usage: make_sample_project FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<std::string> failed;
    const bool ok = WriteSampleProject(folder, failed);
    for (const std::string& path : failed)
        fprintf(stderr, "make_sample_project: cannot write %s\n", path.c_str());
    if (!ok || !Platform().DirExists(folder.c_str())) {
        fprintf(stderr, "make_sample_project: the sample project in %s is incomplete\n", folder.c_str());
        return 1;
    }
    printf("sample project: %s\n", folder.c_str());
    return 0;
}
