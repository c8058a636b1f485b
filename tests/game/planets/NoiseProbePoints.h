#pragma once
// Points that lead the noise down every branch of its algorithm, for holding
// its vector paths to the scalar one bit for bit: the tests compare them, and
// so does the browser build's comparison (bench/planets/WasmPaths.cpp).
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "game/planets/Noise.h"

namespace starhop {

inline std::vector<engine::Vector3> NoiseProbePoints() {
    std::mt19937 random(20240611);
    std::vector<engine::Vector3> points;
    for (float scale : {1.0f, 4.0f, 37.5f, 1000.0f, 3.0e6f}) {
        std::uniform_real_distribution<float> coordinate(-scale, scale);
        for (int i = 0; i < 20000; ++i) points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    }
    // Cell boundaries, ties between offsets, and values the conversions treat specially.
    const float inf = std::numeric_limits<float>::infinity();
    const float special[] = {0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1e-40f, 3e9f, -3e9f, 1e30f, inf, -inf, NAN};
    for (float a : special)
        for (float b : special)
            for (float c : {0.0f, -1.0f, 0.25f, NAN, 3e9f}) points.emplace_back(a, b, c);
    for (int i = -8; i <= 8; ++i) points.emplace_back(i / 3.0f, i / 3.0f, i / 6.0f);
    // The cells beside the wrap of the 256-entry table, which reach the last
    // rows and columns of the vector path's folded table: placed through the
    // unskew, at offsets that pick each of the six simplices.
    const int cells[] = {-257, -1, 0, 254, 255, 256, 511};
    const float offsets[][3] = {{0.7f, 0.5f, 0.2f}, {0.6f, 0.1f, 0.4f}, {0.3f, 0.1f, 0.8f},
                                {0.1f, 0.3f, 0.9f}, {0.2f, 0.8f, 0.5f}, {0.6f, 0.9f, 0.3f}};
    for (int i : cells)
        for (int j : cells)
            for (int k : cells)
                for (const auto& o : offsets) {
                    const double x = i + o[0], y = j + o[1], z = k + o[2], t = (x + y + z) * Noise::G3;
                    points.emplace_back(static_cast<float>(x - t), static_cast<float>(y - t),
                                        static_cast<float>(z - t));
                }
    return points;
}

}  // namespace starhop
