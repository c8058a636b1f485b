#include "engine/physics/PairGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kCellBits = 21;
constexpr std::uint64_t kCellMask = (std::uint64_t(1) << kCellBits) - 1;
// Cell numbers are offset to be positive and stay inside 21 bits, with room
// for a neighbour on either side; a box farther out is set against every box.
constexpr std::int64_t kOffset = std::int64_t(1) << (kCellBits - 1);
constexpr float kFarthestCell = static_cast<float>(kOffset - 2);

// Ordered as x, then y, then z, so a cell's neighbours one step along z
// follow it, and the cells one step along x or y come in the same order as
// the cells they neighbour.
std::uint64_t CellKey(std::int64_t x, std::int64_t y, std::int64_t z) {
    return static_cast<std::uint64_t>(x) << (2 * kCellBits) | static_cast<std::uint64_t>(y) << kCellBits |
           static_cast<std::uint64_t>(z);
}

bool BoxesOverlap(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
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
    wide_.clear();
    cells_.clear();
    if (boxes.size() < 2) return pairs_;

    sizes_.clear();
    for (const Aabb& box : boxes) sizes_.push_back(Size(box));
    const auto middle = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
    std::nth_element(sizes_.begin(), middle, sizes_.end());
    const float median = std::isfinite(*middle) ? *middle : 0.0f;
    const float cell = std::max(2.0f * median, 1e-4f);

    for (std::uint32_t k = 0; k < boxes.size(); ++k) {
        const Aabb& box = boxes[k];
        const Vector3 centre = (box.min + box.max) * (0.5f / cell);
        const bool placeable = Size(box) <= cell && std::abs(centre.x) < kFarthestCell &&
                               std::abs(centre.y) < kFarthestCell && std::abs(centre.z) < kFarthestCell;
        if (!placeable) {  // wide, very far, or not a number
            wide_.push_back(k);
            continue;
        }
        placed_.push_back({CellKey(static_cast<std::int64_t>(std::floor(centre.x)) + kOffset,
                                   static_cast<std::int64_t>(std::floor(centre.y)) + kOffset,
                                   static_cast<std::int64_t>(std::floor(centre.z)) + kOffset),
                           k});
    }
    std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) { return a.cell < b.cell; });
    for (std::uint32_t begin = 0; begin < placed_.size();) {
        std::uint32_t end = begin + 1;
        while (end < placed_.size() && placed_[end].cell == placed_[begin].cell) ++end;
        cells_.push_back({placed_[begin].cell, begin, end});
        begin = end;
    }

    auto test = [&](std::uint32_t a, std::uint32_t b) {
        if (BoxesOverlap(boxes[a], boxes[b])) pairs_.emplace_back(std::min(a, b), std::max(a, b));
    };
    auto testCells = [&](const Cell& one, const Cell& other) {
        for (std::uint32_t i = one.begin; i < one.end; ++i)
            for (std::uint32_t j = other.begin; j < other.end; ++j) test(placed_[i].box, placed_[j].box);
    };
    // Within each cell, then with its 13 neighbours ahead of it, so that each
    // pair of neighbouring cells meets once. The cells are walked in key
    // order, so each column's first neighbour only ever moves on: one cursor
    // a column finds them all in a single pass.
    std::size_t cursor[std::size(kAhead)] = {};
    for (const Cell& own : cells_) {
        for (std::uint32_t i = own.begin; i < own.end; ++i)
            for (std::uint32_t j = i + 1; j < own.end; ++j) test(placed_[i].box, placed_[j].box);
        const auto x = static_cast<std::int64_t>(own.key >> (2 * kCellBits));
        const auto y = static_cast<std::int64_t>((own.key >> kCellBits) & kCellMask);
        const auto z = static_cast<std::int64_t>(own.key & kCellMask);
        for (std::size_t c = 0; c < std::size(kAhead); ++c) {
            const Column& column = kAhead[c];
            const std::uint64_t from = CellKey(x + column.dx, y + column.dy, z + column.dzFrom);
            const std::uint64_t to = CellKey(x + column.dx, y + column.dy, z + column.dzTo);
            std::size_t& at = cursor[c];
            while (at < cells_.size() && cells_[at].key < from) ++at;
            for (std::size_t k = at; k < cells_.size() && cells_[k].key <= to; ++k) testCells(own, cells_[k]);
        }
    }

    for (std::size_t w = 0; w < wide_.size(); ++w) {
        for (const Placed& placed : placed_) test(wide_[w], placed.box);
        for (std::size_t v = w + 1; v < wide_.size(); ++v) test(wide_[w], wide_[v]);
    }
    return pairs_;
}

}  // namespace engine
