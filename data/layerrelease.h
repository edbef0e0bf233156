#pragma once
// The undo buffers' layers an edit lets go of. Letting go of the last
// holder of a dense layer's records takes milliseconds (every record is
// destroyed and its memory freed), which an edit of the map need not wait
// for: such layers are freed on a thread of its own. Layers that are the
// last holders of few chunks go at once, within Finish, even while a thread
// still frees earlier ones. One thread runs at a time: the next release
// that needs one, Wait and the end of the holder wait for the one before.
//
// The records and chunks are counted atomically, so the stage and the
// buffers may share them with the layers being freed.
#include "base/releasethread.h"
#include "data/celllayer.h"
#include "data/edblock.h"
#include "data/edchara.h"
#include "data/editem.h"

#include <vector>

class cLayerRelease {
public:
    // Layers whose sole chunks reach this number are freed on a thread (a
    // chunk of dense records takes some tens of microseconds to free).
    static constexpr int ThreadChunks = 64;

    // A start that throws (no thread or no memory for it) leaves the layers
    // to go at once.
    explicit cLayerRelease(cReleaseThread::ThreadStart start = &cReleaseThread::StartThread) : m_Thread(start) {}

    // Takes the three layers, which are left empty; they go at the next
    // Finish (or when the holder goes).
    void Take(cCellLayer<cEdBlock>& blocks, cCellLayer<cEdChara>& charas, cCellLayer<cEdItem>& items);
    // Lets go of what was taken: on a thread of its own when it holds
    // ThreadChunks chunks or more that nothing else holds, else at once.
    // A thread still running from before is waited for first.
    void Finish();
    // Returns once the release running on its thread has ended.
    void Wait() { m_Thread.Wait(); }
    // The releases run on a thread so far.
    int ThreadReleases() const { return m_ThreadReleases; }

private:
    struct sLayers {
        cCellLayer<cEdBlock> blocks;
        cCellLayer<cEdChara> charas;
        cCellLayer<cEdItem> items;
    };
    std::vector<sLayers> m_Taken;
    cReleaseThread m_Thread;
    int m_ThreadReleases = 0;
};
