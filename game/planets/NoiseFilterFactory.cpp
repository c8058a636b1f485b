/*
 * Builds the noise filter that a layer's settings select, passing it only the chosen type's
 * record.
 */
#include "game/planets/NoiseFilterFactory.h"

#include "game/planets/RidgidNoiseFilter.h"
#include "game/planets/SimpleNoiseFilter.h"

namespace starhop {

std::unique_ptr<INoiseFilter> NoiseFilterFactory::CreateNoiseFilter(const NoiseSettings& settings) {
    switch (settings.filterType) {
        case NoiseSettings::FilterType::Simple:
            // Without this record the result is null, even when the ridgid one is set.
            if (settings.simpleNoiseSettings) return std::make_unique<SimpleNoiseFilter>(settings.simpleNoiseSettings);
            break;
        case NoiseSettings::FilterType::Ridgid:
            if (settings.ridgidNoiseSettings) return std::make_unique<RidgidNoiseFilter>(settings.ridgidNoiseSettings);
            break;
    }
    // Also reached when filterType matches no case, such as 2.
    return nullptr;
}

}  // namespace starhop
