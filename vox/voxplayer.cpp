/*
 * Playing runs on a worker thread that moves chunks from the decoder to the output until the loops
 * are used up, the output fails or a stop is raised. Loading, playing, stopping and resetting each
 * join that thread first, so the decoder's position and the output are never touched from two
 * sides. The stop flag, playing flag and frame count are atomic because both threads use them.
 */
#include "vox/voxplayer.h"

#include <vector>

namespace {

// Frames decoded and queued at a time.
constexpr int ChunkFrames = 2048;

}

cVoxPlayer::~cVoxPlayer()
{
    EndThread();
}

void cVoxPlayer::EndThread()
{
    m_Stop = true;
    // A thread that ended by itself is still joinable, and must be joined before Play can assign a
    // new one. The output goes only afterwards, since Run uses it to its last lines.
    if (m_Thread.joinable())
        m_Thread.join();
    m_Out.reset();
    m_Playing = false;
}

uint8_t VOXCALL cVoxPlayer::Load(const char* path)
{
    EndThread();
    return m_Decoder.LoadFile(path) ? 1 : 0;
}

int32_t VOXCALL cVoxPlayer::Play()
{
    EndThread();
    if (!m_Decoder.IsOpen())
        return NothingLoaded;
    m_Decoder.Rewind();
    m_PlayedFrames = 0;
    m_Out = m_Output ? m_Output() : nullptr;
    if (!m_Out || !m_Out->Open(m_Decoder.Channels(), m_Decoder.SampleRate())) {
        m_Out.reset();
        return NoDevice;
    }
    // The worker counts down its own copy, so SetLoop during playback takes effect at the next
    // Play.
    m_LoopsLeft = m_Loop;
    m_Stop = false;
    // Set before the thread starts; set later, it could overwrite the false of a run that had
    // already ended.
    m_Playing = true;
    m_Thread = std::thread(&cVoxPlayer::Run, this);
    return 0;
}

void cVoxPlayer::Run()
{
    std::vector<int16_t> samples(static_cast<size_t>(ChunkFrames) * m_Decoder.Channels());
    int passFrames = 0;
    while (!m_Stop) {
        int n = m_Decoder.Read(samples.data(), ChunkFrames);
        if (n <= 0) {
            // A pass that gave nothing would loop for ever without a sound.
            if (passFrames == 0 || m_LoopsLeft == 0 || !m_Decoder.Rewind())
                break;
            // The count is of repeats: 2 gives three passes, with 1 and then 0 left after the
            // rewinds.
            if (m_LoopsLeft != OggLoopEndless)
                --m_LoopsLeft;
            passFrames = 0;
            continue;
        }
        if (!m_Out->Write(samples.data(), n, m_Stop))
            break;
        passFrames += n;
        // Counts frames handed to the output over all passes, so it runs ahead of what is heard.
        m_PlayedFrames += n;
    }
    if (!m_Stop)
        m_Out->Drain(m_Stop);
    m_Out->Close();
    m_Playing = false;
}

int32_t VOXCALL cVoxPlayer::Stop()
{
    EndThread();
    m_Decoder.Rewind();
    return 0;
}

int32_t VOXCALL cVoxPlayer::Reset()
{
    EndThread();
    m_Decoder.Close();
    m_Loop = 0;
    return 0;
}

int32_t VOXCALL cVoxPlayer::SetLoop(int32_t count)
{
    m_Loop = count < 0 ? 0 : count;
    return 0;
}

int32_t VOXCALL cVoxPlayer::GetLength()
{
    return static_cast<int32_t>(m_Decoder.LengthFrames());
}

int32_t VOXCALL cVoxPlayer::Release()
{
    Reset();
    delete this;
    return 0;
}
