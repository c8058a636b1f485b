#pragma once
// A button clicks when the pointer is pressed on it and released over it
// while it is interactable, or when it has the menu focus and Submit is
// pressed (engine/ui/FocusNavigator). Its look follows its state; its label
// is a Text on a child object.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/WorldList.h"

namespace engine {

class Button : public WorldListed<Button> {
public:
    bool interactable = true;
    Color normalColor{0.16f, 0.32f, 0.55f, 1.0f};
    Color pressedColor{0.10f, 0.20f, 0.38f, 1.0f};
    Color disabledColor{0.22f, 0.24f, 0.28f, 0.9f};

    void AddListener(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
    // Runs the listeners in the order they were added.
    void Click();

    bool pressed() const { return pressed_; }
    Color currentColor() const { return !interactable ? disabledColor : pressed_ ? pressedColor : normalColor; }

private:
    friend class EventSystem;
    friend class FocusNavigator;
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
};

// A listener that calls `method` on `target`, and throws MissingReferenceError
// instead of calling into an object that is gone.
template <class T>
std::function<void()> Action(T& target, void (T::*method)()) {
    return [ref = Ref<T>(target), method]() { ((*ref).*method)(); };
}

}  // namespace engine
