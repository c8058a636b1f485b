#pragma once
// The primary pointer (mouse or first finger, one and the same) and named
// virtual buttons. Platforms queue events as they arrive; the engine applies
// them at the start of each frame, so a press and a release within one frame
// are both seen. Pointer positions are pixels, origin at the bottom left.
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Input {
public:
    enum class PointerAction { Down, Move, Up };
    struct PointerEvent {
        PointerAction action;
        Vector2 position;
    };

    // Only button 0, the primary pointer, exists.
    static bool GetMouseButtonDown(int button) { return button == 0 && pressedThisFrame_; }
    static bool GetMouseButton(int button) { return button == 0 && (held_ || pressedThisFrame_); }
    static bool GetMouseButtonUp(int button) { return button == 0 && releasedThisFrame_; }
    static Vector3 mousePosition() { return Vector3(position_, 0.0f); }

    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);

    // Platform side.
    static void QueuePointer(PointerAction action, Vector2 position);
    static void QueueButton(const std::string& name, bool down);
    static void BeginFrame();
    static void Reset();
    // The pointer events applied at the start of this frame, in order.
    static const std::vector<PointerEvent>& FrameEvents() { return frameEvents_; }

private:
    struct ButtonState {
        bool held = false, down = false, up = false;
    };
    inline static std::vector<PointerEvent> queued_;
    inline static std::vector<PointerEvent> frameEvents_;
    inline static std::vector<std::pair<std::string, bool>> queuedButtons_;
    inline static std::map<std::string, ButtonState> buttons_;
    inline static Vector2 position_{0.0f};
    inline static bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
};

}  // namespace engine
