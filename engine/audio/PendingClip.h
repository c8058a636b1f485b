#pragma once
// A clip still being made while the frames go on. Where the host has threads,
// a worker makes it in one go; where it has none (a browser built without
// them), each Poll does a slice of the work within a budget of time, so no
// frame waits for all of it. Either way the work starts once the first frame
// is shown (FirstFrameGate). Whoever plays the clip polls every frame until
// it comes.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/HostThreads.h"

namespace engine {

class PendingClip {
public:
    // One short piece of the work a call: the finished clip after the last
    // piece, null before it. A worker may still be on a piece as the program
    // ends and its statics go, so the work owns (captures by value) all it
    // reads, never a reference to something that ends before the process.
    using Work = std::function<std::shared_ptr<const AudioClip>()>;

    enum class Where { OnAWorker, InSlicesOfPolls };
    static constexpr Where kHostDefault = kHostHasThreads ? Where::OnAWorker : Where::InSlicesOfPolls;
    // The time a Poll may spend on the work when it is made in slices.
    inline static double sliceMilliseconds = 4.0;

    // Where the host has no threads the work is always done in slices.
    explicit PendingClip(Work work, Where where = kHostDefault);
    // A worker still at work stops after the piece it is on, and lets its
    // work go itself: a program that quits does not wait for it.
    ~PendingClip();
    PendingClip(const PendingClip&) = delete;
    PendingClip& operator=(const PendingClip&) = delete;

    // The clip once it is made, null until then and for good when the work
    // failed (what it threw is logged by the first Poll after).
    std::shared_ptr<const AudioClip> Poll();
    // Whether the work is over, made or failed, so that a Poll would do none:
    // whoever waits on several clips made in slices can poll one unfinished
    // clip a frame and still take every finished one.
    bool Finished() const;

private:
    struct Progress;  // shared with a worker, which may outlive this
    static void MakeOnAWorker(const std::shared_ptr<Progress>& progress);
    std::shared_ptr<Progress> progress_;
    Where where_;
    bool failureLogged_ = false;
};

}  // namespace engine
