#pragma once
// The colours of the game's worlds, one palette beside the screens' own
// (scenes/kit/Ui.h): deep blue space, warm gold for what the player steers
// and is paid in, cyan and violet for crystals, muted earth for the land.
// The mini-games, the map and the title all draw from it.
#include <array>

#include "engine/core/Math.h"

namespace starhop::kit {

// Space behind every view that looks into it.
inline constexpr engine::Color kSpace{0.012f, 0.016f, 0.05f, 1.0f};
// The asteroid field's sky, a touch warmer: danger ahead.
inline constexpr engine::Color kFieldSpace{0.035f, 0.02f, 0.05f, 1.0f};
// Beyond the hunting ground's land.
inline constexpr engine::Color kGroundShadow{0.05f, 0.07f, 0.06f, 1.0f};
// The crystals of beasts and drifts, glowing (drawn unlit).
inline constexpr std::array<engine::Color, 3> kCrystalColours = {
    engine::Color{0.45f, 0.95f, 1.0f, 1.0f}, engine::Color{0.7f, 0.6f, 1.0f, 1.0f},
    engine::Color{0.5f, 1.0f, 0.8f, 1.0f}};
// Beasts' hides: dun, rust, sand and slate.
inline constexpr std::array<engine::Color, 4> kBeastHides = {
    engine::Color{0.62f, 0.46f, 0.3f, 1.0f}, engine::Color{0.58f, 0.34f, 0.26f, 1.0f},
    engine::Color{0.72f, 0.62f, 0.42f, 1.0f}, engine::Color{0.44f, 0.42f, 0.52f, 1.0f}};
// The star map: the route flown and home, the rails of the stretches
// travelled, the cover over the uncharted rows and the rings on it, and the
// kinds of stop (a hunting ground in the gold of pay, danger in the screens'
// own red).
inline constexpr engine::Color kRoute{0.38f, 0.9f, 0.8f, 1.0f};
inline constexpr engine::Color kRail{0.45f, 0.75f, 1.0f, 0.85f};
inline constexpr engine::Color kUncharted{0.05f, 0.06f, 0.12f, 1.0f};
inline constexpr engine::Color kUnchartedRing{0.1f, 0.12f, 0.22f, 1.0f};
inline constexpr engine::Color kDepot{0.45f, 0.85f, 0.55f, 1.0f};
inline constexpr engine::Color kTrader{0.45f, 0.7f, 1.0f, 1.0f};
// The player's ship and the glow of its engines.
inline constexpr engine::Color kHull{0.85f, 0.88f, 0.95f, 1.0f};
inline constexpr engine::Color kThrust{1.0f, 0.86f, 0.45f, 0.95f};

}  // namespace starhop::kit
