/*
 * Grows the rock meshes and keeps them. Asteroid brings an index into range and looks in its
 * cache; on a miss BuildAsteroid turns RockShape's noise settings into a generator, builds the
 * cube-sphere face by face and joins the faces into one mesh. Callers share that mesh, so a change
 * made through one pointer shows on every rock of that shape.
 */
#include "scenes/kit/AsteroidMeshes.h"

#include <array>
#include <vector>

#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"
#include "scenes/kit/Meshes.h"

namespace starhop::meshes {

using engine::Mesh;
using engine::Vector3;

namespace {

// Few vertices: a rock is a thumb's width on screen.
constexpr int kResolution = 7;

// Fills only the settings block that matches the filter type. The roughness argument sets
// baseRoughness; the field named roughness is fixed at 2.2.
NoiseLayer Layer(NoiseSettings::FilterType type, float strength, int octaves, float roughness, float minValue,
                 Vector3 centre) {
    NoiseLayer layer;
    layer.noiseSettings.filterType = type;
    NoiseSettings::SimpleNoiseSettings& s = type == NoiseSettings::FilterType::Simple
                                                ? *layer.noiseSettings.simpleNoiseSettings
                                                : *layer.noiseSettings.ridgidNoiseSettings;
    s.strength = strength;
    s.numLayers = octaves;
    s.baseRoughness = roughness;
    s.roughness = 2.2f;
    s.persistence = 0.5f;
    s.minValue = minValue;
    s.centre = centre;
    return layer;
}

// Broad lumps that make each rock lopsided, then ridges that read as cracks
// and ledges; the shapes differ by where they sample the noise and how hard.
std::shared_ptr<ShapeSettings> RockShape(int index) {
    auto shape = std::make_shared<ShapeSettings>();
    shape->planetRadius = 0.5f;
    const float k = static_cast<float>(index);
    // Shape 0 samples around (0, 5.1, 0) and shape 1 around (17.3, -4.6, 3.3), far enough apart to
    // look unrelated.
    const Vector3 centre(17.3f * k, 5.1f - 9.7f * k, 3.3f * k * k);
    shape->noiseLayers = {
        Layer(NoiseSettings::FilterType::Simple, 0.9f + 0.12f * static_cast<float>(index % 3), 2, 0.75f, 0.55f, centre),
        Layer(NoiseSettings::FilterType::Ridgid, 0.22f, 3, 1.6f + 0.15f * k, 0.35f, centre * 1.7f + Vector3(4.0f)),
    };
    return shape;
}

std::shared_ptr<Mesh> BuildAsteroid(int index) {
    const auto generator = std::make_shared<const ShapeGenerator>(RockShape(index));
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const Vector3& up : TerrainFace::faceDirections) {
        auto face = std::make_shared<Mesh>();
        TerrainFace(generator, face, kResolution, up).ConstructMesh();
        // Each face numbers its vertices from zero, so the count must be taken before the insert:
        // after 49 vertices, a face's index 3 becomes 52.
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), face->vertices().begin(), face->vertices().end());
        for (int t : face->triangles()) triangles.push_back(first + t);
    }
    return MeshOf("asteroid " + std::to_string(index), std::move(vertices), std::move(triangles));
}

}  // namespace

std::shared_ptr<Mesh> Asteroid(int index) {
    static std::array<std::shared_ptr<Mesh>, kAsteroidShapes> built;
    // In C++ -1 % 6 is -1, so adding 6 and wrapping again gives 5 rather than a negative slot.
    const int shape = ((index % kAsteroidShapes) + kAsteroidShapes) % kAsteroidShapes;
    std::shared_ptr<Mesh>& mesh = built[static_cast<std::size_t>(shape)];
    if (!mesh) mesh = BuildAsteroid(shape);
    return mesh;
}

}  // namespace starhop::meshes
