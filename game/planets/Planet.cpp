/*
 * Turns a planet's settings into six face meshes and a colour. Each entry point runs Initialize
 * first, which makes a new generator and new faces, and then the mesh step, the colour step or
 * both. The mesh step needs those faces, and the colour step needs the slots filled. Faces are
 * built at once or queued with PlanetBuilds, whose queue is moved on by Update and cleared of this
 * planet's entries by the destructor.
 */
#include "game/planets/Planet.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/world/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/time/Time.h"
#include "game/planets/PlanetBuilds.h"

namespace starhop {

void Planet::GeneratePlanet() {
    Initialize();
    GenerateMesh();
    GenerateColours();
}

void Planet::OnShapeSettingsUpdated() {
    if (!autoUpdate) return;
    Initialize();
    GenerateMesh();
}

void Planet::OnColourSettingsUpdated() {
    if (!autoUpdate) return;
    Initialize();
    GenerateColours();
}

void Planet::Initialize() {
    const int clamped = std::clamp(resolution, TerrainFace::kMinResolution, TerrainFace::kMaxResolution);
    if (clamped != resolution) {
        engine::Log::Warning("Planet '" + gameObject().name + "': resolution " + std::to_string(resolution) +
                             " clamped to " + std::to_string(clamped));
        resolution = clamped;
    }
    shapeGenerator = std::make_shared<ShapeGenerator>(shapeSettings);

    // Scene data may hold a shorter array: the missing slots are empty.
    if (meshFilters.size() < 6) meshFilters.resize(6);
    terrainFaces.clear();

    for (int i = 0; i < 6; ++i) {
        engine::Ref<engine::MeshFilter>& slot = meshFilters[i];
        if (!slot) {
            engine::GameObject& meshObj = engine::GameObject::Create("mesh");
            // At the planet's centre, wherever the planet stands.
            meshObj.transform().SetParent(&transform(), false);
            meshObj.AddComponent<engine::MeshRenderer>().sharedMaterial = engine::Material::Create("Standard");
            engine::MeshFilter& filter = meshObj.AddComponent<engine::MeshFilter>();
            filter.mesh = std::make_shared<engine::Mesh>();
            slot = filter;
        }
        // A slot that was already filled skips the block above, and its filter may still hold no
        // mesh.
        if (!slot->mesh) slot->mesh = std::make_shared<engine::Mesh>();
        terrainFaces.emplace_back(shapeGenerator, slot->mesh, resolution, TerrainFace::faceDirections[i]);
        // Outside All, the mask's number less one is the face shown: a mask of 3 leaves only face
        // 2 active.
        const bool renderFace =
            faceRenderMask == FaceRenderMask::All || static_cast<int>(faceRenderMask) - 1 == i;
        slot->gameObject().SetActive(renderFace);
    }
}

void Planet::GenerateMesh() {
    // Inactive faces are left out and keep the mesh they had. The pointers hold only until
    // Initialize next clears terrainFaces, which is enough because Queue copies the faces.
    std::vector<TerrainFace*> active;
    for (int i = 0; i < 6; ++i)
        if (meshFilters[i]->gameObject().activeSelf()) active.push_back(&terrainFaces.at(i));
    if (PlanetBuilds::spreadOverFrames) {
        PlanetBuilds::Queue(this, active);
        return;
    }
    TerrainFace::ConstructMeshes(active);
}

Planet::~Planet() { PlanetBuilds::Cancel(this); }

// The share may go to another planet's faces, as the queue is common to them all.
void Planet::Update() { PlanetBuilds::RunFrameShare(engine::Time::frameCount); }

void Planet::GenerateColours() {
    if (!colourSettings) throw engine::MissingReferenceError("Planet '" + gameObject().name + "': no colour settings");
    for (const engine::Ref<engine::MeshFilter>& slot : meshFilters) {
        const auto& material = slot->gameObject().RequireComponent<engine::MeshRenderer>().sharedMaterial;
        if (!material)
            throw engine::MissingReferenceError("Planet '" + gameObject().name + "': a face has no material");
        material->color = colourSettings->planetColour;
    }
}

}  // namespace starhop
