#include "data/stagerelease.h"

#include "data/stage.h"
#include "tests/support/heldbytes.h"

#include <gtest/gtest.h>

#include <new>
#include <system_error>

namespace {

// A stage whose block layer holds a record of its own in every cell.
std::unique_ptr<cStage> DenseStage()
{
    auto stage = std::make_unique<cStage>();
    stage->SetSize(256, 64, 0, 0);
    for (int i = 0; i < 256 * 64; ++i)
        stage->m_BlockLayer.Edit(i).graphicNo = static_cast<int16_t>(1 + i % 300);
    return stage;
}

// Freed on its thread, or at once where no thread starts, for want of
// threads or of memory: the open that let go of the stage goes on, and the
// stage is gone once Let (or the thread's Wait) returns.
TEST(StageRelease, AReplacedStageIsFreedOnAThreadOrAtOnce)
{
    struct sCase {
        const char* name;
        cReleaseThread::ThreadStart start;
    } cases[] = {
        {"a thread", &cReleaseThread::StartThread},
        {"no thread",
         [](std::function<void()>&&) -> std::thread {
             throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
         }},
        {"no memory", [](std::function<void()>&&) -> std::thread { throw std::bad_alloc(); }},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        cStageRelease release(c.start);
        const size_t before = HeldNow();
        std::unique_ptr<cStage> stage = DenseStage();
        const size_t filled = HeldSince(before);
        EXPECT_NO_THROW(release.Let(std::move(stage)));
        if (c.start != &cReleaseThread::StartThread) {
            EXPECT_LE(HeldSince(before), filled / 100) << "freed within Let";
        }
        release.Wait();
        EXPECT_LE(HeldSince(before), filled / 100);
    }
}

}
