#pragma once
// Turns a jump into a glide: when the object's parent leaps in one frame
// (a marker set down at a new place), the object leaves its parent's side,
// stays where it was shown and then eases over to its place beside the
// parent within `Seconds`, a trail streaming behind it if one is given.
// Where it belongs is unchanged; only where it is drawn lags. While `Still`
// holds (reduced motion), it keeps to its parent's side at once.
#include <functional>

#include "engine/behaviours/ParticleEmitter.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Behaviour.h"

namespace engine {

class GlideAfterJump : public Behaviour {
public:
    float Seconds = 1.0f;
    float JumpDistance = 1.0f;  // a move of the parent beyond this in one frame is a jump
    std::function<bool()> Still;
    Ref<ParticleEmitter> Trail;  // streams at TrailRate while gliding
    float TrailRate = 30.0f;

    void Start() override;
    void LateUpdate() override;
    bool Gliding() const { return left_ > 0.0f; }

private:
    Vector3 Place() const;

    Vector3 rest_{0.0f};        // the local position beside the parent
    Vector3 parentWas_{0.0f};
    Vector3 shown_{0.0f};       // the world position drawn last frame
    Vector3 from_{0.0f};
    float left_ = 0.0f;
};

}  // namespace engine
