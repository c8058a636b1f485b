#pragma once
// A mesh as plain data. The renderer watches `version()` to know when to
// upload again; nothing here touches a GPU.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh {
public:
    std::string name;

    void Clear();
    // Clear(), handing the vertex and normal arrays over as they were, so
    // that a mesh rebuilt again and again overwrites the same memory instead
    // of allocating (and page-faulting) anew. What the caller passes in is
    // dropped.
    void Clear(std::vector<Vector3>& vertices, std::vector<Vector3>& normals);
    void SetVertices(std::vector<Vector3> vertices);
    void SetTriangles(std::vector<int> triangles);
    // An index list that several meshes of one layout share, checked as the
    // other form is; a list already checked against as many vertices is not
    // checked again.
    void SetTriangles(std::shared_ptr<const std::vector<int>> triangles);
    // Normals the caller computed, one per vertex.
    void SetNormals(std::vector<Vector3> normals);
    // Per-vertex normals: the normalised sum of the face normals around each
    // vertex, the face normal being cross(b - a, c - a).
    void RecalculateNormals();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return *triangles_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    std::uint64_t version() const { return version_; }

private:
    std::vector<Vector3> vertices_;
    std::shared_ptr<const std::vector<int>> triangles_ = std::make_shared<const std::vector<int>>();
    std::vector<Vector3> normals_;
    std::uint64_t version_ = 0;
    // The shared list last checked, and against how many vertices.
    std::weak_ptr<const std::vector<int>> checkedTriangles_;
    std::size_t checkedVertexCount_ = 0;
};

}  // namespace engine
