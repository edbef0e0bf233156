/*
 * Plays the image by filling stream buffers in turn. Open queues the first one and Restart adds
 * the next; from then on the system's callbacks pass through PostPosition into a queue, from which
 * ThreadProc hands them to HandlePosition to refill, or to stop and perhaps loop at the end event.
 * m_Lock covers the playing state, while m_QueueLock covers only the queue and the quit flag, so
 * PostPosition need not wait for a stream call. The methods ending in Locked expect m_Lock to be
 * held.
 */
#include "media/midiplayer.h"

#include "base/log.h"

namespace {

const char* const ReportOpen = "Midi %s Open %s";
const char* const ReportProperty = "Midi %s Property %s";
const char* const ReportPrepare = "Midi %s Prepare %s";
const char* const ReportOut = "Midi %s Out %s";
const char* const ReportRestart = "Midi %s Restart %s";
const char* const ReportStop = "Midi %s Stop %s";
const char* const ReportPause = "Midi %s Pause %s";
const char* const ReportReset = "Midi %s Reset %s";
const char* const ReportUnprepare = "Midi %s Unprepare %s";
const char* const ReportClose = "Midi %s Close %s";
const char* const ReportSysExSkipped = "Midi %s SysEx 大きすぎるので飛ばしました (%u)";

}

cMidiPlayer::cMidiPlayer(const char* path, std::unique_ptr<iMidiOut> out) : m_Out(std::move(out))
{
    // When loading or opening fails, m_Open is not set and Restart, Stop and Close return at once.
    LoadFile(path);
    if (HasImage())
        Open();
}

cMidiPlayer::~cMidiPlayer()
{
    Close();
}

// Only reports an error; the caller carries on.
void cMidiPlayer::Check(uint32_t result, const char* format)
{
    if (result != 0)
        WriteReportAndDebug(format, m_FileName.c_str(), m_Out->ErrorText(result).c_str());
}

bool cMidiPlayer::Open()
{
    if (!m_Out)
        return false;
    m_NextBuffer = 0;
    for (auto& buffer : m_Buffers)
        buffer.assign(m_BufferSize, 0);
    uint32_t result = m_Out->Open(this);
    if (result != 0) {
        // Without a stream nothing could ever play: the caller must see it.
        Check(result, ReportOpen);
        // Swapping with an empty vector releases the memory, which clear() would keep.
        for (auto& buffer : m_Buffers)
            std::vector<uint8_t>().swap(buffer);
        return false;
    }
    m_Open = true;
    // The image's division, high byte first: 0x01 0xE0 gives 480.
    uint32_t division = (uint32_t(m_Image[12]) << 8) | m_Image[13];
    Check(m_Out->SetTimeDivision(division), ReportProperty);
    m_Thread = std::thread(&cMidiPlayer::ThreadProc, this);

    std::lock_guard<std::mutex> lock(m_Lock);
    m_Position = MidiImageFirstEvent;
    m_State = Stopped;
    FillBuffer();
    return true;
}

// Encodes the next stretch of the image and queues it. The caller must hold m_Lock.
void cMidiPlayer::FillBuffer()
{
    // A buffer still queued belongs to the stream, and encoding into it would change data yet to
    // be played.
    if (ImageExhausted() || m_Out->IsQueued(m_NextBuffer))
        return;
    std::vector<uint8_t>& buffer = m_Buffers[m_NextBuffer];
    cMidiEncodeResult r = EncodeMidiStreamBuffer(m_Image.data() + m_Position, m_Image.size() - m_Position,
        buffer.data(), m_BufferSize);
    if (r.skippedSysEx)
        WriteReportAndDebug(ReportSysExSkipped, m_FileName.c_str(), r.skippedSysEx);
    // Nothing consumed means nothing more can be read: the image is done.
    m_Position = r.consumed ? m_Position + r.consumed : static_cast<uint32_t>(m_Image.size());
    if (r.written == 0)
        return;
    Check(m_Out->Prepare(m_NextBuffer, buffer.data(), m_BufferSize, r.written), ReportPrepare);
    Check(m_Out->Out(m_NextBuffer), ReportOut);
    // Advances only after a buffer was handed over, so the buffers are used strictly in rotation.
    m_NextBuffer = (m_NextBuffer + 1) % BufferCount;
}

