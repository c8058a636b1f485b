#include "game/planets/TerrainFace.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/world/ClassStateResets.h"
#include "game/planets/ParallelJobs.h"

namespace starhop {

STARHOP_RESET_SETTING(TerrainFace, maxBuildThreads);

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

// The quads of a grid row (x, y) .. (r − 2, y), each as its two triangles'
// face normals: cross(b − a, c − a) of (i, i + r + 1, i + r) at [2x] and of
// (i, i + 1, i + r + 1) at [2x + 1], exactly as the mesh computes them.
void QuadNormals(const engine::Vector3* vertices, int r, int y, engine::Vector3* out) {
    for (int x = 0; x < r - 1; ++x) {
        const int i = x + y * r;
        const engine::Vector3 a = vertices[i];
        out[2 * x] = glm::cross(vertices[i + r + 1] - a, vertices[i + r] - a);
        out[2 * x + 1] = glm::cross(vertices[i + 1] - a, vertices[i + r + 1] - a);
    }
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
    BeginBuild();
    BuildVertices(0, resolution);
    BuildNormals(0, resolution);
    FinishBuild();
}

void TerrainFace::BeginBuild() {
    // Taken before the mesh lets go of it, so that a rebuild does not make the list anew.
    triangles_ = Triangles(resolution);
    mesh->Clear(vertices_, normals_);
    const std::size_t count = static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution);
    vertices_.resize(count);
    normals_.resize(count);
}

void TerrainFace::BuildVertices(int firstRow, int endRow) {
    const int r = resolution;
    const float last = static_cast<float>(r - 1);
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = 0; x < r; ++x) {
            const float percentX = static_cast<float>(x) / last;
            const float percentY = static_cast<float>(y) / last;
            const engine::Vector3 pointOnUnitCube =
                localUp + ((percentX - 0.5f) * 2.0f) * axisA + ((percentY - 0.5f) * 2.0f) * axisB;
            vertices_[static_cast<std::size_t>(x + y * r)] = Normalised(pointOnUnitCube);
        }
    }
    // The unit-sphere points are lifted in place, many at a time.
    engine::Vector3* rows = vertices_.data() + static_cast<std::size_t>(firstRow) * r;
    shapeGenerator->CalculatePointsOnPlanet(rows, rows, static_cast<std::size_t>(endRow - firstRow) * r);
}

// A vertex's normal sums the face normals of the triangles around it in the
// order the mesh's triangle list holds them, which is the order
// RecalculateNormals() adds them in: quad (x − 1, y − 1) both triangles,
// (x, y − 1) its first, (x − 1, y) its second, (x, y) both. So the sums, and
// the normals, have the same bits.
void TerrainFace::BuildNormals(int firstRow, int endRow) {
    const int r = resolution;
    const engine::Vector3* vertices = vertices_.data();
    std::array<engine::Vector3, 2 * (kMaxResolution - 1)> rowA, rowB;
    engine::Vector3* before = rowA.data();  // the quads of row y − 1
    engine::Vector3* after = rowB.data();   // the quads of row y
    if (firstRow > 0) QuadNormals(vertices, r, firstRow - 1, before);
    for (int y = firstRow; y < endRow; ++y) {
        if (y < r - 1) QuadNormals(vertices, r, y, after);
        for (int x = 0; x < r; ++x) {
            engine::Vector3 n(0.0f);
            if (y > 0) {
                if (x > 0) {
                    n += before[2 * (x - 1)];
                    n += before[2 * (x - 1) + 1];
                }
                if (x < r - 1) n += before[2 * x];
            }
            if (y < r - 1) {
                if (x > 0) n += after[2 * (x - 1) + 1];
                if (x < r - 1) {
                    n += after[2 * x];
                    n += after[2 * x + 1];
                }
            }
            const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            normals_[static_cast<std::size_t>(x + y * r)] = length > 1e-12f ? n / length : engine::Vector3(0.0f);
        }
        std::swap(before, after);
    }
}

void TerrainFace::FinishBuild() {
    mesh->SetVertices(std::move(vertices_));
    mesh->SetTriangles(std::move(triangles_));
    mesh->SetNormals(std::move(normals_));
    vertices_.clear();
    normals_.clear();
}

