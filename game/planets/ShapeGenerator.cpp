#include "game/planets/ShapeGenerator.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/planets/NoiseFilterFactory.h"

namespace starhop {

ShapeGenerator::ShapeGenerator(std::shared_ptr<const ShapeSettings> settings) : settings(std::move(settings)) {
    if (!this->settings) throw engine::MissingReferenceError("ShapeGenerator: no shape settings");
    const auto& layers = this->settings->noiseLayers;
    noiseFilters.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        noiseFilters[i] = NoiseFilterFactory::CreateNoiseFilter(layers[i].noiseSettings);
        if (!noiseFilters[i])
            engine::Log::Write("Noise layer " + std::to_string(i) + " has no filter (filter type " +
                               std::to_string(static_cast<int>(layers[i].noiseSettings.filterType)) +
                               "); it is skipped");
    }
}

engine::Vector3 ShapeGenerator::CalculatePointOnPlanet(engine::Vector3 pointOnUnitSphere) const {
    engine::Vector3 point;
    CalculatePointsOnPlanet(&pointOnUnitSphere, &point, 1);
    return point;
}

void ShapeGenerator::CalculatePointsOnPlanet(const engine::Vector3* points, engine::Vector3* out,
                                             std::size_t count) const {
    constexpr std::size_t kBatch = INoiseFilter::kBatchSize;
    const auto& layers = settings->noiseLayers;
    for (std::size_t start = 0; start < count; start += kBatch) {
        const std::size_t n = std::min(kBatch, count - start);
        const engine::Vector3* p = points + start;
        float first[kBatch] = {};
        float elevation[kBatch] = {};
        float v[kBatch];

        // The first layer runs even when disabled: later layers may use it as a mask.
        if (!noiseFilters.empty() && noiseFilters[0]) {
            noiseFilters[0]->Evaluate(p, first, n);
            if (layers[0].enabled) std::copy_n(first, n, elevation);
        }
        for (std::size_t i = 1; i < noiseFilters.size(); ++i) {
            const NoiseLayer& layer = layers[static_cast<long>(i)];
            if (!layer.enabled || !noiseFilters[i]) continue;
            noiseFilters[i]->Evaluate(p, v, n);
            for (std::size_t k = 0; k < n; ++k)
                elevation[k] += v[k] * (layer.useFirstLayerAsMask ? first[k] : 1.0f);
        }

        const float radius = settings->planetRadius;
        for (std::size_t k = 0; k < n; ++k) out[start + k] = (p[k] * radius) * (1 + elevation[k]);
    }
}

}  // namespace starhop
