/*
 * Builds vertex and triangle lists in code and turns them into engine meshes through MeshOf(),
 * where normals are computed. Flat-faced shapes go through FlatBuilder, whose triangles share no
 * vertices; spheres share theirs between neighbouring triangles, which lets the shading run
 * smoothly across them. The public shape functions build on their first call and then hand out the
 * same static mesh, so a change made through one holder shows for all. Merged() copies placed
 * pieces into a new mesh instead.
 */
#include "scenes/kit/Meshes.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace starhop::meshes {

using engine::Mesh;
using engine::Vector3;

namespace {

// Flat-shaded convex pieces: every triangle gets its own three vertices and is
// wound so that its front faces away from the piece's centre.
class FlatBuilder {
public:
    void Piece(Vector3 centre, std::initializer_list<std::initializer_list<Vector3>> triangles) {
        for (const auto& triangle : triangles) {
            // Each inner list must hold three points; further ones are ignored.
            const Vector3* v = triangle.begin();
            Vector3 a = v[0], b = v[1], c = v[2];
            const Vector3 normal = glm::cross(b - a, c - a);
            // A negative dot product means the normal points towards the centre, and swapping two
            // corners reverses it. Callers can therefore list corners in either order, but the
            // centre must not lie in a triangle's plane, where the sign says nothing.
            if (glm::dot(normal, (a + b + c) / 3.0f - centre) < 0.0f) std::swap(b, c);
            const int first = static_cast<int>(vertices_.size());
            vertices_.insert(vertices_.end(), {a, b, c});
            triangles_.insert(triangles_.end(), {first, first + 1, first + 2});
        }
    }

    // A triangle given by its top face, extruded down by `thickness`.
    void Prism(Vector3 a, Vector3 b, Vector3 c, Vector3 thickness) {
        const Vector3 a2 = a - thickness, b2 = b - thickness, c2 = c - thickness;
        // The centre is half a thickness below the middle of the top face. The eight triangles are
        // two caps and two for each of the three sides.
        Piece((a + b + c) / 3.0f - thickness * 0.5f, {{a, b, c}, {a2, b2, c2}, {a, b, b2}, {a, b2, a2}, {b, c, c2}, {b, c2, b2}, {c, a, a2}, {c, a2, c2}});
    }

    // Moves the lists out, so a builder is good for one mesh.
    std::shared_ptr<Mesh> Finish(const char* name) { return MeshOf(name, std::move(vertices_), std::move(triangles_)); }

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

// Each pole is a single vertex, with rings - 1 circles between them. With 6 rings and 10 segments
// there are 5 * 10 + 2 = 52 vertices, the bottom pole at index 51. A closed solid needs at least 2
// rings and 3 segments.
std::shared_ptr<Mesh> BuildSphere(int rings, int segments, const char* name) {
    std::vector<Vector3> vertices{{0.0f, 0.5f, 0.0f}};
    for (int i = 1; i < rings; ++i) {
        const float theta = 3.14159265f * i / rings;
        for (int j = 0; j < segments; ++j) {
            const float phi = 6.2831853f * j / segments;
            vertices.push_back(0.5f * Vector3(std::sin(theta) * std::cos(phi), std::cos(theta),
                                              std::sin(theta) * std::sin(phi)));
        }
    }
    const int bottom = static_cast<int>(vertices.size());
    vertices.push_back({0.0f, -0.5f, 0.0f});
    // Circles are numbered from 1, after the top pole at index 0. The modulo joins the last
    // segment to the first: with 10 segments, at(1, 10) is at(1, 0), index 1.
    auto at = [&](int ring, int j) { return 1 + (ring - 1) * segments + j % segments; };
    std::vector<int> triangles;
    for (int j = 0; j < segments; ++j) {
        triangles.insert(triangles.end(), {0, at(1, j + 1), at(1, j)});
        for (int i = 1; i + 1 < rings; ++i)
            triangles.insert(triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j), at(i, j + 1),
                                               at(i + 1, j + 1), at(i + 1, j)});
        triangles.insert(triangles.end(), {at(rings - 1, j), at(rings - 1, j + 1), bottom});
    }
    return MeshOf(name, std::move(vertices), std::move(triangles));
}

std::shared_ptr<Mesh> BuildCube() {
    FlatBuilder builder;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // v must not be parallel to n, or the cross product would be zero and the face would
        // collapse.
        const Vector3 v = std::abs(n.y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        const Vector3 u = glm::cross(n, v);
        const Vector3 c = n * 0.5f;
        const Vector3 p0 = c - 0.5f * u - 0.5f * v, p1 = c - 0.5f * u + 0.5f * v, p2 = c + 0.5f * u + 0.5f * v,
                      p3 = c + 0.5f * u - 0.5f * v;
        builder.Piece(Vector3(0.0f), {{p0, p1, p2}, {p0, p2, p3}});
    }
    return builder.Finish("cube");
}

