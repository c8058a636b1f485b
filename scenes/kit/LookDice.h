#pragma once
// Draws for the looks of a scene (a rock's shape, a beast's hide, the lie of
// the land), taken from the voyage's seed without drawing from the engine's
// Random: the game's own draws, which replays depend on, stay as they were.
// Each user passes a salt of its own, so two looks never move in step. Every
// draw of a call is taken in a stated order, so that a seed gives the same
// looks whatever order a compiler evaluates arguments in.
#include <cstdint>

#include "engine/core/Math.h"

namespace starhop::kit {

class LookDice {
public:
    explicit LookDice(std::uint64_t salt);
    float Unit();                        // in [0, 1)
    float Between(float low, float high);
    int Below(int count);                // 0 .. count - 1; 0 for a count below 1
    // Each component between those of low and high, drawn x, then y, then z.
    engine::Vector3 Within(engine::Vector3 low, engine::Vector3 high);
    // Any heading and any tilt, for a thing that may lie any way up.
    engine::Quaternion AnyTurn();

private:
    std::uint64_t state_;
};

}  // namespace starhop::kit
