#pragma once
// Work that can wait until the player sees something. The frame loop holds
// it back from its start until the first frame is on the screen, so the
// first picture never shares the processor, or the memory bus, with it.
// Where no frame loop runs (tools, tests), or once the first frame is shown,
// work runs as soon as it is handed over. Used from the frame's thread.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class FirstFrameGate {
public:
    // The gate the frame loop keeps.
    static FirstFrameGate& ForThisProcess();

    // Runs the work now if the gate is open, else once it opens, in the order
    // it was handed over; `name` says whose it is if it throws.
    void WhenOpen(const std::string& name, std::function<void()> work);
    bool IsOpen() const { return state_ != State::Closed; }

    // The frame loop's side. A gate closes once: a second loop finds it
    // open. Opening runs what waited, each guarded (a throw is logged and
    // the rest still run).
    void CloseUntilFirstFrame();
    void Open();

private:
    enum class State { NotYetClosed, Closed, Open };
    struct Waiting {
        std::string name;
        std::function<void()> work;
    };
    State state_ = State::NotYetClosed;
    std::vector<Waiting> waiting_;
};

}  // namespace engine
