#include "data/stagerelease.h"

#include "data/stage.h"

#include <utility>

cStageRelease::cStageRelease(cReleaseThread::ThreadStart start) : m_Thread(start) {}

// The thread ends before the stage it frees goes.
cStageRelease::~cStageRelease() = default;

void cStageRelease::Let(std::unique_ptr<cStage> stage)
{
    // The stage the thread may still be freeing is not assigned over.
    Wait();
    m_Letting = std::move(stage);
    // Where no thread starts, the stage goes at once.
    if (!m_Thread.Run([this] { m_Letting.reset(); }))
        m_Letting.reset();
}
