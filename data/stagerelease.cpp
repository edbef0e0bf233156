#include "data/stagerelease.h"

#include "data/stage.h"

#include <new>
#include <system_error>
#include <utility>

cStageRelease::cStageRelease(ThreadStart start) : m_Start(start) {}

cStageRelease::~cStageRelease()
{
    Wait();
}

void cStageRelease::Let(std::unique_ptr<cStage> stage)
{
    // A thread not yet joined, ended or not, must not be assigned over, nor
    // the stage it frees.
    Wait();
    m_Letting = std::move(stage);
    try {
        m_Thread = m_Start([this] { m_Letting.reset(); });
    } catch (const std::system_error&) {
        // No thread: the stage goes at once.
        m_Letting.reset();
    } catch (const std::bad_alloc&) {
        // No memory for the work or the thread: the same.
        m_Letting.reset();
    }
}

void cStageRelease::Wait()
{
    if (m_Thread.joinable())
        m_Thread.join();
}
