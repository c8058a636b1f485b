#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "game/planets/ParallelJobs.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"
#include "tests/game/planets/PlanetFaces.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace starhop {
namespace {

#if defined(__linux__)
// sched_setaffinity(0) binds the calling thread alone, so a thread of the
// test's own can be narrowed without touching the rest of the process.
TEST(ParallelJobs, UsableCoresFollowTheCpuMask) {
    cpu_set_t mask;
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    EXPECT_EQ(ParallelJobs::UsableCores(), static_cast<unsigned>(CPU_COUNT(&mask)));
    int first = 0;
    while (!CPU_ISSET(first, &mask)) ++first;
    unsigned narrowed = 0;
    std::thread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0) narrowed = ParallelJobs::UsableCores();
    }).join();
    EXPECT_EQ(narrowed, 1u);
}
#endif

TEST(ParallelJobs, RunsEveryJobOnceWhateverTheThreads) {
    for (unsigned threads : {0u, 1u, 3u, 64u}) {
        std::vector<std::atomic<int>> runs(100);
        ParallelJobs::Run(runs.size(), threads, [&](std::size_t i) { ++runs[i]; });
        for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i], 1) << threads << " threads, job " << i;
    }
    ParallelJobs::Run(0, 4, [](std::size_t) { FAIL() << "no job to run"; });
}

TEST(ParallelJobs, AFailingJobStopsNoOtherAndIsRethrown) {
    for (unsigned threads : {1u, 4u}) {
        std::atomic<int> ran{0};
        EXPECT_THROW(ParallelJobs::Run(20, threads,
                                       [&](std::size_t i) {
                                           ++ran;
                                           if (i % 7 == 3) throw std::runtime_error("job " + std::to_string(i));
                                       }),
                     std::runtime_error);
        EXPECT_EQ(ran, 20) << threads << " threads";
    }
}

TEST(TerrainFaceThreads, ComeFromTheWorkAndTheCores) {
    struct Restore {
        ~Restore() { TerrainFace::maxBuildThreads = 0; }
    } restore;
    const unsigned cores = ParallelJobs::UsableCores();
    const auto generator = std::make_shared<const ShapeGenerator>(std::make_shared<ShapeSettings>());
    // A map planet's six faces of 10 × 10 are one job's worth: no threads.
    EXPECT_EQ(TerrainFace::WorkerThreads(PlanetFaces(generator, 10).pointers), 1u);
    // Six faces of 64 × 64 are six jobs.
    EXPECT_EQ(TerrainFace::WorkerThreads(PlanetFaces(generator, 64).pointers), std::min(cores, 6u));
    EXPECT_EQ(TerrainFace::WorkerThreads(PlanetFaces(generator, 256).pointers), std::min(cores, 96u));
    TerrainFace::maxBuildThreads = 2;
    EXPECT_EQ(TerrainFace::WorkerThreads(PlanetFaces(generator, 256).pointers), std::min(cores, 2u));
}

// A face that fails on worker threads fails the whole build, once, with its
// own error, and leaves its mesh empty rather than half built.
TEST(TerrainFaceThreads, AFailingFaceIsRethrownWithoutHangingTheOthers) {
    auto settings = std::make_shared<ShapeSettings>();
    settings->noiseLayers.resize(2);
    const auto generator = std::make_shared<const ShapeGenerator>(settings);
    settings->noiseLayers.resize(1);  // the generator's second filter has no layer left
    PlanetFaces planet(generator, 64);
    EXPECT_THROW(TerrainFace::ConstructMeshes(planet.pointers), std::out_of_range);
    for (const auto& mesh : planet.meshes) EXPECT_TRUE(mesh->vertices().empty() && mesh->triangles().empty());
}

}  // namespace
}  // namespace starhop
