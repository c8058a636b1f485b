/*
 * Stamps each layout with the number of the frame that last asked for it. EndFrame drops those
 * with an older stamp, then advances the number, so it belongs once after each frame's drawing.
 */
#include "engine/render/TextLayoutCache.h"

#include <functional>

namespace engine {

std::size_t TextLayoutCache::Hash::operator()(const Source& source) const {
    std::size_t hash = std::hash<std::string_view>()(source.text);
    for (std::size_t part : {std::hash<bool>()(source.bold), std::hash<int>()(source.leastPixelsPerEm),
                             std::hash<int>()(source.preferredPixelsPerEm), std::hash<float>()(source.width),
                             std::hash<float>()(source.height)})
        hash ^= part + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    return hash;
}

LaidOutText* TextLayoutCache::Find(const Source& source) {
    const auto found = entries_.find(source);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.layout;
}

const LaidOutText& TextLayoutCache::Keep(const Source& source, LaidOutText layout) {
    // The source only views its text, so the key takes a copy that outlives the caller's string.
    Key key{std::string(source.text), source.bold, source.leastPixelsPerEm, source.preferredPixelsPerEm, source.width,
            source.height};
    auto [entry, added] = entries_.insert_or_assign(std::move(key), Entry{std::move(layout), frame_});
    return entry->second.layout;
}

void TextLayoutCache::EndFrame() {
    // A layout last used in frame 5 survives the end of frame 5 and goes at the end of frame 6.
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.lastUsed < frame_; });
    ++frame_;
}

}  // namespace engine
