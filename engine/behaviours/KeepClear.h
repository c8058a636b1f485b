#pragma once
// A UI panel that keeps clear of what it must not hide in the world: of the
// places it is given for the window's present shape, in order of preference,
// it stands in the first that leaves Foremost uncovered (a chosen piece, say)
// and covers the fewest of Others (the pieces one may choose next); Foremost
// counts before any number of Others. A thing counts where it shows through
// View, as a sphere of its radius round its position; Others only while they
// take part (enabled, their object active), so a mark that is drawn only
// where it matters is kept clear only while it is drawn. Placed when created
// and after every frame, as OrientationLayout places an element.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/behaviours/OrientationLayout.h"
#include "engine/core/Array.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"
#include "engine/world/Behaviour.h"
#include "engine/world/GameObject.h"

namespace engine {

class KeepClear : public Behaviour {
public:
    using Placement = OrientationLayout::Placement;
    std::vector<Placement> Landscape;
    std::vector<Placement> Portrait;

    Ref<Camera> View;
    Ref<GameObject> Foremost;
    float ForemostRadius = 0.0f;  // world units
    Array<Ref<Component>> Others;
    float OthersRadius = 0.0f;

    void Awake() override;
    void LateUpdate() override;

    // Places the panel for the window's present shape and what it must not hide.
    void Apply();

    // Of the places (screen rectangles), the index of the one to stand in.
    static std::size_t Choose(const std::vector<Rect>& places, const std::optional<Rect>& foremost,
                              const std::vector<Rect>& others);
};

}  // namespace engine
