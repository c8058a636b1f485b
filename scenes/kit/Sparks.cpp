#include "scenes/kit/Sparks.h"

#include <cstdint>

#include "game/voyage/Settings.h"
#include "scenes/kit/SceneKit.h"

namespace starhop::kit {

engine::ParticleEmitter& Sparks(const std::string& name, engine::GameObject& parent, engine::Vector3 position,
                                int capacity) {
    return Sparks(name, parent, position, capacity, FlatOnGround());
}

engine::ParticleEmitter& Sparks(const std::string& name, engine::GameObject& parent, engine::Vector3 position,
                                int capacity, engine::Quaternion facing) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetParent(&parent.transform(), false);
    object.transform().localPosition = position;
    engine::ParticleEmitter& emitter = object.AddComponent<engine::ParticleEmitter>();
    emitter.capacity = capacity;
    emitter.facing = facing;
    // Every emitter its own stream, the same on every run and every host:
    // the name's FNV-1a hash.
    std::uint32_t seed = 2166136261u;
    for (const char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    emitter.seed = seed | 1u;
    // Fewer, slower sparks for a player who asked for reduced motion.
    emitter.calm = [] { return Settings::ReducedMotion(); };
    return emitter;
}

}  // namespace starhop::kit
