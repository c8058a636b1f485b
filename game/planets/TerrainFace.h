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

    // Rebuilds the mesh on the calling thread: cleared, then given its
    // vertices, triangles and normals. The normals are the ones the mesh's
    // RecalculateNormals() would give, bit for bit, summed straight from the
    // grid; the triangles are one list that every face of this resolution
    // shares; the vertex and normal arrays reuse the mesh's storage.
    void ConstructMesh();

    // ConstructMesh() of every face, the same bits either way: the faces' rows
    // shared out among worker threads (see WorkerThreads), or one face after
    // another when two faces share a mesh.
    static void ConstructMeshes(const std::vector<TerrainFace*>& faces);

    // At most this many threads build a planet; 0 means one a usable core.
    // 1 builds on the calling thread alone.
    inline static unsigned maxBuildThreads = 0;
    // Grid points a job builds at the least: below this a thread costs more than it saves.
    static constexpr int kVerticesPerJob = 4096;
    // The threads ConstructMeshes would use for these faces: no more than the
    // usable cores, maxBuildThreads, or jobs of kVerticesPerJob the work makes
    // (so a small planet is built on the calling thread alone).
    static unsigned WorkerThreads(const std::vector<TerrainFace*>& faces);

private:
    // A build in steps, each grid row in one job of each kind (see ConstructMeshes):
    // the mesh cleared, its storage kept for the new arrays;
    void BeginBuild();
    // the vertices of rows [firstRow, endRow);
    void BuildVertices(int firstRow, int endRow);
    // their normals, once every vertex of the face is built;
    void BuildNormals(int firstRow, int endRow);
    // the arrays handed to the mesh.
    void FinishBuild();
    // Rows a job covers, and jobs a face makes.
    int RowsPerJob() const;
    int JobCount() const;

    // The index list shared by every face of a resolution, built at the first need.
    static std::shared_ptr<const std::vector<int>> Triangles(int resolution);

    std::shared_ptr<const ShapeGenerator> shapeGenerator;
    std::shared_ptr<engine::Mesh> mesh;
    int resolution;
    engine::Vector3 localUp;
    engine::Vector3 axisA;
    engine::Vector3 axisB;
    // The arrays of a build in progress, empty between builds.
    std::vector<engine::Vector3> vertices_;
    std::vector<engine::Vector3> normals_;
    std::shared_ptr<const std::vector<int>> triangles_;
};

}  // namespace starhop
