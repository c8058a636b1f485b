#pragma once
// Planet settings files: one JSON object per planet look, holding the shape
// (planetRadius, noiseLayers) and the colour (planetColour). Any field may be
// left out and then keeps its construction default; unknown fields are
// ignored. Errors read "FILE: FIELD: what is wrong", the field written as a
// path such as noiseLayers[1].noiseSettings.filterType.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "game/planets/ColourSettings.h"
#include "game/planets/ShapeSettings.h"

namespace starhop {

class PlanetSettingsFile {
public:
    // What a file may ask for at most, so that no file, however it was made,
    // can make a planet build run or allocate without bound: every octave
    // of every layer costs a noise evaluation a vertex. The editor offers up
    // to 8 octaves; the shipped looks have 2 layers.
    static constexpr int kMaxOctaves = 16;
    static constexpr std::size_t kMaxNoiseLayers = 32;

    // Null on failure, with `error` set; `fileName` is only used in messages.
    static std::shared_ptr<ShapeSettings> ParseShapeSettings(std::string_view text, const std::string& fileName,
                                                             std::string& error);
    static std::shared_ptr<ColourSettings> ParseColourSettings(std::string_view text, const std::string& fileName,
                                                               std::string& error);

    static std::shared_ptr<ShapeSettings> LoadShapeSettings(const std::string& path, std::string& error);
    static std::shared_ptr<ColourSettings> LoadColourSettings(const std::string& path, std::string& error);

    // Every field, in declaration order; floats as the shortest decimals that read back exactly.
    static std::string ToJson(const ShapeSettings& shape, const ColourSettings& colour);
    // Writes a temporary file beside `path`, then renames it over: a failed
    // save leaves any earlier file whole. Refuses settings that would not read
    // back (a value that is not finite, an unknown filter type).
    static bool Save(const std::string& path, const ShapeSettings& shape, const ColourSettings& colour,
                     std::string& error);
};

}  // namespace starhop
