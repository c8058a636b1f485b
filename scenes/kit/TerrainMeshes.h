#pragma once
// Land shaped by our simplex noise: a square of ground whose height
// comes from a few octaves of noise, cut into bands by height so that each
// band takes a colour of its own (hollows, meadow, rises, bare tops) and the
// land reads from above by its colour and its lit slopes alike.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"

namespace starhop::meshes {

struct TerrainShape {
    float size = 400.0f;   // across, centred on the origin
    int cells = 40;        // quads along a side
    float relief = 10.0f;  // from the lowest hollow to the highest top
    float roughness = 0.012f;     // noise frequency per world unit
    engine::Vector3 noiseCentre{0.0f};  // where in the noise the land is sampled
    // The heights between bands, as shares of the relief, rising; n of them make n + 1 bands.
    std::vector<float> bandTops{0.3f, 0.62f, 0.85f};
};

// One mesh a band, lowest first, each holding the land between its
// heights (cut along the contours); the land's top is at height 0.
std::vector<std::shared_ptr<engine::Mesh>> TerrainBands(const TerrainShape& shape);

}  // namespace starhop::meshes