void cMidiPlayer::Restart(int loop)
{
    if (!m_Open)
        return;
    std::lock_guard<std::mutex> lock(m_Lock);
    RestartLocked(loop);
}

void cMidiPlayer::RestartLocked(int loop)
{
    // Stored even while playing, so a second call can change the looping without disturbing the
    // music.
    m_Loop = loop;
    if (m_State == Playing)
        return;
    Check(m_Out->Restart(), ReportRestart);
    // Must be read before the state changes, as it decides whether a second buffer is needed.
    bool wasStopped = m_State == Stopped;
    m_State = Playing;
    // After a stop or at opening one buffer waits in the stream; the second
    // goes behind it. A paused stream resumes with what it holds.
    if (wasStopped && !ImageExhausted())
        FillBuffer();
}

void cMidiPlayer::Stop(int pause)
{
    if (!m_Open)
        return;
    std::lock_guard<std::mutex> lock(m_Lock);
    StopLocked(pause);
}

void cMidiPlayer::StopLocked(int pause)
{
    if (!pause) {
        // Comes before the refill: stopping returns the queued buffers, and FillBuffer leaves a
        // queued one alone.
        Check(m_Out->Stop(), ReportStop);
        m_State = Stopped;
        m_Position = MidiImageFirstEvent;
        // Queues the song's beginning right away, ready for the next Restart.
        FillBuffer();
    } else if (m_State == Playing) {
        Check(m_Out->Pause(), ReportPause);
        m_State = Paused;
    }
}

void cMidiPlayer::HandlePosition(int buffer, uint32_t offset)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_Open || buffer < 0 || buffer >= BufferCount)
        return;
    const std::vector<uint8_t>& data = m_Buffers[buffer];
    if (IsMidiEndEvent(data.data(), static_cast<uint32_t>(data.size()), offset)) {
        // A callback still in the queue when the author stopped or paused the
        // music must not start it again.
        if (m_State != Playing)
            return;
        // Stops first even when looping: that rewinds the position and sets Stopped, without which
        // RestartLocked would return early.
        StopLocked(0);
        if (m_Loop)
            RestartLocked(1);
    } else if (!ImageExhausted()) {
        FillBuffer();
    }
}

// Runs on the system's thread, so it only queues the message and leaves the stream calls to the
// player's thread.
void cMidiPlayer::PostPosition(int buffer, uint32_t offset)
{
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        if (m_Quit)
            return;
        m_Queue.emplace_back(buffer, offset);
    }
    m_QueueSignal.notify_one();
}

void cMidiPlayer::ThreadProc()
{
    for (;;) {
        std::pair<int, uint32_t> message;
        {
            std::unique_lock<std::mutex> lock(m_QueueLock);
            // The condition is tested before sleeping too, so a message queued earlier is not
            // missed.
            m_QueueSignal.wait(lock, [this] { return m_Quit || !m_Queue.empty(); });
            if (m_Quit)
                return;
            message = m_Queue.front();
            m_Queue.pop_front();
        }
        // Called with m_QueueLock released, so new callbacks can be queued meanwhile.
        HandlePosition(message.first, message.second);
    }
}

void cMidiPlayer::Close()
{
    if (!m_Open)
        return;
    {
        std::lock_guard<std::mutex> lock(m_QueueLock);
        m_Quit = true;
        m_Queue.clear();
    }
    m_QueueSignal.notify_one();
    // Joined before m_Lock is taken: the thread may be waiting for that lock in HandlePosition,
    // and joining while holding it would deadlock.
    if (m_Thread.joinable())
        m_Thread.join();

    std::lock_guard<std::mutex> lock(m_Lock);
    // Reset returns the queued buffers, then they are unprepared, and their memory goes only after
    // the stream has closed.
    Check(m_Out->Reset(), ReportReset);
    for (int i = 0; i < BufferCount; ++i)
        Check(m_Out->Unprepare(i), ReportUnprepare);
    Check(m_Out->Close(), ReportClose);
    for (auto& buffer : m_Buffers)
        std::vector<uint8_t>().swap(buffer);
    // Makes a further call, such as the destructor's after an explicit Close, do nothing.
    m_Open = false;
    m_State = Stopped;
}

int cMidiPlayer::State()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_State;
}

// The offset in the image up to which events were encoded, which runs ahead of what is heard.
uint32_t cMidiPlayer::Position()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Position;
}

int cMidiPlayer::Loop()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Loop;
}
