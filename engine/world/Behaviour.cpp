#include "engine/world/Behaviour.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

void Behaviour::StartCoroutine(Routine routine) {
    routines_.push_back(std::make_unique<RunningRoutine>(RunningRoutine{std::move(routine)}));
    Advance(*routines_.back());
    Purge();
}

void Behaviour::StopAllCoroutines() {
    for (auto& running : routines_) running->stopped = true;
    Purge();
}

void Behaviour::ResumeRoutines() {
    // Routines started while these run wait for the next frame.
    const std::size_t count = routines_.size();
    for (std::size_t k = 0; k < count && k < routines_.size(); ++k) {
        RunningRoutine& running = *routines_[k];
        if (!running.stopped && running.routine.ReadyToResume(Time::deltaTime, Time::frameCount)) Advance(running);
    }
    Purge();
}

void Behaviour::Advance(RunningRoutine& running) {
    // A routine that throws is over; the engine logs what it threw.
    ++resuming_;
    try {
        running.routine.Resume();
    } catch (...) {
        --resuming_;
        running.stopped = true;
        Purge();
        throw;
    }
    --resuming_;
}

void Behaviour::Purge() {
    // A routine cannot be destroyed while its own code is on the stack.
    if (resuming_ > 0) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& r) { return r->stopped || r->routine.done(); }),
                    routines_.end());
}

}  // namespace engine
