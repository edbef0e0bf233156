#pragma once
// Streams the image of a MIDI file to the system's MIDI stream in two
// alternating buffers. A player thread of its own answers the stream's
// position callbacks: at the end of a buffer it encodes and queues the next,
// at the end of the song it stops and rewinds, and restarts when looping.
//
// The player thread and the user-interface thread share the player's state
// under m_Lock. Closing ends the player thread without holding that lock (the
// thread may be waiting for it), and only then resets and closes the stream.
#include "media/midiencode.h"
#include "media/midifile.h"
#include "media/midiout.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

class cMidiPlayer : public cMidiFile, private iMidiOutSink {
public:
    enum eState { Stopped = 0, Playing = 1, Paused = 2 };
    static constexpr int BufferCount = 2;

    // Loads the file and, when it has an image, opens the stream on out.
    cMidiPlayer(const char* path, std::unique_ptr<iMidiOut> out);
    ~cMidiPlayer() override;

    // Whether the stream is open (it failed to open, or the file had no image).
    bool IsOpen() const { return m_Open; }

    void Restart(int loop);
    void Stop(int pause);
    void Close();

    // What the player thread does with one position callback.
    void HandlePosition(int buffer, uint32_t offset);

    int State();
    uint32_t Position();
    int Loop();

private:
    bool Open();
    void FillBuffer();
    void RestartLocked(int loop);
    void StopLocked(int pause);
    void Check(uint32_t result, const char* format);
    void PostPosition(int buffer, uint32_t offset) override;
    void ThreadProc();
    bool ImageExhausted() const { return m_Position >= m_Image.size(); }

    int32_t m_NextBuffer = 0;
    std::unique_ptr<iMidiOut> m_Out;
    std::vector<uint8_t> m_Buffers[BufferCount];
    uint32_t m_BufferSize = MidiStreamBufferSize;
    uint32_t m_Position = MidiImageFirstEvent;
    int32_t m_State = Stopped;
    int32_t m_Loop = 0;
    bool m_Open = false;
    std::mutex m_Lock;

    // The player thread's queue of position callbacks.
    std::thread m_Thread;
    std::mutex m_QueueLock;
    std::condition_variable m_QueueSignal;
    std::deque<std::pair<int, uint32_t>> m_Queue;
    bool m_Quit = false;
};
