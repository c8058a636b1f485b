#pragma once
// Turns points on the unit sphere into points on a planet's surface: the
// sphere scaled to the planet's radius and lifted by its noise layers.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/planets/INoiseFilter.h"
#include "game/planets/ShapeSettings.h"

namespace starhop {

class ShapeGenerator {
public:
    // Builds one filter per layer, disabled layers included. A layer that
    // gets no filter is logged once here and then skipped.
    explicit ShapeGenerator(std::shared_ptr<const ShapeSettings> settings);

    engine::Vector3 CalculatePointOnPlanet(engine::Vector3 pointOnUnitSphere) const;
    // out[k] = CalculatePointOnPlanet(points[k]) bit for bit; out may be points.
    void CalculatePointsOnPlanet(const engine::Vector3* points, engine::Vector3* out, std::size_t count) const;

private:
    std::shared_ptr<const ShapeSettings> settings;
    std::vector<std::unique_ptr<INoiseFilter>> noiseFilters;
};

}  // namespace starhop
