/*
 * Rasterises planet meshes on the CPU. Draw turns and projects each triangle into a grid of
 * samples finer than the picture, where a depth test keeps the nearest surface, then averages each
 * block of samples into one RGBA pixel. Write hands the finished pixels to the PNG writer.
 */
#include "app/starhop-planet/PlanetPicture.h"

#include "engine/files/PngFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace starhop {

namespace {

using engine::Vector3;

// Each picture pixel is the mean of kSamples × kSamples samples: smooth edges.
constexpr int kSamples = 3;

// Infinite depth marks a sample no triangle has covered; the averaging step relies on it to tell
// planet from background.
struct Sample {
    float depth = std::numeric_limits<float>::infinity();
    Vector3 colour{0.0f};
};

// Turned a little toward the viewer and tilted, so that the planet reads as a ball.
Vector3 Turned(Vector3 v) {
    const float yaw = 0.6f, pitch = 0.35f;
    const Vector3 a{v.x * std::cos(yaw) + v.z * std::sin(yaw), v.y, -v.x * std::sin(yaw) + v.z * std::cos(yaw)};
    return {a.x, a.y * std::cos(pitch) - a.z * std::sin(pitch), a.y * std::sin(pitch) + a.z * std::cos(pitch)};
}

// Twice the signed area of triangle a, b, p: zero when p lies on the line through a and b, with a
// sign that tells the side.
float EdgeFunction(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

}  // namespace

PlanetPicture PlanetPicture::Draw(const std::vector<std::shared_ptr<engine::Mesh>>& faces, engine::Color colour,
                                  int size) {
    // With no vertices `highest` stays 0, the scale becomes 0 and the picture comes out fully
    // transparent.
    float lowest = std::numeric_limits<float>::max(), highest = 0.0f;
    for (const auto& face : faces)
        for (const Vector3& v : face->vertices()) {
            lowest = std::min(lowest, glm::length(v));
            highest = std::max(highest, glm::length(v));
        }
    // The sample grid has size × kSamples cells a side, so memory grows with the square: size 1024
    // means 3072 × 3072, about 9.4 million samples.
    const int side = size * kSamples;
    // The planet fills nine tenths of the picture; y grows downward on screen.
    const float scale = highest > 0.0f ? 0.45f * static_cast<float>(side) / highest : 0.0f;
    const float centre = 0.5f * static_cast<float>(side);
    // Toward the light: up, to the left and toward the viewer.
    const Vector3 toLight = glm::normalize(Vector3{-0.55f, 0.6f, -0.6f});
    const Vector3 base{colour.r, colour.g, colour.b};
    std::vector<Sample> samples(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));

    for (const auto& face : faces) {
        const std::vector<Vector3>& vertices = face->vertices();
        const std::vector<Vector3>& normals = face->normals();
        const std::vector<int>& triangles = face->triangles();
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            Vector3 p[3], n[3];
            float height[3];
            for (int k = 0; k < 3; ++k) {
                const std::size_t index = static_cast<std::size_t>(triangles[t + static_cast<std::size_t>(k)]);
                const Vector3 turned = Turned(vertices[index]);
                // x and y become sample coordinates, while z stays in planet units because it is
                // only compared. There is no perspective divide, so the projection is
                // orthographic.
                p[k] = {centre + turned.x * scale, centre - turned.y * scale, turned.z};
                // A mesh lacking normals falls back to the direction from the centre, which shades
                // it like a smooth sphere.
                n[k] = Turned(index < normals.size() ? normals[index] : glm::normalize(vertices[index]));
                // 0 at the lowest vertex of all the faces and 1 at the highest. A perfectly even
                // sphere would divide by zero, so it counts as high ground throughout.
                height[k] = highest > lowest ? (glm::length(vertices[index]) - lowest) / (highest - lowest) : 1.0f;
            }
            const float area = EdgeFunction(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            // An edge-on triangle covers nothing, and the weights below divide by this area.
            if (area == 0.0f) continue;
            // The bounding box is clipped to the grid, which keeps the sample index in range.
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
            const int x1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
            const int y1 = std::min(side - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                    // Dividing by the signed area makes all three weights positive inside the
                    // triangle whichever way it winds, so triangles facing away are drawn too and
                    // the depth test hides them.
                    const float w0 = EdgeFunction(p[1].x, p[1].y, p[2].x, p[2].y, px, py) / area;
                    const float w1 = EdgeFunction(p[2].x, p[2].y, p[0].x, p[0].y, px, py) / area;
                    const float w2 = 1.0f - w0 - w1;
                    if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                    // Nearer is smaller z: the viewer looks along +z.
                    const float depth = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
                    Sample& sample = samples[static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
                                             static_cast<std::size_t>(x)];
                    if (depth >= sample.depth) continue;
                    const Vector3 normal = glm::normalize(w0 * n[0] + w1 * n[1] + w2 * n[2]);
                    const float lit = 0.22f + 0.9f * std::max(0.0f, glm::dot(normal, toLight));
                    // Relief runs from 0.7 at the lowest ground to 1.15 at the highest. Fully lit
                    // high ground reaches 1.12 × 1.15 ≈ 1.29 times the base colour, hence the
                    // clamp below.
                    const float relief = 0.7f + 0.45f * (w0 * height[0] + w1 * height[1] + w2 * height[2]);
                    sample.depth = depth;
                    sample.colour = glm::clamp(base * (lit * relief), Vector3{0.0f}, Vector3{1.0f});
                }
        }
    }

    PlanetPicture picture;
    picture.size = size;
    picture.rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vector3 sum{0.0f};
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Sample& sample = samples[static_cast<std::size_t>(y * kSamples + sy) *
                                                       static_cast<std::size_t>(side) +
                                                   static_cast<std::size_t>(x * kSamples + sx)];
                    if (std::isinf(sample.depth)) continue;
                    sum += sample.colour;
                    ++covered;
                }
            if (covered == 0) continue;
            // Only covered samples enter the mean, so edge pixels keep the planet's colour instead
            // of darkening toward the background; the alpha carries the coverage.
            const Vector3 mean = sum / static_cast<float>(covered);
            std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                                 static_cast<std::size_t>(x)) * 4];
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(std::lround(mean[c] * 255.0f));
            // With 5 of 9 samples covered the alpha is 5 × 255 / 9 = 141, rounded down.
            pixel[3] = static_cast<std::uint8_t>(covered * 255 / (kSamples * kSamples));
        }
    return picture;
}

bool PlanetPicture::Write(const std::string& path, std::string& error) const {
    return engine::PngFile::Write(path, size, size, rgba, error, engine::PngFile::Alpha::Keep);
}

}  // namespace starhop
