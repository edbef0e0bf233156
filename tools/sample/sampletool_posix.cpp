// The sample tool runs natively only.
#ifndef _WIN32
#include "tools/sample/sampletool.h"

#include "tools/sample/sampleproject.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

int RunSampleTool(const char* folder, FILE* out, FILE* err)
{
    // The project's paths are Shift-JIS with backslashes, the folder's name
    // the host's own bytes: joined, a byte of the one could be read as part
    // of the other ("十" in UTF-8 ends in a lead byte, which takes the
    // backslash after it along). So the two never meet: the tool works
    // inside the folder, and the project's paths stand alone.
    if (mkdir(folder, 0777) != 0 && errno != EEXIST) {
        fprintf(err, "make_sample_project: cannot make the folder %s: %s\n", folder, strerror(errno));
        return 1;
    }
    const int back = open(".", O_RDONLY | O_DIRECTORY);
    if (back < 0 || chdir(folder) != 0) {
        fprintf(err, "make_sample_project: cannot enter the folder %s: %s\n", folder, strerror(errno));
        if (back >= 0)
            close(back);
        return 1;
    }
    std::vector<std::string> failed;
    const bool ok = WriteSampleProject(std::string(), failed);
    const bool returned = fchdir(back) == 0;
    close(back);
    for (const std::string& path : failed)
        fprintf(err, "make_sample_project: cannot write %s in %s\n", path.c_str(), folder);
    if (!ok) {
        fprintf(err, "make_sample_project: the sample project in %s is incomplete\n", folder);
        return 1;
    }
    if (!returned)
        fprintf(err, "make_sample_project: cannot return to the folder it started in\n");
    fprintf(out, "sample project: %s\n", folder);
    return 0;
}
#endif
