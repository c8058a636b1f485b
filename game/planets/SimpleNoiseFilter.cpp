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
        engine::Vector3 samples[kBatchSize];
        float v[kBatchSize];
        float sum[kBatchSize] = {};

        float frequency = s.baseRoughness;
        float amplitude = 1;
        for (int i = 0; i < s.numLayers; ++i) {
            for (std::size_t k = 0; k < n; ++k) samples[k] = p[k] * frequency + s.centre;
            noise.Evaluate(samples, v, n);
            for (std::size_t k = 0; k < n; ++k) sum[k] += amplitude * ((v[k] + 1) * 0.5f);
            frequency = frequency * s.roughness;
            amplitude = amplitude * s.persistence;
        }
        for (std::size_t k = 0; k < n; ++k) values[start + k] = std::max(0.0f, sum[k] - s.minValue) * s.strength;
    }
}

}  // namespace starhop
