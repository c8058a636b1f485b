/*
 * Measures the panel by trying it: Apply moves it through the candidate places, reads back the
 * screen rectangle each one gives, and hands these to Choose with the rectangles of what must stay
 * visible. Choose works on rectangles alone and returns an index. Nothing is remembered between
 * frames.
 */
#include "engine/behaviours/KeepClear.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/SphereOnScreen.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/WorldList.h"

namespace engine {

void KeepClear::Awake() { Apply(); }

void KeepClear::LateUpdate() { Apply(); }

std::size_t KeepClear::Choose(const std::vector<Rect>& places, const std::optional<Rect>& foremost,
                              const std::vector<Rect>& others) {
    // What each place hides: Foremost first, then how many of the others.
    const auto hides = [&](const Rect& place) {
        const auto covered = std::count_if(others.begin(), others.end(),
                                           [&place](const Rect& other) { return place.Overlaps(other); });
        // Pairs compare their first member first and false sorts below true, so (false, 3) beats
        // (true, 0).
        return std::pair(foremost && place.Overlaps(*foremost), covered);
    };
    std::size_t best = 0;
    // The strict comparison leaves a tie with the earlier, preferred place.
    for (std::size_t k = 1; k < places.size(); ++k)
        if (hides(places[k]) < hides(places[best])) best = k;
    return best;
}

void KeepClear::Apply() {
    const std::vector<Placement>& places = Screen::width >= Screen::height ? Landscape : Portrait;
    // With no places the panel stays as it is, and Choose's index 0 would point at nothing.
    if (places.empty()) return;
    RectTransform& rect = gameObject().RequireComponent<RectTransform>();

    std::optional<Rect> foremost;
    std::vector<Rect> others;
    if (View && TakesPart(*View)) {
        if (Foremost && Foremost->activeInHierarchy())
            foremost = SphereOnScreen(*View, Foremost->transform().position(), ForemostRadius);
        for (const Ref<Component>& other : Others)
            if (other && TakesPart(*other))
                if (const std::optional<Rect> shows = SphereOnScreen(*View, other->transform().position(), OthersRadius))
                    others.push_back(*shows);
    }
    std::vector<Rect> screen;
    for (const Placement& place : places) {
        place.ApplyTo(rect);
        screen.push_back(rect.ScreenRect());
    }
    // The loop leaves the panel in the last place tried, so the chosen one must be applied again.
    places[Choose(screen, foremost, others)].ApplyTo(rect);
}

}  // namespace engine
