/*
 * Converts planet settings to and from JSON. Loading reads a file into text, parses it and has a
 * Reader copy the known keys over freshly made settings, so a missing key keeps its default, while
 * the first bad value gives a null result and a message naming the file. Shape and colour share
 * one root object, and each parser looks only at its own keys. Saving builds the text, runs it
 * back through both parsers, and only then replaces the file by way of a temporary one.
 */
#include "game/planets/PlanetSettingsFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace starhop {

namespace {

// Floats are kept as floats, so that the file holds their shortest decimals.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Collects the parser's message when a text is not valid JSON.
struct SyntaxErrorCatcher : nlohmann::json_sax<Json> {
    std::string message;
    // The value callbacks return true because false would end the parse before it reached the
    // error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // The text is copied out here, and returning false ends the parse, so the message is that of
    // the first error.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        message = ex.what();
        return false;
    }
};

// Checks values in parsed JSON and copies them out. Its methods return false once they have
// written the error, so calls can be chained with && and stop at the first problem. It holds
// references to the file name and the error string, and both must outlive it.
class Reader {
public:
    Reader(const std::string& fileName, std::string& error) : fileName_(fileName), error_(error) {}

    bool Parse(std::string_view text, Json& root) {
        root = Json::parse(text, nullptr, false);
        if (root.is_discarded()) {
            // The parse above is told not to throw and gives no reason for a failure, so the text
            // is parsed a second time just to obtain the message.
            SyntaxErrorCatcher catcher;
            Json::sax_parse(text, &catcher);
            return Fail("", "not valid JSON (" + catcher.message + ")");
        }
        if (!root.is_object()) return Fail("", "expected a JSON object at the top");
        return true;
    }

    // Returns false in every case, so a caller can report and leave in one statement. For the file
    // "a.json" and the field "noiseLayers[1].enabled" the message starts "a.json:
    // noiseLayers[1].enabled: "; an empty field drops the middle part.
    bool Fail(const std::string& field, const std::string& what) {
        error_ = fileName_ + ": " + (field.empty() ? "" : field + ": ") + what;
        return false;
    }

    // Each reader leaves `out` as it is when the key is missing.
    bool Object(const Json& parent, const char* key, const std::string& path, const Json*& out) {
        // Unlike the other readers this one resets out first, so true with a null pointer means
        // the key is missing. Otherwise the pointer leads into parent and is good only while
        // parent lives unchanged.
        out = nullptr;
        const auto it = parent.find(key);
        if (it == parent.end()) return true;
        if (!it->is_object()) return Fail(path, "expected an object");
        out = &*it;
        return true;
    }

    bool Bool(const Json& parent, const char* key, const std::string& path, bool& out) {
        const auto it = parent.find(key);
        if (it == parent.end()) return true;
        if (!it->is_boolean()) return Fail(path, "expected true or false");
        out = it->get<bool>();
        return true;
    }

    bool Float(const Json& value, const std::string& path, float& out) {
        if (!value.is_number()) return Fail(path, "expected a number");
        out = value.get<float>();  // the parser itself refuses numbers beyond the float range
        return true;
    }

    bool Float(const Json& parent, const char* key, const std::string& path, float& out) {
        const auto it = parent.find(key);
        return it == parent.end() || Float(*it, path, out);
    }

