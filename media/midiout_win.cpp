// The MIDI stream of Windows on the MIDI mapper. Callbacks come on a thread of
// the system's; the position callback is handed to the player's own thread.
#include "media/midiout.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

// Drives one midiStream handle and two buffer headers. m_Stream is null while closed, which most
// methods test before calling the system. The system keeps pointers to the headers and to this
// object while the stream is open, so the object must stay at its address until then.
class cWin32MidiOut : public iMidiOut {
public:
    ~cWin32MidiOut() override
    {
        if (m_Stream) {
            // The reset gives queued buffers back first, since a header cannot be unprepared while
            // it is queued and has to be unprepared before the stream closes.
            midiOutReset(Handle());
            for (int i = 0; i < 2; ++i)
                Unprepare(i);
            midiStreamClose(m_Stream);
        }
    }

    uint32_t Open(iMidiOutSink* sink) override
    {
        m_Sink = sink;
        // Without any MIDI output the mapper has nothing to open. Wine's
        // midiStreamOpen also leaves its table of streams damaged after such
        // a failure, and the next open then crashes: it is not asked at all.
        if (midiOutGetNumDevs() == 0)
            return MMSYSERR_NODRIVER;
        UINT device = MIDI_MAPPER;
        // The object's address travels as the instance value and comes back in Callback, which is
        // static and has no other way to find it.
        MMRESULT result = midiStreamOpen(&m_Stream, &device, 1, reinterpret_cast<DWORD_PTR>(&Callback),
            reinterpret_cast<DWORD_PTR>(this), CALLBACK_FUNCTION);
        if (result != MMSYSERR_NOERROR)
            m_Stream = nullptr;
        return result;
    }
    uint32_t SetTimeDivision(uint32_t division) override
    {
        MIDIPROPTIMEDIV property = {sizeof property, division};
        return midiStreamProperty(m_Stream, reinterpret_cast<LPBYTE>(&property), MIDIPROP_SET | MIDIPROP_TIMEDIV);
    }
    uint32_t Prepare(int index, uint8_t* data, uint32_t size, uint32_t recorded) override
    {
        if (!Valid(index))
            return MMSYSERR_INVALPARAM;
        // A header left from the last round must be unprepared before it is wiped below.
        Unprepare(index);
        MIDIHDR& header = m_Headers[index];
        header = MIDIHDR();
        header.lpData = reinterpret_cast<LPSTR>(data);
        header.dwBufferLength = size;
        header.dwBytesRecorded = recorded;
        // The position callback delivers only the header, so the buffer's index is stored in it
        // for Callback to read.
        header.dwUser = static_cast<DWORD_PTR>(index);
        MMRESULT result = midiOutPrepareHeader(Handle(), &header, sizeof header);
        m_Prepared[index] = result == MMSYSERR_NOERROR;
        return result;
    }
    uint32_t Out(int index) override
    {
        if (!Valid(index))
            return MMSYSERR_INVALPARAM;
        return midiStreamOut(m_Stream, &m_Headers[index], sizeof(MIDIHDR));
    }
    bool IsQueued(int index) override
    {
        // The system itself sets and clears MHDR_INQUEUE; an unprepared header counts as not
        // queued.
        return Valid(index) && m_Prepared[index] && (m_Headers[index].dwFlags & MHDR_INQUEUE);
    }
    uint32_t Restart() override { return m_Stream ? midiStreamRestart(m_Stream) : MMSYSERR_INVALHANDLE; }
    uint32_t Stop() override { return m_Stream ? midiStreamStop(m_Stream) : MMSYSERR_INVALHANDLE; }
    uint32_t Pause() override { return m_Stream ? midiStreamPause(m_Stream) : MMSYSERR_INVALHANDLE; }
    uint32_t Reset() override { return m_Stream ? midiOutReset(Handle()) : MMSYSERR_INVALHANDLE; }
    uint32_t Unprepare(int index) override
    {
        // Nothing to undo counts as success, so Prepare and the destructor can call this without
        // checking.
        if (!Valid(index) || !m_Prepared[index])
            return MMSYSERR_NOERROR;
        MMRESULT result = midiOutUnprepareHeader(Handle(), &m_Headers[index], sizeof(MIDIHDR));
        // After a failure, such as a buffer still playing, the flag stays set and a later call
        // tries again.
        if (result == MMSYSERR_NOERROR)
            m_Prepared[index] = false;
        return result;
    }
    uint32_t Close() override
    {
        if (!m_Stream)
            return MMSYSERR_INVALHANDLE;
        MMRESULT result = midiStreamClose(m_Stream);
        // Keeps the destructor from closing the same handle a second time.
        m_Stream = nullptr;
        return result;
    }
    std::string ErrorText(uint32_t code) override
    {
        // The MIDI functions' own texts: the MCI table knows other codes.
        char text[512];
        // An unknown code is shown as its decimal number.
        if (midiOutGetErrorTextA(code, text, sizeof text) != MMSYSERR_NOERROR)
            wsprintfA(text, "%u", code);
        return text;
    }

private:
    // Windows accepts a stream handle in the midiOut functions after this cast.
    HMIDIOUT Handle() const { return reinterpret_cast<HMIDIOUT>(m_Stream); }
    bool Valid(int index) const { return m_Stream && index >= 0 && index < 2; }

    static void CALLBACK Callback(HMIDIOUT, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR)
    {
        // Opening, closing and finished buffers are also announced here; only position callbacks
        // matter to the sink.
        if (message != MOM_POSITIONCB)
            return;
        auto* self = reinterpret_cast<cWin32MidiOut*>(instance);
        const MIDIHDR* header = reinterpret_cast<const MIDIHDR*>(param1);
        // dwOffset is the byte offset in the buffer of the event that raised the callback.
        if (self && self->m_Sink && header)
            self->m_Sink->PostPosition(static_cast<int>(header->dwUser), header->dwOffset);
    }

    HMIDISTRM m_Stream = nullptr;
    iMidiOutSink* m_Sink = nullptr;
    MIDIHDR m_Headers[2] = {};
    bool m_Prepared[2] = {};
};

}

std::unique_ptr<iMidiOut> NewSystemMidiOut()
{
    return std::make_unique<cWin32MidiOut>();
}
