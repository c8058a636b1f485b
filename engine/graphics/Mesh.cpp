/*
 * Fills a mesh in a fixed order: vertices first, then triangles and normals, since both are
 * checked against the current vertex count. Each change raises the version, and input that fails a
 * check throws before the stored data is touched.
 */
#include "engine/graphics/Mesh.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Mesh::Clear() {
    vertices_.clear();
    // A fresh list rather than an emptied one, because other meshes may share the old.
    triangles_ = std::make_shared<const std::vector<int>>();
    normals_.clear();
    ++version_;
}

void Mesh::Clear(std::vector<Vector3>& vertices, std::vector<Vector3>& normals) {
    vertices = std::move(vertices_);
    normals = std::move(normals_);
    Clear();
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    // Old normals belong to the old vertices. The index list stays, so set it again if there are
    // now fewer vertices.
    normals_.clear();
    ++version_;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    SetTriangles(std::make_shared<const std::vector<int>>(std::move(triangles)));
}

void Mesh::SetTriangles(std::shared_ptr<const std::vector<int>> triangles) {
    if (!triangles) throw std::invalid_argument("Mesh::SetTriangles: no index list");
    // Once a checked list is freed, lock() gives null, so a new list at the same address is still
    // checked.
    if (checkedTriangles_.lock() != triangles || checkedVertexCount_ != vertices_.size()) {
        if (triangles->size() % 3 != 0)
            throw std::invalid_argument("Mesh::SetTriangles: index count is not a multiple of 3");
        for (int index : *triangles)
            if (index < 0 || static_cast<std::size_t>(index) >= vertices_.size())
                throw std::out_of_range("Mesh::SetTriangles: index " + std::to_string(index) + " outside " +
                                        std::to_string(vertices_.size()) + " vertices");
        checkedTriangles_ = triangles;
        checkedVertexCount_ = vertices_.size();
    }
    triangles_ = std::move(triangles);
    ++version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (normals.size() != vertices_.size())
        throw std::invalid_argument("Mesh::SetNormals: " + std::to_string(normals.size()) + " normals for " +
                                    std::to_string(vertices_.size()) + " vertices");
    normals_ = std::move(normals);
    ++version_;
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3(0.0f));
    const std::vector<int>& triangles = *triangles_;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        // The cross product's length is twice the triangle's area, so larger faces weigh more in
        // the sum.
        const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (Vector3& n : normals_) {
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A vertex without triangles, or whose faces cancel out, gets a zero normal instead of a
        // division by zero.
        n = length > 1e-12f ? n / length : Vector3(0.0f);
    }
    ++version_;
}

}  // namespace engine
