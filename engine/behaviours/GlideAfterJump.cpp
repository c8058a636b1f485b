/*
 * Eases an object to its new place when its parent moves more than JumpDistance between two
 * LateUpdates. Start records the local resting place, and Place turns it into a position under the
 * parent as it is now.
 */
#include "engine/behaviours/GlideAfterJump.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/world/Transform.h"

namespace engine {

Vector3 GlideAfterJump::Place() const {
    const Transform* parent = transform().parent();
    return parent ? parent->TransformPoint(rest_) : rest_;
}

void GlideAfterJump::Start() {
    rest_ = transform().localPosition;
    const Transform* parent = transform().parent();
    parentWas_ = parent ? parent->position() : Vector3(0.0f);
    shown_ = Place();
}

void GlideAfterJump::LateUpdate() {
    const Transform* parent = transform().parent();
    const Vector3 parentNow = parent ? parent->position() : Vector3(0.0f);
    if (glm::length(parentNow - parentWas_) > JumpDistance) {
        // Begins from the last shown position, so a jump in mid-glide carries on without a snap.
        from_ = shown_;
        left_ = Seconds;
    }
    parentWas_ = parentNow;
    left_ = std::max(0.0f, left_ - Time::unscaledDeltaTime);
    if ((Still && Still()) || Seconds <= 0.0f) left_ = 0.0f;

    const Vector3 place = Place();
    if (left_ > 0.0f) {
        const float t = 1.0f - left_ / Seconds;
        // Slow at both ends: a quarter of the time covers about 0.16 of the way, half covers 0.5.
        const float eased = t * t * (3.0f - 2.0f * t);
        shown_ = from_ + (place - from_) * eased;
        transform().SetPosition(shown_);
    } else {
        shown_ = place;
        // The glide overwrote the local position, so the exact resting value is put back.
        transform().localPosition = rest_;
    }
    if (Trail) Trail->rate = left_ > 0.0f ? TrailRate : 0.0f;
}

}  // namespace engine
