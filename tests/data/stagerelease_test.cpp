#include "data/stagerelease.h"

#include "data/stage.h"
#include "tests/support/heldbytes.h"
#include "tests/support/heldrelease.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <new>
#include <string>
#include <system_error>
#include <vector>

namespace {

// What a run of a case checks: which thread freed the stage, or the bytes it
// leaves held.
enum class eCheck { WhereItWent, BytesHeld };

constexpr const char* BytesNotCounted = "the freed bytes are counted by the address sanitizer's allocator";

// Long enough for the test to reach the next step while the thread holds.
constexpr uint32_t HoldMs = 200;
// Only a test that fails before it lets the thread go waits this long.
constexpr uint32_t HoldUntilGo = 30000;

// A stage whose block layer holds a record of its own in every cell.
std::unique_ptr<cStage> DenseStage()
{
    auto stage = std::make_unique<cStage>();
    stage->SetSize(256, 64, 0, 0);
    for (int i = 0; i < 256 * 64; ++i)
        stage->m_BlockLayer.Edit(i).graphicNo = static_cast<int16_t>(1 + i % 300);
    return stage;
}

// A copy of a stage's block layer that the test keeps: it shares every
// chunk with the stage while the stage is held, and holds them alone once
// the stage is gone.
struct sKept {
    const char* name;
    cCellLayer<cEdBlock> layer;

    bool Held() const { return !layer.Empty() && layer.SoleChunks() == 0; }
};

// The names of the stages still held, in the order given.
std::string HeldNames(std::initializer_list<const sKept*> kept)
{
    std::string names;
    for (const sKept* k : kept)
        if (k->Held())
            names += (names.empty() ? "" : " ") + std::string(k->name);
    return names;
}

// Freed on its thread, or at once where no thread starts, for want of
// threads or of memory: the open that let go of the stage goes on, and the
// stage is gone once Let (or the thread's Wait) returns.
void FreedOnAThreadOrAtOnce(eCheck check)
{
    const bool bytes = check == eCheck::BytesHeld;
    struct sCase {
        const char* name;
        cReleaseThread::ThreadStart start;
        bool thread;
    } cases[] = {
        // The bytes are counted on a thread that runs at once.
        {"a thread", bytes ? &cReleaseThread::StartThread : &cHeldRelease::Start, true},
        {"no thread",
         [](std::function<void()>&&) -> std::thread {
             throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
         },
         false},
        {"no memory", [](std::function<void()>&&) -> std::thread { throw std::bad_alloc(); }, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        sKept kept{"the stage", {}};
        cHeldRelease held([&] { return HeldNames({&kept}); }, HoldUntilGo);
        cStageRelease release(c.start);
        const size_t before = HeldNow();
        std::unique_ptr<cStage> stage = DenseStage();
        const size_t filled = HeldSince(before);
        if (!bytes)
            kept.layer = stage->m_BlockLayer;
        EXPECT_NO_THROW(release.Let(std::move(stage)));
        if (bytes) {
            if (!c.thread) {
                EXPECT_LE(HeldSince(before), filled / 100) << "freed within Let";
            }
        } else {
            EXPECT_EQ(kept.Held(), c.thread) << "held by its thread until the thread runs";
        }
        held.Go();
        release.Wait();
        if (bytes) {
            EXPECT_LE(HeldSince(before), filled / 100);
        } else {
            EXPECT_FALSE(kept.Held());
            const std::vector<cHeldRelease::sLook> looks = held.Looks();
            ASSERT_EQ(looks.size(), c.thread ? 1u : 0u);
            if (c.thread) {
                EXPECT_EQ(looks[0].before, "the stage");
                EXPECT_EQ(looks[0].after, "") << "freed by the thread's work";
            }
        }
    }
}

TEST(StageRelease, AReplacedStageIsFreedOnAThreadOrAtOnce)
{
    FreedOnAThreadOrAtOnce(eCheck::WhereItWent);
}

TEST(StageReleaseBytes, AReplacedStageIsFreedOnAThreadOrAtOnce)
{
    if (!CountsHeldBytes)
        GTEST_SKIP() << BytesNotCounted;
    FreedOnAThreadOrAtOnce(eCheck::BytesHeld);
}

// The next stage is let go while the first thread, held back, has not yet
// freed the first: Let waits for that thread before it takes the next, so
// that each stage is freed by its own thread, the first never on the
// caller's and the second never on the first's.
TEST(StageRelease, TheNextStageWaitsForTheReleaseStillRunning)
{
    sKept first{"first", {}};
    sKept second{"second", {}};
    cHeldRelease held([&] { return HeldNames({&first, &second}); }, HoldMs);
    cStageRelease release(&cHeldRelease::Start);
    std::unique_ptr<cStage> a = DenseStage();
    std::unique_ptr<cStage> b = DenseStage();
    first.layer = a->m_BlockLayer;
    second.layer = b->m_BlockLayer;
    release.Let(std::move(a));
    release.Let(std::move(b));
    held.Go();
    release.Wait();
    const std::vector<cHeldRelease::sLook> looks = held.Looks();
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0].before, "first second");
    EXPECT_EQ(looks[0].after, "second");
    EXPECT_EQ(looks[1].before, "second");
    EXPECT_EQ(looks[1].after, "");
}

}
