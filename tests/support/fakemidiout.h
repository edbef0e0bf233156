#pragma once
// A MIDI stream output for tests: records every call and keeps the queue
// state of the two buffers as the system would.
#include "media/midiout.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct cFakeMidiStream {
    std::mutex lock;
    std::vector<std::string> calls;
    uint32_t openResult = 0;
    // Indexed by buffer number, 0 or 1, with no range check.
    bool queued[2] = {};
    uint32_t recorded[2] = {};
    uint8_t* data[2] = {};
    iMidiOutSink* sink = nullptr;

    void Add(const std::string& call)
    {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(call);
    }
    std::vector<std::string> TakeCalls()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<std::string> out;
        // The swap leaves the log empty, so each take returns only the calls made since the last
        // one.
        out.swap(calls);
        return out;
    }
    // The stream has played buffer i: it is no longer queued.
    void Played(int i)
    {
        std::lock_guard<std::mutex> guard(lock);
        queued[i] = false;
    }
};

class cFakeMidiOut : public iMidiOut {
public:
    explicit cFakeMidiOut(std::shared_ptr<cFakeMidiStream> s) : m_S(std::move(s)) {}

    uint32_t Open(iMidiOutSink* sink) override
    {
        m_S->Add("Open");
        // The sink is kept even when openResult reports a failure.
        m_S->sink = sink;
        return m_S->openResult;
    }
    uint32_t SetTimeDivision(uint32_t division) override { return Log("Division " + std::to_string(division)); }
    uint32_t Prepare(int index, uint8_t* data, uint32_t, uint32_t recorded) override
    {
        m_S->data[index] = data;
        m_S->recorded[index] = recorded;
        // Prepare(1, p, 4096, 120) logs "Prepare 1 120": the third argument is left out.
        return Log("Prepare " + std::to_string(index) + " " + std::to_string(recorded));
    }
    uint32_t Out(int index) override
    {
        {
            // The guard must end before Log, which takes the same non-recursive mutex through Add.
            std::lock_guard<std::mutex> guard(m_S->lock);
            m_S->queued[index] = true;
        }
        return Log("Out " + std::to_string(index));
    }
    bool IsQueued(int index) override
    {
        std::lock_guard<std::mutex> guard(m_S->lock);
        return m_S->queued[index];
    }
    uint32_t Restart() override { return Log("Restart"); }
    uint32_t Stop() override
    {
        {
            std::lock_guard<std::mutex> guard(m_S->lock);
            // Stop releases both buffers at once, while Reset only logs and leaves the flags
            // alone.
            m_S->queued[0] = m_S->queued[1] = false;
        }
        return Log("Stop");
    }
    uint32_t Pause() override { return Log("Pause"); }
    uint32_t Reset() override { return Log("Reset"); }
    uint32_t Unprepare(int index) override { return Log("Unprepare " + std::to_string(index)); }
    uint32_t Close() override { return Log("Close"); }
    std::string ErrorText(uint32_t code) override { return "error " + std::to_string(code); }

private:
    uint32_t Log(const std::string& call)
    {
        m_S->Add(call);
        return 0;
    }
    std::shared_ptr<cFakeMidiStream> m_S;
};
