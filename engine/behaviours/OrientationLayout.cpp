#include "engine/behaviours/OrientationLayout.h"

#include "engine/world/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void OrientationLayout::Awake() { Apply(); }

void OrientationLayout::LateUpdate() { Apply(); }

void OrientationLayout::Apply() {
    const Placement& p = engine::Screen::width >= engine::Screen::height ? Landscape : Portrait;
    engine::RectTransform& rect = gameObject().RequireComponent<engine::RectTransform>();
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.offsetMin = p.offsetMin;
    rect.offsetMax = p.offsetMax;
}

}  // namespace engine
