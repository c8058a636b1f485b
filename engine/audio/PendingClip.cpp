/*
 * Runs a clip's work either on a detached thread or in timed slices inside Poll. Both ways keep
 * their results in Progress, which is shared so that a worker can outlive its PendingClip. The
 * worker's start is handed to FirstFrameGate by the constructor, while slices wait for Poll to
 * find the gate open. Poll and Finished read the results under the mutex.
 */
#include "engine/audio/PendingClip.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/FirstFrameGate.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::string Describe(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

struct PendingClip::Progress {
    Work work;  // the worker's alone while it runs
    std::atomic<bool> stop{false};
    std::mutex mutex;  // guards what follows while a worker runs
    std::shared_ptr<const AudioClip> clip;
    std::string failure;
    bool finished = false;

    // One piece, keeping what it gives or throws: true once the work is done.
    bool RunPiece() {
        try {
            clip = work();
        } catch (...) {
            failure = Describe(std::current_exception());
        }
        finished = clip || !failure.empty();
        return finished;
    }
};

// A worker's whole life: the work in one go, unless the clip is let go first.
void PendingClip::MakeOnAWorker(const std::shared_ptr<Progress>& progress) {
    // The worker takes the work for itself, and looks at stop only between pieces.
    Work work = std::move(progress->work);
    std::shared_ptr<const AudioClip> clip;
    std::string failure;
    try {
        while (!clip && !progress->stop) clip = work();
    } catch (...) {
        failure = Describe(std::current_exception());
    }
    work = nullptr;  // its buffers go here, not in whoever let the clip go
    // Locked only once the work is over, so a Poll never waits for a piece; clip, failure and
    // finished then appear together.
    const std::lock_guard<std::mutex> lock(progress->mutex);
    progress->clip = std::move(clip);
    progress->failure = std::move(failure);
    progress->finished = true;
}

PendingClip::PendingClip(Work work, Where where)
    : progress_(std::make_shared<Progress>()), where_(kHostHasThreads ? where : Where::InSlicesOfPolls) {
    progress_->work = std::move(work);
    if (where_ != Where::OnAWorker) return;
    // Captures progress rather than this, so the callback stays valid even if the PendingClip is
    // gone when it runs.
    FirstFrameGate::ForThisProcess().WhenOpen("a clip's worker", [progress = progress_] {
        try {
            std::thread(MakeOnAWorker, progress).detach();
        } catch (...) {
            // A thread that cannot start counts as finished work, or whoever waits on Finished
            // would wait for good.
            const std::lock_guard<std::mutex> lock(progress->mutex);
            progress->failure = "no worker could start (" + Describe(std::current_exception()) + ")";
            progress->finished = true;
        }
    });
}

PendingClip::~PendingClip() { progress_->stop = true; }

std::shared_ptr<const AudioClip> PendingClip::Poll() {
    Progress& progress = *progress_;
    // Reading finished without the lock is fine here, since no worker is started when the work is
    // done in slices.
    if (where_ == Where::InSlicesOfPolls && !progress.finished && FirstFrameGate::ForThisProcess().IsOpen()) {
        using Clock = std::chrono::steady_clock;
        const auto budget = std::chrono::duration<double, std::milli>(sliceMilliseconds);
        const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(budget);
        // The piece runs before the clock is checked, so each such Poll makes progress even on a
        // zero budget, and a long piece can overrun it.
        while (!progress.RunPiece() && Clock::now() < until) {
        }
        // Frees whatever the work captured as soon as it is done.
        if (progress.finished) progress.work = nullptr;
    }
    const std::lock_guard<std::mutex> lock(progress.mutex);
    if (!progress.failure.empty() && !failureLogged_) {
        Log::Write("A clip could not be made: " + progress.failure);
        failureLogged_ = true;
    }
    return progress.clip;
}

bool PendingClip::Finished() const {
    const std::lock_guard<std::mutex> lock(progress_->mutex);
    return progress_->finished;
}

}  // namespace engine
