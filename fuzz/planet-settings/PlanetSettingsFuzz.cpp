// A planet settings file, as the game and the editor read it. What reads
// must build a planet face, and must write back to a file that reads the same.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/graphics/Mesh.h"
#include "game/planets/PlanetSettingsFile.h"
#include "game/planets/ShapeGenerator.h"
#include "game/planets/TerrainFace.h"

using starhop::PlanetSettingsFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetEcho(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto shape = PlanetSettingsFile::ParseShapeSettings(text, "fuzz.json", error);
    const auto colour = PlanetSettingsFile::ParseColourSettings(text, "fuzz.json", error);
    if (shape) {
        auto mesh = std::make_shared<engine::Mesh>();
        starhop::TerrainFace face(std::make_shared<const starhop::ShapeGenerator>(shape), mesh, 4,
                                  starhop::TerrainFace::faceDirections[0]);
        face.ConstructMesh();
    }
    if (shape && colour) {
        const std::string saved = PlanetSettingsFile::ToJson(*shape, *colour);
        const auto shapeAgain = PlanetSettingsFile::ParseShapeSettings(saved, "saved.json", error);
        const auto colourAgain = PlanetSettingsFile::ParseColourSettings(saved, "saved.json", error);
        if (!shapeAgain || !colourAgain || PlanetSettingsFile::ToJson(*shapeAgain, *colourAgain) != saved) std::abort();
    }
    engine::Log::Clear();
    return 0;
}
