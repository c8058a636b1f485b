/*
 * Turns a mesh's vertices and triangles into GL buffers and hands out the result for drawing. Get
 * looks the mesh up by address and calls Upload when the entry is new, belongs to a different mesh
 * or holds another version; Upload checks the data before it touches the GPU. Entries hold their
 * mesh weakly, so Sweep can tell when one has gone. The pointer Get returns lies inside a map
 * entry, so it holds until Sweep erases that entry.
 */
#include "engine/render/MeshCache.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/Mesh.h"

namespace engine {

MeshCache::~MeshCache() {
    for (auto& [mesh, entry] : entries_) Free(entry);
}

void MeshCache::Free(Entry& entry) {
    glDeleteVertexArrays(1, &entry.gpu.vertexArray);
    glDeleteBuffers(1, &entry.gpu.vertexBuffer);
    glDeleteBuffers(1, &entry.gpu.indexBuffer);
    entry.gpu = GpuMesh{};
}

const MeshCache::GpuMesh* MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto [it, added] = entries_.try_emplace(mesh.get());
    Entry& entry = it->second;
    // The same address may belong to a new mesh once the old one is gone.
    const bool sameMesh = !added && !entry.owner.owner_before(mesh) && !mesh.owner_before(entry.owner);
    // Owner and version are noted even if Upload turns the mesh down, so a bad mesh is checked and
    // logged once, not at each draw.
    if (added || !sameMesh || entry.version != mesh->version()) {
        entry.owner = mesh;
        entry.version = mesh->version();
        Upload(*mesh, entry);
    }
    return entry.drawable ? &entry.gpu : nullptr;
}

void MeshCache::Upload(const Mesh& source, Entry& entry) {
    // Cleared first, so that an early return hides the buffers of the previous version; they stay
    // allocated for a later upload.
    entry.drawable = false;
    const std::vector<Vector3>& vertices = source.vertices();
    const std::vector<int>& triangles = source.triangles();
    // Whole triangles: 8 indices give 6, and the last two are ignored.
    const std::size_t usable = triangles.size() / 3 * 3;
    if (vertices.empty() || usable == 0) return;
    for (std::size_t k = 0; k < usable; ++k) {
        if (triangles[k] < 0 || static_cast<std::size_t>(triangles[k]) >= vertices.size()) {
            Log::Warning("Renderer: mesh '" + source.name + "' has a triangle index outside its vertices; it is not drawn");
            return;
        }
    }
    // Meshes whose normals were never computed (or are stale) still shade.
    Mesh withNormals;
    const Mesh* mesh = &source;
    if (source.normals().size() != vertices.size()) {
        withNormals = source;
        withNormals.RecalculateNormals();
        mesh = &withNormals;
    }
    std::vector<float> interleaved;
    interleaved.reserve(vertices.size() * 6);
    Vector3 low = vertices[0], high = vertices[0];
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const Vector3 p = vertices[v], n = mesh->normals()[v];
        interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    GpuMesh& gpu = entry.gpu;
    // The middle of the bounding box, then the distance to the farthest vertex: points at x = 0
    // and x = 2 give centre 1 and radius 1.
    gpu.boundsCentre = (low + high) * 0.5f;
    gpu.boundsRadius = 0.0f;
    for (const Vector3& p : vertices) gpu.boundsRadius = std::max(gpu.boundsRadius, glm::length(p - gpu.boundsCentre));

    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be made while the array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(usable * sizeof(int)), triangles.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(usable);
    entry.drawable = true;
}

void MeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            // Erasing an entry does not free its GL objects, so that comes first.
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
