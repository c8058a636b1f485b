/*
 * Checks how a PendingClip turns a piece of work, called again and again until it gives a clip,
 * into a clip that Poll hands out. Both ways of working are covered: on a worker thread, and in
 * slices done inside the polls. A shared counter shows how many pieces were done, and its
 * reference count shows when the work has been let go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/audio/PendingClip.h"
#include "engine/core/Log.h"

using engine::AudioClip;
using engine::PendingClip;

namespace {

// Work of `pieces` calls, counted in `done`, that then gives a clip.
PendingClip::Work CountedWork(int pieces, std::shared_ptr<std::atomic<int>> done) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(8, 0.25f);
    return [pieces, done, clip]() -> std::shared_ptr<const AudioClip> {
        // A null result means there is more to do. With 3 pieces the first two calls give null and
        // the third gives the clip. The counter is atomic because a worker raises it while the
        // test reads it.
        return ++*done >= pieces ? clip : nullptr;
    };
}

std::shared_ptr<const AudioClip> PollUntilReady(PendingClip& pending) {
    // The time limit makes a clip that never comes a null result, and so a failed check, instead
    // of a test that hangs.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::shared_ptr<const AudioClip> clip;
    while (!(clip = pending.Poll()) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return clip;
}

}  // namespace

TEST(PendingClip, AWorkerMakesTheClipWhilePollsGoOn) {
    auto done = std::make_shared<std::atomic<int>>(0);
    PendingClip pending(CountedWork(50, done), PendingClip::Where::OnAWorker);
    const auto clip = PollUntilReady(pending);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples.size(), 8u);
    EXPECT_EQ(*done, 50);
    EXPECT_EQ(pending.Poll(), clip) << "the clip stays once made";
}

TEST(PendingClip, WithoutThreadsEachPollDoesASliceOfTheWork) {
    const double budget = PendingClip::sliceMilliseconds;
    PendingClip::sliceMilliseconds = 0.0;  // one piece a poll
    auto done = std::make_shared<std::atomic<int>>(0);
    PendingClip pending(CountedWork(3, done), PendingClip::Where::InSlicesOfPolls);
    EXPECT_EQ(*done, 0) << "nothing is done before the first poll";
    EXPECT_EQ(pending.Poll(), nullptr);
    EXPECT_EQ(pending.Poll(), nullptr);
    EXPECT_EQ(*done, 2);
    EXPECT_NE(pending.Poll(), nullptr);
    EXPECT_NE(pending.Poll(), nullptr);
    EXPECT_EQ(*done, 3) << "a finished clip costs no more work";
    // The budget is static and shared by every PendingClip, so it is put back for the tests that
    // follow.
    PendingClip::sliceMilliseconds = budget;
}

TEST(PendingClip, WorkThatThrowsGivesNoClipAndIsLoggedOnce) {
    for (PendingClip::Where where : {PendingClip::Where::OnAWorker, PendingClip::Where::InSlicesOfPolls}) {
        // The log outlives each round, so without this the second round would also count the first
        // one's line.
        engine::Log::Clear();
        engine::Log::SetEcho(false);
        PendingClip pending([]() -> std::shared_ptr<const AudioClip> { throw std::runtime_error("out of notes"); },
                            where);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Waits on the log and not on Poll, which gives null both while work goes on and after it
        // has failed.
        while (engine::Log::Lines().empty() && std::chrono::steady_clock::now() < giveUp) {
            EXPECT_EQ(pending.Poll(), nullptr);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(pending.Poll(), nullptr);
        ASSERT_EQ(engine::Log::Lines().size(), 1u);
        EXPECT_EQ(engine::Log::Lines()[0], "A clip could not be made: out of notes");
        engine::Log::SetEcho(true);
    }
}

TEST(PendingClip, GoingAwayStopsAWorkerThatIsStillAtWork) {
    auto done = std::make_shared<std::atomic<int>>(0);
    {
        // Over a billion pieces, so the work is still going when the block ends and destroys its
        // owner.
        PendingClip pending(CountedWork(1 << 30, done), PendingClip::Where::OnAWorker);
        while (*done == 0) std::this_thread::yield();
    }
    const int atTheEnd = *done;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The work holds its own reference to the counter; a count of 1 means that only the test's is
    // left.
    while (done.use_count() > 1 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(done.use_count(), 1) << "the worker let its work go";
    EXPECT_LE(*done, atTheEnd + 1) << "at most the piece it was on";
}
