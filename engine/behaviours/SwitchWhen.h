#pragma once
// Switches a target on exactly while a condition holds, checked after every
// frame's updates: a button pressable while a shipmate is sick or the owner
// is still talking, a canvas shown while its view's camera is on or a hunt
// runs. Scene glue, with no rules of its own.
#include <functional>

#include "engine/world/Behaviour.h"
#include "engine/core/Errors.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {

// What "on" means for each kind of target.
inline void SwitchOn(Button& button, bool on) { button.interactable = on; }
inline void SwitchOn(Canvas& canvas, bool on) { canvas.enabled = on; }

template <class T>
class SwitchWhen : public Behaviour {
public:
    Ref<T> Target;
    std::function<bool()> Condition;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply() {
        if (!Condition)
            throw MissingReferenceError("the switch on '" + gameObject().name + "' has no condition");
        SwitchOn(*Target, Condition());
    }
};

using ButtonWhen = SwitchWhen<Button>;  // pressable while it holds
using CanvasWhen = SwitchWhen<Canvas>;  // shown while it holds

}  // namespace engine
