#pragma once
// The GPU copies of meshes. A mesh is uploaded when first drawn and again
// whenever its version changes; copies of meshes that no longer exist are
// freed by Sweep.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace engine {

class Mesh;

class MeshCache {
public:
    struct GpuMesh {
        GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        GLsizei indexCount = 0;
        // A sphere around the vertices, in the mesh's own space, for culling.
        Vector3 boundsCentre{0.0f};
        float boundsRadius = 0.0f;
    };

    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // Null for a mesh with nothing to draw, or with an index outside its
    // vertices (logged once per version).
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Mesh> owner;
        std::uint64_t version = 0;
        bool drawable = false;
        GpuMesh gpu;
    };
    static void Upload(const Mesh& mesh, Entry& entry);
    static void Free(Entry& entry);

    std::map<const Mesh*, Entry> entries_;
};

}  // namespace engine