    bool Int(const Json& parent, const char* key, const std::string& path, int& out) {
        const auto it = parent.find(key);
        if (it == parent.end()) return true;
        // The parser keeps 3.0 as a float, so it is refused here although its value is whole.
        if (!it->is_number_integer()) return Fail(path, "expected a whole number");
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // is compared in its own type. 3000000000 fails the first branch and -3000000000 the
        // second. Reading a huge unsigned value as signed before the test could turn it negative
        // and let it through.
        const bool inRange = it->is_number_unsigned()
                                 ? it->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                 : it->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                       it->get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!inRange) return Fail(path, "whole number out of range");
        out = static_cast<int>(it->get<std::int64_t>());
        return true;
    }

    // count may be at most 4, the size of the local buffer; the array in the file must have
    // exactly that many elements.
    bool Floats(const Json& parent, const char* key, const std::string& path, float* out, std::size_t count) {
        const auto it = parent.find(key);
        if (it == parent.end()) return true;
        if (!it->is_array() || it->size() != count)
            return Fail(path, "expected an array of " + std::to_string(count) + " numbers");
        float values[4];
        for (std::size_t i = 0; i < count; ++i)
            if (!Float((*it)[i], path + "[" + std::to_string(i) + "]", values[i])) return false;
        // Copied only after the last element has passed, so a bad third number leaves out wholly
        // unchanged.
        std::copy_n(values, count, out);
        return true;
    }

    bool Octaves(const Json& json, const std::string& path, int& out) {
        // Works on a copy, so a count above the limit never reaches out. The copy starts from the
        // current value, which is therefore held to the same limit when the key is missing.
        int octaves = out;
        if (!Int(json, "numLayers", path, octaves)) return false;
        if (octaves > PlanetSettingsFile::kMaxOctaves)
            return Fail(path, std::to_string(octaves) + " octaves; a layer has at most " +
                                  std::to_string(PlanetSettingsFile::kMaxOctaves));
        out = octaves;
        return true;
    }

    // Fields read before a failure stay written in s. That does no harm, because
    // ParseShapeSettings drops the whole object when any reader fails.
    bool Simple(const Json& json, const std::string& path, NoiseSettings::SimpleNoiseSettings& s) {
        // Seeded from s, so that writing it back below changes nothing when the file has no
        // centre.
        float centre[3] = {s.centre.x, s.centre.y, s.centre.z};
        if (!(Float(json, "strength", path + ".strength", s.strength) &&
              Octaves(json, path + ".numLayers", s.numLayers) &&
              Float(json, "baseRoughness", path + ".baseRoughness", s.baseRoughness) &&
              Float(json, "roughness", path + ".roughness", s.roughness) &&
              Float(json, "persistence", path + ".persistence", s.persistence) &&
              Floats(json, "centre", path + ".centre", centre, 3) &&
              Float(json, "minValue", path + ".minValue", s.minValue)))
            return false;
        s.centre = {centre[0], centre[1], centre[2]};
        return true;
    }

    bool Settings(const Json& json, const std::string& path, NoiseSettings& settings) {
        const auto type = json.find("filterType");
        if (type != json.end()) {
            const std::string field = path + ".filterType";
            if (!type->is_string()) return Fail(field, R"(expected "Simple" or "Ridgid")");
            // The match is exact, case included: "simple" is refused and quoted in the message.
            const std::string name = type->get<std::string>();
            if (name == "Simple")
                settings.filterType = NoiseSettings::FilterType::Simple;
            else if (name == "Ridgid")
                settings.filterType = NoiseSettings::FilterType::Ridgid;
            else
                return Fail(field, R"(expected "Simple" or "Ridgid", not ")" + name + "\"");
        }
        // Both blocks are read whichever filter is chosen, and ToJson writes both, so the values
        // of the filter not in use survive a load and a save.
        const Json* simple = nullptr;
        const Json* ridgid = nullptr;
        if (!Object(json, "simpleNoiseSettings", path + ".simpleNoiseSettings", simple) ||
            !Object(json, "ridgidNoiseSettings", path + ".ridgidNoiseSettings", ridgid))
            return false;
        if (simple && !Simple(*simple, path + ".simpleNoiseSettings", *settings.simpleNoiseSettings)) return false;
        if (ridgid) {
            const std::string ridgidPath = path + ".ridgidNoiseSettings";
            NoiseSettings::RidgidNoiseSettings& r = *settings.ridgidNoiseSettings;
            // The ridgid settings can be passed as simple ones, so the shared fields go through
            // the same checks and only weightMultiplier is read separately.
            if (!Simple(*ridgid, ridgidPath, r) ||
                !Float(*ridgid, "weightMultiplier", ridgidPath + ".weightMultiplier", r.weightMultiplier))
                return false;
        }
        return true;
    }

    bool Shape(const Json& root, ShapeSettings& shape) {
        if (!Float(root, "planetRadius", "planetRadius", shape.planetRadius)) return false;
        const auto layers = root.find("noiseLayers");
        if (layers == root.end()) return true;
        if (!layers->is_array()) return Fail("noiseLayers", "expected an array");
        // Tested before the loop, so an oversized array is refused without building a single
        // layer.
        if (layers->size() > PlanetSettingsFile::kMaxNoiseLayers)
            return Fail("noiseLayers", std::to_string(layers->size()) + " layers; a planet has at most " +
                                           std::to_string(PlanetSettingsFile::kMaxNoiseLayers));
        for (std::size_t i = 0; i < layers->size(); ++i) {
            const std::string path = "noiseLayers[" + std::to_string(i) + "]";
            const Json& json = (*layers)[i];
            if (!json.is_object()) return Fail(path, "expected an object");
            // A new layer for each element: a key left out falls back to the default, not to the
            // previous layer's value.
            NoiseLayer layer;
            const Json* settings = nullptr;
            if (!Bool(json, "enabled", path + ".enabled", layer.enabled) ||
                !Bool(json, "useFirstLayerAsMask", path + ".useFirstLayerAsMask", layer.useFirstLayerAsMask) ||
                !Object(json, "noiseSettings", path + ".noiseSettings", settings))
                return false;
            if (settings && !Settings(*settings, path + ".noiseSettings", layer.noiseSettings)) return false;
            // Reached only when the whole layer has been read. Layers keep the order of the file.
            shape.noiseLayers.push_back(std::move(layer));
        }
        return true;
    }

private:
    const std::string& fileName_;
    std::string& error_;
};

