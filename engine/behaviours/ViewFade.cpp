#include "engine/behaviours/ViewFade.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

std::vector<bool> ViewFade::Watched() const {
    std::vector<bool> on;
    on.reserve(static_cast<std::size_t>(Cameras.Length()));
    for (const Ref<Camera>& camera : Cameras) on.push_back(camera && camera->enabled);
    return on;
}

void ViewFade::Start() {
    seen_ = Watched();
    left_ = FadeOnStart ? Seconds : 0.0f;
    Show();
}

void ViewFade::LateUpdate() {
    std::vector<bool> now = Watched();
    if (now != seen_) {
        left_ = Seconds;
        seen_ = std::move(now);
    }
    // Unscaled: a paused or fast-forwarded voyage fades as quickly as any.
    left_ = std::max(0.0f, left_ - Time::unscaledDeltaTime);
    if (Still && Still()) left_ = 0.0f;
    Show();
}

void ViewFade::Show() {
    const float share = Seconds > 0.0f ? left_ / Seconds : 0.0f;
    if (Shown) Shown->enabled = share > 0.0f;
    // Eased out: quick at first, gentle at the end.
    if (Cover) Cover->color.a = Depth * share * share;
}

}  // namespace engine
