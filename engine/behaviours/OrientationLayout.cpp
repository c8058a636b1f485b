/*
 * Picks one of two stored placements by comparing the window's width with its height, and
 * overwrites the element's anchors and offsets with it after every frame's updates.
 */
#include "engine/behaviours/OrientationLayout.h"

#include "engine/world/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void OrientationLayout::Awake() { Apply(); }

void OrientationLayout::LateUpdate() { Apply(); }

void OrientationLayout::Placement::ApplyTo(RectTransform& rect) const {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.offsetMin = offsetMin;
    rect.offsetMax = offsetMax;
}

void OrientationLayout::Apply() {
    // A square window counts as landscape.
    const Placement& p = engine::Screen::width >= engine::Screen::height ? Landscape : Portrait;
    p.ApplyTo(gameObject().RequireComponent<engine::RectTransform>());
}

}  // namespace engine
