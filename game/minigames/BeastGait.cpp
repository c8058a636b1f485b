/*
 * Animates a beast's body, legs and head from its walker's speed, without moving the beast itself.
 * Two values drive the pose: phase_ runs with the distance walked, and walking_ blends between the
 * walking and the grazing pose.
 */
#include "game/minigames/BeastGait.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace starhop {

void BeastGait::Start() {
    // The rest position that each frame's bob is added to, so offsets never pile up.
    if (Body) bodyAt_ = Body->transform().localPosition;
}

void BeastGait::Update() {
    if (!Walker) return;
    const float dt = engine::Time::deltaTime;
    const float speed = std::abs(Walker->speed);
    // Ease between walking and standing over a quarter of a second.
    const float target = speed > 0.0f ? 1.0f : 0.0f;
    // At dt = 0.05 the change is at most 0.2, so a full change takes five frames.
    walking_ += std::clamp(target - walking_, -4.0f * dt, 4.0f * dt);
    // At speed 4.5 and a stride of 9, one cycle takes two seconds; fmod keeps the phase within one
    // turn.
    if (StrideLength > 0.0f) phase_ = std::fmod(phase_ + 6.2831853f * speed * dt / StrideLength, 6.2831853f);

    const float step = std::sin(phase_);
    if (Body)
        Body->transform().localPosition =
            bodyAt_ + engine::Vector3(0.0f, walking_ * BobHeight * std::abs(std::sin(2.0f * phase_)) -
                                                (1.0f - walking_) * 0.3f * BobHeight,
                                      0.0f);
    // Diagonal pairs swing together, as a trotting animal's do.
    for (int k = 0; k < Legs.Length(); ++k) {
        if (!Legs[k]) continue;
        // Legs 0 and 3, front left and hind right, swing against the other two.
        const float side = (k == 0 || k == 3) ? 1.0f : -1.0f;
        Legs[k]->transform().localRotation = engine::EulerDegrees(0.0f, 0.0f, side * step * SwingDegrees * walking_);
    }
    if (Head) Head->transform().localRotation = engine::EulerDegrees(0.0f, 0.0f, -GrazeDegrees * (1.0f - walking_));
}

}  // namespace starhop
