#pragma once
// Lets the keyboard's and a gamepad's menu focus rest on a planet of the star
// map and pick it. Picking presses the map at the planet's centre, so the
// map judges it exactly as a tap there: the same selection, the same range
// rule, the same refusal told. The focus reaches the planet only where such a
// press would strike it: while the map takes presses, its camera shows the
// planet, and neither the cover nor another planet lies in front.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/FocusTarget.h"
#include "game/starmap/MiniMapPointanClick.h"

namespace starhop {

class PlanetFocus : public engine::FocusTarget {
public:
    engine::Ref<MiniMapPointanClick> Map;
    // The ring's radius round the planet's centre, in world units.
    float Radius = 0.0f;

    std::optional<Area> FocusArea() const override;
    void Press() override;
};

}  // namespace starhop
