#pragma once
// Says how far the planets being built a share a frame have got ("Charting
// the planets… 40%"), and says nothing once they are all built or when
// planets are built at once.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/world/Behaviour.h"

namespace starhop {

class PlanetBuildProgress : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Label;

    void Update() override;
};

}  // namespace starhop
