#pragma once
// Finds every pair of boxes that overlap, in time linear in the boxes when
// most of them are of a size, however they crowd along any axis: each box
// sits in the grid cell of its centre, the cells twice as wide as the
// boxes' median size, so a box can only meet boxes of its own cell and of
// the 26 around it. A box wider than a cell (a border, a floor) is set
// against every box instead.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PairGrid {
public:
    // The pairs of indices into `boxes` whose boxes overlap (touching counts),
    // each pair once, the smaller index first, in no particular order. Valid
    // until the next call.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Overlaps(const std::vector<Aabb>& boxes);

private:
    struct Placed {
        std::uint64_t cell;
        std::uint32_t box;
    };
    struct Cell {
        std::uint64_t key;
        std::uint32_t begin, end;  // its boxes' run in placed_
    };

    std::vector<float> sizes_;
    std::vector<std::int32_t> coordinates_;  // each placed box's cell, three numbers a box
    std::vector<Placed> placed_;             // sorted by cell
    std::vector<Placed> sorting_;            // the other half of each pass of the sort
    std::vector<Aabb> ordered_;              // the placed boxes, in the order of placed_
    std::vector<Cell> cells_;                // the cells that hold a box, in key order
    std::vector<std::uint32_t> wide_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs_;
};

}  // namespace engine
