#pragma once
// A planet's six faces, each on a mesh of its own, as
// TerrainFace::ConstructMeshes takes them.
#include <memory>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"

namespace starhop {

struct PlanetFaces {
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::vector<TerrainFace> faces;
    std::vector<TerrainFace*> pointers;  // into faces, so the whole is never copied

    PlanetFaces(const std::shared_ptr<const ShapeGenerator>& generator, int resolution) {
        for (const engine::Vector3& up : TerrainFace::faceDirections) {
            meshes.push_back(std::make_shared<engine::Mesh>());
            faces.emplace_back(generator, meshes.back(), resolution, up);
        }
        for (TerrainFace& face : faces) pointers.push_back(&face);
    }
    PlanetFaces(const PlanetFaces&) = delete;
    PlanetFaces& operator=(const PlanetFaces&) = delete;
};

}  // namespace starhop
