#include "engine/core/FirstFrameGate.h"

#include <utility>

#include "engine/core/Guard.h"

namespace engine {

namespace {
constexpr const char* kWhat = "work held for the first frame";
}  // namespace

FirstFrameGate& FirstFrameGate::ForThisProcess() {
    static FirstFrameGate gate;
    return gate;
}

void FirstFrameGate::WhenOpen(const std::string& name, std::function<void()> work) {
    if (state_ == State::Closed)
        waiting_.push_back({name, std::move(work)});
    else
        RunGuarded(kWhat, name, work);
}

void FirstFrameGate::CloseUntilFirstFrame() {
    if (state_ == State::NotYetClosed) state_ = State::Closed;
}

void FirstFrameGate::Open() {
    if (state_ == State::Open) return;
    state_ = State::Open;
    // What runs may hand over more work; that runs at once, the gate being open.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (const Waiting& held : waiting) RunGuarded(kWhat, held.name, held.work);
}

}  // namespace engine
