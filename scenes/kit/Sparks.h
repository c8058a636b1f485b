#pragma once
// A particle emitter on a new object: thrust, hit sparks, the puff of a shot.
// The sparks lie flat on the ground, facing the top-down cameras of the
// mini-games, unless told to face another way.
#include <string>

#include "engine/behaviours/ParticleEmitter.h"
#include "engine/world/GameObject.h"

namespace starhop::kit {

engine::ParticleEmitter& Sparks(const std::string& name, engine::GameObject& parent, engine::Vector3 position,
                                int capacity);
engine::ParticleEmitter& Sparks(const std::string& name, engine::GameObject& parent, engine::Vector3 position,
                                int capacity, engine::Quaternion facing);

}  // namespace starhop::kit