std::shared_ptr<Mesh> BuildOctahedron() {
    FlatBuilder builder;
    const Vector3 top(0, 1, 0), bottom(0, -1, 0);
    const Vector3 ring[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    for (int k = 0; k < 4; ++k) {
        const Vector3 a = ring[k], b = ring[(k + 1) % 4];
        builder.Piece(Vector3(0.0f), {{top, a, b}, {bottom, a, b}});
    }
    return builder.Finish("octahedron");
}

std::shared_ptr<Mesh> BuildShip() {
    FlatBuilder builder;
    // The hull: a long diamond, nose forward, a raised canopy ridge.
    const Vector3 nose(0, 0, 4.6f), tail(0, 0.1f, -3.2f), left(-1.1f, 0, -0.4f), right(1.1f, 0, -0.4f),
        top(0, 1.0f, -0.8f), belly(0, -0.65f, -0.6f);
    builder.Piece({0, 0.1f, -0.3f}, {{nose, left, top}, {nose, top, right}, {nose, right, belly}, {nose, belly, left},
                   {tail, top, left}, {tail, right, top}, {tail, belly, right}, {tail, left, belly}});
    // Swept wings and a tail fin, thin prisms.
    const Vector3 wingThickness(0, 0.22f, 0);
    builder.Prism({-0.9f, 0.1f, 0.6f}, {-4.6f, -0.15f, -2.6f}, {-0.9f, 0.1f, -2.6f}, wingThickness);
    // The left wing's corners with x negated: mirroring reverses their winding, which Piece()
    // corrects.
    builder.Prism({0.9f, 0.1f, 0.6f}, {4.6f, -0.15f, -2.6f}, {0.9f, 0.1f, -2.6f}, wingThickness);
    // Thickness along x makes the fin stand upright, from x = 0 to x = -0.2.
    builder.Prism({0, 0.9f, -1.4f}, {0, 2.2f, -3.3f}, {0, 0.6f, -3.1f}, {0.2f, 0, 0});
    return builder.Finish("ship");
}

}  // namespace

std::shared_ptr<Mesh> Sphere() {
    static const std::shared_ptr<Mesh> mesh = BuildSphere(20, 40, "sphere");
    return mesh;
}

std::shared_ptr<Mesh> LowSphere() {
    static const std::shared_ptr<Mesh> mesh = BuildSphere(6, 10, "low sphere");
    return mesh;
}

std::shared_ptr<Mesh> Cube() {
    static const std::shared_ptr<Mesh> mesh = BuildCube();
    return mesh;
}

std::shared_ptr<Mesh> Ship() {
    static const std::shared_ptr<Mesh> mesh = BuildShip();
    return mesh;
}

std::shared_ptr<Mesh> Octahedron() {
    static const std::shared_ptr<Mesh> mesh = BuildOctahedron();
    return mesh;
}

std::shared_ptr<Mesh> Merged(const std::string& name, const std::vector<Placement>& pieces) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const Placement& piece : pieces) {
        if (!piece.mesh) continue;
        // A piece's indices count from its own first vertex, so they are shifted by the number of
        // vertices already gathered.
        const int first = static_cast<int>(vertices.size());
        for (const Vector3& v : piece.mesh->vertices())
            vertices.push_back(piece.position + piece.rotation * (v * piece.scale));
        // A mirroring scale turns the winding round; turn it back.
        const bool mirrored = piece.scale.x * piece.scale.y * piece.scale.z < 0.0f;
        const std::vector<int>& from = piece.mesh->triangles();
        for (std::size_t k = 0; k + 2 < from.size(); k += 3) {
            triangles.push_back(first + from[k]);
            // In a mirrored piece (0, 1, 2) becomes (0, 2, 1). Two negative scales cancel in the
            // product and leave the winding alone.
            triangles.push_back(first + from[mirrored ? k + 2 : k + 1]);
            triangles.push_back(first + from[mirrored ? k + 1 : k + 2]);
        }
    }
    return MeshOf(name, std::move(vertices), std::move(triangles));
}

std::shared_ptr<Mesh> MeshOf(const std::string& name, std::vector<Vector3> vertices, std::vector<int> triangles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    // Comes last because it works from the vertices and triangles set above.
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace starhop::meshes
