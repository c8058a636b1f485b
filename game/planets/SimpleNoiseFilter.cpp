/*
 * Sums octaves of noise, each shifted and halved before weighting, in batches, then cuts the sum
 * off at a floor and scales it. Settings are read through the shared pointer the constructor has
 * checked.
 */
#include "game/planets/SimpleNoiseFilter.h"

#include <algorithm>
#include <stdexcept>

namespace starhop {

SimpleNoiseFilter::SimpleNoiseFilter(std::shared_ptr<const NoiseSettings::SimpleNoiseSettings> settings)
    : settings(std::move(settings)) {
    if (!this->settings) throw std::invalid_argument("SimpleNoiseFilter: no settings");
}

void SimpleNoiseFilter::Evaluate(const engine::Vector3* points, float* values, std::size_t count) const {
    const NoiseSettings::SimpleNoiseSettings& s = *settings;
    for (std::size_t start = 0; start < count; start += kBatchSize) {
        const std::size_t n = std::min(kBatchSize, count - start);
        const engine::Vector3* p = points + start;
        // The sums run over the whole batch (lanes past n hold zeros), so that they vectorise.
        float v[kBatchSize] = {};
        float sum[kBatchSize] = {};

        float frequency = s.baseRoughness;
        float amplitude = 1;
        for (int i = 0; i < s.numLayers; ++i) {
            noise.Evaluate(p, frequency, s.centre, v, n);
            // Maps -1..1 onto 0..1: noise of -0.5 adds 0.25 times the amplitude.
            for (std::size_t k = 0; k < kBatchSize; ++k) sum[k] += amplitude * ((v[k] + 1) * 0.5f);
            frequency = frequency * s.roughness;
            amplitude = amplitude * s.persistence;
        }
        // The floor is subtracted before scaling, so strength does not move the cut-off: a sum of
        // 1.2 with minValue 1 and strength 0.5 gives 0.1, and a sum of 0.9 gives 0.
        for (std::size_t k = 0; k < kBatchSize; ++k) sum[k] = std::max(0.0f, sum[k] - s.minValue) * s.strength;
        std::copy_n(sum, n, values + start);
    }
}

}  // namespace starhop
