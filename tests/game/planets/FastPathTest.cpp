#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/platform/headless/Harness.h"
#include "game/planets/Noise.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"
#include "tests/game/planets/NoiseProbePoints.h"
#include "tests/game/planets/PlanetFaces.h"
#include "tests/support/Bits.h"

namespace starhop {
namespace {

using engine::Vector3;

using Path = Noise::VectorPath;

// Restores the switches after each test.
struct FastPath : ::testing::Test {
    void TearDown() override {
        Noise::vectorPath = Noise::WidestPath();
        TerrainFace::maxBuildThreads = 0;
    }
};

// The vector paths this processor or build runs.
std::vector<Path> VectorPaths() {
    std::vector<Path> paths;
    for (Path path : {Path::Avx2, Path::Avx512, Path::Avx512Vbmi, Path::WasmSimd})
        if (Noise::Runs(path)) paths.push_back(path);
    return paths;
}

TEST_F(FastPath, NoiseGivesTheScalarBitsOnManyPoints) {
    if (VectorPaths().empty()) GTEST_SKIP() << "no vector path on this processor";
    const std::vector<Vector3> points = NoiseProbePoints();
    for (Path path : VectorPaths()) {
        Noise::vectorPath = path;
        for (int seed : {0, 258, -77}) {
            const Noise noise(seed);
            // Three short of the whole, so that the narrower paths take the tail.
            const std::size_t count = points.size() - 3;
            std::vector<float> values(count);
            const float scale = seed == 0 ? 1.0f : 2.3f;
            const Vector3 offset = seed == 0 ? Vector3(0.0f) : Vector3(0.3f, -1.2f, 2.1f);
            noise.Evaluate(points.data(), scale, offset, values.data(), count);
            for (std::size_t k = 0; k < count; ++k)
                ASSERT_EQ(Bits(values[k]), Bits(noise.Evaluate(points[k] * scale + offset)))
                    << "path " << static_cast<int>(path) << ", seed " << seed << " at (" << points[k].x << ", "
                    << points[k].y << ", " << points[k].z << ")";
        }
    }
}

// Every count up to past two of the widest path's chunks of 128 points, so
// that each path meets its every kind of tail: a batch without a partner, a
// short chunk, the narrower paths' leftovers. Nothing past the count is written.
TEST_F(FastPath, EveryCountGivesTheScalarBitsAndWritesNoFurther) {
    if (VectorPaths().empty()) GTEST_SKIP() << "no vector path on this processor";
    const std::vector<Vector3> all = NoiseProbePoints();
    const std::vector<Vector3> points(all.begin(), all.begin() + 300);
    const Noise noise(5);
    const float scale = 3.7f;
    const Vector3 offset(-0.4f, 0.9f, 11.0f);
    constexpr float kUntouched = -12345.0f;
    for (Path path : VectorPaths()) {
        Noise::vectorPath = path;
        for (std::size_t count = 0; count < points.size(); ++count) {
            std::vector<float> values(points.size(), kUntouched);
            noise.Evaluate(points.data(), scale, offset, values.data(), count);
            for (std::size_t k = 0; k < count; ++k)
                ASSERT_EQ(Bits(values[k]), Bits(noise.Evaluate(points[k] * scale + offset)))
                    << "path " << static_cast<int>(path) << ", count " << count << ", point " << k;
            for (std::size_t k = count; k < values.size(); ++k)
                ASSERT_EQ(values[k], kUntouched) << "path " << static_cast<int>(path) << ", count " << count;
        }
    }
}

// Six faces of the reference planet, built with the given path and threads.
std::vector<std::shared_ptr<engine::Mesh>> BuildPlanet(Path path, unsigned threads, int resolution) {
    std::string error;
    const auto settings =
        PlanetSettingsFile::LoadShapeSettings(STARHOP_SOURCE_DIR "/assets/planets/reference.json", error);
    EXPECT_TRUE(settings) << error;
    Noise::vectorPath = path;
    TerrainFace::maxBuildThreads = threads;
    PlanetFaces planet(std::make_shared<ShapeGenerator>(settings), resolution);
    TerrainFace::ConstructMeshes(planet.pointers);
    return planet.meshes;
}

// Every path and thread count against the scalar path on the calling thread
// alone. At 150 a face makes several jobs of rows, the last one short, and
// 150² is not a multiple of 8.
TEST_F(FastPath, WholePlanetGivesTheScalarBitsOnEveryPathAndThreadCount) {
    const auto scalar = BuildPlanet(Path::Scalar, 1, 150);
    std::vector<std::pair<Path, unsigned>> builds = {{Path::Scalar, 0}, {Path::Scalar, 3}};
    for (Path path : VectorPaths()) {
        builds.emplace_back(path, 1);
        builds.emplace_back(path, 0);
    }
    for (const auto& [path, threads] : builds) {
        const auto fast = BuildPlanet(path, threads, 150);
        for (std::size_t f = 0; f < 6; ++f) {
            const auto& a = scalar[f]->vertices();
            const auto& b = fast[f]->vertices();
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k)
                ASSERT_EQ(Bits(a[k]), Bits(b[k])) << "path " << static_cast<int>(path) << ", " << threads
                                                  << " threads, face " << f << " vertex " << k;
            for (std::size_t k = 0; k < a.size(); ++k)
                ASSERT_EQ(Bits(scalar[f]->normals()[k]), Bits(fast[f]->normals()[k]))
                    << "path " << static_cast<int>(path) << ", " << threads << " threads, face " << f
                    << " normal " << k;
            EXPECT_EQ(scalar[f]->triangles(), fast[f]->triangles());
        }
    }
}

// A test that turned the fast paths off and stopped short of its own
// restore leaves nothing behind: the next harness turns them on again.
TEST(FastPathSwitches, ANewHarnessTurnsThemBackOn) {
    {
        engine::Harness earlier;
        Noise::vectorPath = Path::Scalar;
        TerrainFace::maxBuildThreads = 1;
    }
    engine::Harness next;
    EXPECT_EQ(Noise::vectorPath, Noise::WidestPath());
    EXPECT_EQ(TerrainFace::maxBuildThreads, 0u);
}

}  // namespace
}  // namespace starhop
