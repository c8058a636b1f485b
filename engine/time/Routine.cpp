/*
 * Decides when a suspended coroutine may go on and resumes it. The awaiters write the wait and its
 * starting frame into the promise; ReadyToResume reads them and must be called once per frame, as
 * it also counts the seconds down.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

namespace engine {

bool Routine::ReadyToResume(float deltaTime, long frame) {
    if (done()) return false;
    promise_type& promise = handle_.promise();
    // A wait that began this frame counts from the next one.
    if (promise.suspendedAtFrame >= frame) return false;
    switch (promise.wait) {
        case Wait::None:
        case Wait::Frame:
            return true;
        case Wait::Seconds:
            promise.remainingSeconds -= deltaTime;
            return promise.remainingSeconds <= 0.0;
    }
    return false;
}

void Routine::Resume() {
    if (done()) return;
    // Cleared first, because a co_await reached inside resume() writes the next wait.
    handle_.promise().wait = Wait::None;
    handle_.resume();
    if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr))
        std::rethrow_exception(error);
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = Routine::Wait::Seconds;
    handle.promise().remainingSeconds = seconds;
    handle.promise().suspendedAtFrame = Time::frameCount;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    handle.promise().wait = Routine::Wait::Frame;
    handle.promise().suspendedAtFrame = Time::frameCount;
}

}  // namespace engine
