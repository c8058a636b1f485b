#pragma once
// Draws the route flown on the star map: one segment a travel, from where
// the ship marker stood to the planet it was sent to. The segments are flat
// sprites the scene gives, stretched along their own y axis; a segment past
// the number of travels stays hidden.
#include "engine/core/Array.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"
#include "game/starmap/MiniMapPointanClick.h"

namespace starhop {

class RouteTrail : public engine::Behaviour {
public:
    engine::Ref<MiniMapPointanClick> Map;
    engine::Array<engine::Ref<engine::GameObject>> Segments;
    float Width = 8.0f;   // world units
    float Height = 2.0f;  // above the map plane, under its planets' tops

    void Start() override;
    void LateUpdate() override;

private:
    engine::Array<engine::Vector3> stops_;  // home, then every planet travelled to
};

}  // namespace starhop
