#pragma once
// Exact comparison of floats and vectors: their bit patterns.
#include <cstdint>
#include <cstring>
#include <tuple>

#include "engine/core/Math.h"

namespace starhop {

inline std::uint32_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

inline std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> Bits(const engine::Vector3& v) {
    return {Bits(v.x), Bits(v.y), Bits(v.z)};
}

}  // namespace starhop
