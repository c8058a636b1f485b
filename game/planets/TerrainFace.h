#pragma once
// One face of the cube-sphere: a resolution × resolution grid on the cube
// face whose outward axis is localUp, pushed onto the unit sphere and then
// out to the planet's surface.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"
#include "game/planets/ShapeGenerator.h"

namespace starhop {

class TerrainFace {
public:
    static constexpr int kMinResolution = 2;
    static constexpr int kMaxResolution = 256;
    // A planet's six faces in index order: up, down, left, right, forward, back.
    inline static const std::array<engine::Vector3, 6> faceDirections = {
        engine::Vector3(0, 1, 0),  engine::Vector3(0, -1, 0), engine::Vector3(-1, 0, 0),
        engine::Vector3(1, 0, 0),  engine::Vector3(0, 0, 1),  engine::Vector3(0, 0, -1),
    };

    // Throws std::invalid_argument for a resolution outside 2..256 (1 would
    // divide by zero) and for a missing generator or mesh.
    TerrainFace(std::shared_ptr<const ShapeGenerator> shapeGenerator, std::shared_ptr<engine::Mesh> mesh,
                int resolution, engine::Vector3 localUp);

    // Rebuilds the mesh: cleared, then given its vertices, triangles and normals.
    void ConstructMesh();

    // ConstructMesh() of every face, the same bits either way: spread over
    // worker threads when parallelBuild is set, one after another otherwise
    // (and always when two faces share a mesh).
    static void ConstructMeshes(const std::vector<TerrainFace*>& faces);
    inline static bool parallelBuild = true;

private:
    std::shared_ptr<const ShapeGenerator> shapeGenerator;
    std::shared_ptr<engine::Mesh> mesh;
    int resolution;
    engine::Vector3 localUp;
    engine::Vector3 axisA;
    engine::Vector3 axisB;
};

}  // namespace starhop
