/*
 * Shows a hit on the ship as a sound, sparks, a colour flash and a shake of the hull. Update
 * notices hits by comparing the game's hit count with the last one seen, then lets the effect fade
 * as left_ runs down.
 */
#include "game/minigames/HitShake.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/world/StateRegistry.h"
#include "game/voyage/Settings.h"
#include "game/voyage/SoundCues.h"

namespace starhop {

STARHOP_FIELD(HitShake, Seconds);

void HitShake::Start() {
    // Hits counted before this point set nothing off.
    seenHits_ = Game->TimesthatgotHit;
    hullColour_ = Hull->RequireComponent<engine::MeshRenderer>().sharedMaterial->color;
    hullAt_ = Hull->transform().localPosition;
}

void HitShake::Update() {
    const int hits = Game->TimesthatgotHit;
    if (hits > seenHits_) {
        // A hit during a running effect restarts it at full length instead of adding to it.
        left_ = Seconds;
        SoundCues::Play("hit");
        if (Sparks) Sparks->Emit(SparksPerHit);
    }
    // A new game counts from 0 again.
    seenHits_ = hits;
    left_ = std::max(0.0f, left_ - engine::Time::deltaTime);
    // With Seconds at 0.5 and 0.25 left, strength is 0.5 and the hull is half way to the flash
    // colour.
    const float strength = Seconds > 0.0f ? left_ / Seconds : 0.0f;
    engine::Color& colour = Hull->RequireComponent<engine::MeshRenderer>().sharedMaterial->color;
    colour = {hullColour_.r + (Flash.r - hullColour_.r) * strength, hullColour_.g + (Flash.g - hullColour_.g) * strength,
              hullColour_.b + (Flash.b - hullColour_.b) * strength, hullColour_.a};
    engine::Vector3 offset(0.0f);
    // Reduced motion drops only the shake; the flash remains.
    if (strength > 0.0f && !Settings::ReducedMotion()) {
        const float t = left_ * 60.0f;
        offset = engine::Vector3(std::sin(t * 1.7f), 0.0f, std::cos(t * 2.3f)) * (Amplitude * strength);
    }
    Hull->transform().localPosition = hullAt_ + offset;
}

}  // namespace starhop
