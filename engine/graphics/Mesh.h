#pragma once
// A mesh as plain data. The renderer watches `version()` to know when to
// upload again; nothing here touches a GPU.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh {
public:
    std::string name;

    void Clear();
    void SetVertices(std::vector<Vector3> vertices);
    void SetTriangles(std::vector<int> triangles);
    // Per-vertex normals: the normalised sum of the face normals around each
    // vertex, the face normal being cross(b - a, c - a).
    void RecalculateNormals();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    std::uint64_t version() const { return version_; }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
