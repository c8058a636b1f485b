#pragma once
// Which faces of a planet are shown: all, or the one face numbered value - 1.
#include <cstdint>

namespace starhop {

enum class FaceRenderMask : std::int32_t { All = 0, Top = 1, Bottom = 2, Left = 3, Right = 4, Front = 5, Back = 6 };

}  // namespace starhop
