#pragma once
// Lets a button be pressed exactly while a condition holds, checked after
// every frame's updates: a cure while a shipmate is sick, a skip while the
// owner is still talking. Scene glue, with no rules of its own.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"

namespace starhop {

class ButtonWhen : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Target;
    std::function<bool()> Condition;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
};

}  // namespace starhop
