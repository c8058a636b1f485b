/*
 * Folds octaves of noise into ridges and sums them point by point, one batch at a time. Each point
 * carries a weight from octave to octave, and the constructor's null check lets Evaluate read the
 * settings without testing them.
 */
#include "game/planets/RidgidNoiseFilter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace starhop {

RidgidNoiseFilter::RidgidNoiseFilter(std::shared_ptr<const NoiseSettings::RidgidNoiseSettings> settings)
    : settings(std::move(settings)) {
    if (!this->settings) throw std::invalid_argument("RidgidNoiseFilter: no settings");
}

void RidgidNoiseFilter::Evaluate(const engine::Vector3* points, float* values, std::size_t count) const {
    const NoiseSettings::RidgidNoiseSettings& s = *settings;
    for (std::size_t start = 0; start < count; start += kBatchSize) {
        const std::size_t n = std::min(kBatchSize, count - start);
        const engine::Vector3* p = points + start;
        // The sums run over the whole batch (lanes past n hold zeros), so that they vectorise.
        float v[kBatchSize] = {};
        float sum[kBatchSize] = {};
        float weight[kBatchSize];
        std::fill_n(weight, kBatchSize, 1.0f);

        float frequency = s.baseRoughness;
        float amplitude = 1;
        for (int i = 0; i < s.numLayers; ++i) {
            noise.Evaluate(p, frequency, s.centre, v, n);
            for (std::size_t k = 0; k < kBatchSize; ++k) {
                // Noise of 0 gives the crest, 1, and noise of 0.5 gives 0.25 after squaring. With
                // a weightMultiplier of 2 the next octave is then weighted 0.5; the clamp keeps a
                // weight from ever amplifying or inverting it.
                float ridge = 1 - std::fabs(v[k]);
                ridge = weight[k] * (ridge * ridge);
                weight[k] = std::clamp(ridge * s.weightMultiplier, 0.0f, 1.0f);
                sum[k] += amplitude * ridge;
            }
            frequency = frequency * s.roughness;
            amplitude = amplitude * s.persistence;
        }
        for (std::size_t k = 0; k < kBatchSize; ++k) sum[k] = std::max(0.0f, sum[k] - s.minValue) * s.strength;
        // Only n values are copied, so a short last batch writes nothing past the caller's count.
        std::copy_n(sum, n, values + start);
    }
}

}  // namespace starhop