bool ReadFile(const std::string& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    // An empty file passes: copying no characters marks content as failed, not in. The text is
    // then empty, and the parser reports it as invalid JSON.
    if (!in || in.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    text = content.str();
    return true;
}

// The key names must match those that Reader::Simple looks up. The reader passes over unknown
// keys, so a name changed on one side only would lose the value without an error.
Json SimpleJson(const NoiseSettings::SimpleNoiseSettings& s) {
    Json json;
    json["strength"] = s.strength;
    json["numLayers"] = s.numLayers;
    json["baseRoughness"] = s.baseRoughness;
    json["roughness"] = s.roughness;
    json["persistence"] = s.persistence;
    json["centre"] = Json::array({s.centre.x, s.centre.y, s.centre.z});
    json["minValue"] = s.minValue;
    return json;
}

}  // namespace

std::shared_ptr<ShapeSettings> PlanetSettingsFile::ParseShapeSettings(std::string_view text,
                                                                      const std::string& fileName,
                                                                      std::string& error) {
    Reader reader(fileName, error);
    Json root;
    auto shape = std::make_shared<ShapeSettings>();
    // Parse has to come first, since Shape searches root as an object. On success error is left as
    // it was.
    if (!reader.Parse(text, root) || !reader.Shape(root, *shape)) return nullptr;
    return shape;
}

std::shared_ptr<ColourSettings> PlanetSettingsFile::ParseColourSettings(std::string_view text,
                                                                        const std::string& fileName,
                                                                        std::string& error) {
    Reader reader(fileName, error);
    Json root;
    auto colour = std::make_shared<ColourSettings>();
    engine::Color& c = colour->planetColour;
    // Starts as the default colour, which is what the result keeps when planetColour is missing.
    float rgba[4] = {c.r, c.g, c.b, c.a};
    if (!reader.Parse(text, root) || !reader.Floats(root, "planetColour", "planetColour", rgba, 4)) return nullptr;
    c = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return colour;
}

std::shared_ptr<ShapeSettings> PlanetSettingsFile::LoadShapeSettings(const std::string& path, std::string& error) {
    std::string text;
    // The path doubles as the file name in messages.
    return ReadFile(path, text, error) ? ParseShapeSettings(text, path, error) : nullptr;
}

std::shared_ptr<ColourSettings> PlanetSettingsFile::LoadColourSettings(const std::string& path, std::string& error) {
    std::string text;
    return ReadFile(path, text, error) ? ParseColourSettings(text, path, error) : nullptr;
}

std::string PlanetSettingsFile::ToJson(const ShapeSettings& shape, const ColourSettings& colour) {
    Json root;
    root["planetRadius"] = shape.planetRadius;
    // Set before the loop, so a shape without layers still writes an empty array.
    root["noiseLayers"] = Json::array();
    for (const NoiseLayer& layer : shape.noiseLayers) {
        Json json;
        json["enabled"] = layer.enabled;
        json["useFirstLayerAsMask"] = layer.useFirstLayerAsMask;
        Json settings;
        switch (layer.noiseSettings.filterType) {
            case NoiseSettings::FilterType::Simple: settings["filterType"] = "Simple"; break;
            case NoiseSettings::FilterType::Ridgid: settings["filterType"] = "Ridgid"; break;
            // A value outside the enum is written as a number. Settings accepts only a string
            // there, so Save reports an error instead of storing it.
            default: settings["filterType"] = static_cast<int>(layer.noiseSettings.filterType); break;
        }
        if (layer.noiseSettings.simpleNoiseSettings)
            settings["simpleNoiseSettings"] = SimpleJson(*layer.noiseSettings.simpleNoiseSettings);
        if (const auto& r = layer.noiseSettings.ridgidNoiseSettings) {
            Json ridgid = SimpleJson(*r);
            ridgid["weightMultiplier"] = r->weightMultiplier;
            settings["ridgidNoiseSettings"] = std::move(ridgid);
        }
        json["noiseSettings"] = std::move(settings);
        root["noiseLayers"].push_back(std::move(json));
    }
    const engine::Color& c = colour.planetColour;
    root["planetColour"] = Json::array({c.r, c.g, c.b, c.a});
    return root.dump(2) + "\n";
}

bool PlanetSettingsFile::Save(const std::string& path, const ShapeSettings& shape, const ColourSettings& colour,
                              std::string& error) {
    const std::string text = ToJson(shape, colour);
    // The text goes through the same parsers that a later load uses, before anything on disk is
    // touched. A NaN radius, for example, is written as null, which Float refuses with "expected a
    // number", and the existing file stays as it is.
    std::string problem;
    if (!ParseShapeSettings(text, path, problem) || !ParseColourSettings(text, path, problem)) {
        error = problem + " (not saved)";
        return false;
    }
    // Written next to the target, so the rename stays within one directory and the old file
    // remains whole until then.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test, because buffered bytes may be written only now and a full disk
        // may not show until then.
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            error = path + ": cannot be written";
            return false;
        }
    }
    // On POSIX systems rename replaces an existing file in one step, so whoever opens the path
    // finds either the old text or the new.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace starhop
