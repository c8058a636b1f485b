#pragma once
// Shows a canvas exactly while a condition holds, checked after every frame's
// updates: a view's own screens follow its camera, the hunting camp follows
// whether a hunt runs. Scene glue, with no rules of its own.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

namespace starhop {

class CanvasWhen : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> Target;
    std::function<bool()> Condition;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply();
};

}  // namespace starhop
