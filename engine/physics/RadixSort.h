#pragma once
// Sorts items by a 64-bit key a byte at a time, least significant first,
// skipping the bytes in which every key agrees: linear in the items, and as
// many passes as the keys have bytes that vary. Items of equal keys keep
// their order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// `keyOf(item)` gives an item's key; `scratch` is working room, kept by the
// caller so that a sort done every step allocates nothing.
template <class Item, class KeyOf>
void RadixSortByKey(std::vector<Item>& items, std::vector<Item>& scratch, KeyOf keyOf) {
    if (items.size() < 2) return;
    std::uint64_t varying = 0;
    const std::uint64_t first = keyOf(items.front());
    for (const Item& item : items) varying |= keyOf(item) ^ first;
    scratch.resize(items.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xff) == 0) continue;
        std::array<std::uint32_t, 256> starts{};
        for (const Item& item : items) ++starts[(keyOf(item) >> shift) & 0xff];
        std::uint32_t at = 0;
        for (std::uint32_t& start : starts) at += std::exchange(start, at);
        for (const Item& item : items) scratch[starts[(keyOf(item) >> shift) & 0xff]++] = item;
        items.swap(scratch);
    }
}

}  // namespace engine
