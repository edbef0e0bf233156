// The layout check: every dialog template of the program, and the program's
// windows at their default placement, as an author sees them under this
// prefix at its Japanese dialog font. Prints one line per fault and exits 1
// when there is any.
//
//   check_layout          the templates linked into this program and its windows
//   check_layout MODULE   the dialog templates of another module only
#include "tools/layoutcheck_win.h"

#include <commctrl.h>
#include <fcntl.h>
#include <io.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [MODULE]\n", argv[0]);
        return 2;
    }
    // Lines end in a bare line feed, as the expected faults of its test do.
    _setmode(_fileno(stdout), _O_BINARY);
    // Windows shrinks a dialog that is larger than the screen it opens on,
    // so a smaller screen would hide what the check is to find.
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    if (screenW < ScreenWidth || screenH < ScreenHeight) {
        std::printf("the screen is %d x %d; the layout check needs one of at least %d x %d "
                    "(xvfb-run -s \"-screen 0 %dx%dx24\")\n",
                    screenW, screenH, ScreenWidth, ScreenHeight, ScreenWidth, ScreenHeight);
        return 1;
    }
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    // The program keeps its windows inside the work area it is told of; here
    // that is the one of the screen the check assumes (this process only).
    RECT work = AssumedWorkArea();
    SystemParametersInfoA(SPI_SETWORKAREA, 0, &work, 0);

    HMODULE module = GetModuleHandleA(nullptr);
    if (argc == 2) {
        module = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (!module) {
            std::fprintf(stderr, "check_layout: cannot load %s\n", argv[1]);
            return 2;
        }
    }
    const int templates = CheckDialogTemplates(module);
    const int windows = argc == 2 ? 0 : CheckProgramWindows();

    for (const std::string& line : LayoutFaults())
        std::printf("%s\n", line.c_str());
    if (!LayoutFaults().empty())
        return 1;
    std::printf("layout: %d dialog templates and %d windows fit a %d x %d screen\n", templates, windows,
                ScreenWidth, ScreenHeight);
    return 0;
}
