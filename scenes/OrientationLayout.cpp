/*
 * Copies one of two stored placements into the object's RectTransform at Awake and at each
 * LateUpdate, so a turned or resized screen is followed and other changes to these four values do
 * not last.
 */
#include "scenes/OrientationLayout.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace starhop {

void OrientationLayout::Awake() { Apply(); }

void OrientationLayout::LateUpdate() { Apply(); }

void OrientationLayout::Apply() {
    // A square screen counts as landscape.
    const Placement& p = engine::Screen::width >= engine::Screen::height ? Landscape : Portrait;
    engine::RectTransform& rect = gameObject().RequireComponent<engine::RectTransform>();
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.offsetMin = p.offsetMin;
    rect.offsetMax = p.offsetMax;
}

}  // namespace starhop
