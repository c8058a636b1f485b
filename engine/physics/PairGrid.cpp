#include "engine/physics/PairGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/physics/RadixSort.h"

namespace engine {

namespace {

// Cell numbers stay well inside 32 bits; a box whose centre lies farther out
// is set against every box, as a wide one is.
constexpr float kFarthestCell = static_cast<float>(1 << 20);

// Without branches: most tests fail, on no pattern a branch could learn.
bool BoxesOverlap(const Aabb& a, const Aabb& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
           (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
}

float Size(const Aabb& box) {
    const Vector3 extent = box.max - box.min;
    return std::max(extent.x, std::max(extent.y, extent.z));
}

// The columns of cells (x + dx, y + dy, every z) that hold a cell's
// neighbours ahead of it, with the steps along z each may take.
struct Column {
    int dx, dy, dzFrom, dzTo;
};
constexpr Column kAhead[] = {{0, 0, 1, 1}, {0, 1, -1, 1}, {1, -1, -1, 1}, {1, 0, -1, 1}, {1, 1, -1, 1}};

}  // namespace

const std::vector<std::pair<std::uint32_t, std::uint32_t>>& PairGrid::Overlaps(const std::vector<Aabb>& boxes) {
    pairs_.clear();
    placed_.clear();
    coordinates_.clear();
    wide_.clear();
    cells_.clear();
    if (boxes.size() < 2) return pairs_;

    sizes_.clear();
    for (const Aabb& box : boxes) sizes_.push_back(Size(box));
    const auto middle = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
    std::nth_element(sizes_.begin(), middle, sizes_.end());
    const float median = std::isfinite(*middle) ? *middle : 0.0f;
    const float cell = std::max(2.0f * median, 1e-4f);

    // Each box's cell, the block of cells that holds them all, and the box
    // that holds them all.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Aabb placedBounds{Vector3(kInfinity), Vector3(-kInfinity)};
    std::int32_t low[3] = {INT32_MAX, INT32_MAX, INT32_MAX}, high[3] = {INT32_MIN, INT32_MIN, INT32_MIN};
    for (std::uint32_t k = 0; k < boxes.size(); ++k) {
        const Aabb& box = boxes[k];
        const Vector3 centre = (box.min + box.max) * (0.5f / cell);
        const bool placeable = Size(box) <= cell && std::abs(centre.x) < kFarthestCell &&
                               std::abs(centre.y) < kFarthestCell && std::abs(centre.z) < kFarthestCell;
        if (!placeable) {  // wide, very far, or not a number
            wide_.push_back(k);
            continue;
        }
        placed_.push_back({0, k});
        placedBounds.min = glm::min(placedBounds.min, box.min);
        placedBounds.max = glm::max(placedBounds.max, box.max);
        for (int axis = 0; axis < 3; ++axis) {
            const auto at = static_cast<std::int32_t>(std::floor(centre[axis]));
            coordinates_.push_back(at);
            low[axis] = std::min(low[axis], at);
            high[axis] = std::max(high[axis], at);
        }
    }

    // Keys number the cells of that block, x, then y, then z, with an empty
    // layer of cells round it: a cell's neighbour one step along z is the
    // next key, and a step past the block's edge lands on no cell, never on
    // one across the block. The keys run as far as the block is large, so
    // the sort takes a pass a byte of that.
    std::uint64_t extent[3] = {1, 1, 1};
    if (!placed_.empty())
        for (int axis = 0; axis < 3; ++axis)
            extent[axis] = static_cast<std::uint64_t>(std::int64_t(high[axis]) - low[axis]) + 3;
    const auto key = [&](std::int64_t x, std::int64_t y, std::int64_t z) {
        return (static_cast<std::uint64_t>(x) * extent[1] + static_cast<std::uint64_t>(y)) * extent[2] +
               static_cast<std::uint64_t>(z);
    };
    for (std::size_t p = 0; p < placed_.size(); ++p) {
        const std::int32_t* at = &coordinates_[3 * p];
        placed_[p].cell = key(std::int64_t(at[0]) - low[0] + 1, std::int64_t(at[1]) - low[1] + 1,
                              std::int64_t(at[2]) - low[2] + 1);
    }
    RadixSortByKey(placed_, sorting_, [](const Placed& p) { return p.cell; });
    for (std::uint32_t begin = 0; begin < placed_.size();) {
        std::uint32_t end = begin + 1;
        while (end < placed_.size() && placed_[end].cell == placed_[begin].cell) ++end;
        cells_.push_back({placed_[begin].cell, begin, end});
        begin = end;
    }

    // The placed boxes copied in cell order, so that neighbouring cells'
    // boxes lie side by side in memory however the caller ordered them.
    ordered_.clear();
    for (const Placed& placed : placed_) ordered_.push_back(boxes[placed.box]);
    auto pair = [&](std::uint32_t a, std::uint32_t b) { pairs_.emplace_back(std::min(a, b), std::max(a, b)); };
    auto testPlaced = [&](std::uint32_t i, std::uint32_t j) {
        if (BoxesOverlap(ordered_[i], ordered_[j])) pair(placed_[i].box, placed_[j].box);
    };
    auto testCells = [&](const Cell& one, const Cell& other) {
        for (std::uint32_t i = one.begin; i < one.end; ++i)
            for (std::uint32_t j = other.begin; j < other.end; ++j) testPlaced(i, j);
    };
    // Within each cell, then with its 13 neighbours ahead of it, so that each
    // pair of neighbouring cells meets once. The cells are walked in key
    // order, so each column's first neighbour only ever moves on: one cursor
    // a column finds them all in a single pass.
    std::int64_t offsets[std::size(kAhead)];
    for (std::size_t c = 0; c < std::size(kAhead); ++c)
        offsets[c] = static_cast<std::int64_t>(key(kAhead[c].dx, kAhead[c].dy, 0) - key(0, 0, 0));
    std::size_t cursor[std::size(kAhead)] = {};
    for (const Cell& own : cells_) {
        for (std::uint32_t i = own.begin; i < own.end; ++i)
            for (std::uint32_t j = i + 1; j < own.end; ++j) testPlaced(i, j);
        for (std::size_t c = 0; c < std::size(kAhead); ++c) {
            const std::uint64_t centre = own.key + static_cast<std::uint64_t>(offsets[c]);
            const std::uint64_t from = centre + static_cast<std::uint64_t>(std::int64_t(kAhead[c].dzFrom));
            const std::uint64_t to = centre + static_cast<std::uint64_t>(std::int64_t(kAhead[c].dzTo));
            std::size_t& at = cursor[c];
            while (at < cells_.size() && cells_[at].key < from) ++at;
            for (std::size_t k = at; k < cells_.size() && cells_[k].key <= to; ++k) testCells(own, cells_[k]);
        }
    }

    // A wide box clear of every placed box, as a border round a herd is, is
    // set against none of them.
    for (std::size_t w = 0; w < wide_.size(); ++w) {
        const Aabb& box = boxes[wide_[w]];
        if (BoxesOverlap(box, placedBounds))
            for (std::uint32_t p = 0; p < placed_.size(); ++p)
                if (BoxesOverlap(box, ordered_[p])) pair(wide_[w], placed_[p].box);
        for (std::size_t v = w + 1; v < wide_.size(); ++v)
            if (BoxesOverlap(box, boxes[wide_[v]])) pair(wide_[w], wide_[v]);
    }
    return pairs_;
}

}  // namespace engine
