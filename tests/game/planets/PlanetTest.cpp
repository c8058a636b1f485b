/*
 * Drives a Planet component inside a headless engine and checks the child face objects it
 * generates: their number, meshes, materials, active state and reuse. A test calls GeneratePlanet
 * or one of the settings notifications, then reads the faces back through the fixture's helpers,
 * which walk the planet's children afresh on each call. Mesh version numbers tell whether a face
 * was rebuilt, so tests record them before a change and compare afterwards. The tests start from
 * the reference shape, one colour and a low resolution.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/world/GameObject.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/world/World.h"
#include "engine/platform/headless/Harness.h"
#include "game/planets/Planet.h"
#include "game/planets/PlanetSettingsFile.h"

namespace starhop {
namespace {

using engine::GameObject;

// Members are built in declaration order, so the harness is up before the object and its component
// are created. The object's name matters too: the clamping test expects it inside the log line.
struct PlanetFixture : ::testing::Test {
    engine::Harness harness;
    GameObject& object = GameObject::Create("planet");
    Planet& planet = object.AddComponent<Planet>();
    const engine::Color colour{0.2f, 0.5f, 0.9f, 1.0f};

    PlanetFixture() {
        std::string error;
        planet.shapeSettings =
            PlanetSettingsFile::LoadShapeSettings(STARHOP_SOURCE_DIR "/assets/planets/reference.json", error);
        planet.colourSettings = std::make_shared<ColourSettings>(ColourSettings{colour});
        // Resolution counts vertices along one side of a face, so 12 gives 12 * 12 = 144 vertices
        // per face.
        planet.resolution = 12;
        // Off the origin, so that a face left at the world's centre instead of the planet's would
        // fail the position check.
        object.transform().localPosition = {5, 0, 0};
    }

    // Faces come in child order, and the tests rely on that order when they index the list, as
    // with face 4 for the forward direction.
    std::vector<GameObject*> Faces() const {
        std::vector<GameObject*> faces;
        for (engine::Transform* child : object.transform().children()) faces.push_back(&child->gameObject());
        return faces;
    }
    static engine::Mesh& MeshOf(const GameObject* face) { return *face->RequireComponent<engine::MeshFilter>().mesh; }
    static engine::Material& MaterialOf(const GameObject* face) {
        return *face->RequireComponent<engine::MeshRenderer>().sharedMaterial;
    }
    std::vector<std::uint64_t> Versions() const {
        std::vector<std::uint64_t> versions;
        for (const GameObject* face : Faces()) versions.push_back(MeshOf(face).version());
        return versions;
    }
};

TEST_F(PlanetFixture, FirstGenerationMakesSixColouredFaces) {
    planet.GeneratePlanet();
    const auto faces = Faces();
    ASSERT_EQ(faces.size(), 6u);
    std::vector<const engine::Material*> materials;
    for (const GameObject* face : faces) {
        EXPECT_EQ(face->name, "mesh");
        EXPECT_TRUE(face->activeSelf());
        EXPECT_EQ(face->transform().position(), engine::Vector3(5, 0, 0));  // centred on the planet
        EXPECT_EQ(MeshOf(face).vertices().size(), 12u * 12u);
        EXPECT_EQ(MaterialOf(face).shader(), engine::Shader::Find("Standard"));
        EXPECT_EQ(MaterialOf(face).color, colour);
        materials.push_back(&MaterialOf(face));
    }
    // std::unique drops equal neighbours alone, so the pointers are sorted first; it returns end()
    // when no two faces share a material.
    std::sort(materials.begin(), materials.end());
    EXPECT_EQ(std::unique(materials.begin(), materials.end()), materials.end());  // one material per face
    // Face 4 is the forward face: its centre lies on +z.
    EXPECT_GT(MeshOf(faces[4]).vertices()[6 + 6 * 12].z, 0.9f);
}

TEST_F(PlanetFixture, LaterGenerationsRebuildTheSameFacesInPlace) {
    planet.GeneratePlanet();
    const auto faces = Faces();
    const auto versions = Versions();
    planet.resolution = 20;
    planet.GeneratePlanet();
    // Pointers are compared, so a face destroyed and made again would fail even if it looked the
    // same.
    EXPECT_EQ(Faces(), faces);
    const auto after = Versions();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_GT(after[i], versions[i]);
        EXPECT_EQ(MeshOf(faces[i]).vertices().size(), 400u);
    }
}

TEST_F(PlanetFixture, ADeletedFaceIsRecreatedAlone) {
    planet.GeneratePlanet();
    auto faces = Faces();
    // The count below is taken after a step, once the destroyed face has left the planet's
    // children. From then on faces[2] dangles, so the loop over the survivors leaves index 2 out.
    engine::Destroy(*faces[2]);
    harness.Step();
    ASSERT_EQ(Faces().size(), 5u);
    planet.GeneratePlanet();
    const auto now = Faces();
    ASSERT_EQ(now.size(), 6u);
    for (int i : {0, 1, 3, 4, 5}) EXPECT_NE(std::find(now.begin(), now.end(), faces[i]), now.end()) << i;
    // The new face is read as the last child, not at index 2 where the old one stood.
    EXPECT_EQ(MeshOf(now.back()).vertices().size(), 144u);
    EXPECT_EQ(MaterialOf(now.back()).color, colour);
}

TEST_F(PlanetFixture, FaceMaskShowsAndRebuildsOnlyItsFace) {
    planet.GeneratePlanet();
    const auto versions = Versions();
    planet.faceRenderMask = FaceRenderMask::Front;
    planet.colourSettings->planetColour = engine::Color::red();
    planet.GeneratePlanet();
    const auto faces = Faces();
    const auto after = Versions();
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(faces[i]->activeSelf(), i == 4) << i;
        // A hidden face keeps its old mesh version, while the colour check below shows that
        // recolouring reaches all six faces.
        EXPECT_EQ(after[i] > versions[i], i == 4) << i;
        EXPECT_EQ(MaterialOf(faces[i]).color, engine::Color::red()) << i;
    }
    planet.faceRenderMask = FaceRenderMask::All;
    planet.OnShapeSettingsUpdated();
    for (const GameObject* face : Faces()) EXPECT_TRUE(face->activeSelf());
}

TEST_F(PlanetFixture, NotificationsFollowAutoUpdate) {
    planet.GeneratePlanet();
    const auto versions = Versions();
    planet.colourSettings->planetColour = engine::Color::green();

    // The settings already hold green here, yet with autoUpdate off neither notification may carry
    // it to the materials or touch a mesh.
    planet.autoUpdate = false;
    planet.OnShapeSettingsUpdated();
    planet.OnColourSettingsUpdated();
    EXPECT_EQ(Versions(), versions);
    EXPECT_EQ(MaterialOf(Faces()[0]).color, colour);

    planet.autoUpdate = true;
    planet.OnColourSettingsUpdated();  // recolours without rebuilding the meshes
    EXPECT_EQ(Versions(), versions);
    EXPECT_EQ(MaterialOf(Faces()[0]).color, engine::Color::green());
    planet.OnShapeSettingsUpdated();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_GT(Versions()[i], versions[i]);
}

TEST_F(PlanetFixture, ResolutionIsClampedToTheEditingRange) {
    const struct {
        int requested, used;
    } cases[] = {{1, 2}, {-5, 2}, {300, 256}};
    for (const auto& c : cases) {
        planet.resolution = c.requested;
        planet.GeneratePlanet();
        // The clamped value is written back to the component, while the log line must still name
        // the requested one.
        EXPECT_EQ(planet.resolution, c.used);
        EXPECT_EQ(MeshOf(Faces()[0]).vertices().size(), static_cast<std::size_t>(c.used * c.used));
        EXPECT_TRUE(harness.Logged("Planet 'planet': resolution " + std::to_string(c.requested) + " clamped to " +
                                   std::to_string(c.used)));
    }
}

TEST_F(PlanetFixture, MissingSettingsAreAnErrorNotACrash) {
    planet.shapeSettings.reset();
    EXPECT_THROW(planet.GeneratePlanet(), engine::MissingReferenceError);
    // The error has to come before the first face is created, or a half-built planet would stay
    // behind.
    EXPECT_TRUE(Faces().empty());
}

}  // namespace
}  // namespace starhop
