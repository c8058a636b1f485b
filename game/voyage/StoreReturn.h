#pragma once
// A hunt taken from a planet's store comes back to that store: landing
// remembers the stop, and the way back from the hunting ground opens its
// pop-up again, so that hunting never closes a store for good.
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"
#include "game/voyage/StoppingStore.h"

namespace starhop {

class StoreReturn : public engine::Behaviour {
public:
    engine::Ref<StoppingStore> Pending;  // the store the hunt left from, if any

    void Remember(StoppingStore& stop) { Pending = stop; }
    // Opens the remembered store's pop-up again, once.
    void Reopen();
};

}  // namespace starhop
