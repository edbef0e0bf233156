// The one export of Vox.dll.
#include "vox/voxplayer.h"

#include <new>

extern "C" __declspec(dllexport) cOggPlayer* VOXCALL CreateVox()
{
    return new (std::nothrow) cVoxPlayer();
}
