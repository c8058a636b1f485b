#pragma once
// Fractal noise: octaves of smooth noise, each finer and fainter than the last.
#include <memory>

#include "game/planets/INoiseFilter.h"
#include "game/planets/Noise.h"
#include "game/planets/NoiseSettings.h"

namespace starhop {

class SimpleNoiseFilter : public INoiseFilter {
public:
    // The settings are shared, not copied: they are read anew on every evaluation.
    explicit SimpleNoiseFilter(std::shared_ptr<const NoiseSettings::SimpleNoiseSettings> settings);

    using INoiseFilter::Evaluate;
    void Evaluate(const engine::Vector3* points, float* values, std::size_t count) const override;

private:
    std::shared_ptr<const NoiseSettings::SimpleNoiseSettings> settings;
    Noise noise;
};

}  // namespace starhop
