#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/PairGrid.h"

using namespace engine;

namespace {

using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

Pairs EveryPair(const std::vector<Aabb>& boxes) {
    Pairs pairs;
    for (std::uint32_t a = 0; a < boxes.size(); ++a)
        for (std::uint32_t b = a + 1; b < boxes.size(); ++b) {
            const Aabb &p = boxes[a], &q = boxes[b];
            if (p.min.x <= q.max.x && q.min.x <= p.max.x && p.min.y <= q.max.y && q.min.y <= p.max.y &&
                p.min.z <= q.max.z && q.min.z <= p.max.z)
                pairs.emplace_back(a, b);
        }
    return pairs;
}

Aabb Around(Vector3 centre, float half) { return {centre - Vector3(half), centre + Vector3(half)}; }

}  // namespace

TEST(PairGrid, FindsExactlyThePairsEveryPairTestWould) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f), size(0.1f, 1.5f);
    struct Case {
        const char* what;
        std::vector<Aabb> boxes;
    };
    std::vector<Case> cases;
    {
        Case scattered{"scattered boxes of many sizes", {}};
        for (int k = 0; k < 600; ++k)
            scattered.boxes.push_back(Around({place(random), place(random) * 0.1f, place(random)}, size(random)));
        cases.push_back(scattered);
    }
    {
        // The hunting ground's herd: columns that share an x, rows that share a z.
        Case herd{"a herd on a grid, with borders wider than any cell", {}};
        for (int k = 0; k < 800; ++k) herd.boxes.push_back(Around({(k % 40) * 1.0f, 0.0f, (k / 40) * 1.0f}, 0.5f));
        herd.boxes.push_back({{-1.0f, -2.0f, -1.0f}, {41.0f, 2.0f, -0.4f}});
        herd.boxes.push_back({{-0.6f, -2.0f, -1.0f}, {-0.5f, 2.0f, 25.0f}});
        cases.push_back(herd);
    }
    {
        Case edges{"boxes on cell edges, negative cells, far away and not a number", {}};
        for (int k = -6; k <= 6; ++k) edges.boxes.push_back(Around({k * 1.0f, -k * 1.0f, 0.0f}, 0.5f));
        // Out where the grid's cell numbers run out (set against every box),
        // beside one inside it whose number they would share were they wrapped.
        edges.boxes.push_back(Around({4194303.5f, 0.0f, 0.0f}, 0.5f));
        edges.boxes.push_back(Around({4194304.25f, 0.0f, 0.0f}, 0.5f));
        edges.boxes.push_back(Around({0.5f, 0.0f, 0.0f}, 0.5f));
        edges.boxes.push_back(Around({3e12f, 0.0f, 0.0f}, 0.5f));
        edges.boxes.push_back(Around({3e12f, 0.0f, 0.5f}, 0.5f));
        const float nan = std::numeric_limits<float>::quiet_NaN();
        edges.boxes.push_back({{nan, 0.0f, 0.0f}, {nan, 1.0f, 1.0f}});
        edges.boxes.push_back(Around({0.0f, 0.0f, 0.0f}, 0.0f));  // a point inside the first boxes
        cases.push_back(edges);
    }
    {
        // Two cells thick along every axis, so that a step past the far side
        // of one row would land on the near side of the next were the rows
        // not kept apart.
        Case block{"a block two cells thick, packed", {}};
        for (int k = 0; k < 400; ++k)
            block.boxes.push_back(Around({(k % 4) * 0.9f, (k / 4 % 4) * 0.9f, (k / 16 % 4) * 0.9f + k * 0.001f}, 0.5f));
        cases.push_back(block);
    }
    cases.push_back({"a single box", {Around({0.0f, 0.0f, 0.0f}, 1.0f)}});
    cases.push_back({"no boxes", {}});

    PairGrid grid;
    for (const Case& c : cases) {
        Pairs found = grid.Overlaps(c.boxes);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, EveryPair(c.boxes)) << c.what << ": each pair once, and no other";
    }
}
