#pragma once
// The primary pointer (mouse or first finger, one and the same) and named
// virtual buttons. Platforms queue events as they arrive; the engine applies
// them at the start of each frame, so a press and a release within one frame
// are both seen. Pointer positions are pixels, origin at the bottom left.
//
// A virtual button can be held from two places at once: queued events (keys)
// and an on-screen HoldButton. It is held while either holds it, so letting go
// of the key does not release a finger still on the button, and the other way
// round.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input {
public:
    enum class PointerAction { Down, Move, Up };
    struct PointerEvent {
        PointerAction action;
        Vector2 position;
    };
    // One queued event, as an observer is told of it.
    struct QueuedEvent {
        enum class Kind { Pointer, Button };
        Kind kind = Kind::Pointer;
        PointerAction action = PointerAction::Move;  // Pointer
        Vector2 position{0.0f};                      // Pointer
        std::string button;                          // Button: its name
        bool down = false;                           // Button: pressed or released
    };
    using Observer = std::function<void(const QueuedEvent&)>;

    // Only button 0, the primary pointer, exists.
    //
    // Inside a fixed step, "down" and "up" mean "since the last fixed step":
    // fixed steps do not line up with frames (at 60 frames a second and 50
    // steps, one frame in six has none and some have two), so a press read
    // there is seen by exactly one step, the first after the frame that
    // sampled it, and is never lost or seen twice.
    static bool GetMouseButtonDown(int button) {
        return button == 0 && (inFixedStep_ ? pressedForFixedStep_ : pressedThisFrame_);
    }
    static bool GetMouseButton(int button) { return button == 0 && (held_ || pressedThisFrame_); }
    static bool GetMouseButtonUp(int button) {
        return button == 0 && (inFixedStep_ ? releasedForFixedStep_ : releasedThisFrame_);
    }
    static Vector3 mousePosition() { return Vector3(position_, 0.0f); }

    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    // Platform side.
    static void QueuePointer(PointerAction action, Vector2 position);
    static void QueueButton(const std::string& name, bool down);
    static void BeginFrame();
    // Engine side: around each fixed step, and after the frame's last one.
    static void BeginFixedStep() { inFixedStep_ = true; }
    static void EndFixedStep();
    static void EndFixedSteps();
    // Clears all input state; the observer stays.
    static void Reset();
    // The pointer events applied at the start of this frame, in order.
    static const std::vector<PointerEvent>& FrameEvents() { return frameEvents_; }

    // UI side: an on-screen button holds or lets go of a virtual button now,
    // within the current frame (the event system calls this while it
    // dispatches the frame's pointer events).
    static void SetHeldByUi(const std::string& name, bool held);

    // Told of every pointer and button event as it is queued, before it takes
    // effect in the next Engine::Step; this is how play is recorded. Holds
    // from on-screen buttons are not queued events (they follow from the
    // pointer events), so the observer does not hear of them. An empty
    // function removes the observer.
    static void SetObserver(Observer observer) { observer_ = std::move(observer); }

private:
    struct ButtonState {
        bool byQueue = false, byUi = false;
        bool down = false, up = false;
        bool held() const { return byQueue || byUi; }
    };
    // Sets one holder of the button and notes the edge it makes, if any.
    static void Hold(ButtonState& state, bool ButtonState::*holder, bool held);

    inline static std::vector<PointerEvent> queued_;
    inline static std::vector<PointerEvent> frameEvents_;
    inline static std::vector<std::pair<std::string, bool>> queuedButtons_;
    inline static std::map<std::string, ButtonState> buttons_;
    inline static Vector2 position_{0.0f};
    inline static bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    // Edges not yet seen by a fixed step; an edge waits one frame at most.
    inline static bool inFixedStep_ = false;
    inline static bool pressedForFixedStep_ = false, releasedForFixedStep_ = false;
    inline static bool pressCarried_ = false, releaseCarried_ = false;
    inline static Observer observer_;
};

}  // namespace engine
