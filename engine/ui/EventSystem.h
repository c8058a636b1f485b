#pragma once
// Turns this frame's pointer events into button clicks: a press on an
// interactable button, released over the same button while it is still
// interactable, clicks it.
#include "engine/Ref.h"

namespace engine {

class Button;

class EventSystem {
public:
    static void Dispatch();
    static void Reset();

private:
    inline static Ref<Button> pressed_;
};

}  // namespace engine
