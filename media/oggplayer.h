#pragma once
// The Ogg Vorbis player object that Vox.dll makes with its export CreateVox.
// The editor calls it through its table of operations only, so the order of
// the table is the contract: Load, Play, Stop, Reset, SetLoop, four operations
// the editor never calls, and Release tenth. There is deliberately no virtual
// destructor (g++ would give it two slots and shift the table): Release
// destroys the object.
#include <cstdint>

#ifdef _WIN32
#define VOXCALL __stdcall
#else
#define VOXCALL
#endif

// SetLoop count that plays endlessly; 0 plays once.
constexpr int32_t OggLoopEndless = 0x7FFFFFFF;

class cOggPlayer {
public:
    // Non-zero when the file was read and can be decoded.
    virtual uint8_t VOXCALL Load(const char* path) = 0;
    // The remaining operations return 0 on success.
    virtual int32_t VOXCALL Play() = 0;
    virtual int32_t VOXCALL Stop() = 0;
    virtual int32_t VOXCALL Reset() = 0;
    virtual int32_t VOXCALL SetLoop(int32_t count) = 0;
    virtual int32_t VOXCALL GetLoop() = 0;
    // Frames of the loaded file (0 when unknown or nothing is loaded).
    virtual int32_t VOXCALL GetLength() = 0;
    virtual int32_t VOXCALL IsPlaying() = 0;
    // Frames handed to the audio output since the last Play.
    virtual int32_t VOXCALL GetPlayedFrames() = 0;
    virtual int32_t VOXCALL Release() = 0;

protected:
    ~cOggPlayer() = default;
};

using CreateVoxProc = cOggPlayer* (VOXCALL*)();
