#pragma once
// A picture of a planet drawn in software: no window, no GL, the same pixels
// on every run. The planet tool draws the game's icon with it at build time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Mesh.h"

namespace starhop {

struct PlanetPicture {
    int size = 0;                    // width and height in pixels
    std::vector<std::uint8_t> rgba;  // top row first; transparent around the planet

    // The meshes (a planet's faces, normals computed) seen from a little above
    // and to one side, lit from the upper left, in `colour`; lower ground is
    // drawn darker, so the relief shows at an icon's size.
    static PlanetPicture Draw(const std::vector<std::shared_ptr<engine::Mesh>>& faces, engine::Color colour, int size);

    // As a PNG with its alpha, written beside `path` and renamed into place.
    bool Write(const std::string& path, std::string& error) const;
};

}  // namespace starhop
