#pragma once
// Short-lived sparks drawn as sprites: a burst on demand or when the emitter
// starts, and a steady stream while `rate` is above 0. Each spark flies out
// along a cone around the emitter's `direction`, slows, fades from the start
// colour to the end colour and shrinks over its life. The sparks are a pool
// of child objects made once, placed in world space every frame, so a stream
// creates nothing while it runs and the sprites draw in one batch. It draws
// from a generator of its own: an effect never changes the draws of the
// engine's Random, which replays depend on. While `calm` holds (a player
// who asked for reduced motion), it throws `calmShare` of its sparks at that
// share of their speed: a burst becomes a few slow sparks that stay close to
// where they were thrown, and a stream runs thin.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/world/Behaviour.h"

namespace engine {

class ParticleEmitter : public Behaviour {
public:
    int capacity = 24;          // sparks alive at once; a burst beyond it reuses the oldest
    float rate = 0.0f;          // sparks a second while above 0
    int burstOnStart = 0;       // sparks thrown at once when the emitter starts
    float lifetime = 0.5f;      // seconds
    float speed = 20.0f;        // world units a second at birth
    float speedSpread = 0.5f;   // each spark's speed varies by up to this share
    Vector3 direction{0.0f, 1.0f, 0.0f};  // the cone's axis, in the emitter's own space
    float spreadDegrees = 180.0f;         // the cone's half angle: 180 throws all round
    float drag = 2.0f;                    // share of the speed lost a second
    float startSize = 2.0f, endSize = 0.0f;  // across, in the emitter's own units
    Color startColor = Color::white();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    SpriteRenderer::Shape shape = SpriteRenderer::Shape::Circle;
    int sortingOrder = 5;
    Quaternion facing = kIdentityRotation;  // each spark's rotation in the world
    std::uint32_t seed = 1;
    std::function<bool()> calm;  // asked every time sparks are thrown
    float calmShare = 0.3f;      // of the sparks, and of their speed, while calm

    void Start() override;
    void Update() override;
    // Throws `count` sparks from the emitter's position now.
    void Emit(int count);
    int Alive() const;

private:
    struct Spark {
        Ref<SpriteRenderer> sprite;
        Vector3 position{0.0f};
        Vector3 velocity{0.0f};
        float age = 0.0f;
        float life = 0.0f;  // 0 while the spark is unused
    };
    // A copy of the emitter (a template instantiated) makes a pool of its
    // own: the sparks of the original are not the copy's.
    struct Pool {
        Pool() = default;
        Pool(const Pool&) {}
        Pool& operator=(const Pool&) { return *this; }
        std::vector<Spark> sparks;
        std::size_t next = 0;
        float owed = 0.0f;  // part of a spark the stream owes from earlier frames
        std::uint32_t state = 0;
    };

    void Fill();
    bool Calmed() const { return calm && calm(); }
    // Throws `count` sparks, at the share `pace` of their speed.
    void Throw(int count, float pace);
    float Unit();  // uniform in [0, 1)
    Vector3 Heading();
    void Draw(Spark& spark);

    Pool pool_;
};

}  // namespace engine
