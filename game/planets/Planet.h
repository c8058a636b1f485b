#pragma once
// A procedural planet: six child objects named "mesh", one per cube face,
// each with its own material and a mesh built by a TerrainFace. Its public
// operations are entry points for the planet editor and for scene builders;
// the game itself never calls them.
#include <memory>
#include <vector>

#include "engine/core/Array.h"
#include "engine/world/Behaviour.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/core/Ref.h"
#include "game/planets/ColourSettings.h"
#include "game/planets/FaceRenderMask.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/ShapeSettings.h"
#include "game/planets/TerrainFace.h"

namespace starhop {

class Planet : public engine::Behaviour {
public:
    int resolution = 10;  // vertices per face side; clamped to 2..256 when the faces are built
    bool autoUpdate = true;
    FaceRenderMask faceRenderMask = FaceRenderMask::All;
    std::shared_ptr<ShapeSettings> shapeSettings;
    std::shared_ptr<ColourSettings> colourSettings;
    // Open or closed state of the editor's two settings panels; the game never reads them.
    bool shapeSettingsFoldout = false;
    bool colourSettingsFoldout = false;

    ~Planet() override;
    void GeneratePlanet();
    void OnShapeSettingsUpdated();
    void OnColourSettingsUpdated();
    // Builds queued faces where planets are built a share a frame (PlanetBuilds).
    void Update() override;

private:
    void Initialize();
    void GenerateMesh();
    void GenerateColours();

    std::shared_ptr<ShapeGenerator> shapeGenerator;
    // Kept with the scene, so that rebuilding reuses the same six face objects.
    engine::Array<engine::Ref<engine::MeshFilter>> meshFilters;
    std::vector<TerrainFace> terrainFaces;
};

}  // namespace starhop
