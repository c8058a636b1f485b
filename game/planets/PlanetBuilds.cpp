#include "game/planets/PlanetBuilds.h"

#include <algorithm>
#include <chrono>

#include "engine/world/ClassStateResets.h"
#include "engine/world/StateRegistry.h"

namespace starhop {

STARHOP_STATE(PlanetBuilds, pending);
// The queue itself empties as its planets are destroyed.
STARHOP_RESET_SETTING(PlanetBuilds, spreadOverFrames);
STARHOP_RESET_SETTING(PlanetBuilds, frameBudgetMs);
STARHOP_RESET_SETTING(PlanetBuilds, pending);

void PlanetBuilds::Queue(const void* owner, const std::vector<TerrainFace*>& faces) {
    Cancel(owner);
    if (queue_.empty()) built_ = 0;
    for (const TerrainFace* face : faces) queue_.push_back({owner, *face});
    pending = static_cast<int>(queue_.size());
}

void PlanetBuilds::Cancel(const void* owner) {
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [owner](const Entry& e) { return e.owner == owner; }),
                 queue_.end());
    pending = static_cast<int>(queue_.size());
}

void PlanetBuilds::RunFrameShare(long frame) {
    if (queue_.empty() || frame == lastFrame_) return;
    lastFrame_ = frame;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // At least one face a frame, however slow the machine.
    do {
        // Popped first: a face that throws is not tried again every frame.
        TerrainFace face = std::move(queue_.front().face);
        queue_.pop_front();
        pending = static_cast<int>(queue_.size());
        ++built_;
        face.ConstructMesh();
    } while (!queue_.empty() &&
             std::chrono::duration<double, std::milli>(Clock::now() - start).count() < frameBudgetMs);
}

float PlanetBuilds::Progress() {
    const int total = built_ + static_cast<int>(queue_.size());
    return total == 0 || queue_.empty() ? 1.0f : static_cast<float>(built_) / static_cast<float>(total);
}

}  // namespace starhop
