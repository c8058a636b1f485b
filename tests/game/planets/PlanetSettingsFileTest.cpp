/*
 * Checks how planet looks are read from JSON and written back. Parsing is tested on text held in
 * memory, covering full input, defaults for absent fields, and errors that give the file and the
 * path of the offending field. Shape and colour are read by separate calls from the same text.
 * Saving is tested on a temporary file: what is saved must read back as the same floats, and
 * settings that could not be read back must leave the earlier file as it was. The last test loads
 * the looks in the assets directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/planets/PlanetSettingsFile.h"

namespace starhop {
namespace {

using Type = NoiseSettings::FilterType;

// Parses under the fixed name look.json, which is why the expected errors begin with it. The
// result is null when the text is refused. The message is copied out on success too, so a caller's
// old text does not survive the call.
std::shared_ptr<ShapeSettings> Shape(const std::string& text, std::string* error = nullptr) {
    std::string e;
    auto shape = PlanetSettingsFile::ParseShapeSettings(text, "look.json", e);
    if (error) *error = e;
    return shape;
}

TEST(PlanetSettingsFile, ReadsEveryField) {
    // The simple values all differ from their defaults, so a field that was skipped would show.
    // The layer's type is Ridgid, yet its simple settings are filled in as well: both blocks are
    // read whichever one the type selects.
    const auto shape = Shape(R"({"planetRadius": 2.5, "noiseLayers": [
        {"enabled": false, "useFirstLayerAsMask": true, "noiseSettings": {"filterType": "Ridgid",
          "simpleNoiseSettings": {"strength": 3, "numLayers": 4, "baseRoughness": 0.1, "roughness": 2.2,
                                  "persistence": 0.4, "centre": [1, -2, 0.3], "minValue": 0.7},
          "ridgidNoiseSettings": {"numLayers": 6, "weightMultiplier": 0.25}}}]})");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->planetRadius, 2.5f);
    ASSERT_EQ(shape->noiseLayers.size(), 1u);
    const NoiseLayer& layer = shape->noiseLayers[0];
    EXPECT_FALSE(layer.enabled);
    EXPECT_TRUE(layer.useFirstLayerAsMask);
    EXPECT_EQ(layer.noiseSettings.filterType, Type::Ridgid);
    const auto& s = *layer.noiseSettings.simpleNoiseSettings;
    EXPECT_EQ(s.strength, 3.0f);
    EXPECT_EQ(s.numLayers, 4);
    EXPECT_EQ(s.baseRoughness, 0.1f);  // the nearest float, not a double rounded twice
    EXPECT_EQ(s.roughness, 2.2f);
    EXPECT_EQ(s.persistence, 0.4f);
    EXPECT_EQ(s.centre, engine::Vector3(1.0f, -2.0f, 0.3f));
    EXPECT_EQ(s.minValue, 0.7f);
    const auto& r = *layer.noiseSettings.ridgidNoiseSettings;
    EXPECT_EQ(r.numLayers, 6);
    EXPECT_EQ(r.weightMultiplier, 0.25f);
    EXPECT_EQ(r.strength, 1.0f);  // left out: the default
}

TEST(PlanetSettingsFile, MissingFieldsTakeTheirDefaults) {
    const auto empty = Shape("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->planetRadius, 1.0f);
    EXPECT_TRUE(empty->noiseLayers.empty());

    // One layer is wholly empty and the other has an empty noiseSettings, so defaults are checked
    // at both depths. Both settings objects must exist even when the text names neither, since the
    // loop dereferences them.
    const auto bare = Shape(R"({"noiseLayers": [{}, {"noiseSettings": {}}]})");
    ASSERT_TRUE(bare);
    ASSERT_EQ(bare->noiseLayers.size(), 2u);
    for (const NoiseLayer& layer : bare->noiseLayers) {
        EXPECT_TRUE(layer.enabled);
        EXPECT_FALSE(layer.useFirstLayerAsMask);
        EXPECT_EQ(layer.noiseSettings.filterType, Type::Simple);
        const auto& s = *layer.noiseSettings.simpleNoiseSettings;
        EXPECT_EQ(s.strength, 1.0f);
        EXPECT_EQ(s.numLayers, 1);
        EXPECT_EQ(s.baseRoughness, 1.0f);
        EXPECT_EQ(s.roughness, 2.0f);
        EXPECT_EQ(s.persistence, 0.5f);
        EXPECT_EQ(s.centre, engine::Vector3(0.0f));
        EXPECT_EQ(s.minValue, 0.0f);
        EXPECT_EQ(layer.noiseSettings.ridgidNoiseSettings->weightMultiplier, 0.8f);
    }
}

TEST(PlanetSettingsFile, BadInputNamesTheFileAndTheField) {
    // Each text has one fault, and the numbers sit at particular limits. 1e39 is beyond the
    // largest float, about 3.4e38, so it fails while the JSON is being parsed. 4294967296 is 2^32
    // and does not fit an int, whereas 2147483647 does fit and is caught by the octave limit
    // instead. 17 octaves and 33 layers are each one over what is allowed.
    const struct {
        const char* text;
        // Only the start of the message. Where the JSON library supplies the reason, its wording
        // runs on past the text given here.
        const char* error;
    } cases[] = {
        {R"({"planetRadius": 1,)", "look.json: not valid JSON ("},
        {"[1, 2]", "look.json: expected a JSON object at the top"},
        {R"({"planetRadius": "big"})", "look.json: planetRadius: expected a number"},
        {R"({"planetRadius": 1e39})", "look.json: not valid JSON ([json.exception.out_of_range.406] number overflow"},
        {R"({"noiseLayers": {}})", "look.json: noiseLayers: expected an array"},
        {R"({"noiseLayers": [{}, 3]})", "look.json: noiseLayers[1]: expected an object"},
        {R"({"noiseLayers": [{"enabled": 1}]})", "look.json: noiseLayers[0].enabled: expected true or false"},
        {R"({"noiseLayers": [{"noiseSettings": []}]})", "look.json: noiseLayers[0].noiseSettings: expected an object"},
        {R"({"noiseLayers": [{"noiseSettings": {"filterType": "Perlin"}}]})",
         R"(look.json: noiseLayers[0].noiseSettings.filterType: expected "Simple" or "Ridgid", not "Perlin")"},
        {R"({"noiseLayers": [{"noiseSettings": {"filterType": 1}}]})",
         R"(look.json: noiseLayers[0].noiseSettings.filterType: expected "Simple" or "Ridgid")"},
        {R"({"noiseLayers": [{"noiseSettings": {"simpleNoiseSettings": {"numLayers": 2.5}}}]})",
         "look.json: noiseLayers[0].noiseSettings.simpleNoiseSettings.numLayers: expected a whole number"},
        {R"({"noiseLayers": [{"noiseSettings": {"simpleNoiseSettings": {"numLayers": 4294967296}}}]})",
         "look.json: noiseLayers[0].noiseSettings.simpleNoiseSettings.numLayers: whole number out of range"},
        // Bounds that keep a build finite: each octave of each layer is a noise evaluation a vertex.
        {R"({"noiseLayers": [{"noiseSettings": {"simpleNoiseSettings": {"numLayers": 2147483647}}}]})",
         "look.json: noiseLayers[0].noiseSettings.simpleNoiseSettings.numLayers: 2147483647 octaves; a layer has "
         "at most 16"},
        {R"({"noiseLayers": [{"noiseSettings": {"ridgidNoiseSettings": {"numLayers": 17}}}]})",
         "look.json: noiseLayers[0].noiseSettings.ridgidNoiseSettings.numLayers: 17 octaves; a layer has at most 16"},
        {R"({"noiseLayers": [{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
                             {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}]})",
         "look.json: noiseLayers: 33 layers; a planet has at most 32"},
        {R"({"noiseLayers": [{"noiseSettings": {"ridgidNoiseSettings": {"centre": [1, "a", 3]}}}]})",
         "look.json: noiseLayers[0].noiseSettings.ridgidNoiseSettings.centre[1]: expected a number"},
        {R"({"noiseLayers": [{"noiseSettings": {"ridgidNoiseSettings": {"centre": [1, 2]}}}]})",
         "look.json: noiseLayers[0].noiseSettings.ridgidNoiseSettings.centre: expected an array of 3 numbers"},
        {R"({"noiseLayers": [{"noiseSettings": {"ridgidNoiseSettings": {"weightMultiplier": null}}}]})",
         "look.json: noiseLayers[0].noiseSettings.ridgidNoiseSettings.weightMultiplier: expected a number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Shape(c.text, &error)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "begins with" test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << "\n gave: " << error;
    }
}

TEST(PlanetSettingsFile, ColourReadsFromTheSameFile) {
    std::string error;
    // The text also holds planetRadius, which belongs to the shape. The colour parser passes over
    // it, and that lets one file serve both.
    const auto colour = PlanetSettingsFile::ParseColourSettings(
        R"({"planetRadius": 3, "planetColour": [0.5, 0.25, 1, 0.75]})", "look.json", error);
    ASSERT_TRUE(colour) << error;
    EXPECT_EQ(colour->planetColour, engine::Color(0.5f, 0.25f, 1.0f, 0.75f));

    // An absent colour is not an error and gives the clear colour. A colour that is present must
    // have all four components, as the next case shows: alpha is not filled in.
    const auto none = PlanetSettingsFile::ParseColourSettings("{}", "look.json", error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->planetColour, engine::Color::clear());

    EXPECT_FALSE(PlanetSettingsFile::ParseColourSettings(R"({"planetColour": [1, 1, 1]})", "look.json", error));
    EXPECT_EQ(error, "look.json: planetColour: expected an array of 4 numbers");
}

// Gives each saving test a path in the temporary directory and deletes the file afterwards.
// TearDown also runs when an ASSERT has ended the test early, and removing a file that was not
// created does not throw.
struct SaveFixture : ::testing::Test {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("starhop-look-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json"))
                           .string();
    void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(SaveFixture, SavedSettingsReadBackExactly) {
    ShapeSettings shape;
    // 0.1, a third and the other fractions here have no exact binary form, so they come back equal
    // only if enough digits are written. The very small and the large centre values try the same
    // at other magnitudes.
    shape.planetRadius = 0.1f;
    // The first layer keeps its defaults, so a plain layer makes the round trip beside a changed
    // one.
    shape.noiseLayers.resize(2);
    shape.noiseLayers[1].useFirstLayerAsMask = true;
    shape.noiseLayers[1].noiseSettings.filterType = Type::Ridgid;
    auto& r = *shape.noiseLayers[1].noiseSettings.ridgidNoiseSettings;
    r.centre = {1.0f / 3.0f, -2.7e-8f, 12345.678f};
    r.weightMultiplier = 0.3f;
    r.numLayers = 8;
    const ColourSettings colour{engine::Color(0.2f, 0.4f, 0.6f, 1.0f)};

    std::string error;
    ASSERT_TRUE(PlanetSettingsFile::Save(path, shape, colour, error)) << error;
    const auto back = PlanetSettingsFile::LoadShapeSettings(path, error);
    const auto backColour = PlanetSettingsFile::LoadColourSettings(path, error);
    ASSERT_TRUE(back && backColour) << error;
    // Comparing the two texts covers all the fields that ToJson writes in one step. A field that
    // it left out would go unnoticed here, so centre and colour are also compared directly below.
    EXPECT_EQ(PlanetSettingsFile::ToJson(*back, *backColour), PlanetSettingsFile::ToJson(shape, colour));
    EXPECT_EQ(back->noiseLayers[1].noiseSettings.ridgidNoiseSettings->centre, r.centre);
    EXPECT_EQ(backColour->planetColour, colour.planetColour);
    // Floats are written in a short form that still reads back the same: 0.1, not 0.100000001.
    EXPECT_NE(PlanetSettingsFile::ToJson(shape, colour).find("\"planetRadius\": 0.1,"), std::string::npos);
}

TEST_F(SaveFixture, SettingsThatWouldNotReadBackAreNotSaved) {
    std::string error;
    ShapeSettings good;
    // A valid save comes first, so that there is an earlier file for the refused saves to leave
    // alone.
    ASSERT_TRUE(PlanetSettingsFile::Save(path, good, {}, error)) << error;
    std::ifstream before(path);
    // The parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string earlier((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());

    ShapeSettings bad;
    // JSON has no NaN. The library writes it as null, which the reader refuses as not being a
    // number, hence the wording of the error below.
    bad.planetRadius = NAN;
    EXPECT_FALSE(PlanetSettingsFile::Save(path, bad, {}, error));
    EXPECT_EQ(error, path + ": planetRadius: expected a number (not saved)");
    // Each fault is mended before the next is made, so every refusal has a single cause.
    bad.planetRadius = 1;
    bad.noiseLayers.resize(1);
    // A value outside the enumerators has no name that the reader would accept.
    bad.noiseLayers[0].noiseSettings.filterType = static_cast<Type>(5);
    EXPECT_FALSE(PlanetSettingsFile::Save(path, bad, {}, error));
    bad.noiseLayers[0].noiseSettings.filterType = Type::Simple;
    // The type is Simple here, so the octave limit is shown to hold for the block that is not
    // selected too.
    bad.noiseLayers[0].noiseSettings.ridgidNoiseSettings->numLayers = PlanetSettingsFile::kMaxOctaves + 1;
    EXPECT_FALSE(PlanetSettingsFile::Save(path, bad, {}, error));

    std::ifstream after(path);
    // Three refused saves later, the contents are still those of the first one.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), earlier);
    // No temporary file may stay behind next to the target either.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(PlanetSettingsFile, MissingFileIsAClearError) {
    std::string error;
    EXPECT_FALSE(PlanetSettingsFile::LoadShapeSettings("/nonexistent/look.json", error));
    EXPECT_EQ(error, "/nonexistent/look.json: cannot be read");
}

TEST(PlanetSettingsFile, EveryShippedLookLoads) {
    int looks = 0;
    // The macro must expand to a string literal, since it is joined to the path by placing the two
    // side by side.
    for (const auto& entry : std::filesystem::directory_iterator(STARHOP_SOURCE_DIR "/assets/planets")) {
        if (entry.path().extension() != ".json") continue;
        ++looks;
        std::string error;
        const auto shape = PlanetSettingsFile::LoadShapeSettings(entry.path().string(), error);
        const auto colour = PlanetSettingsFile::LoadColourSettings(entry.path().string(), error);
        ASSERT_TRUE(shape && colour) << error;
        // Absent layers and an absent colour are both accepted with defaults, so loading without
        // an error does not prove that a look is complete. These two checks ask for at least one
        // layer and a fully opaque colour.
        EXPECT_FALSE(shape->noiseLayers.empty()) << entry.path();
        EXPECT_EQ(colour->planetColour.a, 1.0f) << entry.path();
    }
    // With no JSON file in the directory the loop would check nothing and the test would pass, so
    // a minimum count is required.
    EXPECT_GE(looks, 4);
}

}  // namespace
}  // namespace starhop
