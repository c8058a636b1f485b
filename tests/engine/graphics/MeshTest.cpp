/*
 * Checks that Mesh measures index lists and normals against the vertices it holds when they are
 * set, and throws when they do not fit. It also covers storage: two meshes can refer to one shared
 * index list, and a clear can hand the vertex and normal arrays to the caller. A growing version
 * number marks the changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace engine {
namespace {

const std::vector<Vector3> kSquare = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};

TEST(Mesh, ASharedIndexListIsCheckedAgainstTheVertices) {
    const auto list = std::make_shared<const std::vector<int>>(std::vector<int>{0, 1, 3, 0, 3, 2});
    Mesh a, b;
    a.SetVertices(kSquare);
    a.SetTriangles(list);
    b.SetVertices(kSquare);
    b.SetTriangles(list);
    EXPECT_EQ(&a.triangles(), &b.triangles());

    // The same list, checked before, is checked again once the vertices are fewer.
    a.Clear();
    // Three vertices allow indices 0 to 2, so the list's index 3 is now out of range.
    a.SetVertices({kSquare[0], kSquare[1], kSquare[2]});
    EXPECT_THROW(a.SetTriangles(list), std::out_of_range);
    EXPECT_TRUE(a.triangles().empty());
    // Two indices make no whole triangle.
    EXPECT_THROW(a.SetTriangles(std::make_shared<const std::vector<int>>(std::vector<int>{0, 1})),
                 std::invalid_argument);
    EXPECT_THROW(a.SetTriangles(std::shared_ptr<const std::vector<int>>()), std::invalid_argument);
}

TEST(Mesh, GivenNormalsMustMatchTheVertices) {
    Mesh mesh;
    mesh.SetVertices(kSquare);
    EXPECT_THROW(mesh.SetNormals(std::vector<Vector3>(3, Vector3(0, 0, 1))), std::invalid_argument);
    const auto version = mesh.version();
    mesh.SetNormals(std::vector<Vector3>(4, Vector3(0, 0, 1)));
    EXPECT_GT(mesh.version(), version);
    EXPECT_EQ(mesh.normals().size(), 4u);
}

TEST(Mesh, ClearingHandsTheArraysBackForReuse) {
    Mesh mesh;
    mesh.SetVertices(kSquare);
    mesh.SetTriangles({0, 1, 3, 0, 3, 2});
    mesh.RecalculateNormals();
    // Taken before the clear: finding the same address in the caller's vector shows that the array
    // was handed over, not copied.
    const Vector3* storage = mesh.vertices().data();
    std::vector<Vector3> vertices, normals;
    const auto version = mesh.version();
    mesh.Clear(vertices, normals);
    EXPECT_GT(mesh.version(), version);
    EXPECT_TRUE(mesh.vertices().empty() && mesh.triangles().empty() && mesh.normals().empty());
    EXPECT_EQ(vertices.data(), storage);
    EXPECT_EQ(vertices, kSquare);
    EXPECT_EQ(normals.size(), 4u);
}

}  // namespace
}  // namespace engine