std::shared_ptr<const std::vector<int>> TerrainFace::Triangles(int resolution) {
    // Held weakly: the list lives as long as some mesh uses it.
    static std::mutex mutex;
    static std::map<int, std::weak_ptr<const std::vector<int>>> lists;
    const std::lock_guard<std::mutex> lock(mutex);
    if (auto shared = lists[resolution].lock()) return shared;

    const int r = resolution;
    auto triangles = std::make_shared<std::vector<int>>();
    triangles->reserve(static_cast<std::size_t>((r - 1) * (r - 1) * 6));
    for (int y = 0; y < r - 1; ++y) {
        for (int x = 0; x < r - 1; ++x) {
            const int i = x + y * r;
            triangles->insert(triangles->end(), {i, i + r + 1, i + r, i, i + 1, i + r + 1});
        }
    }
    lists[resolution] = triangles;
    return triangles;
}

int TerrainFace::RowsPerJob() const {
    return std::min(resolution, (kVerticesPerJob + resolution - 1) / resolution);
}

int TerrainFace::JobCount() const {
    return (resolution + RowsPerJob() - 1) / RowsPerJob();
}

unsigned TerrainFace::WorkerThreads(const std::vector<TerrainFace*>& faces) {
    std::size_t vertices = 0, jobs = 0;
    for (const TerrainFace* face : faces) {
        vertices += static_cast<std::size_t>(face->resolution) * static_cast<std::size_t>(face->resolution);
        jobs += static_cast<std::size_t>(face->JobCount());
    }
    const std::size_t useful = std::max<std::size_t>(1, std::min(jobs, vertices / kVerticesPerJob));
    const unsigned cores = maxBuildThreads == 0 ? ParallelJobs::UsableCores()
                                                : std::min(maxBuildThreads, ParallelJobs::UsableCores());
    return static_cast<unsigned>(std::min<std::size_t>(cores, useful));
}

// The jobs: first every face's vertex jobs, then every face's normal jobs.
// ParallelJobs hands them out in that order, so a normal job that must wait
// for its face's vertices waits only on vertex jobs other threads are
// already running. The last normal job of a face hands its arrays to the mesh.
void TerrainFace::ConstructMeshes(const std::vector<TerrainFace*>& faces) {
    std::set<const engine::Mesh*> meshes;
    for (const TerrainFace* face : faces) meshes.insert(face->mesh.get());
    const unsigned threads = WorkerThreads(faces);
    if (threads < 2 || meshes.size() != faces.size()) {
        for (TerrainFace* face : faces) face->ConstructMesh();
        return;
    }

    struct Progress {
        std::atomic<int> verticesLeft{0};
        std::atomic<int> normalsLeft{0};
        std::atomic<bool> failed{false};
    };
    struct Job {
        std::size_t face;
        int firstRow, endRow;
    };
    std::vector<Progress> progress(faces.size());
    std::vector<Job> rows;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        TerrainFace& face = *faces[f];
        face.BeginBuild();
        const int step = face.RowsPerJob();
        for (int first = 0; first < face.resolution; first += step)
            rows.push_back({f, first, std::min(face.resolution, first + step)});
        progress[f].verticesLeft = face.JobCount();
        progress[f].normalsLeft = face.JobCount();
    }

    ParallelJobs::Run(2 * rows.size(), threads, [&](std::size_t n) {
        const Job& job = rows[n % rows.size()];
        TerrainFace& face = *faces[job.face];
        Progress& state = progress[job.face];
        if (n < rows.size()) {
            // Counted down however the job ends, so that no normal job waits for ever.
            struct CountDown {
                Progress& state;
                ~CountDown() {
                    if (--state.verticesLeft == 0) state.verticesLeft.notify_all();
                }
            } countDown{state};
            try {
                face.BuildVertices(job.firstRow, job.endRow);
            } catch (...) {
                state.failed = true;
                throw;
            }
            return;
        }
        for (int left = state.verticesLeft.load(); left != 0; left = state.verticesLeft.load())
            state.verticesLeft.wait(left);
        if (state.failed) return;  // the mesh stays cleared; the failure is rethrown
        face.BuildNormals(job.firstRow, job.endRow);
        if (--state.normalsLeft == 0) face.FinishBuild();
    });
}

}  // namespace starhop
