#include "game/planets/TerrainFace.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "engine/world/ClassStateResets.h"

namespace starhop {

STARHOP_RESET_SETTING(TerrainFace, parallelBuild);

namespace {

engine::Vector3 Cross(engine::Vector3 a, engine::Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The engine's normalisation: a division by the length, the zero vector for
// lengths of 0.00001 or less.
engine::Vector3 Normalised(engine::Vector3 v) {
    const float length = std::sqrt((v.x * v.x + v.y * v.y) + v.z * v.z);
    if (length > 0.00001f) return {v.x / length, v.y / length, v.z / length};
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace

TerrainFace::TerrainFace(std::shared_ptr<const ShapeGenerator> shapeGenerator, std::shared_ptr<engine::Mesh> mesh,
                         int resolution, engine::Vector3 localUp)
    : shapeGenerator(std::move(shapeGenerator)),
      mesh(std::move(mesh)),
      resolution(resolution),
      localUp(localUp),
      axisA(localUp.y, localUp.z, localUp.x),
      axisB(Cross(localUp, axisA)) {
    if (resolution < kMinResolution || resolution > kMaxResolution)
        throw std::invalid_argument("TerrainFace: resolution " + std::to_string(resolution) + " outside " +
                                    std::to_string(kMinResolution) + ".." + std::to_string(kMaxResolution));
    if (!this->shapeGenerator) throw std::invalid_argument("TerrainFace: no shape generator");
    if (!this->mesh) throw std::invalid_argument("TerrainFace: no mesh");
}

void TerrainFace::ConstructMesh() {
    const int r = resolution;
    std::vector<engine::Vector3> vertices(static_cast<std::size_t>(r * r));
    std::vector<int> triangles(static_cast<std::size_t>((r - 1) * (r - 1) * 6));
    const float last = static_cast<float>(r - 1);
    std::size_t triIndex = 0;

    for (int y = 0; y < r; ++y) {
        for (int x = 0; x < r; ++x) {
            const int i = x + y * r;
            const float percentX = static_cast<float>(x) / last;
            const float percentY = static_cast<float>(y) / last;
            const engine::Vector3 pointOnUnitCube =
                localUp + ((percentX - 0.5f) * 2.0f) * axisA + ((percentY - 0.5f) * 2.0f) * axisB;
            vertices[static_cast<std::size_t>(i)] = Normalised(pointOnUnitCube);

            if (x != r - 1 && y != r - 1) {
                triangles[triIndex] = i;
                triangles[triIndex + 1] = i + r + 1;
                triangles[triIndex + 2] = i + r;
                triangles[triIndex + 3] = i;
                triangles[triIndex + 4] = i + 1;
                triangles[triIndex + 5] = i + r + 1;
                triIndex += 6;
            }
        }
    }
    // The unit-sphere points are lifted in place, many at a time.
    shapeGenerator->CalculatePointsOnPlanet(vertices.data(), vertices.data(), vertices.size());

    mesh->Clear();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
}

void TerrainFace::ConstructMeshes(const std::vector<TerrainFace*>& faces) {
    std::set<const engine::Mesh*> meshes;
    for (const TerrainFace* face : faces) meshes.insert(face->mesh.get());
    const unsigned workers =
        std::min<unsigned>(static_cast<unsigned>(faces.size()), std::max(1u, std::thread::hardware_concurrency()));
    if (!parallelBuild || workers < 2 || meshes.size() != faces.size()) {
        for (TerrainFace* face : faces) face->ConstructMesh();
        return;
    }

    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&] {
        for (std::size_t i = next++; i < faces.size(); i = next++) {
            try {
                faces[i]->ConstructMesh();
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned w = 1; w < workers; ++w) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones running share the rest
        }
    }
    work();
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace starhop
