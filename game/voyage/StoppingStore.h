#pragma once
// A stop on the ship's course, alike to StoppingPoint in every rule; the scene
// puts one or the other on each stop. The ship flying into its trigger halts
// and the stop's pop-up opens; the pop-up's close button hides it again.
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "engine/core/Ref.h"

namespace starhop {

class StoppingStore : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> StorePopout;  // carries the pop-up's canvas

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void StorePopup();
    void StorePopdown();
};

}  // namespace starhop
