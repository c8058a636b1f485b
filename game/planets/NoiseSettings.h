#pragma once
// How one noise layer's filter is built: the filter type and the parameters
// of each kind of filter.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "game/planets/ConditionalHideAttribute.h"

namespace starhop {

struct NoiseSettings {
    enum class FilterType : std::int32_t { Simple = 0, Ridgid = 1 };

    struct SimpleNoiseSettings {
        float strength = 1;
        int numLayers = 1;  // octaves; the editor offers 1..8
        float baseRoughness = 1;
        float roughness = 2;
        float persistence = 0.5f;
        engine::Vector3 centre{0.0f, 0.0f, 0.0f};
        float minValue = 0;
    };

    struct RidgidNoiseSettings : SimpleNoiseSettings {
        float weightMultiplier = 0.8f;
    };

    FilterType filterType = FilterType::Simple;
    // Held by reference, as the filter built on them holds them: an edit made
    // here shows at the filter's next evaluation. Copying a NoiseSettings
    // shares these records.
    std::shared_ptr<SimpleNoiseSettings> simpleNoiseSettings = std::make_shared<SimpleNoiseSettings>();
    std::shared_ptr<RidgidNoiseSettings> ridgidNoiseSettings = std::make_shared<RidgidNoiseSettings>();

    // The editor shows each record only for its own filter type.
    inline static const ConditionalHideAttribute simpleNoiseSettingsAttribute{"filterType", 0};
    inline static const ConditionalHideAttribute ridgidNoiseSettingsAttribute{"filterType", 1};
};

}  // namespace starhop
