/*
 * Checks how a face's grid becomes a mesh and how noise layers lift points off the sphere. Most
 * position checks compare bit patterns through Bits instead of allowing a tolerance, so the order
 * of float operations matters on both sides. Build takes settings all the way to a finished mesh,
 * while ByTheLayers works out a point straight from the layers as a yardstick for ShapeGenerator.
 * MaskFixture supplies a two-layer setup that its tests adjust to reach particular cases of
 * masking and skipping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/graphics/Mesh.h"
#include "game/planets/NoiseFilterFactory.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"
#include "tests/support/Bits.h"

namespace starhop {
namespace {

using engine::Vector3;

// The TerrainFace is a temporary that is gone after its statement; the shared mesh it filled is
// what the caller gets.
std::shared_ptr<engine::Mesh> Build(std::shared_ptr<const ShapeSettings> settings, int resolution, Vector3 up) {
    auto mesh = std::make_shared<engine::Mesh>();
    TerrainFace(std::make_shared<ShapeGenerator>(std::move(settings)), mesh, resolution, up).ConstructMesh();
    return mesh;
}

// The sum is grouped as (x² + y²) + z² and each part is divided by the length. Float addition
// depends on grouping, so another form could differ in the last bit and fail the comparisons by
// bits.
Vector3 Normalised(Vector3 v) {
    const float length = std::sqrt((v.x * v.x + v.y * v.y) + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

// Each call loads the file again, so a test may change its settings without affecting another's.
// EXPECT is used because gtest's ASSERT macros need a function returning void; after a failed load
// the caller gets null.
std::shared_ptr<ShapeSettings> Reference() {
    std::string error;
    auto settings = PlanetSettingsFile::LoadShapeSettings(STARHOP_SOURCE_DIR "/assets/planets/reference.json", error);
    EXPECT_TRUE(settings) << error;
    return settings;
}

TEST(TerrainFace, ResolutionTwoIsTheFourCorners) {
    const auto mesh = Build(std::make_shared<ShapeSettings>(), 2, {0, 1, 0});
    ASSERT_EQ(mesh->vertices().size(), 4u);
    // Up face: axisA = (1, 0, 0), axisB = (0, 0, -1).
    const Vector3 corners[] = {{-1, 1, 1}, {1, 1, 1}, {-1, 1, -1}, {1, 1, -1}};
    // Default settings have no layers and radius 1, so the vertices are the bare cube corners
    // normalised. axisA runs fastest: index 1 is one step along it, index 2 one step along axisB.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Bits(mesh->vertices()[i]), Bits(Normalised(corners[i]))) << i;
    // With r vertices per side, the quad at vertex i gives (i, i + r + 1, i + r) and (i, i + 1, i
    // + r + 1); for r = 2 and i = 0 that is 0, 3, 2 and 0, 1, 3.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 3, 2, 0, 1, 3}));
    EXPECT_EQ(mesh->normals().size(), 4u);
}

TEST(TerrainFace, ResolutionThreeOnTheUpFace) {
    const auto mesh = Build(std::make_shared<ShapeSettings>(), 3, {0, 1, 0});
    ASSERT_EQ(mesh->vertices().size(), 9u);
    // Index 4 is column 1, row 1, the middle of the grid, which must land exactly on the up
    // direction.
    EXPECT_EQ(Bits(mesh->vertices()[4]), Bits(Vector3(0, 1, 0)));
    EXPECT_EQ(Bits(mesh->vertices()[0]), Bits(Normalised({-1, 1, 1})));
    // Three vertices per side make 2 * 2 quads of 6 indices each, 24 in all.
    ASSERT_EQ(mesh->triangles().size(), 24u);
    EXPECT_EQ(std::vector<int>(mesh->triangles().begin(), mesh->triangles().begin() + 6),
              (std::vector<int>{0, 4, 3, 0, 1, 4}));
}

TEST(TerrainFace, EveryFaceWindsOutwardAndLiesOnTheSphereWithoutLayers) {
    auto settings = std::make_shared<ShapeSettings>();
    settings->planetRadius = 2.5f;
    for (const Vector3& up : TerrainFace::faceDirections) {
        const auto mesh = Build(settings, 6, up);
        const auto& v = mesh->vertices();
        // Neighbouring floats near 2.5 are about 2.4e-7 apart, so the tolerance allows some eight
        // steps of rounding.
        for (const Vector3& p : v) EXPECT_NEAR(glm::length(p), 2.5f, 2e-6f);
        const auto& t = mesh->triangles();
        ASSERT_EQ(t.size(), 5u * 5u * 6u);
        for (std::size_t k = 0; k < t.size(); k += 3) {
            const Vector3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
            // The cross product of two edges points to the side the triangle faces; a positive dot
            // product with up means that side is outward.
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), up), 0.0f) << "face (" << up.x << up.y << up.z << ")";
        }
    }
}

TEST(TerrainFace, MatchesWorkedVerticesOfTheReferencePlanet) {
    const auto mesh = Build(Reference(), 9, {0, 0, 1});
    // All three lie in the first row of the 9 by 9 grid, on the edge where x equals z. Index 4 is
    // its middle, and each further index moves a quarter of the half-side, so y is 0, x / 4 and x
    // / 2. The noise moves a point along its own ray and keeps these ratios.
    const struct {
        int index;
        Vector3 vertex;
    } cases[] = {
        {4, {0x1.75e4acp-1f, 0.0f, 0x1.75e4acp-1f}},
        {5, {0x1.8b3332p-1f, 0x1.8b3332p-3f, 0x1.8b3332p-1f}},
        {6, {0x1.64f01cp-1f, 0x1.64f01cp-2f, 0x1.64f01cp-1f}},
    };
    for (const auto& c : cases) EXPECT_EQ(Bits(mesh->vertices()[c.index]), Bits(c.vertex)) << c.index;
}

// The grid's own normals against the mesh's general recomputation over its
// triangles, on a noisy face whose rows are several jobs.
TEST(TerrainFace, NormalsHaveTheBitsOfRecalculateNormals) {
    const auto mesh = Build(Reference(), 97, {-1, 0, 0});
    engine::Mesh recalculated;
    // The second mesh gets the same vertices and triangles, so a difference can come from the
    // normals' computation alone.
    recalculated.SetVertices(mesh->vertices());
    recalculated.SetTriangles(mesh->triangles());
    recalculated.RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), recalculated.normals().size());
    for (std::size_t k = 0; k < mesh->normals().size(); ++k)
        ASSERT_EQ(Bits(mesh->normals()[k]), Bits(recalculated.normals()[k])) << "vertex " << k;
}

TEST(TerrainFace, RebuildsReuseTheMeshStorageAndShareOneIndexList) {
    const auto generator = std::make_shared<ShapeGenerator>(Reference());
    auto first = std::make_shared<engine::Mesh>(), second = std::make_shared<engine::Mesh>();
    TerrainFace up(generator, first, 40, {0, 1, 0}), down(generator, second, 40, {0, -1, 0});
    up.ConstructMesh();
    down.ConstructMesh();
    // Addresses are compared: two meshes of one resolution must refer to the same index list, not
    // to equal copies.
    EXPECT_EQ(&first->triangles(), &second->triangles());
    const Vector3* vertices = first->vertices().data();
    const Vector3* normals = first->normals().data();
    // This is a copy, unlike the two pointers above, so the rebuilt vertices are compared with the
    // old values and not with themselves.
    const auto before = first->vertices();
    up.ConstructMesh();
    EXPECT_EQ(first->vertices().data(), vertices);
    EXPECT_EQ(first->normals().data(), normals);
    EXPECT_EQ(first->vertices(), before);
    // Another resolution gets a list of its own.
    TerrainFace(generator, second, 41, {0, -1, 0}).ConstructMesh();
    // At 41 vertices per side there are 40 * 40 quads. The first mesh must keep its 39 * 39, which
    // shows that the shared list was not overwritten.
    EXPECT_EQ(second->triangles().size(), 40u * 40u * 6u);
    EXPECT_EQ(first->triangles().size(), 39u * 39u * 6u);
}

TEST(TerrainFace, RefusesResolutionsOutsideTheEditingRange) {
    const auto generator = std::make_shared<ShapeGenerator>(std::make_shared<ShapeSettings>());
    // The accepted range is 2 to 256, the same limits Planet clamps to. The constructor throws
    // instead of clamping, so a caller has to bring the value into range first.
    for (int r : {-3, 0, 1, 257})
        EXPECT_THROW(TerrainFace(generator, std::make_shared<engine::Mesh>(), r, {0, 1, 0}), std::invalid_argument)
            << r;
    EXPECT_NO_THROW(TerrainFace(generator, std::make_shared<engine::Mesh>(), 256, {0, 1, 0}));
}

TEST(ShapeGenerator, MatchesWorkedPointsOfTheReferencePlanet) {
    const ShapeGenerator generator(Reference());
    const struct {
        Vector3 onSphere, onPlanet;
    } cases[] = {
        {{0x1.39effcp-2f, 0x1.34cec8p-1f, 0x1.79049ep-1f}, {0x1.5cbc94p-2f, 0x1.5709d0p-1f, 0x1.a2cf40p-1f}},
        {{-0x1.74494ep-1f, -0x1.b2c384p-5f, 0x1.5e70c6p-1f}, {-0x1.76314cp-1f, -0x1.b4fd66p-5f, 0x1.603c20p-1f}},
    };
    for (const auto& c : cases) EXPECT_EQ(Bits(generator.CalculatePointOnPlanet(c.onSphere)), Bits(c.onPlanet));
}

// The elevation as the layers define it, one point and one filter at a time.
Vector3 ByTheLayers(const ShapeSettings& settings, Vector3 p) {
    const auto& layers = settings.noiseLayers;
    // The first layer is evaluated even when disabled, because it can still mask later layers. At
    // least one layer must exist, since layers[0] is read without a check.
    const float first = NoiseFilterFactory::CreateNoiseFilter(layers[0].noiseSettings)->Evaluate(p);
    float elevation = layers[0].enabled ? first : 0.0f;
    for (std::size_t i = 1; i < layers.size(); ++i) {
        if (!layers[i].enabled) continue;
        const float v = NoiseFilterFactory::CreateNoiseFilter(layers[i].noiseSettings)->Evaluate(p);
        // With a first layer of 0.2, a later value of 0.5 adds 0.1 if masked and the full 0.5 if
        // not.
        elevation += v * (layers[i].useFirstLayerAsMask ? first : 1.0f);
    }
    return (p * settings.planetRadius) * (1 + elevation);
}

// A masked layer is not evaluated where its mask is 0; the bits stay those of
// evaluating it everywhere, whatever the signs of the zeros, and where its
// values could overflow (0 times infinity must still give NaN) it is
// evaluated everywhere.
TEST(ShapeGenerator, MaskedLayersGiveTheBitsOfEvaluatingEveryPoint) {
    auto negative = Reference();
    negative->noiseLayers[0].noiseSettings.simpleNoiseSettings->strength = -0.12f;  // masks of −0
    negative->noiseLayers[1].noiseSettings.ridgidNoiseSettings->strength = -1.5f;
    auto overflowing = Reference();
    overflowing->noiseLayers[1].noiseSettings.ridgidNoiseSettings->strength = 3e38f;
    auto disabledMask = Reference();
    disabledMask->noiseLayers[0].enabled = false;  // the elevation starts at +0 under the mask
    for (const auto& settings : {Reference(), negative, overflowing, disabledMask}) {
        std::vector<Vector3> points;
        // Sines and cosines of different frequencies spread the points over the sphere and give
        // the same ones on each run.
        for (int i = 0; i < 3000; ++i)
            points.push_back(Normalised({std::sin(i * 1.3f), std::cos(i * 0.7f), std::sin(i * 0.31f + 1.0f)}));
        std::vector<Vector3> lifted(points.size());
        ShapeGenerator(settings).CalculatePointsOnPlanet(points.data(), lifted.data(), points.size());
        int masked = 0;
        const auto mask = NoiseFilterFactory::CreateNoiseFilter(settings->noiseLayers[0].noiseSettings);
        for (std::size_t k = 0; k < points.size(); ++k) {
            masked += mask->Evaluate(points[k]) == 0.0f;
            // Comparing bits tells +0 from −0 and lets a NaN match a NaN, neither of which == on
            // floats would do.
            ASSERT_EQ(Bits(lifted[k]), Bits(ByTheLayers(*settings, points[k]))) << "point " << k;
        }
        // Between a tenth and nine tenths of the 3000 points must have a zero mask, so that both
        // the skipped and the evaluated path are exercised. −0 counts as well, since it equals 0.
        EXPECT_GT(masked, 300);
        EXPECT_LT(masked, 2700);
    }
}

// Two simple layers: the first disabled, the second masked by it.
struct MaskFixture : ::testing::Test {
    std::shared_ptr<ShapeSettings> settings = std::make_shared<ShapeSettings>();
    // The two layers get different noise settings, so using one layer's value in place of the
    // other's changes the result.
    MaskFixture() {
        settings->planetRadius = 2.0f;
        settings->noiseLayers.resize(2);
        settings->noiseLayers[0].enabled = false;
        settings->noiseLayers[0].noiseSettings.simpleNoiseSettings->numLayers = 3;
        settings->noiseLayers[1].useFirstLayerAsMask = true;
        settings->noiseLayers[1].noiseSettings.simpleNoiseSettings->baseRoughness = 3.0f;
    }
    // The raw value of layer i's filter, whatever the layer's enabled flag or mask setting says.
    float Layer(int i, Vector3 p) const {
        return NoiseFilterFactory::CreateNoiseFilter(settings->noiseLayers[i].noiseSettings)->Evaluate(p);
    }
};

TEST_F(MaskFixture, DisabledFirstLayerStillMasks) {
    const ShapeGenerator generator(settings);
    const Vector3 p = Normalised({0.3f, -0.7f, 0.2f});
    const float elevation = 0 + Layer(1, p) * Layer(0, p);
    // Guards the test itself: at elevation 0 the result would be the bare sphere, and a generator
    // that dropped the second layer would pass too.
    ASSERT_GT(elevation, 0.0f);
    EXPECT_EQ(Bits(generator.CalculatePointOnPlanet(p)), Bits((p * 2.0f) * (1 + elevation)));
}

TEST_F(MaskFixture, FirstLayerAtZeroMasksEverythingOut) {
    settings->noiseLayers[0].enabled = true;
    // A minimum of 5 is meant to hold the first layer at 0 for these points. The second layer is
    // then multiplied by 0, which leaves the sphere of radius 2.
    settings->noiseLayers[0].noiseSettings.simpleNoiseSettings->minValue = 5.0f;
    const ShapeGenerator generator(settings);
    for (const Vector3& p : {Vector3(0, 1, 0), Normalised({0.3f, -0.7f, 0.2f})})
        EXPECT_EQ(Bits(generator.CalculatePointOnPlanet(p)), Bits(p * 2.0f));
}

TEST_F(MaskFixture, LayerWithoutFilterIsSkippedWithOneLogLine) {
    settings->noiseLayers[0].enabled = true;
    settings->noiseLayers[1].useFirstLayerAsMask = false;
    settings->noiseLayers[1].noiseSettings.filterType = static_cast<NoiseSettings::FilterType>(7);
    // The log is emptied just before the generator is built, because the line is written during
    // construction and the count below must be exactly one.
    engine::Log::Clear();
    const ShapeGenerator generator(settings);
    ASSERT_EQ(engine::Log::Lines().size(), 1u);
    EXPECT_EQ(engine::Log::Lines()[0], "Noise layer 1 has no filter (filter type 7); it is skipped");
    const Vector3 p = Normalised({0.3f, -0.7f, 0.2f});
    EXPECT_EQ(Bits(generator.CalculatePointOnPlanet(p)), Bits((p * 2.0f) * (1 + Layer(0, p))));
}

TEST_F(MaskFixture, LayersRemovedAfterBuildingAreAnErrorNotAStrayRead) {
    const ShapeGenerator generator(settings);
    // The generator still refers to the shared settings, so shrinking the list after construction
    // reaches it. The calculation must notice and throw.
    settings->noiseLayers.resize(1);
    EXPECT_THROW(generator.CalculatePointOnPlanet({0, 1, 0}), std::out_of_range);
}

}  // namespace
}  // namespace starhop
