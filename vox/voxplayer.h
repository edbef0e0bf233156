#pragma once
// The player object of Vox.dll: decodes a loaded Ogg Vorbis file on a thread
// of its own and hands the frames to the sound device, as many times over as
// the loop count asks. All of its operations are called from one thread.
#include "media/oggplayer.h"
#include "vox/oggdecoder.h"
#include "vox/pcmout.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class cVoxPlayer final : public cOggPlayer {
public:
    using OutputFactory = std::function<std::unique_ptr<iPcmOut>()>;

    // Results of Play besides 0.
    static constexpr int32_t NothingLoaded = 1;
    static constexpr int32_t NoDevice = 2;

    explicit cVoxPlayer(OutputFactory output = NewWaveOut) : m_Output(std::move(output)) {}

    uint8_t VOXCALL Load(const char* path) override;
    int32_t VOXCALL Play() override;
    int32_t VOXCALL Stop() override;
    int32_t VOXCALL Reset() override;
    int32_t VOXCALL SetLoop(int32_t count) override;
    int32_t VOXCALL GetLoop() override { return m_Loop; }
    int32_t VOXCALL GetLength() override;
    int32_t VOXCALL IsPlaying() override { return m_Playing ? 1 : 0; }
    int32_t VOXCALL GetPlayedFrames() override { return m_PlayedFrames; }
    int32_t VOXCALL Release() override;

private:
    ~cVoxPlayer();
    void EndThread();
    void Run();

    OutputFactory m_Output;
    std::unique_ptr<iPcmOut> m_Out;
    cOggDecoder m_Decoder;
    int32_t m_Loop = 0;
    int32_t m_LoopsLeft = 0;
    std::thread m_Thread;
    std::atomic<bool> m_Stop{false};
    std::atomic<bool> m_Playing{false};
    std::atomic<int32_t> m_PlayedFrames{0};
};
