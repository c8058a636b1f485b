#pragma once
// Picks the noise filter for a layer's settings.
#include <memory>

#include "game/planets/INoiseFilter.h"
#include "game/planets/NoiseSettings.h"

namespace starhop {

class NoiseFilterFactory {
public:
    // Null for a filter type outside the enumeration, or when the record for
    // the chosen type is missing.
    static std::unique_ptr<INoiseFilter> CreateNoiseFilter(const NoiseSettings& settings);
};

}  // namespace starhop
