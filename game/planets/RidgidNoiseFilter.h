#pragma once
// Ridged noise: octaves of sharp ridges, each weighted by the octave before it,
// so that fine detail gathers on the ridges.
#include <memory>

#include "game/planets/INoiseFilter.h"
#include "game/planets/Noise.h"
#include "game/planets/NoiseSettings.h"

namespace starhop {

class RidgidNoiseFilter : public INoiseFilter {
public:
    // The settings are shared, not copied: they are read anew on every evaluation.
    explicit RidgidNoiseFilter(std::shared_ptr<const NoiseSettings::RidgidNoiseSettings> settings);

    using INoiseFilter::Evaluate;
    void Evaluate(const engine::Vector3* points, float* values, std::size_t count) const override;

private:
    std::shared_ptr<const NoiseSettings::RidgidNoiseSettings> settings;
    Noise noise;
};

}  // namespace starhop
