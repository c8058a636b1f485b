// The looks our generators make: the land cut into bands along its contours
// covers its square once, each band within its heights; the rocks the planet
// generator grows are shared, differ from one another and stay about a unit
// across; and the dice of the looks never draw from the game's Random.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "scenes/kit/AsteroidMeshes.h"
#include "scenes/kit/LookDice.h"
#include "scenes/kit/Meshes.h"
#include "scenes/kit/TerrainMeshes.h"

namespace starhop {
namespace {

using engine::Vector3;

// The area a mesh covers seen from above (every triangle faces up).
float AreaFromAbove(const engine::Mesh& mesh) {
    float area = 0.0f;
    const auto& v = mesh.vertices();
    const auto& t = mesh.triangles();
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
        const Vector3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
        area += 0.5f * ((b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x));
    }
    return area;
}

TEST(GeneratedLooks, TheLandsBandsCoverItsSquareOnceEachWithinItsHeights) {
    meshes::TerrainShape shape;
    shape.size = 200.0f;
    shape.cells = 16;
    shape.relief = 10.0f;
    shape.bandTops = {0.3f, 0.6f};
    const auto bands = meshes::TerrainBands(shape);
    ASSERT_EQ(bands.size(), 3u);
    float covered = 0.0f;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        SCOPED_TRACE("band " + std::to_string(band));
        const float area = AreaFromAbove(*bands[band]);
        // Wound clockwise seen from above: the normals point up.
        EXPECT_LT(area, 0.0f);
        covered -= area;
        const float low = band == 0 ? 0.0f : shape.bandTops[band - 1];
        const float high = band + 1 == bands.size() ? 1.0f : shape.bandTops[band];
        for (const Vector3& v : bands[band]->vertices()) {
            const float share = v.y / shape.relief + 1.0f;
            EXPECT_GE(share, low - 1e-4f);
            EXPECT_LE(share, high + 1e-4f);
        }
        for (const Vector3& n : bands[band]->normals()) EXPECT_GT(n.y, 0.0f);
    }
    EXPECT_NEAR(covered, shape.size * shape.size, 1e-2f * shape.size);
}

TEST(GeneratedLooks, RocksAreSharedDifferentAndAboutAUnitAcross) {
    std::set<const engine::Mesh*> shapes;
    for (int k = 0; k < meshes::kAsteroidShapes; ++k) {
        const auto rock = meshes::Asteroid(k);
        EXPECT_EQ(rock, meshes::Asteroid(k + meshes::kAsteroidShapes)) << "built once, shared";
        shapes.insert(rock.get());
        float nearest = 1e9f, farthest = 0.0f;
        for (const Vector3& v : rock->vertices()) {
            nearest = std::min(nearest, glm::length(v));
            farthest = std::max(farthest, glm::length(v));
        }
        EXPECT_GE(nearest, 0.5f - 1e-4f) << "the noise only lifts the surface";
        EXPECT_LT(farthest, 1.4f);
        EXPECT_GT(farthest - nearest, 0.1f) << "lumpy, not a ball";
    }
    EXPECT_EQ(shapes.size(), static_cast<std::size_t>(meshes::kAsteroidShapes));
    EXPECT_NE(meshes::Asteroid(0)->vertices(), meshes::Asteroid(1)->vertices());
}

TEST(GeneratedLooks, TheDiceFollowTheSeedWithoutDrawingFromIt) {
    engine::Random::InitState(7);
    const std::uint64_t before = engine::Random::State();
    kit::LookDice a(1), again(1), other(2);
    const float first = a.Unit();
    EXPECT_EQ(first, again.Unit());
    EXPECT_NE(first, other.Unit());
    for (int k = 0; k < 100; ++k) {
        const int pick = a.Below(6);
        EXPECT_GE(pick, 0);
        EXPECT_LT(pick, 6);
        const Vector3 v = a.Within({-1, 10, 100}, {1, 20, 200});
        EXPECT_TRUE(v.x >= -1 && v.x < 1 && v.y >= 10 && v.y < 20 && v.z >= 100 && v.z < 200);
    }
    EXPECT_EQ(engine::Random::State(), before);
    engine::Random::InitState(8);
    EXPECT_NE(kit::LookDice(1).Unit(), first) << "another voyage, other looks";
}

}  // namespace
}  // namespace starhop
