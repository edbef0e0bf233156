#include "app/pendingparts.h"

#include "app/platform.h"

namespace {

// The size of the empty stage of a new or reset stage document.
int g_StageWidth = 32;
int g_StageHeight = 32;

}

std::string StageBackgroundFile()
{
    return std::string();
}

int RecoverAndLoadStage(const char* path)
{
    return Platform().FileExists(path) ? 1 : 0;
}

void ResetStage(int width, int height)
{
    g_StageWidth = width;
    g_StageHeight = height;
}

int StageUndoCount()
{
    return 1;
}

int StageRowPitch()
{
    // Rows of a stage are a power of two cells apart.
    int pitch = 1;
    while (pitch < g_StageWidth)
        pitch <<= 1;
    return pitch;
}

int StageHeight()
{
    return g_StageHeight;
}
