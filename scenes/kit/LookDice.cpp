/*
 * Turns successive steps of a private SplitMix64 state, seeded once from the engine's state and
 * the salt, into numbers, vectors and turns.
 */
#include "scenes/kit/LookDice.h"

#include "engine/core/Random.h"

namespace starhop::kit {

LookDice::LookDice(std::uint64_t salt) : state_(engine::Random::State() ^ (salt * 0x2545f4914f6cdd1dULL)) {}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, below 1.
float LookDice::Unit() { return static_cast<float>(engine::Random::SplitMix64(state_) >> 40) / 16777216.0f; }

float LookDice::Between(float low, float high) { return low + (high - low) * Unit(); }

engine::Vector3 LookDice::Within(engine::Vector3 low, engine::Vector3 high) {
    const float x = Between(low.x, high.x);
    const float y = Between(low.y, high.y);
    const float z = Between(low.z, high.z);
    return {x, y, z};
}

engine::Quaternion LookDice::AnyTurn() {
    const float tilt = Between(0.0f, 360.0f);
    const float heading = Between(0.0f, 360.0f);
    return engine::EulerDegrees(tilt, heading, 0.0f);
}

int LookDice::Below(int count) {
    // Guards the modulo against zero, and returns without drawing.
    if (count < 1) return 0;
    return static_cast<int>(engine::Random::SplitMix64(state_) % static_cast<std::uint64_t>(count));
}

}  // namespace starhop::kit
