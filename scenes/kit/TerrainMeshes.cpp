#include "scenes/kit/TerrainMeshes.h"

#include <algorithm>
#include <string>

#include "game/planets/Noise.h"
#include "scenes/kit/Meshes.h"

namespace starhop::meshes {

using engine::Mesh;
using engine::Vector3;

namespace {

// Three octaves, the broad shape first; 0 at the lowest, 1 at the highest.
float Height01(const Noise& noise, const TerrainShape& shape, float x, float z) {
    float sum = 0.0f, amplitude = 1.0f, frequency = shape.roughness, total = 0.0f;
    for (int octave = 0; octave < 3; ++octave) {
        sum += amplitude * (noise.Evaluate(Vector3(x, 0.0f, z) * frequency + shape.noiseCentre) + 1.0f) * 0.5f;
        total += amplitude;
        amplitude *= 0.45f;
        frequency *= 2.3f;
    }
    return std::clamp(sum / total, 0.0f, 1.0f);
}

// The part of a convex polygon whose y is at most (ClipBelow) or at least
// (ClipAbove) `level`, its order kept; new corners lie on the cut edges.
std::vector<Vector3> Clip(const std::vector<Vector3>& polygon, float level, float keepSign) {
    std::vector<Vector3> kept;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const Vector3& from = polygon[k];
        const Vector3& to = polygon[(k + 1) % polygon.size()];
        const float a = keepSign * (level - from.y), b = keepSign * (level - to.y);
        if (a >= 0.0f) kept.push_back(from);
        if ((a >= 0.0f) != (b >= 0.0f)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

std::vector<Vector3> ClipBelow(const std::vector<Vector3>& polygon, float level) { return Clip(polygon, level, 1.0f); }

std::vector<Vector3> ClipAbove(const std::vector<Vector3>& polygon, float level) { return Clip(polygon, level, -1.0f); }

}  // namespace

std::vector<std::shared_ptr<Mesh>> TerrainBands(const TerrainShape& shape) {
    const int cells = std::max(shape.cells, 1);
    const int side = cells + 1;
    const Noise noise;
    // The heights, stretched so that the lowest and highest points span the relief.
    std::vector<float> heights(static_cast<std::size_t>(side * side));
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const float x = shape.size * (static_cast<float>(i) / cells - 0.5f);
            const float z = shape.size * (static_cast<float>(j) / cells - 0.5f);
            heights[static_cast<std::size_t>(j * side + i)] = Height01(noise, shape, x, z);
        }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    const float lowest = *low, span = std::max(*high - *low, 1e-4f);
    for (float& h : heights) h = (h - lowest) / span;

    const std::size_t bands = shape.bandTops.size() + 1;
    std::vector<std::vector<Vector3>> vertices(bands);
    std::vector<std::vector<int>> triangles(bands);
    auto point = [&](int i, int j) {
        const float share = heights[static_cast<std::size_t>(j * side + i)];
        return Vector3(shape.size * (static_cast<float>(i) / cells - 0.5f), share,
                       shape.size * (static_cast<float>(j) / cells - 0.5f));
    };
    // Each triangle is cut along the heights between bands, so that a band's
    // edge follows the contour of the land rather than the grid. The points
    // carry the height share in y until they are placed.
    auto add = [&](Vector3 a, Vector3 b, Vector3 c) {
        for (std::size_t band = 0; band < bands; ++band) {
            const float low = band == 0 ? -1.0f : shape.bandTops[band - 1];
            const float high = band + 1 == bands ? 2.0f : shape.bandTops[band];
            std::vector<Vector3> piece = ClipAbove(ClipBelow({a, b, c}, high), low);
            for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                const int first = static_cast<int>(vertices[band].size());
                // Wound clockwise seen from above, the renderer's front faces.
                for (const Vector3& p : {piece[0], piece[k], piece[k + 1]})
                    vertices[band].push_back({p.x, shape.relief * (p.y - 1.0f), p.z});
                triangles[band].insert(triangles[band].end(), {first, first + 1, first + 2});
            }
        }
    };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            add(point(i, j), point(i, j + 1), point(i + 1, j + 1));
            add(point(i, j), point(i + 1, j + 1), point(i + 1, j));
        }
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (std::size_t band = 0; band < bands; ++band)
        meshes.push_back(
            MeshOf("terrain band " + std::to_string(band), std::move(vertices[band]), std::move(triangles[band])));
    return meshes;
}

}  // namespace starhop::meshes
