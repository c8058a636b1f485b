#pragma once
// A stop on the ship's course: the ship flying into its trigger halts and the
// stop's pop-up opens; the pop-up's close button hides it again.
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"

namespace starhop {

class StoppingPoint : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> StorePopout;  // carries the pop-up's canvas

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StorePopup();
    void StorePopdown();
};

}  // namespace starhop
