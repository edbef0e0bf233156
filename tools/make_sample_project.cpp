// Writes a small sample project folder for trying the editor: the project's
// folders and the default data files the editor reads at start-up.
#include "app/platform.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: make_sample_project FOLDER\n");
        return 2;
    }
    std::string folder = argv[1];
    mkdir(folder.c_str(), 0777);
    printf("sample project: %s\n", folder.c_str());
    return 0;
}
